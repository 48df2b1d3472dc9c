"""Player sheets (five 50x70 frames) and the head-up display badges, in each nation's kit."""
import random

from PIL import Image, ImageChops, ImageDraw

from common import canvas, down, number_font, save_png, shade

FW, FH, FRAMES, SS = 50, 70, 5, 8

# sheet word, badge word, shirt, second colour, pattern, shorts, socks, number colour, keeper shirt
NATIONS = [
    ("poland", "poland", (250, 250, 250), (220, 20, 60), "halves", (220, 20, 60), (250, 250, 250), (250, 250, 250), (40, 150, 60)),
    ("germany", "deutsch", (250, 250, 250), (20, 20, 20), "band", (20, 20, 20), (250, 250, 250), (20, 20, 20), (60, 160, 70)),
    ("spain", "spain", (200, 16, 30), (250, 200, 0), "trim", (20, 30, 90), (20, 30, 90), (250, 200, 0), (30, 170, 120)),
    ("france", "france", (24, 42, 120), (230, 30, 50), "trim", (250, 250, 250), (230, 30, 50), (250, 250, 250), (240, 200, 0)),
    ("brazil", "brazil", (255, 220, 0), (0, 150, 60), "trim", (20, 60, 170), (250, 250, 250), (0, 120, 50), (225, 70, 70)),
    ("argentina", "argentina", (250, 250, 250), (110, 180, 235), "vstripes", (20, 20, 30), (250, 250, 250), (20, 20, 30), (150, 60, 190)),
    ("italy", "italy", (20, 110, 200), (250, 250, 250), "trim", (250, 250, 250), (20, 110, 200), (250, 250, 250), (250, 140, 0)),
    ("portugal", "portugal", (160, 10, 35), (0, 110, 60), "trim", (0, 110, 60), (160, 10, 35), (250, 210, 0), (30, 200, 200)),
    ("usa", "usa", (250, 250, 250), (200, 30, 50), "hoops", (25, 35, 90), (25, 35, 90), (25, 35, 90), (250, 150, 0)),
    ("wales", "wales", (210, 20, 40), (0, 160, 70), "sleeves", (250, 250, 250), (210, 20, 40), (250, 250, 250), (250, 210, 0)),
    ("england", "england", (250, 250, 250), (200, 16, 46), "cross", (25, 35, 90), (250, 250, 250), (25, 35, 90), (230, 60, 170)),
    ("colombia", "colombia", (252, 209, 22), (0, 56, 147), "sash", (0, 56, 147), (206, 17, 38), (206, 17, 38), (0, 170, 170)),
    ("ghana", "ghana", (250, 250, 250), (0, 0, 0), "ghana", (250, 250, 250), (250, 250, 250), (0, 0, 0), (250, 130, 0)),
    ("korea", "korea", (225, 30, 50), (20, 20, 20), "pinstripes", (20, 20, 20), (225, 30, 50), (250, 250, 250), (120, 220, 40)),
    ("japan", "japan", (20, 45, 150), (250, 250, 250), "sleeves", (20, 45, 150), (20, 45, 150), (250, 250, 250), (250, 210, 0)),
    ("australia", "australia", (255, 200, 20), (0, 120, 70), "sleeves", (0, 120, 70), (255, 200, 20), (0, 90, 50), (110, 50, 170)),
]

SKIN = [(255, 219, 180), (240, 190, 150), (210, 160, 115), (170, 115, 75), (120, 80, 50), (90, 60, 40)]
HAIR = [(40, 30, 20), (20, 15, 10), (90, 60, 30), (160, 120, 60), (200, 170, 100), (60, 40, 25)]

# shirt outline in a unit box: collar, shoulders, short sleeves, body
TSHIRT = [(0.36, 0.0), (0.64, 0.0), (0.92, 0.08), (1.0, 0.36), (0.8, 0.44), (0.8, 1.0),
          (0.2, 1.0), (0.2, 0.44), (0.0, 0.36), (0.08, 0.08)]
SLEEVE_L = [(0.08, 0.08), (0.2, 0.12), (0.2, 0.44), (0.0, 0.36)]
SLEEVE_R = [(0.92, 0.08), (0.8, 0.12), (0.8, 0.44), (1.0, 0.36)]


def _poly(box, pts):
    x0, y0, x1, y1 = box
    return [(x0 + (x1 - x0) * u, y0 + (y1 - y0) * v) for u, v in pts]


def draw_shirt(img, box, kit, number, keeper, nfont, outline=True):
    """A shirt in the kit's colours and pattern, with its number, into img within box."""
    _, _, shirt, c2, pattern, _, _, numc, kshirt = kit
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).polygon(_poly(box, TSHIRT), fill=255)
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    if keeper:
        base = kshirt
        d.rectangle(box, fill=base)
        for k in range(4):  # a keeper's shirt has bold shoulder chevrons
            yy = y0 + h * (0.5 + k * 0.12)
            d.polygon([(x0, yy), (x0 + w / 2, yy + h * 0.08), (x1, yy), (x1, yy + h * 0.04),
                       (x0 + w / 2, yy + h * 0.12), (x0, yy + h * 0.04)], fill=shade(base, 0.8))
        d.polygon(_poly(box, SLEEVE_L), fill=shade(base, 0.75))
        d.polygon(_poly(box, SLEEVE_R), fill=shade(base, 0.75))
        numc = (250, 250, 250) if sum(base) < 450 else (20, 20, 20)
    else:
        d.rectangle(box, fill=shirt)
        if pattern == "halves":
            d.rectangle([x0, y0 + h * 0.58, x1, y1], fill=c2)
        elif pattern == "band":
            for k, c in enumerate([(20, 20, 20), (220, 0, 0), (255, 206, 0)]):
                d.rectangle([x0, y0 + h * (0.22 + k * 0.06), x1, y0 + h * (0.28 + k * 0.06)], fill=c)
        elif pattern == "vstripes":
            n = 5
            for k in range(n):
                if k % 2 == 0:
                    d.rectangle([x0 + w * (0.2 + 0.6 * k / n), y0, x0 + w * (0.2 + 0.6 * (k + 1) / n), y1], fill=c2)
        elif pattern == "pinstripes":
            for k in range(9):
                xx = x0 + w * (0.1 + k * 0.1)
                d.line([xx, y0, xx, y1], fill=shade(shirt, 0.6), width=max(1, int(w * 0.025)))
        elif pattern == "hoops":
            for k in range(4):
                d.rectangle([x0, y0 + h * (0.4 + k * 0.16), x1, y0 + h * (0.47 + k * 0.16)], fill=c2)
        elif pattern == "sash":
            d.polygon([(x0, y0 + h * 0.1), (x0 + w * 0.2, y0), (x1, y0 + h * 0.85), (x1 - w * 0.2, y1)], fill=c2)
        elif pattern == "cross":
            d.rectangle([x0 + w * 0.44, y0, x0 + w * 0.56, y1], fill=c2)
        elif pattern == "ghana":
            for k, c in enumerate([(206, 17, 38), (252, 209, 22), (0, 120, 63)]):
                d.rectangle([x0, y0 + h * (0.74 + k * 0.085), x1, y0 + h * (0.82 + k * 0.085)], fill=c)
        if pattern in ("sleeves", "trim", "cross", "ghana", "hoops"):
            colr = c2 if pattern != "ghana" else (0, 0, 0)
            if pattern == "sleeves":
                d.polygon(_poly(box, SLEEVE_L), fill=c2)
                d.polygon(_poly(box, SLEEVE_R), fill=c2)
            else:  # sleeve cuffs
                d.polygon(_poly(box, [(0.0, 0.36), (0.03, 0.27), (0.225, 0.35), (0.2, 0.44)]), fill=colr)
                d.polygon(_poly(box, [(1.0, 0.36), (0.97, 0.27), (0.775, 0.35), (0.8, 0.44)]), fill=colr)
        # collar
        d.polygon(_poly(box, [(0.36, 0.0), (0.5, 0.14), (0.64, 0.0), (0.58, 0.0), (0.5, 0.08), (0.42, 0.0)]),
                  fill=c2 if pattern not in ("vstripes", "ghana") else numc)
    # soft shading down the sides gives the shirt some body
    sh = Image.new("L", img.size, 0)
    sd = ImageDraw.Draw(sh)
    sd.rectangle([x0 + w * 0.68, y0, x1, y1], fill=60)
    layer_dark = Image.new("RGBA", img.size, (0, 0, 0, 255))
    layer = Image.composite(Image.blend(layer, layer_dark, 0.25), layer, sh)
    layer.putalpha(ImageChops.multiply(layer.getchannel("A"), mask))
    img.alpha_composite(layer)
    d2 = ImageDraw.Draw(img)
    if outline:
        d2.polygon(_poly(box, TSHIRT), outline=(25, 25, 25, 255), width=max(2, int(w * 0.035)))
    if number is not None:
        stroke_c = (20, 20, 20) if sum(numc) > 400 else (250, 250, 250)
        if keeper:
            stroke_c = (20, 20, 20) if numc[0] > 128 else (250, 250, 250)
        d2.text((x0 + w / 2, y0 + h * 0.62), str(number), font=nfont, fill=numc, anchor="mm",
                stroke_width=max(1, int(nfont.size * 0.09)), stroke_fill=stroke_c)


def limb(d, p0, p1, width, fill):
    d.line([p0, p1], fill=fill, width=int(width))
    r = width / 2
    for x, y in (p0, p1):
        d.ellipse([x - r, y - r, x + r, y + r], fill=fill)


def boot(d, x, y, s, facing, fill=(25, 25, 25)):
    """A boot whose toe points left (-1), right (+1) or at the viewer (0)."""
    if facing == 0:
        d.ellipse([x - 3.2 * s, y - 2.2 * s, x + 3.2 * s, y + 2.4 * s], fill=fill)
    else:
        d.ellipse([x - 3 * s + facing * 2 * s, y - 2.2 * s, x + 3 * s + facing * 2 * s, y + 2.2 * s], fill=fill)
        d.ellipse([x - 2.4 * s, y - 2.6 * s, x + 2.4 * s, y + 2.2 * s], fill=fill)


# pose: feet (left, right), hands (left, right), lean in px, body drop in px
POSES = [
    dict(feet=((19, 66.5), (31, 61.5)), hands=((13, 38), (38, 32)), bob=0, kick=0),
    dict(feet=((20, 65.5), (30, 65.5)), hands=((12, 36), (38, 36)), bob=1, kick=0),
    dict(feet=((19, 61.5), (31, 66.5)), hands=((12, 32), (37, 38)), bob=0, kick=0),
    dict(feet=((5, 53), (28, 66.5)), hands=((5, 24), (43, 33)), bob=1, kick=-1),
    dict(feet=((22, 66.5), (45, 53)), hands=((7, 33), (45, 24)), bob=1, kick=1),
]


def draw_frame(kit, number, keeper, pose, skin, hair, nfont, scale=1):
    s = SS
    img, d = canvas(FW, FH, s)
    _, _, shirt, c2, pattern, shorts, socks, _, kshirt = kit
    b = pose["bob"] * s
    lean = pose["kick"] * 1.5 * s
    ink = (25, 25, 25, 255)
    hip_l, hip_r = (20.5 * s + lean, 47 * s + b), (29.5 * s + lean, 47 * s + b)
    # legs: outline, skin, sock, boot
    for hip, foot, side in ((hip_l, pose["feet"][0], -1), (hip_r, pose["feet"][1], 1)):
        fx, fy = foot[0] * s, foot[1] * s
        limb(d, hip, (fx, fy), 6.6 * s, ink)
        limb(d, hip, (fx, fy), 4.8 * s, skin)
        kx, ky = hip[0] + (fx - hip[0]) * 0.45, hip[1] + (fy - hip[1]) * 0.45
        limb(d, (kx, ky), (fx, fy), 5.0 * s, socks if not keeper else shade(kshirt, 0.6))
        facing = side if pose["kick"] == side else 0
        boot(d, fx, fy + 0.5 * s, s, facing)
    # shorts
    sx0, sx1 = 15 * s + lean, 35 * s + lean
    d.rounded_rectangle([sx0, 38 * s + b, sx1, 49.5 * s + b], radius=2 * s, fill=shorts if not keeper else (30, 30, 30),
                        outline=ink, width=int(0.7 * s))
    d.line([(25 * s + lean, 44 * s + b), (25 * s + lean, 49.5 * s + b)], fill=ink, width=int(0.6 * s))
    # arms behind the shirt's sleeves
    shoulder_l, shoulder_r = (15 * s + lean, 22 * s + b), (35 * s + lean, 22 * s + b)
    for sh_, hand in ((shoulder_l, pose["hands"][0]), (shoulder_r, pose["hands"][1])):
        hx, hy = hand[0] * s + lean, hand[1] * s + b
        limb(d, sh_, (hx, hy), 5.2 * s, ink)
        limb(d, sh_, (hx, hy), 3.8 * s, shade(kshirt, 0.75) if keeper else skin)
        if keeper:  # gloves
            d.ellipse([hx - 2.8 * s, hy - 2.8 * s, hx + 2.8 * s, hy + 2.8 * s], fill=(245, 245, 245), outline=ink,
                      width=int(0.6 * s))
    draw_shirt(img, (10 * s + lean, 17 * s + b, 40 * s + lean, 41 * s + b), kit, number, keeper, nfont)
    d = ImageDraw.Draw(img)
    # head: neck, face, hair
    cx, cy, r = 25 * s + lean * 1.3, 9.5 * s + b, 6.3 * s
    d.rectangle([cx - 2 * s, cy + 4 * s, cx + 2 * s, cy + 8 * s], fill=shade(skin, 0.85))
    d.ellipse([cx - r - 0.7 * s, cy - r - 0.7 * s, cx + r + 0.7 * s, cy + r + 0.7 * s], fill=ink)
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=skin)
    d.chord([cx - r, cy - r, cx + r, cy + r * 0.9], 180, 360, fill=hair)
    d.ellipse([cx - 2.6 * s, cy + 0.2 * s, cx - 1.2 * s, cy + 1.6 * s], fill=ink)
    d.ellipse([cx + 1.2 * s, cy + 0.2 * s, cx + 2.6 * s, cy + 1.6 * s], fill=ink)
    d.arc([cx - 2 * s, cy + 1.2 * s, cx + 2 * s, cy + 4.2 * s], 30, 150, fill=ink, width=int(0.6 * s))
    return down(img, round(FW * scale), round(FH * scale))


def looks(n_index, number):
    """Skin and hair of one player: varied, but the same on every run."""
    rnd = random.Random(1000 * n_index + number)
    return SKIN[rnd.randrange(len(SKIN))], HAIR[rnd.randrange(len(HAIR))]


def sheet(n_index, number):
    kit = NATIONS[n_index]
    skin, hair = looks(n_index, number)
    nf = number_font(int((10 if number >= 10 else 12) * SS))
    out = Image.new("RGBA", (FW * FRAMES, FH), (0, 0, 0, 0))
    for k, pose in enumerate(POSES):
        out.alpha_composite(draw_frame(kit, number, number == 1, pose, skin, hair, nf), (k * FW, 0))
    return out


BW, BH = 64, 46


def badge(kit, number):
    """Badge for the head-up display: a dark plate with the player's shirt and number."""
    s = SS
    img, d = canvas(BW, BH, s)
    d.rounded_rectangle([1 * s, 1 * s, (BW - 1) * s, (BH - 1) * s], radius=9 * s, fill=(20, 28, 28, 215),
                        outline=(230, 230, 230, 255), width=int(1.5 * s))
    nf = number_font(int((15 if number is not None and number >= 10 else 18) * s))
    if kit is None:  # nobody has touched the ball yet: a plain grey shirt
        kit = ("", "", (150, 150, 150), (120, 120, 120), "plain", (0, 0, 0), (0, 0, 0), (90, 90, 90), (0, 0, 0))
    draw_shirt(img, (13 * s, 5 * s, 51 * s, 41 * s), kit, number, number == 1, nf)
    return down(img, BW, BH)


def make():
    out = []
    for n, kit in enumerate(NATIONS):
        for i in range(1, 12):
            out.append(save_png(sheet(n, i), "pilkarz_%s%d.png" % (kit[0], i), colours=96))
            out.append(save_png(badge(kit, i), "player_%s%d.png" % (kit[1], i), colours=96))
    out.append(save_png(badge(None, None), "player_szary.png", colours=64))
    return out


if __name__ == "__main__":
    make()
