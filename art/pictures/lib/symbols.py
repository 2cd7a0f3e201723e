"""Symbols that need no reading, shared by buttons, the HUD, the map and the help pictures.
Each draws centred on (cx, cy) at scale s (1 = about 60 units wide) in design units."""

import math

from .paint import BUTTER, COCOA, CORAL, INK, LAVENDER, SKY, WHITE, shade, subtract, union


def fill(p, d, color, line=None, width=0.0):
    if line:
        p.outlined(d, color, line, width)
    else:
        p.paint(d, color)


def paw(p, cx, cy, s, color, line=None, w=0.0):
    d = union(p.ellipse(cx, cy + 6 * s, 15 * s, 12.5 * s),
              *[p.ellipse(cx + dx * s, cy + dy * s, 5.6 * s, 7 * s, a)
                for dx, dy, a in ((-16, -6, -20), (-6, -16, -5), (6, -16, 5), (16, -6, 20))])
    fill(p, d, color, line, w)


def heart(p, cx, cy, s, color, line=None, w=0.0):
    fill(p, p.heart(cx, cy, 22 * s), color, line, w)


def question(p, cx, cy, s, color, line=None, w=0.0):
    hook = union(p.arc(cx, cy - 9 * s, 12 * s, 180, 405, 5.5 * s),
                 p.segment(cx + 8.5 * s, cy - 0.5 * s, cx, cy + 6 * s, 5.5 * s),
                 p.segment(cx, cy + 6 * s, cx, cy + 9 * s, 5.5 * s))
    d = union(hook, p.circle(cx, cy + 23 * s, 6 * s))
    fill(p, d, color, line, w)


def cross(p, cx, cy, s, color, line=None, w=0.0):
    k = 17 * s
    d = union(p.segment(cx - k, cy - k, cx + k, cy + k, 6.5 * s),
              p.segment(cx - k, cy + k, cx + k, cy - k, 6.5 * s))
    fill(p, d, color, line, w)


def chevron(p, cx, cy, s, color, direction=1, line=None, w=0.0):
    k = 13 * s
    d = p.path([(cx - 0.6 * k * direction, cy - 1.3 * k), (cx + 0.7 * k * direction, cy),
                (cx - 0.6 * k * direction, cy + 1.3 * k)], 7 * s)
    fill(p, d, color, line, w)


def check(p, cx, cy, s, color, line=None, w=0.0):
    d = p.path([(cx - 16 * s, cy), (cx - 5 * s, cy + 11 * s), (cx + 17 * s, cy - 13 * s)], 6 * s)
    fill(p, d, color, line, w)


def map_sheet(p, cx, cy, s, color, pin, line=INK, w=2.5):
    pts = [(-24, -16), (-8, -22), (8, -16), (24, -22), (24, 18), (8, 24), (-8, 18), (-24, 24)]
    sheet = p.polygon([(cx + x * s, cy + y * s) for x, y in pts]) - 2.5 * s
    p.outlined(sheet, color, line, w)
    for x in (-8, 8):
        p.paint(p.segment(cx + x * s, cy - (19 if x < 0 else 16) * s, cx + x * s,
                          cy + (18 if x < 0 else 21) * s, 1.1 * s), shade(color, 0.22))
    p.paint(p.path([(cx - 18 * s, cy + 10 * s), (cx - 6 * s, cy + 2 * s), (cx + 4 * s, cy + 8 * s),
                    (cx + 14 * s, cy - 2 * s)], 1.6 * s), shade(color, 0.3), 0.8)
    drop = union(p.circle(cx + 4 * s, cy - 12 * s, 9 * s),
                 p.polygon([(cx - 4 * s, cy - 8 * s), (cx + 12 * s, cy - 8 * s),
                            (cx + 4 * s, cy + 6 * s)]))
    p.outlined(drop, pin, line, w)
    p.paint(p.circle(cx + 4 * s, cy - 12 * s, 3.5 * s), WHITE)


def roller(p, cx, cy, s, color, paint_color, line=INK, w=2.5):
    p.outlined(p.path([(cx + 18 * s, cy - 12 * s), (cx + 24 * s, cy - 12 * s),
                       (cx + 24 * s, cy + 2 * s), (cx, cy + 6 * s), (cx, cy + 14 * s)], 2.5 * s),
               "#B8C4CC", line, w)
    p.outlined(p.rect(cx - 4.5 * s, cy + 12 * s, cx + 4.5 * s, cy + 30 * s, 3.5 * s), COCOA, line, w)
    p.outlined(p.rect(cx - 24 * s, cy - 22 * s, cx + 18 * s, cy - 4 * s, 7 * s), paint_color, line,
               w)
    p.paint(p.rect(cx - 19 * s, cy - 19 * s, cx + 8 * s, cy - 15.5 * s, 1.7 * s), WHITE, 0.6)


def camera(p, cx, cy, s, color, line=INK, w=2.5):
    p.outlined(p.rect(cx - 10 * s, cy - 22 * s, cx + 8 * s, cy - 10 * s, 3 * s), color, line, w)
    p.outlined(p.rect(cx - 26 * s, cy - 14 * s, cx + 26 * s, cy + 20 * s, 8 * s), color, line, w)
    p.outlined(p.circle(cx, cy + 3 * s, 12.5 * s), shade(SKY, 0.1), line, w)
    p.paint(p.circle(cx, cy + 3 * s, 6.5 * s), "#3D3A52")
    p.paint(p.circle(cx - 3.5 * s, cy - 0.5 * s, 2.5 * s), WHITE, 0.9)
    p.paint(p.circle(cx + 18 * s, cy - 7 * s, 2.6 * s), CORAL)


def hanger(p, cx, cy, s, color, line=INK, w=2.5):
    hook = union(p.arc(cx, cy - 17 * s, 6 * s, 180, 420, 2.6 * s),
                 p.segment(cx, cy - 11 * s, cx, cy - 7 * s, 2.6 * s))
    tri = subtract(p.polygon([(cx, cy - 9 * s), (cx + 30 * s, cy + 14 * s),
                              (cx - 30 * s, cy + 14 * s)]) - 3 * s,
                   p.polygon([(cx, cy - 1 * s), (cx + 18 * s, cy + 10 * s),
                              (cx - 18 * s, cy + 10 * s)]) - 1 * s)
    p.outlined(union(hook, tri), color, line, w)


def share(p, cx, cy, s, color, line=INK, w=2.5):
    nodes = [(cx + 16 * s, cy - 16 * s), (cx - 16 * s, cy), (cx + 16 * s, cy + 16 * s)]
    links = union(p.segment(*nodes[0], *nodes[1], 3.2 * s), p.segment(*nodes[1], *nodes[2], 3.2 * s))
    d = union(links, *[p.circle(x, y, 9 * s) for x, y in nodes])
    p.outlined(d, color, line, w)


def save_down(p, cx, cy, s, color, line=INK, w=2.5):
    tray = p.path([(cx - 22 * s, cy + 6 * s), (cx - 22 * s, cy + 20 * s), (cx + 22 * s, cy + 20 * s),
                   (cx + 22 * s, cy + 6 * s)], 4 * s)
    arrow = union(p.segment(cx, cy - 24 * s, cx, cy + 4 * s, 4.5 * s),
                  p.path([(cx - 12 * s, cy - 6 * s), (cx, cy + 6 * s), (cx + 12 * s, cy - 6 * s)],
                         4.5 * s))
    p.outlined(union(tray, arrow), color, line, w)


def bowl(p, cx, cy, s, color, line=INK, w=2.5):
    p.outlined(p.ellipse(cx, cy - 4 * s, 22 * s, 7 * s), "#C9824F", line, w)
    for dx in (-9, 0, 9):
        p.paint(p.circle(cx + dx * s, cy - 7 * s, 5 * s), "#B26B3C")
    body = subtract(p.ellipse(cx, cy - 2 * s, 28 * s, 22 * s), p.rect(cx - 40 * s, cy - 40 * s,
                                                                   cx + 40 * s, cy - 2 * s))
    p.outlined(union(body, p.rect(cx - 28 * s, cy - 4 * s, cx + 28 * s, cy + 1 * s, 2 * s)), color,
               line, w)
    p.paint(p.ellipse(cx - 14 * s, cy + 6 * s, 4 * s, 2 * s, -20), WHITE, 0.6)
    paw(p, cx + 4 * s, cy + 8 * s, 0.3 * s, WHITE)


def tub(p, cx, cy, s, color, line=INK, w=2.5):
    for x, y, r in ((-12, -16, 7), (0, -22, 9), (12, -16, 7), (22, -22, 5), (-22, -20, 5)):
        p.outlined(p.circle(cx + x * s, cy + y * s, r * s), WHITE, SKY, 1.6 * s)
    for x in (-18, 18):
        p.outlined(p.segment(cx + x * s, cy + 14 * s, cx + x * 1.2 * s, cy + 22 * s, 2.5 * s),
                   "#C9A070", line, w * 0.8)
    body = union(p.rect(cx - 30 * s, cy - 8 * s, cx + 30 * s, cy - 2 * s, 3 * s),
                 p.rect(cx - 26 * s, cy - 6 * s, cx + 26 * s, cy + 16 * s, 10 * s))
    p.outlined(body, color, line, w)
    p.paint(p.rect(cx - 30 * s, cy - 8 * s, cx + 30 * s, cy - 3 * s, 2.5 * s), shade(color, -0.4))


def moon(p, cx, cy, s, color, line=INK, w=2.5):
    d = subtract(p.circle(cx, cy, 24 * s), p.circle(cx + 13 * s, cy - 9 * s, 20 * s))
    p.outlined(d, color, line, w)
    for x, y, r in ((16, 12, 5), (22, -12, 3.5)):
        p.outlined(p.star(cx + x * s, cy + y * s, r * s, r * 0.45 * s, 5, round_by=0.8 * s), color,
                   line, w * 0.7)


def flower(p, cx, cy, s, petal, line=INK, w=2.5):
    p.outlined(p.segment(cx, cy + 6 * s, cx, cy + 28 * s, 2.8 * s), "#5DBB63", line, w)
    p.outlined(p.ellipse(cx + 9 * s, cy + 20 * s, 8 * s, 4 * s, -30), "#5DBB63", line, w * 0.9)
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        p.outlined(p.circle(cx + 11 * s * math.cos(a), cy - 6 * s + 11 * s * math.sin(a), 8.5 * s),
                   petal, line, w)
    p.outlined(p.circle(cx, cy - 6 * s, 7.5 * s), BUTTER, line, w)


def discoball(p, cx, cy, s, color, line=INK, w=2.5):
    p.paint(p.segment(cx, cy - 32 * s, cx, cy - 22 * s, 1.2 * s), line)
    ball = p.circle(cx, cy, 22 * s)
    p.outlined(ball, "#D5DEE4", line, w)

    def tiles():
        for i in range(-3, 4):
            for j in range(-3, 4):
                c = (LAVENDER, SKY, "#F7A8C4", BUTTER)[(i * 3 + j) % 4]
                p.paint(p.box(cx + i * 6.5 * s, cy + j * 6.5 * s, 2.6 * s, 2.6 * s, 0.7 * s), c)
    p.inside(ball, tiles)
    p.paint(p.ellipse(cx - 8 * s, cy - 9 * s, 5 * s, 3 * s, -30), WHITE, 0.8)
    for x, y, r in ((24, -18, 6), (-26, 14, 4.5)):
        p.outlined(p.star(cx + x * s, cy + y * s, r * s, r * 0.3 * s, 4, angle=0), WHITE, line,
                   w * 0.55)


def trampoline(p, cx, cy, s, color, line=INK, w=2.5):
    for x in (-22, 0, 22):
        p.outlined(p.segment(cx + x * s, cy + 2 * s, cx + x * 1.1 * s, cy + 22 * s, 2.4 * s),
                   "#8A93A0", line, w * 0.8)
    p.outlined(p.ellipse(cx, cy, 30 * s, 9 * s), color, line, w)
    p.paint(p.ellipse(cx, cy - 0.5 * s, 22 * s, 5.5 * s), "#3D3A52")
    ball = p.circle(cx, cy - 22 * s, 7 * s)
    p.outlined(ball, CORAL, line, w)
    for k in (-1, 1):
        p.paint(p.arc(cx + k * 14 * s, cy - 18 * s, 5 * s, 200 if k < 0 else -20,
                      260 if k < 0 else 40, 1.2 * s), line, 0.8)


def drop(p, cx, cy, s, color, line=INK, w=2.5):
    d = union(p.circle(cx, cy + 6 * s, 16 * s),
              p.polygon([(cx - 15.5 * s, cy + 2 * s), (cx + 15.5 * s, cy + 2 * s),
                         (cx, cy - 26 * s)]))
    p.outlined(d, color, line, w)
    p.paint(p.ellipse(cx - 6 * s, cy + 4 * s, 3.5 * s, 6 * s, 20), WHITE, 0.7)


def bubbles(p, cx, cy, s, color, line=INK, w=2.0):
    for x, y, r in ((-8, 6, 15), (12, -8, 10), (14, 16, 7)):
        p.outlined(p.circle(cx + x * s, cy + y * s, r * s), color, line, w)
        p.paint(p.ellipse(cx + (x - r * 0.35) * s, cy + (y - r * 0.35) * s, r * 0.3 * s,
                          r * 0.18 * s, -35), WHITE, 0.9)


def ball(p, cx, cy, s, color, line=INK, w=2.5):
    d = p.circle(cx, cy, 22 * s)
    p.outlined(d, color, line, w)
    p.inside(d, lambda: p.paint(p.arc(cx, cy - 34 * s, 36 * s, 60, 120, 5 * s), WHITE))
    p.inside(d, lambda: p.paint(p.star(cx + 2 * s, cy + 6 * s, 8 * s, 3.8 * s, 5,
                                       round_by=1.2 * s), BUTTER))
    p.paint(p.ellipse(cx - 9 * s, cy - 9 * s, 4 * s, 2.5 * s, -35), WHITE, 0.6)


def towel(p, cx, cy, s, color, line=INK, w=2.5):
    p.outlined(p.rect(cx - 24 * s, cy - 20 * s, cx + 24 * s, cy + 20 * s, 7 * s), color, line, w)
    for y in (-8, 8):
        p.paint(p.rect(cx - 22 * s, cy + (y - 1.5) * s, cx + 22 * s, cy + (y + 1.5) * s), WHITE, 0.85)
    p.outlined(p.rect(cx - 28 * s, cy - 26 * s, cx + 28 * s, cy - 18 * s, 4 * s), "#C9A070", line,
               w * 0.8)


def hand_stroke(p, cx, cy, s, color, line=INK, w=2.5):
    heart(p, cx, cy, s * 0.95, color, line, w)
    for k in range(3):
        p.paint(p.arc(cx, cy + 24 * s, (30 + 7 * k) * s, 210, 330, 1.5 * s), line, 0.6)


def nose(p, cx, cy, s, color, line=INK, w=2.5):
    d = union(p.ellipse(cx, cy, 16 * s, 12 * s), p.ellipse(cx, cy + 6 * s, 10 * s, 9 * s))
    p.outlined(d, color, line, w)
    p.paint(p.ellipse(cx - 6 * s, cy - 5 * s, 4 * s, 2.5 * s, -20), WHITE, 0.7)


def arrow(p, cx, cy, s, color, angle=0.0, line=INK, w=2.5):
    """A fat arrow pointing along `angle` degrees (0 = right, 90 = down)."""
    a = math.radians(angle)
    c, si = math.cos(a), math.sin(a)

    def rot(x, y):
        return (cx + (x * c - y * si) * s, cy + (x * si + y * c) * s)
    shaft = p.polygon([rot(-22, -7), rot(4, -7), rot(4, 7), rot(-22, 7)]) - 2 * s
    head = p.polygon([rot(0, -19), rot(24, 0), rot(0, 19)]) - 2.5 * s
    p.outlined(union(shaft, head), color, line, w)
