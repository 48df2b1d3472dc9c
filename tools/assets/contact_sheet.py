#!/usr/bin/python3
"""One picture of every image, on the menus' background, for a look over the whole set."""
import os
import sys

from PIL import Image, ImageDraw

from common import IMAGES, MENU_BG, font
from check_assets import FLAGS
from players import NATIONS

WIDTH = 2000


def load(name):
    return Image.open(os.path.join(IMAGES, name)).convert("RGBA")


def main(out):
    rows = []  # (label, [images], scale)
    rows.append(("flags", [load(f + ".png") for f in FLAGS], 1.0))
    for kit in NATIONS:
        rows.append((kit[0] + " sheets", [load("pilkarz_%s%d.png" % (kit[0], i)) for i in range(1, 12)], 0.6))
        rows.append((kit[1] + " badges", [load("player_%s%d.png" % (kit[1], i)) for i in range(1, 12)]
                     + ([load("player_szary.png")] if kit is NATIONS[-1] else []), 1.0))
    rows.append(("pitches", [load("boisko2.png"), load("boisko3.jpg"), load("boisko4.jpg"), load("boisko5.png"),
                             load("boisko6.jpg")], 0.26))
    rows.append(("balls", [load("ball%d.png" % k) for k in range(2, 14)], 1.0))
    rows.append(("buttons, icons", [load(n + ".png") for n in ("przyciskP", "przyciskPwcis", "przyciskL",
                                                                 "przyciskLwcis", "sound", "sound_n", "music",
                                                                 "music_n", "info", "help_icon", "rate")], 1.0))
    rows.append(("menu", [load(n + ".png") for n in ("wc_napis", "pilkarz1_b1", "komputer_b1", "puchar_b1",
                                                       "komputer", "okaren")], 1.0))
    rows.append(("help", [load("help.png")], 0.6))
    pad, label_w = 8, 190
    layout, y = [], pad
    for label, imgs, scale in rows:
        x, row_h = label_w, 0
        for im in imgs:
            w, h = max(1, round(im.width * scale)), max(1, round(im.height * scale))
            if x + w > WIDTH - pad:
                x, y = label_w, y + row_h + pad
                row_h = 0
            layout.append((label if x == label_w else None, im, (x, y), (w, h)))
            x += w + pad
            row_h = max(row_h, h)
        y += row_h + pad * 2
    sheet = Image.new("RGBA", (WIDTH, y), MENU_BG + (255,))
    d = ImageDraw.Draw(sheet)
    f = font(18)
    for label, im, (x, yy), (w, h) in layout:
        if label:
            d.text((pad, yy + 4), label, font=f, fill=(255, 255, 255, 255))
        sheet.alpha_composite(im.resize((w, h), Image.LANCZOS) if (w, h) != im.size else im, (x, yy))
    rgb = sheet.convert("RGB")
    try:  # the best palette keeps the sheet small without changing what it shows
        small = rgb.quantize(256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.FLOYDSTEINBERG)
    except (ValueError, OSError):
        small = rgb.quantize(256, method=Image.Quantize.FASTOCTREE)
    small.save(out, optimize=True)
    print("contact sheet: %s (%dx%d)" % (out, WIDTH, y))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                           "contact_sheet.png"))
