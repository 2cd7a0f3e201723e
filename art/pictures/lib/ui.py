"""Buttons, the HUD, the map, the inventory panel and the minigames' bars and symbols."""

import math

from . import symbols as sym
from .paint import (BUTTER, COCOA, CORAL, CREAM, GOLD, INK, LAVENDER, MINT, PEACH, SKY, WHITE, Pic,
                    shade, subtract, union)

# -- buttons --------------------------------------------------------------------------------------


def round_button(size, color, icon, pressed=False):
    """A round button: a coloured disc in a white ring on a soft shadow, the icon in the middle.
    Pressed: darker and slightly smaller, the shadow pressed flat."""
    p = Pic(size, size)
    k = 0.92 if pressed else 1.0
    base = shade(color, 0.16) if pressed else color
    cx = cy = 50
    r = 43 * k
    disc = p.circle(cx, cy + (1.5 if pressed else 0), r)
    p.shadow(disc, 0, 1.2 if pressed else 3.0, 1.6 if pressed else 2.4, 0.3)
    p.paint(disc - 5.5 * k, WHITE)
    p.paint(disc, p.vgrad(cy - r, cy + r, shade(base, -0.22), shade(base, 0.08)))
    # A lighter crown and a darker foot give the disc a soft, pillowy roundness.
    p.inside(disc, lambda: p.paint(p.ellipse(cx, cy - r * 0.55, r * 0.75, r * 0.42),
                                   shade(base, -0.5), 0.35, soft=6))
    p.inside(disc, lambda: p.paint(subtract(disc, p.circle(cx, cy - 4 * k, r)),
                                   shade(base, 0.2), 0.55))
    icon(p, cx, cy + (1.5 if pressed else 0), k)
    return p.image()


def pill(p, x0, y0, x1, y1, color, ring=WHITE, ring_w=4.0, shadow=True):
    r = (y1 - y0) / 2
    d = p.rect(x0, y0, x1, y1, r)
    if shadow:
        p.shadow(d, 0, 2.0, 2.0, 0.25)
    p.paint(d - ring_w, ring)
    p.paint(d, p.vgrad(y0, y1, shade(color, -0.2), shade(color, 0.08)))
    return d


BUTTONS = {
    # name: (colour, icon drawing)
    "hud/btn_help": (BUTTER, lambda p, x, y, k: sym.question(p, x, y, 1.15 * k, WHITE, INK, 2.6)),
    "hud/btn_map": (SKY, lambda p, x, y, k: sym.map_sheet(p, x, y + 2, 1.05 * k, CREAM, CORAL)),
    "hud/btn_deco": (LAVENDER, lambda p, x, y, k: sym.roller(p, x + 2, y, 1.05 * k, WHITE, CORAL)),
    "hud/btn_interaction": (CORAL, lambda p, x, y, k: sym.paw(p, x, y + 2, 1.1 * k, WHITE, INK,
                                                             2.6)),
    "hud/btn_close": (CORAL, lambda p, x, y, k: sym.cross(p, x, y, 1.05 * k, WHITE, INK, 2.6)),
    "inventory/btn_prev": (BUTTER, lambda p, x, y, k: sym.chevron(p, x - 2, y, 1.25 * k, WHITE, -1,
                                                                  INK, 2.6)),
    "inventory/btn_next": (BUTTER, lambda p, x, y, k: sym.chevron(p, x + 2, y, 1.25 * k, WHITE, 1,
                                                                  INK, 2.6)),
    "minigames/photo/btn_photo": (MINT, lambda p, x, y, k: sym.camera(p, x, y + 2, 1.05 * k,
                                                                       WHITE)),
    "minigames/photo/btn_naked": (PEACH, lambda p, x, y, k: sym.hanger(p, x, y + 4, 1.05 * k,
                                                                        WHITE)),
    "minigames/photo/btn_share": (SKY, lambda p, x, y, k: sym.share(p, x, y, 1.1 * k, WHITE)),
    "minigames/photo/btn_save": (MINT, lambda p, x, y, k: sym.save_down(p, x, y, 1.1 * k, WHITE)),
}


def inactive_button(size, icon):
    """The undress button while there is nothing to take off: grey and flat."""
    p = Pic(size, size)
    disc = p.circle(50, 50, 43)
    p.paint(disc - 5.5, "#E9E4DC")
    p.paint(disc, "#BDB6AE")
    icon(p, 50, 50, 1.0)
    p.paint(disc, "#BDB6AE", 0.45)
    return p.image()


# -- HUD --------------------------------------------------------------------------------------------


def progress_bg(w, h):
    p = Pic(w, h, units=w)
    d = p.rect(2, 2, w - 2, h - 6, (h - 8) / 2)
    p.shadow(d, 0, 2, 2, 0.3)
    p.paint(d, WHITE)
    p.paint(p.rect(8, 6, w - 8, h - 10, (h - 16) / 2), "#8A6656")
    p.paint(p.rect(10, 8, w - 10, 16, 4), "#6E4F42", 0.6)
    return p.image()


def progress_bar(w, h):
    p = Pic(w, h, units=w)
    d = p.rect(0, 0, w, h, h / 2)
    p.paint(d, p.vgrad(0, h, "#FFB36B", CORAL))
    p.inside(d, lambda: p.paint(p.rect(h * 0.4, h * 0.16, w - h * 0.4, h * 0.42, h * 0.13), WHITE,
                                0.45))
    return p.image()


def bell(size, frame):
    p = Pic(size, size)
    angle = (-16, 0, 16, 0)[frame]
    clapper = (6, 0, -6, 0)[frame]
    a = math.radians(angle)

    def rot(x, y, cx=50, cy=14):
        return (cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a),
                cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a))
    if frame != 1 and frame != 3:
        for k in (1, 2):
            side = -1 if angle > 0 else 1
            p.paint(p.arc(50, 44, 34 + 8 * k, 180 + 25 if side < 0 else -25 - 40,
                          180 + 65 if side < 0 else -25, 1.6), WHITE, 0.9)
    cx, cy = rot(50 + clapper, 70)
    p.outlined(p.circle(cx, cy, 7), COCOA, INK, 2.6)
    body_pts = [rot(x, y) for x, y in ((34, 26), (66, 26), (74, 62), (82, 70), (18, 70), (26, 62))]
    body = union(p.polygon(body_pts) - 4, p.circle(*rot(50, 30), 16))
    p.outlined(body, p.vgrad(10, 74, "#FFE08A", GOLD), INK, 3)
    p.paint(p.ellipse(*rot(42, 36), 4, 10, angle + 15), WHITE, 0.55)
    p.outlined(p.circle(*rot(50, 12), 5), CORAL, INK, 2.4)
    # A badge at the foot for the count of waiting gifts (drawn white at the lower centre).
    p.outlined(p.circle(50, 82, 12.5), CORAL, WHITE, 2.6)
    return p.image()


def gift_counter(size):
    """The seat of the count of gifts collected: a coral present with a butter ribbon and bow in
    a white ring, its middle kept plain for the white number."""
    p = Pic(size, size)
    disc = p.circle(50, 54, 40)
    p.shadow(disc, 0, 2, 2, 0.3)
    p.paint(disc - 5, WHITE)
    p.paint(disc, p.vgrad(14, 94, shade(CORAL, -0.15), shade(CORAL, 0.1)))
    p.inside(disc, lambda: p.paint(p.rect(44, 10, 56, 98, 2), BUTTER, 0.9))
    for side in (-1, 1):
        p.outlined(p.ellipse(50 + side * 11, 9, 11, 7, side * 20), BUTTER, INK, 2.4)
    p.outlined(p.circle(50, 11, 5), GOLD, INK, 2.4)
    p.paint(p.circle(50, 56, 24), shade(CORAL, 0.2), 1.0, soft=2)
    return p.image()


def xp_star(size):
    p = Pic(size, size)
    d = p.star(50, 53, 46, 24, 5, round_by=6)
    p.shadow(d, 0, 2, 2, 0.3)
    p.outlined(d, p.vgrad(8, 96, "#FFC24A", "#F08A2C"), WHITE, 4)
    p.paint(p.ellipse(36, 34, 7, 4, -35), WHITE, 0.6)
    return p.image()


NEED_SYMBOLS = {
    "food": (PEACH, lambda p, x, y, s: sym.bowl(p, x, y + 2, s, CORAL)),
    "fun": (SKY, lambda p, x, y, s: sym.ball(p, x, y, s, CORAL)),
    "clean": (MINT, lambda p, x, y, s: sym.bubbles(p, x - 2, y, s, WHITE, INK, 2.6 * s + 0.6)),
    "love": ("#F7A8C4", lambda p, x, y, s: sym.heart(p, x, y + 2, s, CORAL, INK, 2.6)),
}


def need_icon(size, need, satisfied):
    """A need the puppy asks for: its symbol in a thought bubble; served: the same with a tick."""
    tint, draw = NEED_SYMBOLS[need]
    p = Pic(size, size)
    bubble = p.circle(50, 46, 38)
    tail = union(p.circle(22, 84, 6), p.circle(12, 94, 3.5))
    p.shadow(union(bubble, tail), 0, 2, 2, 0.3)
    ring = MINT if satisfied else CORAL
    p.outlined(union(bubble, tail), shade(tint, -0.6), ring, 4.5)
    draw(p, 50, 46, 0.95)
    if satisfied:
        badge = p.circle(78, 76, 15)
        p.outlined(badge, "#5DBB63", WHITE, 3.5)
        sym.check(p, 78, 77, 0.55, WHITE)
    else:
        badge = p.circle(80, 18, 13)
        p.outlined(badge, CORAL, WHITE, 3.5)
        p.paint(union(p.segment(80, 11, 80, 19, 2.6), p.circle(80, 25, 2.6)), WHITE)
    return p.image()


def deco_frame(index, corner, edge):
    """The frame shown around the screen in decoration mode: pieces 0, 2, 4, 6 are the corners
    (top-left, top-right, bottom-right, bottom-left), 1, 3, 5, 7 the edges between them (top,
    right, bottom, left); the edges are stretched along the screen's sides."""
    band = corner * 0.42
    if index % 2 == 0:
        p = Pic(corner, corner, units=corner)
        # Draw the top-left corner, then turn it into place.
        outer = p.rect(-corner, -corner, corner + 1, corner + 1)
        inner = p.rect(band, band, corner * 3, corner * 3, corner * 0.45)
        shape = subtract(outer, inner)
        p.paint(shape, LAVENDER)
        p.paint(subtract(p.rect(-corner, -corner, corner + 1, corner + 1),
                         p.rect(band * 0.45, band * 0.45, corner * 3, corner * 3, corner * 0.62)),
                shade(LAVENDER, 0.15))
        p.paint(subtract(p.rect(band - 3.5, band - 3.5, corner * 3, corner * 3, corner * 0.45 + 3.5),
                         inner), WHITE, 0.95)
        p.outlined(p.star(band * 0.62, band * 0.62, band * 0.55, band * 0.25, 5, round_by=1.2),
                   BUTTER, WHITE, 1.2)
        img = p.image()
        from PIL import Image
        turn = {0: None, 2: Image.FLIP_LEFT_RIGHT, 4: Image.ROTATE_180, 6: Image.FLIP_TOP_BOTTOM}
        return img if turn[index] is None else img.transpose(turn[index])
    # Edges: drawn as the top edge (thin along x), then turned.
    horizontal = index in (1, 5)
    w, h = (edge, corner) if horizontal else (corner, edge)
    p = Pic(edge, corner, units=edge)
    p.paint(p.rect(-1, -1, edge + 1, band), LAVENDER)
    p.paint(p.rect(-1, -1, edge + 1, band * 0.45), shade(LAVENDER, 0.15))
    p.paint(p.rect(-1, band - 3.5, edge + 1, band), WHITE, 0.95)
    img = p.image()
    from PIL import Image
    if index == 5:
        img = img.transpose(Image.FLIP_TOP_BOTTOM)
    elif index == 3:
        img = img.transpose(Image.ROTATE_270)
    elif index == 7:
        img = img.transpose(Image.ROTATE_90)
    assert img.size == (w, h)
    return img


# -- map ----------------------------------------------------------------------------------------------

ROOMS = {
    # file: (card colour, symbol)
    "room_room": (PEACH, lambda p, x, y: sym.bowl(p, x, y + 4, 1.05, SKY)),
    "room_bath": (SKY, lambda p, x, y: sym.tub(p, x, y + 6, 1.1, WHITE)),
    "room_sleep": ("#7C79C9", lambda p, x, y: sym.moon(p, x - 2, y, 1.05, BUTTER)),
    "room_garden": (MINT, lambda p, x, y: sym.flower(p, x, y - 2, 1.0, CORAL)),
    "room_disco": (LAVENDER, lambda p, x, y: sym.discoball(p, x, y + 4, 1.05, WHITE)),
    "room_trampoline": (BUTTER, lambda p, x, y: sym.trampoline(p, x, y + 8, 1.1, SKY)),
    "room_dogselection": (CORAL, lambda p, x, y: sym.paw(p, x, y + 2, 1.15, WHITE, INK, 2.6)),
    "room_dress": ("#F7A8C4", lambda p, x, y: sym.camera(p, x, y + 4, 1.05, WHITE)),
}


def room_card(w, h, name, pressed=False):
    """A room's button on the map: a rounded card in the room's colour with its symbol."""
    color, draw = ROOMS[name]
    p = Pic(w, h, units=100 * w / h)
    k = 0.93 if pressed else 1.0
    base = shade(color, 0.16) if pressed else color
    cx, cy = p.uw / 2, 50 + (1.5 if pressed else 0)
    hw, hh = (p.uw / 2 - 7) * k, 42 * k
    card = p.box(cx, cy, hw, hh, 22 * k)
    p.shadow(card, 0, 1.2 if pressed else 3, 2.2, 0.3)
    p.paint(card - 5, WHITE)
    p.paint(card, p.vgrad(cy - hh, cy + hh, shade(base, -0.25), shade(base, 0.05)))
    p.inside(card, lambda: p.paint(p.ellipse(cx, cy + hh * 1.1, hw * 1.1, hh * 0.55),
                                   shade(base, 0.12), 0.6))
    # The symbol drawn in a 100-unit square in the middle of the card.
    draw(p, cx, cy)
    return p.image()


def map_rooms(w, h):
    """The board behind the room buttons: a cream cushion with a stitched seam."""
    p = Pic(w, h, units=w / 4)
    uw, uh = p.uw, p.uh
    board = p.rect(6, 6, uw - 6, uh - 8, 26)
    p.shadow(board, 0, 3, 4, 0.35)
    p.paint(board - 6, WHITE)
    p.paint(board, p.vgrad(6, uh, "#FFF4DE", "#F3DDB8"))
    seam = subtract(p.rect(16, 16, uw - 16, uh - 18, 18), p.rect(18, 18, uw - 18, uh - 20, 16))
    dash = (p.X + p.Y) % 10 < 5.5
    p.paint_cov(p.cov(seam) * dash * 0.5, COCOA)
    for x, y, s in ((34, 34, 0.45), (uw - 34, uh - 36, 0.45), (uw - 36, 34, 0.35),
                    (36, uh - 36, 0.35)):
        sym.paw(p, x, y, s, shade("#F3DDB8", 0.12))
    return p.image()


def plain(w, h, color, alpha=1.0):
    p = Pic(w, h, units=w)
    p.paint(p.rect(-1, -1, w + 1, h + 1), color, alpha)
    return p.image()


# -- inventory panel ------------------------------------------------------------------------------------

TABS = [  # main, wash, photo, disco, garden
    (PEACH, lambda p, x, y, s: sym.bowl(p, x, y + 1, s, SKY)),
    (SKY, lambda p, x, y, s: sym.drop(p, x, y, s * 0.95, WHITE)),
    ("#F7A8C4", lambda p, x, y, s: sym.camera(p, x, y + 1, s, WHITE)),
    (LAVENDER, lambda p, x, y, s: sym.discoball(p, x, y + 2, s * 0.95, WHITE)),
    (MINT, lambda p, x, y, s: sym.flower(p, x, y - 1, s * 0.9, CORAL)),
]


def panel(w, h, color, pattern):
    """The panel strip's background: a soft rounded tray with a white rim."""
    p = Pic(w, h, units=w)
    tray = p.rect(4, 6, w - 4, h - 4, 34)
    p.shadow(tray, 0, 3, 5, 0.35)
    p.paint(tray - 5, WHITE)
    p.paint(tray, p.vgrad(6, h, shade(color, -0.35), shade(color, -0.05)))
    p.inside(tray, lambda: pattern(p))
    p.paint(subtract(tray, tray + 4), shade(color, 0.12), 0.5)
    return p.image()


def inventory_background(w, h):
    def dots(p):
        for i in range(0, int(w / 60) + 2):
            for j in range(0, 4):
                sym.paw(p, 30 + i * 60 + (30 if j % 2 else 0), 20 + j * 45, 0.35,
                        shade(PEACH, -0.15), None)
    return panel(w, h, PEACH, dots)


def inventory_background_deco(w, h):
    def stripes(p):
        for i in range(-2, int(w / 40) + 4):
            p.paint(p.box(i * 40, h / 2, 9, h, 0, 25), shade(LAVENDER, -0.15), 0.8)
    return panel(w, h, LAVENDER, stripes)


def tab_strip(w, h, selected):
    """Five tabs in equal columns; the selected one raised, coloured and lit."""
    p = Pic(w, h, units=w)
    col = w / 5
    for i, (color, draw) in enumerate(TABS):
        on = i == selected
        x0, x1 = i * col + 3, (i + 1) * col - 3
        top = 2 if on else 12
        tab = p.rect(x0, top, x1, h + 30, 22)
        p.shadow(tab, 0, 2, 2, 0.25 if on else 0.15)
        p.paint(tab - 4, WHITE)
        base = color if on else shade(color, -0.45)
        p.paint(tab, p.vgrad(top, h, shade(base, -0.2), base))
        draw(p, (x0 + x1) / 2, (top + h) / 2 + 2, (0.62 if on else 0.5) * h / 72)
        if not on:
            p.paint(tab, WHITE, 0.35)
    return p.image()


def slot(size, highlight=False):
    p = Pic(size, size)
    d = p.rect(6, 6, 94, 94, 26)
    p.paint(d - 4, WHITE if not highlight else BUTTER)
    p.paint(d, p.vgrad(6, 94, "#FFF8EC", "#F6E6CC"))
    p.paint(subtract(d, p.rect(6, 10, 94, 98, 26)), "#E9D3AE", 0.8)
    return p.image()


# -- minigames ----------------------------------------------------------------------------------------


def bar_frame(w, h, icon_box, color):
    """A bar's frame: a white pill with a round seat for the icon at the left."""
    p = Pic(w, h, units=w)
    r = h / 2 - 3
    d = union(p.rect(3, 3 + h * 0.12, w - 3, h - 3 - h * 0.12, (h - 6 - h * 0.24) / 2),
              p.circle(h / 2, h / 2, r))
    p.shadow(d, 0, 2, 2, 0.3)
    p.paint(d, WHITE)
    p.paint(p.rect(icon_box, h * 0.3, w - 10, h * 0.7, h * 0.2), "#8A6656")
    p.paint(p.circle(h / 2, h / 2, r - 5), shade(color, -0.5))
    return p.image()


def bar_fill(w, h, c0, c1, vertical=False):
    p = Pic(w, h, units=w)
    d = p.rect(0, 0, w, h, min(w, h) / 2)
    if vertical:
        p.paint(d, p.vgrad(0, h, c0, c1))
        p.inside(d, lambda: p.paint(p.rect(w * 0.18, 2, w * 0.42, h - 2, w * 0.12), WHITE, 0.4))
    else:
        p.paint(d, p.vgrad(0, h, c0, c1))
        p.inside(d, lambda: p.paint(p.rect(h * 0.4, h * 0.16, w - h * 0.4, h * 0.42, h * 0.13),
                                    WHITE, 0.45))
    return p.image()


def icon_disc(size, color, draw, ring=WHITE):
    p = Pic(size, size)
    d = p.circle(50, 50, 45)
    p.outlined(d, color, ring, 5)
    draw(p, 50, 50, 0.95)
    return p.image()


STROKE_ICONS = {
    "stroke": ("#F7A8C4", lambda p, x, y, s: sym.heart(p, x, y + 3, s, CORAL, INK, 2.6)),
    "wet": (SKY, lambda p, x, y, s: sym.drop(p, x, y + 2, s, WHITE)),
    "scrub": (MINT, lambda p, x, y, s: sym.bubbles(p, x, y, s, WHITE, INK, 2.6)),
    "dry": (BUTTER, lambda p, x, y, s: sym.towel(p, x, y + 3, s, CORAL)),
}


def garden_bar_frame(w, h):
    """The garden's warm-and-cold bar: an upright white tube, cold at the foot, warm at the top."""
    p = Pic(w, h, units=w)
    d = p.rect(w * 0.18, 4, w * 0.82, h - 4, w * 0.32)
    p.shadow(d, 0, 2, 2, 0.3)
    p.paint(d - 4, WHITE)
    p.paint(d, p.vgrad(0, h, "#F3C7B8", "#BFDDF0"))
    p.paint(p.rect(w * 0.3, 12, w * 0.7, h - 12, w * 0.2), "#8A6656", 0.9)
    return p.image()


def garden_symbol(size):
    """What rides on the warm-and-cold bar: the puppy's nose, sniffing."""
    p = Pic(size, size)
    d = p.circle(50, 50, 44)
    p.outlined(d, BUTTER, WHITE, 5)
    sym.nose(p, 50, 48, 1.5, "#3D3A52")
    for k in (-1, 1):
        p.paint(p.arc(50 + k * 30, 44, 10, 150 if k < 0 else -30, 210 if k < 0 else 30, 2), INK,
                0.7)
    return p.image()


DISCO_SYMBOLS = [  # the four dance moves
    (CORAL, lambda p, x, y, s: sym.heart(p, x, y + 3, s, WHITE, INK, 2.6)),
    (SKY, lambda p, x, y, s: p.outlined(p.star(x, y + 2, 30 * s, 14 * s, 5, round_by=3 * s),
                                        WHITE, INK, 2.6)),
    (MINT, lambda p, x, y, s: note(p, x, y, s)),
    (LAVENDER, lambda p, x, y, s: bolt(p, x, y, s)),
]


def note(p, x, y, s):
    d = union(p.ellipse(x - 8 * s, y + 16 * s, 10 * s, 8 * s, -20),
              p.rect(x, y - 22 * s, x + 5 * s, y + 16 * s, 1.5 * s),
              p.polygon([(x, y - 22 * s), (x + 20 * s, y - 12 * s), (x + 20 * s, y - 4 * s),
                         (x + 4 * s, y - 10 * s)]) - 1.0 * s)
    p.outlined(d, WHITE, INK, 2.6)


def bolt(p, x, y, s):
    pts = [(6, -28), (-14, 4), (0, 4), (-6, 28), (16, -6), (2, -6), (10, -28)]
    p.outlined(p.polygon([(x + a * s, y + b * s) for a, b in pts]) - 2 * s, BUTTER, INK, 2.6)


def disco_symbol(size, index, small=False):
    color, draw = DISCO_SYMBOLS[index]
    p = Pic(size, size)
    d = p.circle(50, 50, 44)
    p.shadow(d, 0, 2, 2, 0.3)
    p.paint(d - 5, WHITE)
    p.paint(d, p.vgrad(6, 94, shade(color, -0.25), shade(color, 0.1)))
    draw(p, 50, 50, 1.05)
    return p.image()


def disco_clickzone(w, h):
    """A lane's tap zone: a glowing pad that looks pressable."""
    p = Pic(w, h, units=100 * w / h)
    cx = p.uw / 2
    pad = p.ellipse(cx, 50, p.uw / 2 - 6, 40)
    p.paint(pad + 4, WHITE, 0.35, soft=6)
    p.paint(pad - 4, WHITE, 0.95)
    p.paint(pad, p.rgrad(cx, 44, p.uw / 2, "#FFF2FA", "#D9C8F2"))
    p.paint(subtract(p.ellipse(cx, 50, p.uw / 2 - 20, 26), p.ellipse(cx, 50, p.uw / 2 - 24, 22)),
            LAVENDER, 0.8)
    return p.image()


def disco_bar_frame(w, h):
    p = Pic(w, h, units=w)
    d = p.rect(4, 4, w - 4, h - 4, w * 0.4)
    p.shadow(d, 0, 2, 2, 0.3)
    p.paint(d - 4, WHITE)
    p.paint(d, "#5A5580")
    p.paint(p.rect(w * 0.28, w * 0.5, w * 0.72, h - w * 0.5, w * 0.2), "#3D3A52")
    return p.image()


GESTURE_ANGLES = {"up": -90, "right": 0, "down": 90, "left": 180}


def gesture(size, direction, state):
    """A swipe the trick asks for: an arrow on a disc; done right: green with a tick; wrong:
    coral and faded."""
    color = {"open": SKY, "complete": "#5DBB63", "wrong": CORAL}[state]
    p = Pic(size, size)
    d = p.circle(50, 50, 44)
    p.shadow(d, 0, 2, 2, 0.3)
    p.paint(d - 5, WHITE)
    p.paint(d, p.vgrad(6, 94, shade(color, -0.25), shade(color, 0.08)))
    sym.arrow(p, 50, 50, 1.15, WHITE, GESTURE_ANGLES[direction], INK, 2.6)
    if state == "complete":
        p.outlined(p.circle(80, 80, 14), "#5DBB63", WHITE, 3.2)
        sym.check(p, 80, 81, 0.5, WHITE)
    elif state == "wrong":
        p.paint(d, WHITE, 0.35)
        p.outlined(p.circle(80, 80, 14), CORAL, WHITE, 3.2)
        sym.cross(p, 80, 80, 0.42, WHITE)
    return p.image()


def landing_light(size, lit):
    p = Pic(size, size)
    if lit:
        p.paint(p.circle(50, 50, 40), BUTTER, 0.5, soft=14)
    d = p.circle(50, 50, 34)
    p.paint(d - 5, WHITE)
    p.paint(d, p.rgrad(44, 42, 36, "#FFF6C8" if lit else "#D9D2C8",
                       GOLD if lit else "#A59C92"))
    return p.image()


def selection_frame(w, h):
    """The frame round the chosen puppy in the dog selection: a golden ring with a star."""
    p = Pic(w, h, units=100 * w / h)
    cx = p.uw / 2
    ring = subtract(p.box(cx, 50, cx - 4, 46, 22), p.box(cx, 50, cx - 12, 38, 15))
    p.shadow(ring, 0, 1.5, 2, 0.3)
    p.outlined(ring, p.vgrad(0, 100, "#FFE08A", GOLD), WHITE, 2.5)
    p.outlined(p.star(p.uw - 14, 14, 12, 5.5, 5, round_by=1.5), BUTTER, INK, 2.2)
    return p.image()
