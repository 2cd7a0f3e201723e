"""The dog selection: a friendly little stage. A round butter podium under the puppy, a big
rainbow over it, soft clouds on a sky-blue wall, bunting and flowers at the sides.
"""
import math

from furniture import bunting, cloud, flower, glow, pal, shell
from kit import Part, empty, material
import layout

ROOM = layout.ROOMS["dog_selection"]


def build():
    root = empty("dog_selection")
    material("stage_floor", (1, 1, 1), rough=0.7, texture="wood_floor.png")
    shell("stage_floor", pal("sky_light", 0.9), pal("cream_light"), parent=root)

    px, py, _ = ROOM["spots"]["podium"]
    podium = Part("podium", (px, py, 0.0), root)
    podium.cylinder((px, py, 0.08), 0.75, 0.16, pal("butter"), segments=48, bevel=0.06)
    podium.torus((px, py, 0.16), 0.62, 0.025, pal("coral"), segments=48, ring=8)
    for i in range(10):
        a = 2 * math.pi * i / 10
        podium.sphere((px + 0.755 * math.cos(a), py + 0.755 * math.sin(a), 0.08), 0.035,
                      pal("cream_light"))
    podium.build()

    rainbow = Part("rainbow", (0.0, 2.9, 0.0), root)
    for i, c in enumerate(("coral", "peach", "butter", "mint", "sky", "lavender")):
        rainbow.torus((0.0, 2.9 - i * 0.005, 0.3), 1.9 - i * 0.17, 0.085, pal(c, 0.8),
                      rot=(90, 0, 0), segments=56, ring=10, arc=180)
    rainbow.build()
    clouds = Part("clouds", (0.0, 2.85, 0.6), root)
    material("cloud", "cream_light", rough=1.0, emit="cream_light", emit_strength=0.4)
    for x, z, s in ((-1.95, 0.35, 0.45), (1.95, 0.35, 0.45), (-1.0, 2.25, 0.3),
                    (1.3, 2.4, 0.28), (-2.6, 1.7, 0.22), (2.5, 1.8, 0.25)):
        cloud(clouds, (x, 2.85, z), s, "cloud", flat=0.35)
    clouds.sphere((2.3, 2.85, 2.4), 0.22, glow("sun_glow", "butter", 1.0), scale=(1, 0.3, 1))
    clouds.build()

    bunting("bunting", (-3.1, 1.2, 2.3), (3.1, 1.2, 2.3), 0.35,
            ("coral", "butter", "mint", "sky", "lavender", "peach"), parent=root, count=13,
            flag=0.26)
    for side in (-1, 1):
        f = Part("flowers_%s" % ("left" if side < 0 else "right"), (side * 2.0, 1.2, 0.0), root)
        f.cylinder((side * 2.0, 1.2, 0.2), 0.35, 0.4, pal("mint"), radius2=0.42, bevel=0.06)
        for i in range(7):
            a = 2 * math.pi * i / 7
            flower(f, (side * 2.0 + 0.2 * math.cos(a), 1.2 + 0.2 * math.sin(a), 0.38),
                   pal(("coral", "butter", "lavender", "peach")[i % 4]), pal("butter_light"),
                   pal("leaf_dark"), height=0.25 + 0.08 * (i % 3), size=0.09)
        f.build()
    return root
