"""Shared drawing helpers: everything is drawn large and scaled down for clean edges."""
import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
IMAGES = os.path.join(ROOT, "images")
FX = os.path.join(ROOT, "fx")
FONT = os.path.join(ROOT, "czcionka", "Audiowide-Regular.ttf")

# the menus' background colour, so previews match what the screens show
MENU_BG = (47, 79, 79)


def font(size):
    return ImageFont.truetype(FONT, size)


def canvas(w, h, ss, fill=(0, 0, 0, 0)):
    img = Image.new("RGBA", (w * ss, h * ss), fill)
    return img, ImageDraw.Draw(img)


def down(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


def save_png(img, name, colours=None):
    """Save under images/. With colours, reduce to a palette: most of our art is flat."""
    path = os.path.join(IMAGES, name)
    if colours:
        if img.mode == "RGBA":
            img = img.quantize(colours, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
        else:
            img = img.convert("RGB").quantize(colours, method=Image.Quantize.MEDIANCUT,
                                                dither=Image.Dither.NONE)
    img.save(path, optimize=True)
    return path


def save_jpg(img, name, quality=84):
    path = os.path.join(IMAGES, name)
    img.convert("RGB").save(path, quality=quality, optimize=True, subsampling=0)
    return path


def text_centered(draw, xy, text, fnt, fill, stroke=0, stroke_fill=None, anchor="mm"):
    draw.text(xy, text, font=fnt, fill=fill, anchor=anchor,
              stroke_width=stroke, stroke_fill=stroke_fill)


def shade(c, k):
    """Lighter (k > 1) or darker (k < 1) version of an RGB colour."""
    if k >= 1:
        return tuple(int(v + (255 - v) * (k - 1)) for v in c[:3])
    return tuple(int(v * k) for v in c[:3])


# shirt numbers want plain digits (the title font slashes its zero)
NUMBER_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def number_font(size):
    return ImageFont.truetype(NUMBER_FONT, size)
