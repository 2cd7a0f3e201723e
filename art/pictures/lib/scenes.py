"""The larger pictures: the puppy as a flat drawing, the finger, the help pictures, the start
cover and the logo."""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from . import symbols as sym
from .paint import (BUTTER, CORAL, GOLD, INK, LAVENDER, MINT, PEACH, SKY, WHITE, Pic, shade,
                    subtract, union)

LINE = 1.1  # outline width in units of a 100-unit picture

FURS = {  # fur, patch, ear
    "beagle": ("#E9A867", WHITE, "#9A5B32"),
    "dalmatian": (WHITE, "#3D3A52", "#3D3A52"),
    "poodle": ("#F4D9C2", "#F4D9C2", "#E7C3A5"),
    "husky": ("#9AA6B8", WHITE, "#6F7B8E"),
    "labrador": ("#F1C77E", "#F7DDA8", "#D9A659"),
}


def puppy(p, cx, cy, s, breed="beagle", eyes="open", tongue=True, line=LINE):
    """A sitting puppy seen from the front; (cx, cy) is the middle of its head, s its scale
    (1 = a head 24 units wide)."""
    fur, patch, ear = FURS[breed]
    w = line
    # Tail, body, paws.
    p.outlined(p.ellipse(cx + 17 * s, cy + 26 * s, 4 * s, 9 * s, -35), fur, INK, w)
    body = p.ellipse(cx, cy + 26 * s, 15 * s, 16 * s)
    p.outlined(body, fur, INK, w)
    p.paint(p.ellipse(cx, cy + 28 * s, 8 * s, 11 * s), patch)
    for k in (-1, 1):
        p.outlined(p.ellipse(cx + k * 8 * s, cy + 40 * s, 7 * s, 4.5 * s), patch, INK, w)
        for t in (-2, 2):
            p.paint(p.segment(cx + (k * 8 + t) * s, cy + 38 * s, cx + (k * 8 + t) * s,
                              cy + 41 * s, 0.35 * s), INK, 0.7)
    # Ears behind, then the head.
    for k in (-1, 1):
        p.outlined(p.ellipse(cx + k * 13 * s, cy + 2 * s, 5.5 * s, 11 * s, -k * 18), ear, INK, w)
    head = p.ellipse(cx, cy, 14 * s, 12.5 * s)
    p.outlined(head, fur, INK, w)
    if breed == "dalmatian":
        p.inside(head, lambda: [p.paint(p.circle(cx + x * s, cy + y * s, r * s), patch)
                                for x, y, r in ((-8, -7, 2.2), (9, -4, 1.6), (6, -10, 1.2))])
    p.paint(p.ellipse(cx, cy + 5 * s, 8 * s, 5.8 * s), patch if breed != "poodle" else WHITE)
    if breed == "poodle":
        p.outlined(union(p.circle(cx - 4 * s, cy - 12 * s, 4.5 * s), p.circle(cx + 4 * s,
                                                                             cy - 12 * s, 4.5 * s),
                         p.circle(cx, cy - 14 * s, 5 * s)), fur, INK, w)
    # Eyes low and large, one highlight each at the upper left.
    for k in (-1, 1):
        ex, ey = cx + k * 5.6 * s, cy + 0.5 * s
        if eyes == "open":
            p.paint(p.ellipse(ex, ey, 2.6 * s, 3.0 * s), "#2A2233")
            p.paint(p.circle(ex - 0.9 * s, ey - 1.1 * s, 0.95 * s), WHITE)
        else:
            p.paint(p.arc(ex, ey - 1.2 * s, 2.4 * s, 30, 150, 0.45 * s), INK)
        p.paint(p.ellipse(ex + k * 2.2 * s, ey + 3.6 * s, 1.8 * s, 1.0 * s), "#F5A0A0", 0.6)
    p.paint(p.ellipse(cx, cy + 3.4 * s, 2.4 * s, 1.7 * s), "#2A2233")
    p.paint(p.circle(cx - 0.7 * s, cy + 2.9 * s, 0.5 * s), WHITE, 0.8)
    p.paint(union(p.arc(cx - 1.7 * s, cy + 5.3 * s, 1.7 * s, 20, 160, 0.3 * s),
                  p.arc(cx + 1.7 * s, cy + 5.3 * s, 1.7 * s, 20, 160, 0.3 * s)), INK)
    if tongue and eyes == "open":
        p.outlined(p.ellipse(cx, cy + 8.2 * s, 1.7 * s, 2.2 * s), "#F27E8C", INK, 0.3 * s)


def sleeping_puppy(p, cx, cy, s, breed="beagle", line=LINE):
    """A puppy curled up asleep; (cx, cy) is the middle of its body."""
    fur, patch, ear = FURS[breed]
    w = line
    body = p.ellipse(cx, cy, 22 * s, 12 * s)
    p.outlined(body, fur, INK, w)
    p.outlined(p.ellipse(cx + 16 * s, cy + 4 * s, 9 * s, 4 * s, -15), fur, INK, w)
    head = p.ellipse(cx - 14 * s, cy - 3 * s, 12 * s, 10 * s)
    p.outlined(p.ellipse(cx - 5 * s, cy - 6 * s, 5 * s, 9 * s, -60), ear, INK, w)
    p.outlined(head, fur, INK, w)
    p.outlined(p.ellipse(cx - 20 * s, cy + 1 * s, 6.5 * s, 4.6 * s), patch, INK, 0.0)
    p.outlined(p.ellipse(cx - 8 * s, cy + 8 * s, 6 * s, 3.5 * s), patch, INK, w)
    for k in (0, 1):
        ex = cx - 17 * s + k * 8 * s
        p.paint(p.arc(ex, cy - 5 * s, 2.2 * s, 20, 160, 0.45 * s), INK)
    p.paint(p.ellipse(cx - 24.5 * s, cy - 0.5 * s, 2 * s, 1.5 * s), "#2A2233")


def hand(p, tip_x, tip_y, s, angle=0.0, line=LINE, skin="#FFE0C8"):
    """A child's hand pointing with its index finger; the fingertip at (tip_x, tip_y), the
    finger along `angle` (0 = pointing up, positive = turned clockwise)."""
    a = math.radians(angle)
    c, si = math.cos(a), math.sin(a)

    def at(x, y):  # hand-local units (finger up from the palm) to picture units
        return (tip_x + (x * c - y * si) * s, tip_y + (x * si + y * c) * s)

    def seg(x0, y0, x1, y1, r):
        return p.segment(*at(x0, y0), *at(x1, y1), r * s)
    palm = union(p.box(*at(2.5, 16), 7.5 * s, 7 * s, 4 * s, angle),
                 seg(-3.5, 15, -8.5, 13.5, 2.4),  # thumb
                 seg(5, 10.5, 5, 11, 2.6), seg(9, 11.5, 9, 12, 2.4),  # folded fingers
                 seg(0, 0.8, 0, 14, 2.5),  # index finger
                 p.box(*at(2.5, 25), 6 * s, 4 * s, 1.5 * s, angle))  # wrist
    p.shadow(palm, 0.8 * s, 1.2 * s, 1.0 * s, 0.25)
    p.outlined(palm, skin, INK, line)
    p.paint(seg(5, 10.2, 5, 10.6, 0.35), INK, 0.6)
    p.paint(p.ellipse(*at(0, 1.8), 1.3 * s, 1.0 * s, angle), "#FFF3EA")
    p.paint(p.box(*at(2.5, 27.5), 6.4 * s, 2.6 * s, 1.3 * s, angle), SKY)


def tap_rings(p, x, y, s, color=WHITE, n=2):
    for k in range(n):
        r = (5 + 3.4 * k) * s
        p.paint(subtract(p.circle(x, y, r + 0.55 * s), p.circle(x, y, r - 0.55 * s)), color,
                0.95 - 0.3 * k)


def dashed_arrow(p, points, width, color, head=3.5):
    """A curved arrow through the points, dashed, with a round head at the end."""
    total = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        n = max(2, int(math.hypot(x1 - x0, y1 - y0) / 0.8))
        total += [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n)]
    total.append(points[-1])
    length = 0.0
    prev = total[0]
    d = None
    dash = []
    for pt in total:
        length += math.hypot(pt[0] - prev[0], pt[1] - prev[1])
        prev = pt
        if (length // 3.2) % 2 == 0:
            dash.append(pt)
        elif dash:
            if len(dash) > 1:
                piece = p.path(dash, width)
                d = piece if d is None else union(d, piece)
            dash = []
    if len(dash) > 1:
        piece = p.path(dash, width)
        d = piece if d is None else union(d, piece)
    (x0, y0), (x1, y1) = total[-6], total[-1]
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    a = math.radians(ang)
    tip = (x1 + math.cos(a) * head * 0.6, y1 + math.sin(a) * head * 0.6)
    left = (x1 + math.cos(a + 2.4) * head, y1 + math.sin(a + 2.4) * head)
    right = (x1 + math.cos(a - 2.4) * head, y1 + math.sin(a - 2.4) * head)
    d = union(d, p.polygon([tip, left, right]) - width * 0.6)
    p.outlined(d, color, INK, 0.7)


def curve(p0, p1, p2, n=24):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / n for i in range(n + 1))]


def help_card(p, top, bottom, floor=None):
    """The help picture's card: a rounded window onto a soft room."""
    card = p.rect(3, 3, 97, 97, 9)
    p.shadow(card, 0, 0.8, 1.2, 0.35)
    p.paint(card - 1.4, WHITE)
    p.paint(card, p.vgrad(3, 97, top, bottom))
    if floor:
        p.inside(card, lambda: p.paint(p.ellipse(50, 112, 80, 40), floor))
    return card


def strip(p, y, items):
    """A bit of the inventory panel with items in its slots."""
    tray = p.rect(14, y, 86, y + 15, 6)
    p.outlined(tray, shade(PEACH, -0.3), WHITE, 1.0)
    for i, draw in enumerate(items):
        x = 22.2 + 13.9 * i
        p.paint(p.rect(x - 6, y + 1.5, x + 6, y + 13.5, 3.5), "#FFF8EC")
        if draw:
            draw(x, y + 7.5)


def bone(p, x, y, s, color="#F6E7C9"):
    d = union(p.segment(x - 4 * s, y, x + 4 * s, y, 1.6 * s),
              *[p.circle(x + a * 4 * s, y + b * 1.7 * s, 1.8 * s) for a in (-1, 1) for b in (-1, 1)])
    p.outlined(d, color, INK, 0.7 * s)


def help_std(p):
    card = help_card(p, "#FFE9D6", "#FFD9BE", "#F3C796")
    puppy(p, 50, 34, 1.25)
    strip(p, 80, [lambda x, y: bone(p, x, y, 1.0), lambda x, y: sym.ball(p, x, y, 0.2, CORAL,
                                                                        INK, 0.6),
                  lambda x, y: None, None, None])
    dashed_arrow(p, curve((26, 74), (22, 52), (42, 47)), 1.1, BUTTER)
    bone(p, 44, 47, 1.3)
    hand(p, 45, 49, 1.05, -20)
    return card


def help_stroke(p):
    card = help_card(p, "#FCE3EC", "#F9D2DF", "#F3C0CE")
    puppy(p, 50, 50, 1.3)
    for x, y, r in ((18, 44, 4), (84, 40, 3.2), (80, 60, 2.5)):
        sym.heart(p, x, y, r / 20, CORAL, INK, 0.6)
    dashed_arrow(p, [(40, 32), (26, 32)], 1.1, BUTTER)
    dashed_arrow(p, [(62, 32), (76, 32)], 1.1, BUTTER)
    hand(p, 50, 36, 1.05, 180)
    return card


def help_wash(p):
    card = help_card(p, "#DDF1FA", "#C8E6F5", "#AFD7EE")
    puppy(p, 50, 36, 1.25)
    for x, y, r in ((30, 26, 3.5), (36, 20, 2.2), (70, 28, 3), (66, 54, 2.5), (28, 58, 2.8)):
        p.outlined(p.circle(x, y, r), WHITE, SKY, 0.5)
    loop = [(62 + 10 * math.cos(math.radians(a)), 52 + 6 * math.sin(math.radians(a)))
            for a in range(-60, 250, 10)]
    dashed_arrow(p, loop, 1.0, BUTTER)
    sponge = p.box(62, 60, 6, 4, 2, -12)
    p.outlined(sponge, "#FFD23F", INK, 0.7)
    hand(p, 64, 63, 1.0, -25)
    return card


def help_sleep(p):
    card = help_card(p, "#3E3C78", "#5B5AA0", "#4A4788")
    for x, y, r in ((18, 18, 2.4), (80, 14, 1.8), (70, 30, 1.2), (30, 34, 1.4), (88, 46, 1.4)):
        p.paint(p.star(x, y, r, r * 0.45, 5, round_by=0.3), BUTTER)
    sym.moon(p, 78, 22, 0.3, BUTTER, INK, 0.7)
    p.outlined(p.ellipse(50, 72, 34, 12), "#C9824F", INK, LINE)
    p.paint(p.ellipse(50, 68, 28, 7), "#F7A8C4")
    sleeping_puppy(p, 52, 62, 1.15)
    tap_rings(p, 44, 58, 1.0, BUTTER)
    hand(p, 44, 58, 1.05, -10)
    return card


def help_garden(p):
    card = help_card(p, "#CDEBF7", "#E6F5E9", None)
    p.inside(card, lambda: p.paint(p.ellipse(50, 118, 90, 62), "#9ED9A0"))
    p.inside(card, lambda: p.paint(p.ellipse(20, 86, 40, 30), "#8ECF91"))
    sym.flower(p, 84, 60, 0.25, CORAL, INK, 0.6)
    sym.flower(p, 14, 66, 0.22, LAVENDER, INK, 0.6)
    puppy(p, 28, 44, 0.9)
    steps = curve((36, 82), (52, 84), (64, 76), 6)
    for i, (x, y) in enumerate(steps[1:-1]):
        sym.paw(p, x, y + (1.5 if i % 2 else -1.5), 0.09, shade("#9ED9A0", 0.25))
    p.outlined(p.ellipse(70, 74, 8, 3), "#B9824F", INK, 0.7)
    tap_rings(p, 70, 72, 1.1, WHITE, 3)
    hand(p, 70, 72, 1.05, 5)
    return card


def help_dress(p):
    card = help_card(p, "#FDE6F0", "#F5D6E8", "#EBC3D8")
    puppy(p, 46, 40, 1.25)
    strip(p, 82, [lambda x, y: p.outlined(p.polygon([(x - 4, y + 4), (x + 4, y + 4), (x, y - 5)]),
                                          LAVENDER, INK, 0.5), None, None, None, None])
    hat = p.polygon([(40, 22), (60, 22), (50, 4)]) - 1
    p.outlined(hat, LAVENDER, INK, 0.9)
    p.paint(p.circle(50, 4, 2.2), CORAL)
    dashed_arrow(p, curve((36, 80), (18, 46), (38, 16)), 1.0, BUTTER)
    hand(p, 56, 16, 0.95, -40)
    cam = p.circle(84, 50, 8)
    p.outlined(cam, MINT, WHITE, 1.2)
    sym.camera(p, 84, 50, 0.2, WHITE, INK, 0.5)
    tap_rings(p, 84, 50, 1.6, BUTTER, 1)
    return card


def help_disco(p):
    card = help_card(p, "#3D3466", "#6A4E9A", None)
    for i, c in enumerate((CORAL, SKY, MINT, LAVENDER)):
        x = 20 + 20 * i
        p.paint(p.rect(x - 6, 8, x + 6, 92, 6), WHITE, 0.08)
        p.paint(p.ellipse(x, 82, 8, 4.5), "#E9DDF8", 0.9)
        y = (30, 52, 18, 40)[i]
        p.outlined(p.circle(x, y, 5.5), c, WHITE, 0.8)
        dashed_arrow(p, [(x, y + 8), (x, y + 15)], 0.7, WHITE, 2.4)
    p.outlined(p.circle(60, 74, 5.5), MINT, WHITE, 0.8)
    tap_rings(p, 60, 80, 1.1, BUTTER, 2)
    hand(p, 60, 82, 1.0, 0)
    return card


def help_trampolin(p):
    card = help_card(p, "#CDEBF7", "#FFF1D6", "#BFE3B8")
    for x in (28, 50, 72):
        p.outlined(p.segment(x, 78, x * 1.04 - 2, 88, 1.0), "#8A93A0", INK, 0.6)
    p.outlined(p.ellipse(50, 78, 28, 6), SKY, INK, LINE)
    p.paint(p.ellipse(50, 77.5, 22, 3.6), "#3D3A52")
    puppy(p, 46, 28, 0.95)
    dashed_arrow(p, [(76, 68), (76, 28)], 1.1, BUTTER)
    hand(p, 76, 68, 1.0, 0)
    tap_rings(p, 76, 68, 1.0, WHITE, 2)
    return card


def help_dogselection(p):
    card = help_card(p, "#FFE9D6", "#FFF4E6", None)
    for i, breed in enumerate(("beagle", "dalmatian", "husky")):
        x = 22 + 28 * i
        p.outlined(p.rect(x - 12, 28, x + 12, 66, 7), WHITE, shade(PEACH, 0.1), 1.0)
        puppy(p, x, 40, 0.62, breed, tongue=False)
        if i == 1:
            ring = subtract(p.rect(x - 14, 26, x + 14, 68, 8), p.rect(x - 11.5, 28.5, x + 11.5,
                                                                       65.5, 6.5))
            p.outlined(ring, GOLD, WHITE, 0.6)
            p.outlined(p.star(x + 11, 28, 4, 1.8, 5, round_by=0.5), BUTTER, INK, 0.6)
    tap_rings(p, 50, 56, 1.0, BUTTER, 2)
    hand(p, 50, 56, 1.05, -5)
    return card


HELP = {
    "MinigameStd": help_std,
    "MinigameStroke": help_stroke,
    "MinigameWash": help_wash,
    "MinigameSleep": help_sleep,
    "MinigameGarden": help_garden,
    "MinigameDress": help_dress,
    "MinigameDisco": help_disco,
    "MinigameTrampolin": help_trampolin,
    "MinigameDogSelection": help_dogselection,
}


def help_picture(name, size):
    p = Pic(size, size)
    HELP[name](p)
    return p.image()


# -- the logo ------------------------------------------------------------------------------------

LOGO_FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"


def logo(w, h):
    """The name as bouncy, outlined letters in the palette, a paw as the dot of the i."""
    from PIL import ImageFilter
    ss = 3
    W, H = w * ss, h * ss
    letters = "Pupter\u0131a"
    colors = [CORAL, "#F9A03F", "#F5C242", "#7CCB8A", "#6BB8E0", LAVENDER, CORAL, "#F9A03F"]
    gap = int(H * 0.01)
    size = int(H * 0.7)
    while True:
        font = ImageFont.truetype(LOGO_FONT, size)
        widths = [int(font.getlength(ch)) for ch in letters]
        total = sum(widths) + gap * (len(letters) - 1)
        if total <= W * 0.84:
            break
        size = int(size * 0.96)
    ascent, descent = font.getmetrics()
    x = (W - total) // 2
    top = (H - (ascent + descent)) // 2 + int(H * 0.06)
    layers = []  # (mask over the whole picture, colour, middle x)
    full = np.zeros((H, W), np.uint8)
    for i, ch in enumerate(letters):
        m = Image.new("L", (W, H), 0)
        bounce = int(H * 0.035 * math.sin(i * 1.3 + 0.4))
        ImageDraw.Draw(m).text((x, top + bounce), ch, font=font, fill=255)
        cx = x + widths[i] / 2
        m = m.rotate(6 * math.sin(i * 2.1), resample=Image.BICUBIC,
                     center=(cx, top + ascent * 0.7))
        layers.append((m, colors[i], cx))
        full = np.maximum(full, np.asarray(m))
        x += widths[i] + gap
    full = Image.fromarray(full)
    out = Pic(W, H, units=100 * W / H)
    # The paw above the dotless i, where its dot would be.
    rows = np.where((np.asarray(layers[6][0]) > 128).any(axis=1))[0]
    paw_d = _paw_field(out, layers[6][2] / out.s, rows[0] / out.s - 10, 0.75)
    white = full.filter(ImageFilter.MaxFilter(_odd(int(H * 0.05))))
    ink = white.filter(ImageFilter.MaxFilter(_odd(int(H * 0.025))))
    ink_cov = np.maximum(np.asarray(ink, np.float32) / 255, out.cov(paw_d - 8))
    white_cov = np.maximum(np.asarray(white, np.float32) / 255, out.cov(paw_d - 5))
    out.paint_cov(_shifted_blur(ink_cov, int(H * 0.03), H * 0.015) * 0.35, "#3A2530")
    out.paint_cov(ink_cov, INK)
    out.paint_cov(white_cov, WHITE)
    for m, color, _ in layers:
        cov = np.asarray(m, np.float32) / 255
        rows = np.where(cov.max(axis=1) > 0.5)[0]
        y0, y1 = rows[0] / out.s, rows[-1] / out.s
        out.paint_cov(cov, out.vgrad(y0, y1, shade(color, -0.25), shade(color, 0.12)))
        out.paint_cov(cov * (np.abs(out.Y - (y0 + (y1 - y0) * 0.28)) < 2.2) * 0.35, WHITE)
    out.paint(paw_d, CORAL)
    return out.image().resize((w, h), Image.LANCZOS)


def _shifted_blur(cov, dy, radius):
    from PIL import ImageFilter
    shifted = np.zeros_like(cov)
    shifted[dy:] = cov[:-dy]
    img = Image.fromarray((shifted * 255).astype(np.uint8), "L")
    return np.asarray(img.filter(ImageFilter.GaussianBlur(radius)), np.float32) / 255


def _paw_field(p, cx, cy, s):
    return union(p.ellipse(cx, cy + 6 * s, 9 * s, 7.5 * s),
                 *[p.ellipse(cx + dx * s, cy + dy * s, 3.4 * s, 4.3 * s, a)
                   for dx, dy, a in ((-10, -3, -20), (-4, -9.5, -5), (4, -9.5, 5), (10, -3, 20))])


def _odd(n):
    return n + 1 if n % 2 == 0 else n


# -- the start cover --------------------------------------------------------------------------------


def start_cover(size, logo_image):
    """A warm room at evening: the puppy asleep in its basket under a window, bunting above.
    Everything that matters lies in the middle 56 % both ways, so that any crop to 16:9, 4:3 or
    9:16 keeps it."""
    p = Pic(size, size)
    p.paint(p.rect(-1, -1, 101, 101), p.vgrad(0, 70, "#FFE3C4", "#FBCFA6"))
    # Wallpaper dots and a skirting board.
    dots = union(*[p.circle(6 + 12 * i + (6 if j % 2 else 0), 5 + 10 * j, 1.1)
                   for i in range(9) for j in range(7)])
    p.paint(dots, "#FFF1DF", 0.7)
    p.paint(p.rect(-1, 66, 101, 101), p.vgrad(66, 100, "#E7B27E", "#D89A63"))
    for k in range(6):
        p.paint(p.rect(-1, 72 + 6 * k, 101, 72.4 + 6 * k), "#C98852", 0.5)
    p.paint(p.rect(-1, 64.5, 101, 67.5, 0.5), "#FFF4E6")
    # The window with evening sky, a moon and stars.
    win = p.rect(33, 14, 67, 46, 4)
    p.shadow(win, 0, 0.6, 1.0, 0.25)
    p.paint(win - 1.6, WHITE)
    p.paint(win, p.vgrad(14, 46, "#7C79C9", "#F6B38E"))
    sym.moon(p, 58, 22, 0.16, BUTTER, INK, 0.0)
    for x, y, r in ((40, 20, 0.9), (47, 27, 0.6), (62, 33, 0.7), (38, 34, 0.5)):
        p.paint(p.star(x, y, r, r * 0.45, 5), BUTTER)
    p.paint(union(p.rect(49.4, 14, 50.6, 46), p.rect(33, 29.4, 67, 30.6)), WHITE)
    for k in (-1, 1):
        curtain = p.ellipse(50 + k * 19, 30, 5, 18)
        p.outlined(curtain, CORAL, shade(CORAL, 0.2), 0.3)
    # Bunting across the wall.
    pts = curve((8, 8), (50, 16), (92, 8), 20)
    p.paint(p.path(pts, 0.25), INK)
    for i in range(1, 20, 2):
        x, y = pts[i]
        color = (CORAL, BUTTER, MINT, SKY, LAVENDER)[(i // 2) % 5]
        p.outlined(p.polygon([(x - 1.8, y), (x + 1.8, y), (x, y + 5)]) - 0.3, color, WHITE, 0.25)
    # A lamp at the left, a plant at the right (they may be cropped away).
    p.paint(p.circle(16, 44, 12), BUTTER, 0.35, soft=8)
    p.outlined(p.rect(15.3, 44, 16.7, 66, 0.6), "#C9A070", INK, 0.4)
    p.outlined(p.polygon([(11, 36), (21, 36), (24, 46), (8, 46)]) - 0.8, BUTTER, INK, 0.45)
    p.outlined(p.ellipse(16, 66, 5, 1.5), "#B9824F", INK, 0.4)
    for ang in (-50, -20, 10, 40):
        a = math.radians(ang - 90)
        p.outlined(p.ellipse(84 + 5 * math.cos(a), 54 + 6 * math.sin(a), 2.2, 4.5, ang),
                   "#5DBB63", INK, 0.4)
    p.outlined(p.polygon([(80, 58), (88, 58), (87, 66), (81, 66)]) - 0.4, "#E07B53", INK, 0.4)
    # The rug, the basket and the sleeping puppy in the middle.
    k = 1.3  # basket and puppy, scaled about the basket's middle
    bx, by = 50, 68

    def at(x, y):
        return bx + (x - 50) * k, by + (y - 70) * k
    p.paint(p.ellipse(*at(50, 77), 30 * k, 6 * k), "#B9A6E3")
    p.paint(subtract(p.ellipse(*at(50, 77), 26 * k, 4.6 * k), p.ellipse(*at(50, 77), 24.6 * k,
                                                                        3.9 * k)), WHITE, 0.6)
    p.shadow(p.ellipse(*at(50, 73), 20 * k, 4 * k), 0, 0.8, 1.0, 0.3)
    p.outlined(p.ellipse(*at(50, 70), 19 * k, 6.5 * k), "#C9824F", INK, 0.5)
    p.paint(p.ellipse(*at(50, 67.5), 15.5 * k, 3.6 * k), "#F7A8C4")
    sleeping_puppy(p, *at(51, 63.5), 0.62 * k, line=0.5)
    basket_front = subtract(p.ellipse(*at(50, 71), 19 * k, 5.5 * k),
                            p.rect(0, 0, 100, at(0, 70.2)[1]))
    p.outlined(basket_front, "#D8935A", INK, 0.5)
    for j in range(-3, 4):
        p.paint(p.segment(*at(50 + j * 5, 71.5), *at(50 + j * 5 + 1.2, 75.5), 0.25 * k),
                "#B26B3C", 0.7)
    for x, y, r in ((58, 55, 1.2), (61, 52, 0.9), (63.5, 49, 0.7)):
        p.outlined(p.circle(*at(x, y), r * k), WHITE, SKY, 0.2)
    img = p.image()
    # The name above the window, inside the safe middle.
    lw = int(size * 0.5)
    lg = logo_image.resize((lw, int(lw * logo_image.height / logo_image.width)), Image.LANCZOS)
    img.alpha_composite(lg, ((size - lw) // 2, int(size * 0.235)))
    return img


def help_icon_tap(size):
    """A small hint: a finger tapping, on a light disc."""
    p = Pic(size, size)
    d = p.circle(50, 50, 46)
    p.outlined(d, shade(SKY, -0.55), WHITE, 3)
    tap_rings(p, 44, 34, 2.6, BUTTER, 2)
    hand(p, 44, 34, 2.0, -8, line=2.4)
    return p.image()


def help_icon_hold(size):
    """A small hint: a finger held down where the puppy should go, with a paw trail."""
    p = Pic(size, size)
    d = p.circle(50, 50, 46)
    p.outlined(d, shade(MINT, -0.55), WHITE, 3)
    for x, y in ((18, 78), (28, 68), (22, 56)):
        sym.paw(p, x, y, 0.22, shade(MINT, 0.25))
    tap_rings(p, 56, 34, 2.2, BUTTER, 3)
    hand(p, 56, 34, 1.9, 8, line=2.4)
    return p.image()
