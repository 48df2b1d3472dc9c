"""Five grass pitches with markings, drawn for a 16:9 screen's play area."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from common import save_jpg, save_png

W, H = 1372, 725
SS = 2


def noise(rng, scale, amount):
    """Smooth grass noise: random field blurred to blades of a few pixels."""
    small = rng.standard_normal((H // scale + 2, W // scale + 2)).astype(np.float32)
    img = Image.fromarray(((small * 40) + 128).clip(0, 255).astype(np.uint8)).resize(
        (W, H), Image.BICUBIC)
    return (np.asarray(img, np.float32) - 128) / 40 * amount


def grass(base, field):
    """field: per-pixel brightness factor around 1."""
    rgb = np.array(base, np.float32)[None, None, :] * field[:, :, None]
    return Image.fromarray(rgb.clip(0, 255).astype(np.uint8), "RGB")


def markings(line=(255, 255, 255, 225), width=4, worn=None):
    s = SS
    img = Image.new("RGBA", (W * s, H * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    lw = int(width * s)
    cy = H / 2
    cx = W / 2

    def rect(x0, y0, x1, y1):
        d.rectangle([x0 * s, y0 * s, x1 * s, y1 * s], outline=line, width=lw)

    def circle(x, y, r, start=0, end=360):
        d.arc([(x - r) * s, (y - r) * s, (x + r) * s, (y + r) * s], start, end, fill=line, width=lw)

    def spot(x, y, r):
        d.ellipse([(x - r) * s, (y - r) * s, (x + r) * s, (y + r) * s], fill=line)

    rect(0, 0, W - 1, H - 1)
    d.rectangle([(cx - width / 2) * s, 0, (cx + width / 2) * s, H * s], fill=line)
    circle(cx, cy, 95)
    spot(cx, cy, 6)
    for side in (0, 1):
        def X(x):
            return x if side == 0 else W - x
        rect(min(X(0), X(190)), cy - 220, max(X(0), X(190)), cy + 220)
        rect(min(X(0), X(65)), cy - 125, max(X(0), X(65)), cy + 125)
        spot(X(130), cy, 5)
        # the arc outside the box: 95 from the spot, box edge 60 away
        import math
        a = math.degrees(math.acos(60 / 95))
        if side == 0:
            circle(X(130), cy, 95, -a, a)
        else:
            circle(X(130), cy, 95, 180 - a, 180 + a)
        for y, (a0, a1) in ((0, (0, 90) if side == 0 else (90, 180)), (H, (270, 360) if side == 0 else (180, 270))):
            circle(X(0), y, 18, a0, a1)
    return img.resize((W, H), Image.LANCZOS)


def finish(ground, lines, vignette=0.0):
    g = ground.convert("RGBA")
    if vignette:
        yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
        r = np.sqrt(((xx - W / 2) / (W / 2)) ** 2 + ((yy - H / 2) / (H / 2)) ** 2)
        f = 1 - vignette * np.clip(r - 0.5, 0, None) ** 2
        a = np.asarray(g, np.float32)
        a[:, :, :3] *= f[:, :, None]
        g = Image.fromarray(a.clip(0, 255).astype(np.uint8), "RGBA")
    g.alpha_composite(lines)
    return g.convert("RGB")


def stripes_x(n, k):
    xx = np.arange(W)
    band = ((xx * n) // W) % 2
    return np.where(band[None, :] == 0, 1.0, k) * np.ones((H, 1))


def pitch2(rng):
    # classic: mown stripes across the pitch, flat colours
    f = stripes_x(14, 0.88) + noise(rng, 6, 0.012)
    return finish(grass((70, 160, 60), f), markings())


def pitch3(rng):
    # chequered mowing with a fine grass texture
    xx, yy = np.meshgrid(np.arange(W), np.arange(H))
    chk = (((xx * 12) // W) + ((yy * 6) // H)) % 2
    f = np.where(chk == 0, 1.0, 0.86) + noise(rng, 2, 0.05) + noise(rng, 12, 0.03)
    return finish(grass((60, 150, 55), f), markings(), vignette=0.25)


def pitch4(rng):
    # diagonal stripes on a deep green
    xx, yy = np.meshgrid(np.arange(W), np.arange(H))
    band = (((xx + yy) // 90) % 2)
    f = np.where(band == 0, 1.0, 0.85) + noise(rng, 2, 0.05) + noise(rng, 20, 0.04)
    return finish(grass((45, 125, 50), f), markings(), vignette=0.35)


def pitch5(rng):
    # evening match: wide bands along the pitch and floodlight shading
    yy = np.arange(H)[:, None] * np.ones((1, W))
    band = ((yy * 9) // H) % 2
    xx = np.arange(W)[None, :] * np.ones((H, 1))
    light = 0.92 + 0.1 * np.exp(-((xx - W / 2) / (0.45 * W)) ** 2)  # brighter under the lights mid-pitch
    f = np.where(band == 0, 1.0, 0.9) * light
    return finish(grass((50, 135, 75), f), markings(line=(240, 250, 240, 235)), vignette=0.6)


def pitch6(rng):
    # late season: broad stripes, dry grass and worn goalmouths and centre
    f = stripes_x(8, 0.9) + noise(rng, 2, 0.06) + noise(rng, 16, 0.05)
    g = np.asarray(grass((95, 160, 60), f), np.float32)
    xx, yy = np.meshgrid(np.arange(W), np.arange(H))
    wear = np.zeros((H, W), np.float32)
    for cx, cy, rx, ry in ((40, H / 2, 70, 150), (W - 40, H / 2, 70, 150), (W / 2, H / 2, 120, 80)):
        wear += np.exp(-(((xx - cx) / rx) ** 2 + ((yy - cy) / ry) ** 2))
    wear = np.clip(wear * (0.8 + noise(rng, 3, 0.6)), 0, 1)[:, :, None]
    soil = np.array((150, 125, 80), np.float32)[None, None, :]
    g = g * (1 - wear * 0.75) + soil * wear * 0.75
    ground = Image.fromarray(g.clip(0, 255).astype(np.uint8), "RGB")
    return finish(ground, markings(line=(250, 250, 245, 210)), vignette=0.2)


def make():
    out = []
    for k, fn in ((2, pitch2), (3, pitch3), (4, pitch4), (5, pitch5), (6, pitch6)):
        img = fn(np.random.default_rng(100 + k))
        if k == 2:
            out.append(save_png(img, "boisko2.png", colours=40))
        elif k == 5:  # smooth floodlight shading would band in a palette
            out.append(save_png(img, "boisko5.png"))
        else:
            out.append(save_jpg(img, "boisko%d.jpg" % k, quality=82))
    return out


if __name__ == "__main__":
    make()
