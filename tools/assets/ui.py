"""Menu art, kick buttons and icons."""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from common import canvas, down, font, save_png, shade
import players

SS = 4


def gradient(w, h, top, bottom):
    t = np.linspace(0, 1, h, dtype=np.float32)[:, None, None]
    g = np.array(top, np.float32) * (1 - t) + np.array(bottom, np.float32) * t
    g = np.repeat(g, w, axis=1)
    return Image.fromarray(g.clip(0, 255).astype(np.uint8), "RGB").convert("RGBA")


def masked(layer, mask):
    out = layer.copy()
    out.putalpha(Image.fromarray(np.minimum(np.asarray(layer.getchannel("A")), np.asarray(mask))))
    return out


def rounded_mask(size, box, radius):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).rounded_rectangle(box, radius=radius, fill=255)
    return m


def arrow(d, cx, cy, length, height, direction, fill, outline=None, width=0):
    hl = length / 2
    head = length * 0.45
    shaft = height * 0.42
    pts = [(-hl, -shaft), (hl - head, -shaft), (hl - head, -height), (hl, 0), (hl - head, height),
           (hl - head, shaft), (-hl, shaft)]
    pts = [(cx + direction * x, cy + y) for x, y in pts]
    d.polygon(pts, fill=fill, outline=outline, width=width)


def kick_button(direction, pressed):
    """200x130; the pressed one sinks, darkens and lights a ring, so a press shows at a glance."""
    w, h, s = 200, 130, SS
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    depth = 10 * s
    sink = depth - 2 * s if pressed else 0
    face = [4 * s, 4 * s + sink, (w - 4) * s, (h - 4) * s - depth + sink]
    base = [4 * s, 4 * s + depth, (w - 4) * s, (h - 4) * s]
    r = 26 * s
    d = ImageDraw.Draw(img)
    # shadow and the button's side
    sh = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(sh).rounded_rectangle([base[0] + 2 * s, base[1] + 2 * s, base[2] + 2 * s, base[3] + 3 * s],
                                         radius=r, fill=(0, 0, 0, 110))
    img.alpha_composite(sh.filter(ImageFilter.GaussianBlur(3 * s)))
    top, bottom, side = ((255, 214, 70), (240, 120, 20), (150, 60, 10)) if not pressed else \
        ((250, 150, 40), (190, 70, 10), (120, 45, 5))
    d.rounded_rectangle(base, radius=r, fill=side + (255,), outline=(60, 25, 5, 255), width=3 * s)
    grad = gradient(img.size[0], img.size[1], top, bottom) if not pressed else \
        gradient(img.size[0], img.size[1], bottom, top)
    img.alpha_composite(masked(grad, rounded_mask(img.size, face, r)))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(face, radius=r, outline=(60, 25, 5, 255), width=3 * s)
    if pressed:
        # a lit ring round the face and an inner shadow under its top edge
        d.rounded_rectangle([face[0] + 5 * s, face[1] + 5 * s, face[2] - 5 * s, face[3] - 5 * s], radius=r - 5 * s,
                            outline=(255, 255, 210, 255), width=4 * s)
        inner = Image.new("RGBA", img.size, (0, 0, 0, 0))
        ImageDraw.Draw(inner).rounded_rectangle([face[0], face[1], face[2], face[1] + 14 * s], radius=r,
                                                fill=(60, 20, 0, 90))
        img.alpha_composite(masked(inner.filter(ImageFilter.GaussianBlur(4 * s)), rounded_mask(img.size, face, r)))
    else:
        gloss = Image.new("RGBA", img.size, (0, 0, 0, 0))
        ImageDraw.Draw(gloss).rounded_rectangle([face[0] + 8 * s, face[1] + 5 * s, face[2] - 8 * s,
                                                 face[1] + 36 * s], radius=r - 8 * s, fill=(255, 255, 255, 80))
        img.alpha_composite(gloss)
    d = ImageDraw.Draw(img)
    cy = (face[1] + face[3]) / 2
    cx = (face[0] + face[2]) / 2
    ink = (70, 25, 0, 255) if not pressed else (255, 250, 220, 255)
    fill = (255, 255, 255, 255) if not pressed else (255, 235, 120, 255)
    d.text((cx, cy - 17 * s), "KICK", font=font(32 * s), fill=fill, anchor="mm",
           stroke_width=3 * s, stroke_fill=ink)
    arrow(d, cx + direction * 18 * s, cy + 21 * s, 90 * s, 14 * s, direction, fill, outline=ink, width=3 * s)
    # a little ball at the arrow's tail
    bx, by, br = cx - direction * 50 * s, cy + 21 * s, 14 * s
    ink = (70, 25, 0, 255)
    d.ellipse([bx - br, by - br, bx + br, by + br], fill=(250, 250, 250, 255), outline=ink, width=3 * s)
    for k in range(5):
        a = math.radians(-90 + k * 72)
        px, py = bx + br * 0.95 * math.cos(a), by + br * 0.95 * math.sin(a)
        d.line([bx, by, px, py], fill=ink, width=2 * s)
    pent = [(bx + br * 0.42 * math.cos(math.radians(-90 + k * 72)), by + br * 0.42 * math.sin(math.radians(-90 + k * 72)))
            for k in range(5)]
    d.polygon(pent, fill=ink)
    return down(img, w, h)


ICON = 80


def icon_base(on=True, colour=(30, 140, 200)):
    s = SS
    n = ICON * s
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    top, bottom = (shade(colour, 1.35), shade(colour, 0.7)) if on else ((170, 170, 170), (100, 100, 100))
    grad = gradient(n, n, top, bottom)
    m = Image.new("L", (n, n), 0)
    ImageDraw.Draw(m).ellipse([3 * s, 3 * s, n - 3 * s, n - 3 * s], fill=255)
    img.alpha_composite(masked(grad, m))
    d = ImageDraw.Draw(img)
    d.ellipse([3 * s, 3 * s, n - 3 * s, n - 3 * s], outline=(255, 255, 255, 255), width=4 * s)
    gl = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    ImageDraw.Draw(gl).ellipse([14 * s, 8 * s, n - 14 * s, 38 * s], fill=(255, 255, 255, 55))
    img.alpha_composite(gl)
    return img, ImageDraw.Draw(img), s


def off_slash(d, s):
    n = ICON * s
    d.line([16 * s, n - 16 * s, n - 16 * s, 16 * s], fill=(255, 255, 255, 255), width=11 * s)
    d.line([16 * s, n - 16 * s, n - 16 * s, 16 * s], fill=(215, 30, 30, 255), width=7 * s)


def speaker(d, s, fill):
    d.rectangle([18 * s, 32 * s, 28 * s, 48 * s], fill=fill)
    d.polygon([(26 * s, 32 * s), (40 * s, 20 * s), (40 * s, 60 * s), (26 * s, 48 * s)], fill=fill)


def sound_icon(on):
    img, d, s = icon_base(on)
    fill = (255, 255, 255, 255) if on else (235, 235, 235, 255)
    speaker(d, s, fill)
    if on:
        for k, r in enumerate((8, 15, 22)):
            d.arc([40 * s - r * s, 40 * s - r * s, 40 * s + r * s, 40 * s + r * s], -50, 50, fill=fill, width=4 * s)
    else:
        d.line([48 * s, 32 * s, 62 * s, 48 * s], fill=fill, width=4 * s)
        d.line([48 * s, 48 * s, 62 * s, 32 * s], fill=fill, width=4 * s)
        off_slash(d, s)
    return down(img, ICON, ICON)


def music_icon(on):
    img, d, s = icon_base(on, (150, 70, 200))
    fill = (255, 255, 255, 255) if on else (235, 235, 235, 255)
    for x in (26, 50):
        d.ellipse([(x - 8) * s, 50 * s, (x + 5) * s, 60 * s], fill=fill)
        d.rectangle([(x + 1) * s, 22 * s, (x + 5) * s, 56 * s], fill=fill)
    d.polygon([(27 * s, 18 * s), (55 * s, 12 * s), (55 * s, 22 * s), (27 * s, 28 * s)], fill=fill)
    if not on:
        off_slash(d, s)
    return down(img, ICON, ICON)


def letter_icon(text, colour):
    img, d, s = icon_base(True, colour)
    d.text((40 * s, 42 * s), text, font=font(46 * s), fill=(255, 255, 255, 255), anchor="mm")
    return down(img, ICON, ICON)


def info_icon():
    img, d, s = icon_base(True, (40, 160, 90))
    w = (255, 255, 255, 255)
    d.ellipse([35 * s, 16 * s, 45 * s, 26 * s], fill=w)
    d.rounded_rectangle([35 * s, 31 * s, 45 * s, 62 * s], radius=2 * s, fill=w)
    d.rectangle([31 * s, 31 * s, 45 * s, 35 * s], fill=w)
    d.rectangle([30 * s, 58 * s, 50 * s, 62 * s], fill=w)
    return down(img, ICON, ICON)


def star_pts(cx, cy, ro, ri, n=5):
    return [(cx + (ro if k % 2 == 0 else ri) * math.cos(math.radians(-90 + k * 180 / n)),
             cy + (ro if k % 2 == 0 else ri) * math.sin(math.radians(-90 + k * 180 / n))) for k in range(2 * n)]


def rate_icon():
    img, d, s = icon_base(True, (230, 150, 20))
    d.polygon(star_pts(40 * s, 42 * s, 26 * s, 11 * s), fill=(255, 255, 255, 255))
    return down(img, ICON, ICON)


def title():
    """The start menu's title, at most about 200 high."""
    w, h, s = 760, 170, SS
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    big = font(104 * s)
    txt = Image.new("L", img.size, 0)
    ImageDraw.Draw(txt).text((w * s / 2, 102 * s), "WORLD CUP", font=big, fill=255, anchor="mm")
    # outline and drop shadow first, then the gold face
    shadow = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(shadow).text((w * s / 2 + 4 * s, 108 * s), "WORLD CUP", font=big, fill=(0, 0, 0, 150),
                                anchor="mm", stroke_width=6 * s, stroke_fill=(0, 0, 0, 150))
    img.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(4 * s)))
    d.text((w * s / 2, 102 * s), "WORLD CUP", font=big, fill=(60, 30, 0, 255), anchor="mm",
           stroke_width=6 * s, stroke_fill=(60, 30, 0, 255))
    gold = gradient(img.size[0], img.size[1], (255, 245, 170), (200, 120, 10))
    img.alpha_composite(masked(gold, txt))
    d.text((w * s / 2, 26 * s), "TABLE  FOOTBALL", font=font(30 * s), fill=(255, 255, 255, 255), anchor="mm",
           stroke_width=2 * s, stroke_fill=(20, 40, 40, 255))
    d.line([60 * s, 26 * s, 215 * s, 26 * s], fill=(255, 255, 255, 200), width=3 * s)
    d.line([w * s - 215 * s, 26 * s, w * s - 60 * s, 26 * s], fill=(255, 255, 255, 200), width=3 * s)
    return down(img, w, h)


def player_picture():
    """The start menu's footballer, a large kicking player with a ball (drawn at half size)."""
    w = h = 200
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    kit = players.NATIONS[0]
    skin, hair = players.SKIN[1], players.HAIR[0]
    fig = players.draw_frame(kit, 10, False, players.POSES[4], skin, hair,
                             players.number_font(int(10 * players.SS)), scale=2.6)
    img.alpha_composite(fig, (int(w / 2 - fig.width / 2) - 18, h - fig.height - 4))
    ball = Image.open(players_ball_path()).convert("RGBA").resize((46, 46), Image.LANCZOS)
    img.alpha_composite(ball, (150, 128))
    return img


def players_ball_path():
    import os
    from common import IMAGES
    return os.path.join(IMAGES, "ball2.png")


def computer_picture(size):
    s = SS
    n = size * s
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    u = n / 200
    # monitor
    d.rounded_rectangle([12 * u, 22 * u, 188 * u, 142 * u], radius=12 * u, fill=(50, 55, 65, 255),
                        outline=(15, 15, 20, 255), width=int(5 * u))
    scr = [26 * u, 36 * u, 174 * u, 126 * u]
    grad = gradient(n, n, (40, 150, 60), (20, 100, 40))
    img.alpha_composite(masked(grad, rounded_mask(img.size, scr, 4 * u)))
    d = ImageDraw.Draw(img)
    # a little pitch on the screen
    d.rectangle(scr, outline=(230, 255, 230, 255), width=int(3 * u))
    d.line([100 * u, scr[1], 100 * u, scr[3]], fill=(230, 255, 230, 255), width=int(3 * u))
    d.ellipse([82 * u, 63 * u, 118 * u, 99 * u], outline=(230, 255, 230, 255), width=int(3 * u))
    d.rectangle([scr[0], 60 * u, 46 * u, 102 * u], outline=(230, 255, 230, 255), width=int(3 * u))
    d.rectangle([154 * u, 60 * u, scr[2], 102 * u], outline=(230, 255, 230, 255), width=int(3 * u))
    d.ellipse([120 * u, 50 * u, 134 * u, 64 * u], fill=(255, 255, 255, 255), outline=(0, 0, 0, 255), width=int(2 * u))
    d.rectangle([58 * u, 54 * u, 66 * u, 70 * u], fill=(220, 30, 40, 255))
    d.rectangle([138 * u, 84 * u, 146 * u, 100 * u], fill=(30, 80, 220, 255))
    # stand and keyboard
    d.polygon([(82 * u, 142 * u), (118 * u, 142 * u), (126 * u, 162 * u), (74 * u, 162 * u)], fill=(40, 44, 52, 255),
              outline=(15, 15, 20, 255))
    d.rounded_rectangle([30 * u, 166 * u, 170 * u, 190 * u], radius=6 * u, fill=(210, 215, 225, 255),
                        outline=(15, 15, 20, 255), width=int(4 * u))
    for row in range(2):
        for k in range(12):
            x = 38 * u + k * 11 * u
            y = 171 * u + row * 9 * u
            d.rectangle([x, y, x + 8 * u, y + 6 * u], fill=(120, 125, 140, 255))
    # power light
    d.ellipse([160 * u, 129 * u, 170 * u, 137 * u], fill=(80, 255, 120, 255))
    return down(img, size, size)


def cup_picture():
    s = SS
    n = 200 * s
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    u = n / 200
    m = Image.new("L", (n, n), 0)
    md = ImageDraw.Draw(m)
    # bowl, handles, stem and base as one gold shape
    md.chord([45 * u, -40 * u, 155 * u, 120 * u], 0, 180, fill=255)
    md.rectangle([45 * u, 12 * u, 155 * u, 40 * u], fill=255)
    for x0 in (18, 142):
        md.ellipse([x0 * u, 28 * u, (x0 + 40) * u, 82 * u], outline=255, width=int(10 * u))
    md.polygon([(88 * u, 115 * u), (112 * u, 115 * u), (106 * u, 150 * u), (94 * u, 150 * u)], fill=255)
    md.rounded_rectangle([70 * u, 148 * u, 130 * u, 162 * u], radius=4 * u, fill=255)
    md.rectangle([58 * u, 160 * u, 142 * u, 192 * u], fill=255)
    outline = m.filter(ImageFilter.MaxFilter(int(4 * u) * 2 + 1))
    img.paste((70, 40, 0, 255), (0, 0), outline)
    xx = np.linspace(0, 1, n, dtype=np.float32)[None, :]
    band = np.repeat(0.55 + 0.45 * np.cos((xx - 0.38) * 7.0) ** 2, n, axis=0)
    g = np.dstack([255 * band, 200 * band, 50 * band, np.full((n, n), 255, np.float32)])
    gold = Image.fromarray(g.clip(0, 255).astype(np.uint8), "RGBA")
    img.alpha_composite(masked(gold, m))
    d = ImageDraw.Draw(img)
    d.rectangle([58 * u, 160 * u, 142 * u, 192 * u], fill=(40, 90, 60, 255), outline=(70, 40, 0, 255), width=int(3 * u))
    d.rectangle([78 * u, 170 * u, 122 * u, 182 * u], fill=(230, 200, 90, 255))
    d.polygon(star_pts(100 * u, 58 * u, 24 * u, 10 * u), fill=(255, 250, 210, 255), outline=(150, 100, 0, 255))
    return down(img, 200, 200)


def logo():
    """The studio's splash logo, drawn at 50x50."""
    s = SS
    size = 128
    n = size * s
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    grad = gradient(n, n, (255, 170, 40), (220, 40, 60))
    m = Image.new("L", (n, n), 0)
    ImageDraw.Draw(m).rounded_rectangle([4 * s, 4 * s, n - 4 * s, n - 4 * s], radius=30 * s, fill=255)
    img.alpha_composite(masked(grad, m))
    d.rounded_rectangle([4 * s, 4 * s, n - 4 * s, n - 4 * s], radius=30 * s, outline=(255, 255, 255, 255), width=5 * s)
    d.text((n / 2, n / 2 + 2 * s), "O&R", font=font(44 * s), fill=(255, 255, 255, 255), anchor="mm",
           stroke_width=2 * s, stroke_fill=(120, 20, 30, 255))
    return down(img, size, size)


def make():
    out = []
    for name, direction in (("przyciskP", 1), ("przyciskL", -1)):
        out.append(save_png(kick_button(direction, False), name + ".png", colours=160))
        out.append(save_png(kick_button(direction, True), name + "wcis.png", colours=160))
    out.append(save_png(sound_icon(True), "sound.png", 96))
    out.append(save_png(sound_icon(False), "sound_n.png", 96))
    out.append(save_png(music_icon(True), "music.png", 96))
    out.append(save_png(music_icon(False), "music_n.png", 96))
    out.append(save_png(info_icon(), "info.png", 96))
    out.append(save_png(letter_icon("?", (220, 80, 40)), "help_icon.png", 96))
    out.append(save_png(rate_icon(), "rate.png", 96))
    out.append(save_png(title(), "wc_napis.png", 160))
    out.append(save_png(player_picture(), "pilkarz1_b1.png", 128))
    out.append(save_png(computer_picture(200), "komputer_b1.png", 128))
    out.append(save_png(cup_picture(), "puchar_b1.png", 128))
    out.append(save_png(computer_picture(100), "komputer.png", 128))
    out.append(save_png(logo(), "okaren.png", 128))
    return out


if __name__ == "__main__":
    make()
