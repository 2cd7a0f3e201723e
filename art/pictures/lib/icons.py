"""One icon per catalogue item: a single silhouette idea in the item's own colour on a light
disc. Designed on a 100 x 100 unit square, light from the upper left."""

import math

from .paint import (BERRY, BUTTER, CORAL, GOLD, INK, LAVENDER, MINT, PEACH, PINE, SKY, WHITE, Pic,
                    shade, subtract, union)

LINE = 3.2  # outline width in units


def o(p, d, color, w=LINE):
    p.outlined(d, color, INK, w)


def gloss(p, cx, cy, rx, ry, angle=-30, alpha=0.55):
    p.paint(p.ellipse(cx, cy, rx, ry, angle), WHITE, alpha)


def disc(p, tint):
    """The light disc every icon stands on."""
    d = p.circle(50, 50, 46)
    p.shadow(d, 0, 1.5, 2.0, 0.22)
    p.paint(d, shade(tint, -0.55))
    p.paint(p.circle(50, 50, 46) + 3.0, shade(tint, -0.78))


# -- food ---------------------------------------------------------------------------------------
def bone_shape(p, cx, cy, length, thick, angle):
    a = math.radians(angle)
    dx, dy = math.cos(a) * length / 2, math.sin(a) * length / 2
    nx, ny = -math.sin(a) * thick * 0.55, math.cos(a) * thick * 0.55
    d = p.segment(cx - dx, cy - dy, cx + dx, cy + dy, thick * 0.5)
    for sx in (-1, 1):
        for sn in (-1, 1):
            d = union(d, p.circle(cx + sx * dx + sn * nx, cy + sx * dy + sn * ny, thick * 0.62))
    return d


def food_bone(p):
    o(p, bone_shape(p, 50, 50, 46, 17, -30), "#F6E7C9")
    p.paint(p.segment(36, 50, 58, 37, 2.0), WHITE, 0.8)


def food_sausage(p):
    d = p.arc(50, 122, 78, 247, 293, 13)
    o(p, d, "#C9583A")
    p.paint(p.arc(50, 122, 83, 254, 282, 2.6), "#F09A74", 0.9)
    for ang in (247, 293):
        x = 50 + 91 * math.cos(math.radians(ang))
        y = 122 + 91 * math.sin(math.radians(ang))
        o(p, p.circle(x, y, 3.4), "#A8432A", 2.2)


def food_carrot(p):
    for ang in (-25, 0, 25):
        o(p, p.ellipse(60 + 9 * math.sin(math.radians(ang)), 24 - 3 * math.cos(math.radians(ang)),
                       5, 13, ang + 35), "#5DBB63")
    body = p.polygon([(44, 30), (72, 44), (30, 80)], round_by=0) - 6.0
    o(p, body, "#F28A2E")
    for t in (0.35, 0.55):
        x, y = 58 - 22 * t, 40 + 32 * t
        p.paint(p.segment(x - 5, y - 3, x + 3, y + 2, 1.3), INK, 0.8)


def food_cake(p):
    o(p, p.rect(24, 48, 76, 80, 6), "#E9B07A")
    icing = union(p.rect(22, 40, 78, 56, 7),
                  *[p.circle(30 + 10 * i, 57, 4.5) for i in range(5)])
    o(p, icing, "#F7A8C4")
    o(p, p.rect(46.5, 18, 53.5, 40, 2.5), SKY, 2.5)
    p.paint(p.ellipse(50, 13, 3.5, 5.5), "#F9B233")
    for x in (32, 50, 68):
        p.paint(p.circle(x, 70, 2.3), "#F6E7C9")


def food_milk(p):
    body = union(p.rect(32, 36, 68, 84, 10), p.rect(40, 22, 60, 40, 4))
    o(p, body, WHITE)
    o(p, p.rect(38, 14, 62, 25, 4), SKY, 2.8)
    p.paint(p.rect(35, 52, 65, 70, 3), SKY)
    p.paint(p.heart(50, 61, 5), WHITE)
    gloss(p, 40, 46, 2.5, 8, 0, 0.6)


def food_egg_choc(p):
    egg = p.ellipse(50, 53, 25, 32)
    o(p, egg, "#8A5A3C")
    p.inside(egg, lambda: p.paint(p.rect(0, 48, 100, 60), CORAL))
    p.inside(egg, lambda: [p.paint(p.circle(38 + 12 * i, 54, 2.4), BUTTER) for i in range(3)])
    gloss(p, 40, 36, 5, 9, -25)


def food_cookie_xmas(p):
    d = p.star(50, 52, 38, 19, 5, round_by=5)
    o(p, d, "#D99A5B")
    p.paint(p.star(50, 52, 30, 15, 5, round_by=4) + 0.0, "#D99A5B")
    icing = p.star(50, 52, 29, 14.5, 5, round_by=4)
    p.paint(subtract(icing + 0.0, icing + 2.4), WHITE)
    for x, y in ((43, 47), (57, 47), (50, 60)):
        p.paint(p.circle(x, y, 3), BERRY)


# -- toys ---------------------------------------------------------------------------------------
def toy_bone(p):
    d = bone_shape(p, 50, 50, 44, 18, 30)
    o(p, d, SKY)
    p.inside(d, lambda: [p.paint(p.box(50 + k * 10, 50 + k * 5.8, 2.2, 20, 0, 30), WHITE, 0.9)
                         for k in (-1, 0, 1)])
    p.paint(p.segment(36, 40, 46, 46, 1.8), WHITE, 0.7)


def toy_ball(p):
    d = p.circle(50, 52, 30)
    o(p, d, CORAL)
    p.inside(d, lambda: p.paint(p.arc(18, 52, 30, -60, 60, 3.5), WHITE))
    p.inside(d, lambda: p.paint(p.arc(82, 52, 30, 120, 240, 3.5), WHITE))
    gloss(p, 40, 38, 6, 4)


def toy_frisbee(p):
    o(p, p.ellipse(50, 56, 36, 17), LAVENDER)
    p.paint(p.ellipse(50, 52, 26, 10), shade(LAVENDER, -0.35))
    o(p, p.ellipse(50, 52, 13, 5), shade(LAVENDER, 0.15), 2.0)
    gloss(p, 34, 50, 6, 2.5, -10, 0.6)


def toy_duck(p):
    o(p, union(p.ellipse(52, 64, 30, 19), p.ellipse(72, 52, 10, 8, -40)), "#FFD23F")
    o(p, p.ellipse(24, 44, 10, 5.5, 10), "#F28A2E")
    o(p, p.circle(38, 38, 15), "#FFD23F")
    p.paint(p.ellipse(56, 62, 13, 7, -20), shade("#FFD23F", 0.12))
    p.paint(p.circle(38, 33, 3.2), INK)
    p.paint(p.circle(37, 32, 1.1), WHITE)


def toy_rope(p):
    rope = p.segment(30, 70, 70, 30, 8)
    o(p, rope, "#F2E3C3")
    p.inside(rope, lambda: [p.paint(p.box(30 + 5 * k, 70 - 5 * k, 1.8, 12, 0, 0), CORAL)
                            for k in range(1, 8)])
    for x, y in ((28, 72), (72, 28)):
        o(p, p.circle(x, y, 11), CORAL)
        p.paint(p.arc(x, y, 6, 200, 320, 1.4), shade(CORAL, 0.25))
    for x, y, sx, sy in ((20, 80, -1, 1), (80, 20, 1, -1)):
        o(p, p.ellipse(x + sx * 3, y + sy * 3, 5, 9, -45), "#F2E3C3", 2.4)


def toy_egg(p):
    egg = p.ellipse(50, 53, 26, 33)
    o(p, egg, MINT)

    def stripes():
        zig = [(18 + 6 * i, 44 + (4 if i % 2 else -4)) for i in range(12)]
        p.paint(p.path(zig, 2.6), WHITE)
        p.paint(p.rect(0, 58, 100, 66), LAVENDER)
        for i in range(4):
            p.paint(p.circle(36 + 9.5 * i, 74, 2.6), BUTTER)
    p.inside(egg, stripes)
    gloss(p, 40, 34, 5, 8, -25)


def toy_santa(p):
    o(p, p.circle(50, 56, 22), "#F7C6A5")
    beard = union(p.ellipse(50, 70, 22, 16), p.circle(32, 62, 8), p.circle(68, 62, 8))
    o(p, beard, WHITE)
    hat = p.polygon([(28, 42), (72, 42), (60, 12)]) - 3
    o(p, hat, BERRY)
    o(p, p.rect(24, 38, 76, 48, 5), WHITE)
    o(p, p.circle(61, 12, 6), WHITE)
    for x in (43, 57):
        p.paint(p.circle(x, 55, 2.6), INK)
    p.paint(p.circle(50, 61, 3.4), CORAL)


# -- wash ---------------------------------------------------------------------------------------
def wash_shower(p):
    o(p, p.segment(70, 78, 52, 44, 6.5), "#B8C4CC")
    head = p.circle(42, 34, 17)
    o(p, head, "#D5DEE4")
    p.paint(p.circle(42, 34, 11), SKY)
    for dx, dy in ((-4, -4), (4, -4), (0, 0), (-4, 4), (4, 4)):
        p.paint(p.circle(42 + dx, 34 + dy, 1.6), INK, 0.7)
    for x, y in ((24, 62), (34, 70), (18, 76)):
        drop = union(p.circle(x, y, 4.5), p.polygon([(x - 4.2, y - 1.5), (x + 4.2, y - 1.5),
                                                     (x, y - 11)]))
        o(p, drop, SKY, 2.2)


def bottle(p, color, label):
    o(p, p.rect(43, 14, 57, 28, 3), shade(color, 0.25), 2.8)
    body = p.rect(28, 26, 72, 84, 12)
    o(p, body, color)
    p.paint(p.rect(34, 44, 66, 70, 6), WHITE)
    label()
    gloss(p, 35, 36, 3, 7, 0, 0.55)


def wash_shampoo(p):
    def label():
        for x, y, r in ((44, 58, 6), (55, 53, 4.5), (56, 63, 3.5)):
            p.outlined(p.circle(x, y, r), SKY, INK, 1.8)
    bottle(p, MINT, label)


def flower(p, cx, cy, r, petal, center=BUTTER, line=2.0):
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        p.outlined(p.circle(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), r * 0.5),
                   petal, INK, line)
    p.outlined(p.circle(cx, cy, r * 0.42), center, INK, line)


def wash_shampoo_flower(p):
    bottle(p, "#F7A8C4", lambda: flower(p, 50, 57, 10, LAVENDER, BUTTER, 1.6))


def wash_sponge(p):
    d = p.box(50, 52, 30, 21, 8, -12)
    o(p, d, "#FFD23F")
    p.inside(d, lambda: p.paint(p.box(50, 70, 34, 8, 0, -12), "#F5B82E"))
    for x, y, r in ((36, 44, 4), (52, 40, 3), (62, 52, 4.5), (44, 58, 3.2), (66, 38, 2.5)):
        p.paint(p.circle(x, y, r), "#E2A21F")
    for x, y, r in ((74, 22, 6), (84, 32, 4), (24, 24, 4.5)):
        p.outlined(p.circle(x, y, r), WHITE, SKY, 1.8)


def wash_towel(p):
    o(p, p.rect(20, 60, 80, 80, 6), CORAL)
    o(p, p.rect(24, 42, 76, 62, 6), SKY)
    o(p, p.rect(28, 24, 72, 44, 6), MINT)
    for y, c in ((70, WHITE), (52, WHITE), (34, WHITE)):
        p.paint(p.rect(30, y - 1.4, 70, y + 1.4, 1.4), c, 0.8)


# -- costumes -----------------------------------------------------------------------------------
def costume_hat_party(p):
    cone = p.polygon([(24, 80), (76, 80), (50, 20)]) - 2.5
    o(p, cone, LAVENDER)
    p.inside(cone, lambda: [p.paint(p.circle(x, y, 3.6), c) for x, y, c in
                            ((45, 48, BUTTER), (56, 62, CORAL), (40, 70, MINT), (60, 76, SKY),
                             (51, 36, CORAL))])
    o(p, p.rect(20, 76, 80, 86, 5), BUTTER)
    o(p, p.circle(50, 16, 6.5), CORAL)


def costume_hat_cowboy(p):
    brim = p.ellipse(50, 66, 42, 12)
    o(p, brim, "#B9824F")
    crown = union(p.rect(30, 34, 70, 68, 10), p.ellipse(50, 36, 20, 7))
    o(p, crown, "#C8925C")
    p.paint(p.ellipse(50, 34, 10, 3), shade("#C8925C", 0.2))
    p.paint(p.rect(30.5, 56, 69.5, 63, 0), CORAL)
    p.paint(p.segment(20, 64, 38, 69, 1.5), WHITE, 0.5)


def costume_glasses_sun(p):
    o(p, p.path([(28, 46), (50, 42), (72, 46)], 2.2), INK, 0)
    for x in (31, 69):
        o(p, p.box(x, 52, 17, 12, 8), "#3D3A52")
        p.paint(p.segment(x - 9, 47, x - 3, 45, 2), WHITE, 0.6)
    o(p, p.path([(14, 48), (6, 40)], 2.5), INK, 0)
    o(p, p.path([(86, 48), (94, 40)], 2.5), INK, 0)


def costume_glasses_star(p):
    p.paint(p.path([(34, 50), (50, 45), (66, 50)], 2.4), INK)
    for x in (29, 71):
        o(p, p.star(x, 52, 21, 10, 5, round_by=3.5), "#F7A8C4")
        p.paint(p.star(x, 52, 12, 6, 5, round_by=2.5), SKY)
        p.paint(p.circle(x - 3, 49, 1.8), WHITE, 0.8)


def shoe(p, cx, cy, flip=1):
    d = union(p.rect(cx - 10, cy - 18, cx + 8, cy + 6, 6),
              p.ellipse(cx + 6 * flip, cy + 6, 18, 9))
    o(p, d, "#E4473B")
    p.paint(p.ellipse(cx + 6 * flip, cy + 12, 16, 2.8), WHITE, 0.85)
    p.paint(p.segment(cx - 4, cy - 8, cx + 3, cy - 8, 1.3), WHITE, 0.9)
    p.paint(p.segment(cx - 4, cy - 2, cx + 3, cy - 2, 1.3), WHITE, 0.9)


def costume_shoes_red(p):
    shoe(p, 34, 46)
    shoe(p, 60, 62)


def costume_scarf(p):
    band = p.arc(50, 30, 26, 20, 160, 8)
    o(p, band, CORAL)
    tail = p.box(64, 62, 8, 20, 4, -12)
    o(p, tail, CORAL)
    p.inside(union(band, tail), lambda: [p.paint(p.box(64, 50 + 12 * k, 12, 2.2, 0, -12), BUTTER)
                                         for k in range(3)])
    p.inside(band, lambda: [p.paint(p.box(50 + 26 * math.cos(math.radians(a)),
                                          30 + 26 * math.sin(math.radians(a)), 2.2, 12, 0, a),
                                    BUTTER) for a in (50, 90, 130)])
    for i in range(4):
        p.paint(p.segment(58 + 4 * i, 82, 57 + 4 * i, 88, 1.2), CORAL)


def costume_bow(p):
    for s in (-1, 1):
        wing = p.polygon([(50, 50), (50 + s * 36, 28), (50 + s * 36, 72)]) - 5
        o(p, wing, "#F7A8C4")
        p.paint(p.ellipse(50 + s * 20, 50, 6, 10), shade("#F7A8C4", 0.15))
    o(p, p.box(50, 50, 9, 11, 4), CORAL)


def costume_pipe(p):
    o(p, p.path([(20, 40), (44, 52), (58, 52)], 4), "#7B5138")
    bowl = p.rect(54, 40, 78, 74, 9)
    o(p, bowl, "#9B6A45")
    p.paint(p.ellipse(66, 42, 9.5, 3.5), "#4A3226")
    for x, y, r in ((70, 26, 5), (78, 16, 4), (64, 14, 3)):
        p.paint(p.circle(x, y, r), WHITE, 0.85)


def costume_nose_clown(p):
    p.paint(p.arc(50, 52, 36, 190, 350, 1.3), INK, 0.7)
    d = p.circle(50, 56, 24)
    o(p, d, "#E4473B")
    p.paint(subtract(d, p.circle(45, 51, 23)), shade("#E4473B", 0.2))
    gloss(p, 41, 46, 7, 5, -30, 0.8)


def costume_beard_santa(p):
    beard = union(p.circle(50, 66, 20), p.circle(32, 56, 13), p.circle(68, 56, 13),
                  p.circle(40, 76, 12), p.circle(60, 76, 12), p.circle(50, 82, 10))
    o(p, beard, WHITE)
    mouth = p.ellipse(50, 54, 7, 4)
    p.paint(mouth, "#E98B8B")
    for s in (-1, 1):
        o(p, p.ellipse(50 + s * 13, 46, 14, 6.5, s * 12), WHITE, 2.6)


def costume_ears_bunny(p):
    o(p, p.arc(50, 86, 32, 200, 340, 3.5), LAVENDER)
    for s in (-1, 1):
        ear = p.ellipse(50 + s * 14, 40, 10, 27, s * 10)
        o(p, ear, WHITE)
        p.paint(p.ellipse(50 + s * 14, 42, 5, 19, s * 10), "#F7A8C4")


# -- disco songs --------------------------------------------------------------------------------
def record(p, label_color, notes):
    d = p.circle(50, 50, 36)
    o(p, d, "#3D3A52")
    for r in (30, 24):
        p.paint(subtract(p.circle(50, 50, r + 0.6), p.circle(50, 50, r - 0.6)), "#5A5670")
    o(p, p.circle(50, 50, 17), label_color, 2.2)
    gloss(p, 34, 30, 7, 3, -40, 0.35)
    for i in range(notes):
        x = 50 + (i - (notes - 1) / 2) * 9
        p.paint(union(p.ellipse(x - 1.5, 54, 3.6, 2.8, -20), p.rect(x + 1, 41, x + 3, 54)), INK)
        p.paint(p.box(x + 4, 42.5, 2.5, 1.6, 1), INK)


def disco_song_1(p):
    record(p, CORAL, 1)


def disco_song_2(p):
    record(p, MINT, 2)


def disco_song_3(p):
    record(p, BUTTER, 3)


# -- garden -------------------------------------------------------------------------------------
def paw(p, cx, cy, s, color):
    p.paint(p.ellipse(cx, cy + 3 * s, 9 * s, 7.5 * s), color)
    for dx, dy in ((-9, -6), (-3.5, -11), (3.5, -11), (9, -6)):
        p.paint(p.ellipse(cx + dx * s, cy + dy * s, 3.3 * s, 4.2 * s), color)


def garden_bag(p):
    bag = union(p.rect(26, 38, 74, 84, 14), p.polygon([(36, 40), (64, 40), (50, 26)]))
    o(p, bag, "#7CCB8A")
    o(p, p.ellipse(42, 22, 7, 4.5, -30), "#7CCB8A", 2.6)
    o(p, p.ellipse(58, 22, 7, 4.5, 30), "#7CCB8A", 2.6)
    paw(p, 50, 62, 1.05, WHITE)


# -- decoration ---------------------------------------------------------------------------------
def rug_std(p):
    o(p, p.ellipse(50, 54, 40, 24), "#E9C89C")
    p.paint(subtract(p.ellipse(50, 54, 31, 16), p.ellipse(50, 54, 27.5, 13)), "#C9A070")


def fringe(p, x0, x1, y0, y1, n, color):
    for i in range(n):
        x = x0 + (x1 - x0) * i / (n - 1)
        p.paint(p.segment(x, y0, x, y1, 1.3), color)


def rug_red(p):
    fringe(p, 22, 78, 24, 80, 8, "#E9C89C")
    o(p, p.rect(18, 28, 82, 76, 5), "#D9473F")
    p.paint(subtract(p.rect(25, 35, 75, 69, 3), p.rect(28.5, 38.5, 71.5, 65.5, 2)), BUTTER)
    p.paint(p.box(50, 52, 8, 8, 2, 45), BUTTER)


def rug_blue(p):
    o(p, p.circle(50, 52, 36), "#6BA8DC")
    for r in (28, 19):
        p.paint(subtract(p.circle(50, 52, r), p.circle(50, 52, r - 3.2)), "#A8D2F0")
    p.paint(p.circle(50, 52, 8), "#A8D2F0")


def rug_stars(p):
    o(p, p.rect(16, 28, 84, 76, 10), "#4B5A9B")
    for x, y, r in ((32, 42, 8), (58, 60, 9), (70, 40, 6), (38, 64, 5.5)):
        p.paint(p.star(x, y, r, r * 0.48, 5, round_by=1.2), BUTTER)


def lamp(p, shade_shape, color):
    p.paint(p.circle(50, 44, 30), BUTTER, 0.25, soft=10)
    o(p, p.rect(47, 50, 53, 78, 2.5), "#C9A070", 2.6)
    o(p, p.ellipse(50, 80, 16, 5.5), "#B9824F")
    o(p, shade_shape, color)


def lamp_std(p):
    lamp(p, p.polygon([(34, 22), (66, 22), (76, 52), (24, 52)]) - 3, BUTTER)


def lamp_star(p):
    lamp(p, p.star(50, 38, 26, 12.5, 5, round_by=4), BUTTER)


def lamp_moon(p):
    moon = subtract(p.circle(50, 38, 24), p.circle(62, 30, 19))
    lamp(p, moon - 1.0, "#FBE7A1")


def swatch(p, pattern, base):
    sheet = p.polygon([(20, 18), (80, 18), (80, 66), (66, 82), (20, 82)]) - 3
    o(p, sheet, base)
    p.inside(sheet, pattern)
    curl = p.polygon([(80, 66), (66, 82), (66, 68)]) - 1
    o(p, curl, shade(base, 0.18), 2.4)


def wallpaper_std(p):
    swatch(p, lambda: [p.paint(p.rect(20, y, 80, y + 1.6), shade(PEACH, 0.1), 0.5)
                       for y in range(26, 82, 10)], PEACH)


def wallpaper_dots(p):
    swatch(p, lambda: [p.paint(p.circle(26 + 14 * i + (7 if j % 2 else 0), 26 + 13 * j, 3.6), WHITE)
                       for i in range(5) for j in range(5)], SKY)


def wallpaper_stripes(p):
    swatch(p, lambda: [p.paint(p.rect(x, 0, x + 6, 100), WHITE, 0.9) for x in range(22, 82, 13)],
           MINT)


def wallpaper_clouds(p):
    def clouds():
        for cx, cy in ((38, 36), (62, 62)):
            p.paint(union(p.circle(cx - 7, cy + 2, 6), p.circle(cx, cy - 3, 8),
                          p.circle(cx + 8, cy + 2, 6), p.rect(cx - 12, cy, cx + 13, cy + 8, 4)),
                    WHITE)
    swatch(p, clouds, "#A9D6F2")


def pot(p):
    o(p, p.polygon([(30, 60), (70, 60), (64, 86), (36, 86)]) - 2, "#E07B53")
    o(p, p.rect(27, 56, 73, 66, 3), "#EE8D66")


def plant_std(p):
    for ang in (-50, -20, 10, 40, -80, 70):
        a = math.radians(ang - 90)
        o(p, p.ellipse(50 + 20 * math.cos(a), 48 + 22 * math.sin(a), 8, 15, ang), "#5DBB63", 2.6)
    pot(p)


def plant_cactus(p):
    arm_l = union(p.segment(34, 52, 34, 38, 6), p.segment(34, 52, 44, 52, 6))
    arm_r = union(p.segment(66, 46, 66, 32, 6), p.segment(66, 46, 56, 46, 6))
    o(p, union(p.segment(50, 60, 50, 22, 10), arm_l, arm_r), "#6FBF73")
    for x, y in ((47, 30), (53, 40), (47, 50), (34, 42), (66, 36)):
        p.paint(p.circle(x, y, 1.2), WHITE)
    o(p, p.circle(50, 14, 4.5), "#F7A8C4", 2.2)
    pot(p)


def plant_sunflower(p):
    o(p, p.segment(50, 60, 50, 40, 2.5), "#5DBB63", 2.4)
    o(p, p.ellipse(60, 50, 8, 4, -30), "#5DBB63", 2.2)
    for i in range(12):
        a = math.radians(30 * i)
        p.outlined(p.ellipse(50 + 15 * math.cos(a), 30 + 15 * math.sin(a), 8, 4.2, 30 * i),
                   "#FFC93C", INK, 2.0)
    o(p, p.circle(50, 30, 10), "#8A5A3C", 2.4)
    pot(p)


def discoball(p, tile):
    p.paint(p.segment(50, 4, 50, 18, 1.2), INK)
    ball = p.circle(50, 52, 32)
    o(p, ball, "#C9D3DC")

    def tiles():
        for i in range(-4, 5):
            for j in range(-4, 5):
                x, y = 50 + i * 8, 52 + j * 8
                p.paint(p.box(x, y, 3.3, 3.3, 0.8), tile(i, j))
    p.inside(ball, tiles)
    gloss(p, 38, 38, 7, 5, -30, 0.75)


def discoball_std(p):
    discoball(p, lambda i, j: shade("#DCE6EE", 0.05 * ((i + j + 8) % 4) + 0.02 * (i + j)))


def discoball_mirror(p):
    discoball(p, lambda i, j: "#F4F8FB" if (i * j) % 3 else SKY)
    for x, y, r in ((78, 24, 7), (22, 72, 5)):
        p.paint(p.star(x, y, r, r * 0.3, 4, angle=0), WHITE)
        p.outlined(p.star(x, y, r, r * 0.3, 4, angle=0), WHITE, INK, 1.4)


def discoball_rainbow(p):
    colors = [CORAL, "#F9A03F", BUTTER, MINT, SKY, LAVENDER, "#F7A8C4", CORAL, "#F9A03F"]
    discoball(p, lambda i, j: colors[(i + 4) % 9] if (i + j) % 2 else colors[(j + 4) % 9])


def garland(p, flags):
    pts = [(10 + 8 * i, 30 + 0.09 * (8 * i - 40) ** 2 * 0.35) for i in range(11)]
    p.paint(p.path(pts, 1.4), INK)
    flags(pts)


def garland_std(p):
    colors = [CORAL, BUTTER, MINT, SKY, LAVENDER]

    def flags(pts):
        for k, i in enumerate((1, 3, 5, 7, 9)):
            x, y = pts[i]
            o(p, p.polygon([(x - 7, y), (x + 7, y), (x, y + 22)]) - 1.5, colors[k], 2.2)
    garland(p, flags)


def garland_xmas(p):
    pts = [(10 + 8 * i, 34 + 0.09 * (8 * i - 40) ** 2 * 0.35) for i in range(11)]
    band = p.path(pts, 6.5)
    o(p, band, PINE)
    for i in range(0, 11, 2):
        x, y = pts[i]
        p.paint(p.box(x + 2, y - 2, 3, 1.3, 1, 40), "#5DBB63")
    for k, i in enumerate((2, 5, 8)):
        x, y = pts[i]
        p.paint(p.segment(x, y, x, y + 10, 0.9), INK)
        o(p, p.circle(x, y + 17, 7.5), (BERRY, GOLD, BERRY)[k], 2.2)
        gloss(p, x - 2.5, y + 14.5, 2, 1.3, -30, 0.7)


# The tint of the disc per kind of item.
TINTS = {"food": PEACH, "toy": SKY, "wash": MINT, "costume": LAVENDER, "disco": LAVENDER,
         "discoball": LAVENDER, "garden": MINT, "rug": BUTTER, "lamp": BUTTER,
         "wallpaper": BUTTER, "plant": MINT, "garland": BUTTER}

ICONS = {name: fn for name, fn in globals().items()
         if callable(fn) and name.split("_")[0] in TINTS and name.count("_") >= 1}


def draw_icon(item_id, size):
    p = Pic(size, size)
    disc(p, TINTS[item_id.split("_")[0]])
    ICONS[item_id](p)
    return p.image()
