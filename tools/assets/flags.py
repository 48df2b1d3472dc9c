"""The sixteen flags, drawn in a 3:2 box of 90x60 (taller would overlap the selection buttons)."""
import math

from PIL import Image, ImageDraw

from common import canvas, down, save_png

W, H, SS = 90, 60, 8
RED = (206, 17, 38)
WHITE = (255, 255, 255)
BLUE = (0, 40, 104)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(d, cx, cy, r, fill, n=5, inner=0.38, rot=-90):
    d.polygon(star_points(cx, cy, r, r * inner, n, rot), fill=fill)


def hstripes(d, w, h, colours, weights=None):
    weights = weights or [1] * len(colours)
    total, y = sum(weights), 0.0
    for c, k in zip(colours, weights):
        y2 = y + h * k / total
        d.rectangle([0, round(y), w, round(y2)], fill=c)
        y = y2


def vstripes(d, w, h, colours):
    n = len(colours)
    for i, c in enumerate(colours):
        d.rectangle([round(w * i / n), 0, round(w * (i + 1) / n), h], fill=c)


def pol(d, w, h):
    hstripes(d, w, h, [WHITE, (220, 20, 60)])


def ger(d, w, h):
    hstripes(d, w, h, [(0, 0, 0), (221, 0, 0), (255, 206, 0)])


def esp(d, w, h):
    hstripes(d, w, h, [(170, 21, 27), (241, 191, 0), (170, 21, 27)], [1, 2, 1])
    # simplified arms: crowned shield between two pillars
    cx, cy, u = w * 0.33, h * 0.5, h / 60.0
    for px in (cx - 11 * u, cx + 11 * u):
        d.rectangle([px - 1.6 * u, cy - 9 * u, px + 1.6 * u, cy + 10 * u], fill=(230, 230, 230), outline=(120, 80, 0))
    d.rectangle([cx - 8 * u, cy - 15 * u, cx + 8 * u, cy - 10 * u], fill=(200, 150, 0), outline=(120, 80, 0))
    d.pieslice([cx - 8 * u, cy - 2 * u, cx + 8 * u, cy + 14 * u], 0, 180, fill=(173, 21, 25))
    d.rectangle([cx - 8 * u, cy - 9 * u, cx + 8 * u, cy + 6 * u], fill=(173, 21, 25))
    d.rectangle([cx - 8 * u, cy - 9 * u, cx, cy - 1 * u], fill=(200, 160, 0))
    d.rectangle([cx, cy - 1 * u, cx + 8 * u, cy + 6 * u], fill=(240, 240, 240))
    d.ellipse([cx - 2 * u, cy - 2 * u, cx + 2 * u, cy + 2 * u], fill=(0, 60, 160))


def fra(d, w, h):
    vstripes(d, w, h, [(0, 35, 149), WHITE, (237, 41, 57)])


def bra(d, w, h):
    d.rectangle([0, 0, w, h], fill=(0, 151, 57))
    m = h * 0.085
    d.polygon([(m * 1.7, h / 2), (w / 2, m), (w - m * 1.7, h / 2), (w / 2, h - m)], fill=(254, 221, 0))
    r = h * 0.26
    cx, cy = w / 2, h / 2
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(0, 39, 118))
    # the white band, a slightly curved arc across the globe
    band = Image.new("L", (int(w), int(h)), 0)
    bd = ImageDraw.Draw(band)
    R = r * 2.2
    bd.ellipse([cx - R - r * 0.55, cy - r * 0.1, cx + R - r * 0.55, cy + 2 * R - r * 0.1], outline=255, width=int(r * 0.16))
    mask = Image.new("L", (int(w), int(h)), 0)
    ImageDraw.Draw(mask).ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    band = Image.fromarray(__import__("numpy").minimum(__import__("numpy").array(band), __import__("numpy").array(mask)))
    d._image.paste(WHITE, (0, 0), band)
    for sx, sy, s in [(0.3, 0.45, 0.07), (0.55, 0.5, 0.06), (0.45, 0.65, 0.07), (0.7, 0.7, 0.05), (0.25, 0.75, 0.05),
                      (0.6, 0.85, 0.06), (0.4, 0.85, 0.04), (0.75, 0.55, 0.04)]:
        star(d, cx - r + sx * 2 * r, cy - r + sy * 2 * r, r * s, WHITE)


def arg(d, w, h):
    hstripes(d, w, h, [(116, 172, 223), WHITE, (116, 172, 223)])
    cx, cy, r = w / 2, h / 2, h * 0.1
    gold = (246, 180, 14)
    for k in range(16):
        a = math.radians(k * 22.5)
        l = r * (2.0 if k % 2 == 0 else 1.7)
        d.polygon([(cx + r * 0.6 * math.cos(a - 0.2), cy + r * 0.6 * math.sin(a - 0.2)),
                   (cx + l * math.cos(a), cy + l * math.sin(a)),
                   (cx + r * 0.6 * math.cos(a + 0.2), cy + r * 0.6 * math.sin(a + 0.2))], fill=gold)
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=gold, outline=(133, 52, 15), width=max(1, int(r * 0.08)))


def ita(d, w, h):
    vstripes(d, w, h, [(0, 146, 70), WHITE, (206, 43, 55)])


def por(d, w, h):
    d.rectangle([0, 0, w, h], fill=(218, 41, 28))
    d.rectangle([0, 0, w * 0.4, h], fill=(4, 106, 56))
    cx, cy, r = w * 0.4, h / 2, h * 0.25
    gold = (255, 225, 0)
    d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=gold, width=int(r * 0.2))
    d.line([cx - r, cy, cx + r, cy], fill=gold, width=int(r * 0.1))
    d.arc([cx - r, cy - r * 0.5, cx + r, cy + r * 0.5], 0, 180, fill=gold, width=int(r * 0.1))
    s = r * 0.55
    d.rectangle([cx - s, cy - s * 1.1, cx + s, cy + s * 0.4], fill=WHITE, outline=(218, 41, 28), width=int(r * 0.12))
    d.pieslice([cx - s, cy - s * 0.6, cx + s, cy + s * 1.1], 0, 180, fill=WHITE, outline=(218, 41, 28), width=int(r * 0.12))
    d.rectangle([cx - s + r * 0.12, cy - s * 0.4, cx + s - r * 0.12, cy + s * 0.3], fill=WHITE)
    q = s * 0.28
    for ox, oy in [(0, -0.45), (-0.5, 0.05), (0, 0.05), (0.5, 0.05), (0, 0.55)]:
        d.rectangle([cx + ox * s - q / 2, cy + oy * s - q / 2, cx + ox * s + q / 2, cy + oy * s + q / 2], fill=(0, 40, 140))


def usa(d, w, h):
    red, blue = (178, 34, 52), (60, 59, 110)
    for i in range(13):
        d.rectangle([0, round(h * i / 13), w, round(h * (i + 1) / 13)], fill=red if i % 2 == 0 else WHITE)
    cw, ch = w * 0.4, h * 7 / 13
    d.rectangle([0, 0, cw, ch], fill=blue)
    for row in range(9):
        n = 6 if row % 2 == 0 else 5
        for col in range(n):
            x = cw * (col * 2 + (1 if row % 2 == 0 else 2)) / 12
            y = ch * (row + 1) / 10
            star(d, x, y, ch * 0.042, WHITE)


# Welsh dragon as a polygon in a 100 x 60 frame, facing the hoist (left)
DRAGON = [
    (21, 20), (25, 16), (30, 17), (33, 20), (36, 24), (40, 24), (42, 16), (48, 10), (56, 7), (64, 8), (60, 12),
    (68, 12), (62, 16), (70, 18), (62, 21), (56, 24), (58, 28), (64, 30), (72, 28), (80, 24), (86, 26), (80, 30),
    (86, 33), (79, 34), (72, 35), (66, 37), (63, 41), (67, 45), (71, 48), (66, 49), (62, 46), (58, 44), (54, 44),
    (52, 48), (55, 51), (50, 52), (47, 48), (47, 44), (41, 44), (38, 47), (41, 51), (35, 51), (33, 47), (34, 42),
    (32, 38), (31, 33), (30, 28), (27, 25), (23, 26), (18, 27), (14, 26), (18, 23),
]


def wal(d, w, h):
    hstripes(d, w, h, [WHITE, (0, 177, 64)])
    sx, sy = w / 100.0, h / 60.0
    red = (212, 16, 36)
    d.polygon([(x * sx, y * sy) for x, y in DRAGON], fill=red)
    # tongue and tail tip
    d.polygon([(14 * sx, 26 * sy), (9 * sx, 25 * sy), (11 * sx, 27 * sy), (15 * sx, 27.5 * sy)], fill=red)
    d.polygon([(86 * sx, 26 * sy), (92 * sx, 22 * sy), (90 * sx, 27 * sy)], fill=red)
    d.ellipse([24 * sx, 18.5 * sy, 26 * sx, 20.5 * sy], fill=WHITE)


def eng(d, w, h):
    d.rectangle([0, 0, w, h], fill=WHITE)
    t = h * 0.2
    red = (206, 17, 36)
    d.rectangle([0, h / 2 - t / 2, w, h / 2 + t / 2], fill=red)
    d.rectangle([w / 2 - t / 2, 0, w / 2 + t / 2, h], fill=red)


def col(d, w, h):
    hstripes(d, w, h, [(252, 209, 22), (0, 56, 147), (206, 17, 38)], [2, 1, 1])


def gha(d, w, h):
    hstripes(d, w, h, [(206, 17, 38), (252, 209, 22), (0, 107, 63)])
    star(d, w / 2, h / 2 + h * 0.01, h * 0.17, (0, 0, 0))


def kor(d, w, h):
    d.rectangle([0, 0, w, h], fill=WHITE)
    cx, cy, r = w / 2, h / 2, h / 4
    red, blue = (205, 46, 58), (0, 71, 160)
    tilt = math.degrees(math.atan2(2, 3))  # the symbol leans along the flag's diagonal
    sym = Image.new("RGBA", (int(4 * r), int(4 * r)), (0, 0, 0, 0))
    sd = ImageDraw.Draw(sym)
    c = 2 * r
    sd.pieslice([c - r, c - r, c + r, c + r], 180, 360, fill=red)
    sd.pieslice([c - r, c - r, c + r, c + r], 0, 180, fill=blue)
    sd.ellipse([c - r, c - r / 2, c, c + r / 2], fill=red)
    sd.ellipse([c, c - r / 2, c + r, c + r / 2], fill=blue)
    sym = sym.rotate(-tilt, resample=Image.BICUBIC)
    d._image.alpha_composite(sym, (int(cx - 2 * r), int(cy - 2 * r)))
    # trigrams: bars (1 = whole, 0 = broken), from the centre outwards
    trig = {"geon": (1, 1, 1), "gon": (0, 0, 0), "gam": (0, 1, 0), "ri": (1, 0, 1)}
    places = [("geon", -1, -1), ("ri", -1, 1), ("gam", 1, -1), ("gon", 1, 1)]
    bw, bh, gap = r * 1.0, r * 0.17, r * 0.09
    for name, sxn, syn in places:
        ang = math.atan2(syn * 2, sxn * 3)
        dist = r * 1.55
        tx, ty = cx + dist * math.cos(ang), cy + dist * math.sin(ang)
        tile = Image.new("RGBA", (int(bw * 2), int(bw * 2)), (0, 0, 0, 0))
        td = ImageDraw.Draw(tile)
        c2 = bw
        for k, whole in enumerate(trig[name]):
            y0 = c2 - 1.5 * bh - gap + k * (bh + gap)
            if whole:
                td.rectangle([c2 - bw / 2, y0, c2 + bw / 2, y0 + bh], fill=(0, 0, 0))
            else:
                td.rectangle([c2 - bw / 2, y0, c2 - bw * 0.06, y0 + bh], fill=(0, 0, 0))
                td.rectangle([c2 + bw * 0.06, y0, c2 + bw / 2, y0 + bh], fill=(0, 0, 0))
        tile = tile.rotate(-math.degrees(ang) + 90, resample=Image.BICUBIC)
        d._image.alpha_composite(tile, (int(tx - bw), int(ty - bw)))


def jpn(d, w, h):
    d.rectangle([0, 0, w, h], fill=WHITE)
    r = h * 0.3
    d.ellipse([w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r], fill=(188, 0, 45))


def union_jack(d, x0, y0, w, h):
    blue, red = (1, 33, 105), (200, 16, 46)
    d.rectangle([x0, y0, x0 + w, y0 + h], fill=blue)
    t = h / 30.0
    d.line([x0, y0, x0 + w, y0 + h], fill=WHITE, width=int(6 * t))
    d.line([x0, y0 + h, x0 + w, y0], fill=WHITE, width=int(6 * t))
    d.line([x0, y0, x0 + w, y0 + h], fill=red, width=int(2 * t))
    d.line([x0, y0 + h, x0 + w, y0], fill=red, width=int(2 * t))
    d.rectangle([x0 + w / 2 - 5 * t, y0, x0 + w / 2 + 5 * t, y0 + h], fill=WHITE)
    d.rectangle([x0, y0 + h / 2 - 5 * t, x0 + w, y0 + h / 2 + 5 * t], fill=WHITE)
    d.rectangle([x0 + w / 2 - 3 * t, y0, x0 + w / 2 + 3 * t, y0 + h], fill=red)
    d.rectangle([x0, y0 + h / 2 - 3 * t, x0 + w, y0 + h / 2 + 3 * t], fill=red)


def aus(d, w, h):
    d.rectangle([0, 0, w, h], fill=(1, 33, 105))
    union_jack(d, 0, 0, w / 2, h / 2)
    star(d, w / 4, h * 0.75, h * 0.15, WHITE, n=7, inner=0.45)
    for fx, fy, s, n in [(0.75, 0.83, 0.075, 7), (0.625, 0.44, 0.075, 7), (0.75, 0.17, 0.075, 7),
                         (0.87, 0.38, 0.075, 7), (0.81, 0.54, 0.045, 5)]:
        star(d, w * fx, h * fy, h * s, WHITE, n=n, inner=0.45 if n == 7 else 0.4)


FLAGS = {"pol": pol, "ger": ger, "esp": esp, "fra": fra, "bra": bra, "arg": arg, "ita": ita, "por": por,
         "usa": usa, "wal": wal, "eng": eng, "col": col, "gha": gha, "kor": kor, "jpn": jpn, "aus": aus}


def draw_flag(code, w=W, h=H, ss=SS):
    img, d = canvas(w, h, ss, (255, 255, 255, 255))
    FLAGS[code](d, w * ss, h * ss)
    img = down(img, w, h)
    # a thin dark edge keeps white flags apart from light backgrounds
    ImageDraw.Draw(img).rectangle([0, 0, w - 1, h - 1], outline=(40, 40, 40, 255))
    return img


def make():
    out = []
    for code in FLAGS:
        out.append(save_png(draw_flag(code), code + ".png", colours=128))
    return out


if __name__ == "__main__":
    make()
