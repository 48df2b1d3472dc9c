"""Twelve footballs, rendered as shaded spheres with panel patterns.

Drawn at scale 0.35 the ball must cover its 40-unit body, so the image is 114 px across.
"""
import math

import numpy as np
from PIL import Image

from common import save_png

SIZE = 114
SS = 3


def rot(ax, ay, az):
    cx, sx, cy, sy, cz, sz = (math.cos(ax), math.sin(ax), math.cos(ay), math.sin(ay), math.cos(az), math.sin(az))
    rx = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    ry = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    rz = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return rz @ ry @ rx


def icosa():
    p = (1 + 5 ** 0.5) / 2
    v = []
    for a in (-1, 1):
        for b in (-p, p):
            v += [(0, a, b), (a, b, 0), (b, 0, a)]
    v = np.array(v, float)
    v /= np.linalg.norm(v, axis=1)[:, None]
    faces = []
    n = len(v)
    for i in range(n):
        for j in range(i + 1, n):
            for k in range(j + 1, n):
                if (np.dot(v[i], v[j]) > 0.4 and np.dot(v[j], v[k]) > 0.4 and np.dot(v[i], v[k]) > 0.4):
                    faces.append((i, j, k))
    return v, faces


def truncated_icosahedron_planes():
    """Face normals and plane distances: 12 pentagons then 20 hexagons."""
    v, faces = icosa()
    normals, dists = [], []
    edge = np.dot(v[0], v[np.argsort(-v @ v[0])[1]])  # cos of the edge angle
    for i in range(12):
        # pentagon plane through the points one third along each edge from vertex i
        d = (2 / 3) + edge / 3
        normals.append(v[i])
        dists.append(d)
    for f in faces:
        c = v[list(f)].mean(axis=0)
        normals.append(c / np.linalg.norm(c))
        dists.append(np.linalg.norm(c))
    return np.array(normals), np.array(dists)


def sphere_grid(n):
    c = (np.arange(n) + 0.5) / n * 2 - 1
    x, y = np.meshgrid(c, c)
    r2 = x ** 2 + y ** 2
    inside = r2 <= 1
    z = np.sqrt(np.clip(1 - r2, 0, 1))
    return np.stack([x, -y, z], axis=-1), inside, r2


def classify_polyhedron(p, normals, dists):
    score = (p @ normals.T) / dists  # the face a ray from the centre crosses first
    order = np.argsort(-score, axis=-1)
    best = order[..., 0]
    s_sorted = np.take_along_axis(score, order[..., :2], axis=-1)
    seam = s_sorted[..., 0] - s_sorted[..., 1]
    return best, seam


def render(colour_fn, rotation, seam_width=0.012, seam_colour=(40, 40, 40), gloss=0.5):
    n = SIZE * SS
    p, inside, r2 = sphere_grid(n)
    q = p @ rotation.T  # view direction into the ball's own frame
    rgb, seam = colour_fn(q)
    rgb = rgb.astype(np.float32)
    if seam is not None:
        sm = np.clip((seam_width - seam) / seam_width, 0, 1)[..., None]
        rgb = rgb * (1 - sm * 0.85) + np.array(seam_colour, np.float32) * sm * 0.85
    light = np.array([-0.45, 0.55, 0.7])
    light /= np.linalg.norm(light)
    lam = np.clip(p @ light, 0, 1)
    shade = 0.42 + 0.62 * lam
    rim = np.clip(1 - p[..., 2], 0, 1) ** 3 * 0.25
    refl = np.array([0, 0, 1.0])
    h = light + refl
    h /= np.linalg.norm(h)
    spec = np.clip(p @ h, 0, 1) ** 40 * 255 * gloss
    out = rgb * shade[..., None] * (1 - rim[..., None]) + spec[..., None]
    alpha = np.clip((1 - np.sqrt(r2)) * n / 2, 0, 1) * 255
    img = np.dstack([out.clip(0, 255), alpha]).astype(np.uint8)
    return Image.fromarray(img, "RGBA").resize((SIZE, SIZE), Image.LANCZOS)


NORMALS, DISTS = truncated_icosahedron_planes()


def classic(pent, hexa, hexa2=None):
    def fn(q):
        best, seam = classify_polyhedron(q, NORMALS, DISTS)
        rgb = np.empty(best.shape + (3,), np.float32)
        rgb[:] = hexa
        if hexa2 is not None:
            rgb[(best >= 12) & (best % 2 == 0)] = hexa2
        rgb[best < 12] = pent
        return rgb, seam
    return fn


def stars(star_colour, base):
    """White ball with a five-pointed star on each of the twelve pentagon spots."""
    def fn(q):
        best, seam = classify_polyhedron(q, NORMALS, DISTS)
        rgb = np.empty(best.shape + (3,), np.float32)
        rgb[:] = base
        nrm = NORMALS[:12]
        for i in range(12):
            c = nrm[i]
            u = np.cross(c, [0.3, 1, 0.1])
            u /= np.linalg.norm(u)
            w = np.cross(c, u)
            x, y, z = q @ u, q @ w, q @ c
            ang = np.arctan2(y, x)
            rad = np.sqrt(x ** 2 + y ** 2)
            k = np.cos(5 * ang) * 0.5 + 0.5
            lim = 0.14 + 0.14 * k ** 2
            rgb[(z > 0.8) & (rad < lim)] = star_colour
        return rgb, None
    return fn


def segments(colours, twist=0.0):
    """Beach-style ball: slices around an axis, optionally twisted into a swirl."""
    def fn(q):
        ang = np.arctan2(q[..., 1], q[..., 0]) + twist * q[..., 2]
        k = ((ang / (2 * np.pi) + 1) * len(colours)).astype(int) % len(colours)
        rgb = np.array(colours, np.float32)[k]
        pole = np.abs(q[..., 2]) > 0.93
        rgb[pole] = (245, 245, 245)
        frac = (ang / (2 * np.pi) * len(colours)) % 1
        seam = np.minimum(frac, 1 - frac) * 0.3
        return rgb, seam
    return fn


def cube_panels(base, accent, line):
    """Six curved panels (a modern ball): each cube face with a swoosh in accent colour."""
    def fn(q):
        a = np.abs(q)
        axis = np.argmax(a, axis=-1)
        m = np.max(a, axis=-1)
        u = np.where(axis == 0, q[..., 1], np.where(axis == 1, q[..., 2], q[..., 0])) / m
        v = np.where(axis == 0, q[..., 2], np.where(axis == 1, q[..., 0], q[..., 1])) / m
        rgb = np.empty(q.shape[:-1] + (3,), np.float32)
        rgb[:] = base
        sw = np.abs(v - 0.45 * np.sin(u * 2.2)) < 0.18
        rgb[sw] = accent
        edge = np.minimum(1 - np.abs(u), 1 - np.abs(v))
        thin = np.abs(v - 0.45 * np.sin(u * 2.2) - 0.24) < 0.05
        rgb[thin] = line
        return rgb, edge * 0.08
    return fn


def leather(base, lace):
    """Old-style ball of long panels with a lace."""
    def fn(q):
        a = np.abs(q)
        axis = np.argmax(a, axis=-1)
        m = np.max(a, axis=-1)
        u = np.where(axis == 0, q[..., 1], np.where(axis == 1, q[..., 2], q[..., 0])) / m
        v = np.where(axis == 0, q[..., 2], np.where(axis == 1, q[..., 0], q[..., 1])) / m
        # three strips per face, strips turn by 90 degrees on alternate faces
        t = np.where(axis % 2 == 0, u, v)
        strip = ((t + 1) * 1.5).astype(int).clip(0, 2)
        rgb = np.empty(q.shape[:-1] + (3,), np.float32)
        rgb[:] = base
        rgb[strip == 1] = np.array(base) * 0.9
        f = ((t + 1) * 1.5) % 1
        seam = np.minimum(np.minimum(f, 1 - f) * 0.25, np.minimum(1 - np.abs(u), 1 - np.abs(v)) * 0.1)
        top = (axis == 2) & (q[..., 2] > 0)
        lw = top & (np.abs(u) < 0.07) & (np.abs(v) < 0.45)
        rgb[lw] = (80, 50, 25)
        ls = top & (np.abs(u) < 0.2) & (np.abs(v) < 0.4) & ((((v + 1) * 10).astype(int) % 2) == 0)
        rgb[ls] = lace
        return rgb, seam
    return fn


BALLS = [
    (classic((25, 25, 25), (250, 250, 250)), (0.4, 0.3, 0.1)),
    (classic((200, 20, 30), (250, 250, 250)), (0.9, -0.3, 0.5)),
    (classic((20, 60, 170), (250, 250, 250)), (-0.5, 0.7, 0.2)),
    (classic((25, 25, 25), (235, 190, 40)), (0.2, 1.1, -0.4)),
    (classic((25, 25, 25), (255, 130, 20)), (1.2, 0.2, 0.3)),
    (cube_panels((250, 250, 250), (220, 30, 40), (30, 30, 30)), (0.5, 0.6, 0.2)),
    (segments([(230, 40, 40), (250, 250, 250), (30, 90, 200), (250, 250, 250), (250, 200, 0), (250, 250, 250)]), (1.0, 0.4, 0.0)),
    (leather((150, 85, 40), (235, 220, 190)), (0.6, 0.2, 0.3)),
    (stars((30, 60, 160), (250, 250, 250)), (0.3, 0.5, 0.0)),
    (segments([(20, 140, 60), (250, 220, 20)], twist=3.0), (0.9, 0.1, 0.4)),
    (classic((120, 30, 150), (250, 250, 250), (230, 200, 245)), (0.7, -0.8, 0.1)),
    (cube_panels((30, 30, 40), (90, 220, 90), (240, 240, 240)), (0.3, 0.9, 0.6)),
]


def make():
    out = []
    for k, (fn, angles) in enumerate(BALLS):
        img = render(fn, rot(*angles))
        out.append(save_png(img, "ball%d.png" % (k + 2), colours=128))
    return out


if __name__ == "__main__":
    make()
