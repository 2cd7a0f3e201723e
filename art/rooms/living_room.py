"""The living room: the puppy's home base, where it eats, plays, gets its gifts and is stroked.

Warm honey floor, cream paw-print wallpaper, a garden window with coral curtains, the picture
frame with the last photo, a sofa, the lamp, the basket, the bowl and the toy box. Coral marks
what the player touches (basket, bowl, toy box).
"""
from furniture import (basket, bowl, door, garland, lamp, pal, picture_frame, plant, rug, shell,
                       sofa, toy_box, window)
from kit import Part, empty, material
import layout

ROOM = layout.ROOMS["living_room"]


def build():
    root = empty("living_room")
    material("floor_wood", (1, 1, 1), rough=0.7, texture="wood_floor.png")
    material("wallpaper", (1, 1, 1), rough=0.9, texture="wallpaper_std.png")
    shell("floor_wood", "wallpaper", pal("cream_light"), parent=root, wall_name="wallpaper")

    window("window", (-1.0, 2.99, 1.38), 1.2, 0.95, pal("cream_light"), parent=root,
           curtains=pal("coral_light"))
    picture_frame((0.95, 2.99, 1.28), 0.84, 0.7, pal("honey"), parent=root)
    door("door", (2.35, 2.96, 0.0), 0.85, 2.05, pal("butter"), pal("cream_light"), parent=root)

    sofa("sofa", (-1.0, 2.45, 0.0), pal("lavender"), pal("lavender_light"), parent=root,
         width=1.8)
    chest = Part("sideboard", (0.95, 2.72, 0.0), root)
    chest.box((0.95, 2.72, 0.34), (1.2, 0.48, 0.6), pal("mint"), bevel=0.07)
    for dz in (0.2, 0.46):
        chest.box((0.95, 2.47, dz), (1.02, 0.04, 0.2), pal("mint_light"), bevel=0.02)
        chest.sphere((0.95, 2.44, dz), 0.035, pal("butter"))
    for sx in (-1, 1):
        chest.cylinder((0.95 + sx * 0.5, 2.72, 0.02), 0.05, 0.05, pal("cocoa"), bevel=0.015)
    # a round vase with three flowers
    chest.sphere((1.35, 2.75, 0.76), 0.1, pal("sky"), scale=(1, 1, 1.1))
    for i, c in enumerate(("coral", "butter", "lavender")):
        x = 1.35 + (i - 1) * 0.07
        chest.tube([(1.35, 2.75, 0.8), (x, 2.75, 0.98 + 0.04 * (i % 2))], 0.01, pal("leaf_dark"),
                   segments=6)
        chest.sphere((x, 2.73, 0.99 + 0.04 * (i % 2)), 0.045, pal(c))
    # a stack of chunky books
    for i, c in enumerate(("coral", "sky", "butter")):
        chest.box((0.62, 2.72, 0.68 + i * 0.06), (0.32 - i * 0.03, 0.24, 0.055), pal(c),
                  bevel=0.015)
    chest.build()

    lamp("lamp", ROOM["deco"]["lamp"]["blender"], "lamp_std", parent=root)
    rug("rug", ROOM["deco"]["rug"]["blender"], "rug_std", parent=root)
    a, b = ROOM["deco"]["garland"]["ends"]
    garland("garland", a, b, 0.25, "garland_std", parent=root)

    accent = pal("coral")
    basket("basket", ROOM["spots"]["basket"], accent, pal("cream"), parent=root)
    bowl("bowl", ROOM["spots"]["bowl"], accent, pal("cocoa_light"), parent=root)
    toy_box("toy_box", ROOM["spots"]["toy_box"], accent, pal("butter"), parent=root)

    # a ball left on the floor and a plant by the door
    ball = Part("ball", (-0.75, 0.05, 0.11), root)
    ball.sphere((-0.75, 0.05, 0.11), 0.11, pal("butter"))
    ball.torus((-0.75, 0.05, 0.11), 0.11, 0.018, pal("coral"), rot=(0, 62, 25), segments=24,
               ring=8)
    ball.build()
    plant("plant", (1.75, 2.55, 0.0), "plant_std", parent=root)
    return root
