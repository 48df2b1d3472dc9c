"""The help screen's picture: the kick buttons, aiming with the swing, and the 25 kicks."""
import math

from PIL import Image, ImageDraw

from common import font, save_png
import players
import ui

W, H = 1372, 725
PANEL = (20, 40, 40, 235)
EDGE = (120, 200, 190, 255)
GOLD = (255, 210, 80, 255)
WHITE = (255, 255, 255, 255)
SOFT = (215, 235, 230, 255)


def card(d, box, heading):
    d.rounded_rectangle(box, radius=22, fill=PANEL, outline=EDGE, width=3)
    x0, y0, x1, _ = box
    d.text(((x0 + x1) / 2, y0 + 34), heading, font=font(30), fill=GOLD, anchor="mm")


def para(d, x, y, lines, size=22, fill=SOFT, gap=11):
    f = font(size)
    for line in lines:
        d.text((x, y), line, font=f, fill=fill)
        y += size + gap
    return y


def dashed(d, p0, p1, fill, width=3, dash=10):
    (x0, y0), (x1, y1) = p0, p1
    n = int(math.hypot(x1 - x0, y1 - y0) / dash)
    for k in range(0, n, 2):
        a, b = k / n, min(1, (k + 1) / n)
        d.line([x0 + (x1 - x0) * a, y0 + (y1 - y0) * a, x0 + (x1 - x0) * b, y0 + (y1 - y0) * b], fill=fill, width=width)


def arrow_head(d, tip, angle, size, fill):
    x, y = tip
    pts = [(x, y), (x - size * math.cos(angle - 0.45), y - size * math.sin(angle - 0.45)),
           (x - size * math.cos(angle + 0.45), y - size * math.sin(angle + 0.45))]
    d.polygon(pts, fill=fill)


def buttons_card(img, d, box):
    card(d, box, "THE BUTTONS")
    x0, y0, x1, y1 = box
    # a small screen with the four buttons in its corners
    sx0, sy0, sx1, sy1 = x0 + 30, y0 + 70, x1 - 30, y0 + 290
    d.rounded_rectangle([sx0, sy0, sx1, sy1], radius=10, fill=(60, 150, 60, 255), outline=WHITE, width=3)
    d.line([(sx0 + sx1) / 2, sy0, (sx0 + sx1) / 2, sy1], fill=WHITE, width=2)
    d.ellipse([(sx0 + sx1) / 2 - 28, (sy0 + sy1) / 2 - 28, (sx0 + sx1) / 2 + 28, (sy0 + sy1) / 2 + 28],
              outline=WHITE, width=2)
    bw, bh = 110, 72
    normal_p = ui.kick_button(1, False).resize((bw, bh), Image.LANCZOS)
    pressed_p = ui.kick_button(1, True).resize((bw, bh), Image.LANCZOS)
    normal_l = ui.kick_button(-1, False).resize((bw, bh), Image.LANCZOS)
    img.alpha_composite(normal_p, (sx0 + 8, sy0 + 8))
    img.alpha_composite(pressed_p, (sx0 + 8, sy1 - bh - 8))
    img.alpha_composite(normal_l, (sx1 - bw - 8, sy0 + 8))
    img.alpha_composite(normal_l, (sx1 - bw - 8, sy1 - bh - 8))
    f = font(20)
    cx = (sx0 + sx1) / 2
    d.text((cx, sy0 + 44), "PASS", font=f, fill=WHITE, anchor="mm", stroke_width=2, stroke_fill=(0, 60, 0, 255))
    d.text((cx, sy1 - 44), "SHOT", font=f, fill=WHITE, anchor="mm", stroke_width=2, stroke_fill=(0, 60, 0, 255))
    d.text((sx0 + 8 + bw / 2, sy0 + bh + 22), "left team", font=font(16), fill=WHITE, anchor="mm")
    d.text((sx1 - 8 - bw / 2, sy0 + bh + 22), "right team", font=font(16), fill=WHITE, anchor="mm")
    para(d, x0 + 28, sy1 + 22, [
        "Each side has two buttons:",
        "the top one passes, the",
        "bottom one shoots.",
        "The kick goes off when you",
        "lift your finger.",
        "A pass is caught by the first",
        "player it touches; a shot",
        "flies on past them.",
    ])


def swing_card(img, d, box):
    card(d, box, "AIM WITH THE SWING")
    x0, y0, x1, y1 = box
    fx0, fy0, fx1, fy1 = x0 + 30, y0 + 70, x1 - 30, y0 + 380
    d.rounded_rectangle([fx0, fy0, fx1, fy1], radius=10, fill=(60, 150, 60, 255), outline=WHITE, width=3)
    lx = fx0 + 90
    top, mid, bot = fy0 + 55, (fy0 + fy1) / 2, fy1 - 55
    dashed(d, (lx, fy0 + 15), (lx, fy1 - 15), (230, 255, 230, 255))
    d.line([lx - 18, mid, lx + 18, mid], fill=GOLD, width=3)
    d.text((lx - 24, mid), "middle", font=font(15), fill=GOLD, anchor="rm")
    kit = players.NATIONS[0]
    skin, hair = players.SKIN[1], players.HAIR[0]
    nf = players.number_font(int(12 * players.SS))
    for y, colour, dy, label in ((top, (255, 120, 120, 255), 1, "above: down"), (mid, WHITE, 0, "middle: straight"),
                                 (bot, (140, 190, 255, 255), -1, "below: up")):
        fig = players.draw_frame(kit, 7, False, players.POSES[4], skin, hair, nf)
        img.alpha_composite(fig, (int(lx - 25), int(y - 35)))
        # the ball's path from the kicker's foot
        sx, sy = lx + 22, y + 12
        ex = fx1 - 25
        ey = sy + dy * 0.22 * (ex - sx)
        ey = max(fy0 + 12, min(fy1 - 12, ey))
        dashed(d, (sx, sy), (ex, ey), colour, width=4, dash=12)
        arrow_head(d, (ex, ey), math.atan2(ey - sy, ex - sx), 16, colour)
        d.text((sx + 50, sy - 14 if dy >= 0 else sy + 14), label, font=font(16), fill=colour,
               anchor="lb" if dy >= 0 else "lt")
    for yy, dirn in ((top + 30, -1), (bot - 30, 1)):
        arrow_head(d, (lx - 30, yy + dirn * 0), -math.pi / 2 if dirn < 0 else math.pi / 2, 12, (230, 255, 230, 255))
    para(d, x0 + 28, fy1 + 22, [
        "Your players swing up and",
        "down. Kick above the middle",
        "of the swing: the ball flies",
        "down; below it: it flies up.",
        "The farther from the middle,",
        "the steeper the kick.",
    ])


def kicks_card(img, d, box):
    card(d, box, "25 KICKS")
    x0, y0, x1, y1 = box
    cx = (x0 + x1) / 2
    # the head-up display strip with the kick counter
    hy = y0 + 120
    d.rounded_rectangle([x0 + 30, hy - 40, x1 - 30, hy + 40], radius=10, fill=(30, 30, 30, 255), outline=EDGE, width=2)
    d.text((x0 + 60, hy), "25", font=font(36), fill=(183, 183, 183, 255), anchor="lm")
    d.rectangle([cx - 20, hy - 25, cx + 80, hy + 25], fill=(120, 120, 120, 255), outline=(204, 204, 204, 255), width=2)
    d.text((cx + 30, hy), "0 : 0", font=players.number_font(26), fill=WHITE, anchor="mm")
    arrow_head(d, (x0 + 85, hy + 48), -math.pi / 2, 16, GOLD)
    d.line([x0 + 85, hy + 50, x0 + 85, hy + 80], fill=GOLD, width=4)
    d.text((x0 + 100, hy + 76), "kicks left", font=font(18), fill=GOLD, anchor="lm")
    d.text((cx, y0 + 285), "25", font=font(110), fill=GOLD, anchor="mm", stroke_width=3,
           stroke_fill=(90, 60, 0, 255))
    para(d, x0 + 28, y0 + 380, [
        "A match lasts 25 kicks, both",
        "teams' kicks counted together.",
        "When they are used up, the",
        "match ends at the next stop",
        "of play. Score more goals",
        "than your rival to win!",
    ])


def make_picture():
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.text((W / 2, 38), "HOW TO PLAY", font=font(52), fill=WHITE, anchor="mm", stroke_width=2,
           stroke_fill=(10, 30, 30, 255))
    gap, top = 28, 84
    cw = (W - 4 * gap) / 3
    boxes = [(round(gap + k * (cw + gap)), top, round(gap + k * (cw + gap) + cw), H - 12) for k in range(3)]
    buttons_card(img, d, boxes[0])
    swing_card(img, d, boxes[1])
    kicks_card(img, d, boxes[2])
    return img


def make():
    return [save_png(make_picture(), "help.png", colours=200)]


if __name__ == "__main__":
    make()
