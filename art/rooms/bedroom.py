"""The bedroom at night: soft periwinkle walls with glowing stars, a window with the moon, the
puppy's basket on a round rug, a mushroom night light on a bedside stool, a toy shelf and a
hanging mobile. The upper half stays calm for the game's logo.
"""
import math

from furniture import basket, glow, pal, shell, star_outline, window
from kit import Part, empty, material, rng
import layout

ROOM = layout.ROOMS["bedroom"]


def build():
    root = empty("bedroom")
    material("floor_wood_night", (1, 1, 1), rough=0.75, texture="wood_floor_night.png")
    shell("floor_wood_night", pal("night_wall", 0.9), pal("lavender_light"), parent=root)
    window("window", (-1.3, 2.99, 1.55), 1.0, 0.95, pal("lavender_light"), parent=root,
           night=True, curtains=pal("lavender_dark"))

    # stars on the walls, big and small, in soft butter light
    stars = Part("stars", (0, 2.95, 2.0), root)
    star_mat = glow("star_glow", "butter", 0.9)
    small_mat = glow("star_glow_soft", "butter_light", 0.6)
    r = rng(41)
    placed = []
    while len(placed) < 26:
        x, z = r.uniform(-2.9, 2.9), r.uniform(1.2, 2.9)
        if -2.0 < x < -0.6 and z < 2.25:
            continue  # the window
        if any((x - a) ** 2 + (z - b) ** 2 < 0.16 for a, b in placed):
            continue
        placed.append((x, z))
        size = r.uniform(0.06, 0.14)
        stars.prism(star_outline(size, size * 0.45), 0.03, (x, 2.985, z),
                    star_mat if size > 0.1 else small_mat, bevel=0.01,
                    rot=(0, r.uniform(-20, 20), 0))
    for side in (-1, 1):
        for i in range(5):
            y, z = r.uniform(-1.0, 2.6), r.uniform(1.2, 2.8)
            size = r.uniform(0.06, 0.12)
            stars.prism(star_outline(size, size * 0.45), 0.03, (side * 3.185, y, z), small_mat,
                        bevel=0.01, rot=(0, 0, 90))
    stars.build()

    # a moon-and-stars mobile hanging above the basket
    mobile = Part("mobile", (0.0, 1.3, 2.4), root)
    mobile.tube([(-0.45, 1.3, 2.45), (0.45, 1.3, 2.45)], 0.012, pal("cream_light"), segments=6)
    mobile.tube([(0.0, 1.3, 2.45), (0.0, 1.3, 3.0)], 0.008, pal("cream_light"), segments=6)
    for x, drop, kind in ((-0.45, 0.25, "star"), (0.0, 0.12, "moon"), (0.45, 0.32, "star")):
        mobile.tube([(x, 1.3, 2.45), (x, 1.3, 2.45 - drop)], 0.006, pal("cream_light"),
                    segments=5)
        if kind == "star":
            mobile.prism(star_outline(0.09, 0.04), 0.03, (x, 1.3, 2.45 - drop - 0.09), star_mat,
                         bevel=0.01)
        else:
            mobile.sphere((x, 1.3, 2.45 - drop - 0.1), 0.1, glow("moon_glow", "butter_light", 1.0),
                          scale=(1, 0.35, 1))
    mobile.build()

    rug = Part("rug", (0.0, 0.9, 0.0), root)
    rug.cylinder((0.0, 0.9, 0.012), 1.25, 0.024, pal("lavender", 0.95), segments=48, bevel=0.008)
    rug.torus((0.0, 0.9, 0.02), 1.25, 0.035, pal("lavender_light", 0.95), segments=48, ring=8,
              scale=(1, 1, 0.5))
    for i in range(8):
        a = 2 * math.pi * i / 8
        rug.prism(star_outline(0.09, 0.04), 0.012,
                  (1.02 * math.cos(a), 0.9 + 1.02 * math.sin(a), 0.03), pal("butter_light", 0.95),
                  rot=(90, 0, 0), bevel=0.004)
    rug.build()

    x, y, z = ROOM["spots"]["basket"]
    basket("basket", (x, y, 0.02), pal("coral"), pal("cream"), parent=root)
    blanket = Part("blanket", (x + 0.15, y - 0.05, 0.2), root)
    blanket.box((x + 0.22, y - 0.08, 0.19), (0.5, 0.42, 0.05), pal("sky_light"), bevel=0.02,
                rot=(0, 6, 25))
    blanket.build()

    # the night light: a mushroom lamp on a round stool
    nx, ny, _ = ROOM["spots"]["night_light"]
    stool = Part("bedside_stool", (nx, ny, 0.0), root)
    stool.cylinder((nx, ny, 0.22), 0.32, 0.08, pal("cream_light"), bevel=0.035)
    stool.cylinder((nx, ny, 0.1), 0.24, 0.18, pal("peach"), bevel=0.05)
    stool.build()
    light = Part("night_light", (nx, ny, 0.26), root)
    light.cylinder((nx, ny, 0.38), 0.08, 0.24, glow("night_light_stem", "cream_light", 0.6),
                   radius2=0.06, bevel=0.03)
    light.sphere((nx, ny, 0.5), 0.24, glow("night_light_glow", "peach", 0.8),
                 scale=(1, 1, 0.62))
    for i in range(6):
        a = 2 * math.pi * i / 6 + 0.4
        light.sphere((nx + 0.17 * math.cos(a), ny + 0.17 * math.sin(a), 0.56), 0.035,
                     glow("night_light_dots", "butter_light", 1.0), scale=(1, 1, 0.6))
    light.build()

    # a low toy shelf with a teddy and a ball
    shelf = Part("toy_shelf", (-1.95, 2.55, 0.0), root)
    shelf.box((-1.95, 2.6, 0.4), (1.2, 0.45, 0.8), pal("lavender_light"), bevel=0.07)
    shelf.box((-1.95, 2.37, 0.4), (1.04, 0.04, 0.03), pal("lavender"), bevel=0.01)
    shelf.sphere((-2.25, 2.55, 0.93), 0.13, pal("peach"))
    shelf.sphere((-2.25, 2.53, 1.12), 0.1, pal("peach"))
    for sx in (-1, 1):
        shelf.sphere((-2.25 + sx * 0.08, 2.54, 1.2), 0.04, pal("peach_dark"))
    shelf.sphere((-1.7, 2.55, 0.92), 0.11, pal("mint"))
    shelf.box((-1.45, 2.6, 0.94), (0.14, 0.3, 0.26), pal("coral_light"), bevel=0.02)
    shelf.build()
    # slippers by the basket
    slip = Part("slippers", (-1.2, 0.55, 0.0), root)
    for i, sx in enumerate((-1.32, -1.1)):
        slip.sphere((sx, 0.55 + i * 0.05, 0.04), 0.12, pal("peach"), scale=(0.5, 1, 0.35),
                    rot=(0, 0, -12))
        slip.sphere((sx, 0.49 + i * 0.05, 0.09), 0.04, pal("cream_light"))
    slip.build()
    return root
