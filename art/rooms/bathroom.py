"""The bathroom: sky-blue tiles, a plump butter-yellow tub full of bubbles with the shower head
above it, a striped towel, a sink with a round mirror and a rubber duck.

The puppy stands in the tub; the water hides its paws.
"""
import math

from furniture import glow, lamp, pal, shell, window
from kit import Part, empty, material, rng
import layout

ROOM = layout.ROOMS["bathroom"]


def build():
    root = empty("bathroom")
    material("tiles_floor", (1, 1, 1), rough=0.35, texture="tiles_bath_floor.png")
    material("tiles_wall", (1, 1, 1), rough=0.3, texture="tiles_bath_wall.png")
    shell("tiles_floor", "tiles_wall", pal("cream_light"), floor_uv=0.8, wall_uv=0.8,
          parent=root)
    band = Part("tile_band", (0, 2.98, 1.2), root)
    band.box((0, 2.985, 1.2), (6.4, 0.04, 0.1), pal("coral_light", 0.3), bevel=0.015)
    for side in (-1, 1):
        band.box((side * 3.185, 0.3, 1.2), (0.04, 5.4, 0.1), pal("coral_light", 0.3),
                 bevel=0.015)
    band.build()
    window("window", (1.0, 2.99, 1.62), 0.55, 0.5, pal("cream_light"), parent=root)

    x, y, _ = ROOM["spots"]["tub"]
    accent = pal("butter", 0.35)
    tub = Part("tub", (x, y, 0.0), root)
    sx = 1.3
    from mathutils import Matrix, Vector
    tub.cylinder((0, 0, 0.14), 0.55, 0.22, accent, segments=40, bevel=0.1)
    tub.torus((0, 0, 0.36), 0.53, 0.07, accent, segments=48, ring=12)
    tub.bm.transform(Matrix.Diagonal((sx, 1, 1, 1)))
    for fx in (-1, 1):
        for fy in (-1, 1):
            tub.sphere((fx * 0.55, fy * 0.32, 0.06), 0.07, pal("coral"))
    # taps at the back
    tub.cylinder((0, 0.48, 0.48), 0.035, 0.22, pal("metal", 0.25), bevel=0.01, segments=16)
    tub.cylinder((0, 0.38, 0.58), 0.03, 0.22, pal("metal", 0.25), rot=(90, 0, 0), bevel=0.01,
                 segments=16)
    for side, c in ((-1, "coral"), (1, "sky")):
        tub.sphere((side * 0.16, 0.48, 0.46), 0.05, pal(c))
    tub.bm.transform(Matrix.Translation(Vector((x, y, 0))))
    tub.build()

    water = Part("tub_water", (x, y, 0.3), root)
    material("water", "sky_light", rough=0.08, emit="sky", emit_strength=0.15)
    water.cylinder((0, 0, 0.26), 0.49, 0.04, "water", segments=40, bevel=0.0)
    water.bm.transform(Matrix.Translation(Vector((x, y, 0))) @ Matrix.Diagonal((sx, 1, 1, 1)))
    water.build()

    # bubbles heaped on the water around the puppy and a few in the air
    material("bubble", "cream_light", rough=0.15, emit="lavender_light", emit_strength=0.25)
    material("bubble_blue", "sky_light", rough=0.15, emit="sky_light", emit_strength=0.25)
    bubbles = Part("bubbles", (x, y, 0.35), root)
    r = rng(31)
    for i in range(70):
        a = r.uniform(0, 2 * math.pi)
        d = r.uniform(0.55, 1.0)
        bx, by = x + d * 0.5 * sx * math.cos(a), y + d * 0.46 * math.sin(a)
        if abs(bx - x) < 0.3 and by < y:
            continue
        bubbles.sphere((bx, by, 0.33 + r.uniform(0, 0.1)), r.uniform(0.05, 0.1),
                       "bubble" if i % 3 else "bubble_blue", segments=14, rings=8)
    for i in range(7):
        bubbles.sphere((x + r.uniform(-1.3, 1.3), y + r.uniform(-0.4, 0.4), r.uniform(0.75, 1.4)),
                       r.uniform(0.025, 0.05), "bubble_blue" if i % 2 else "bubble")
    bubbles.build()

    duck = Part("duck", (x + 0.62, y - 0.3, 0.42), root)
    dx, dy, dz = x + 0.62, y - 0.3, 0.42
    duck.sphere((dx, dy, dz + 0.06), 0.09, pal("butter"), scale=(1.2, 1, 0.8))
    duck.sphere((dx - 0.05, dy - 0.02, dz + 0.17), 0.06, pal("butter"))
    duck.sphere((dx - 0.11, dy - 0.04, dz + 0.16), 0.035, pal("coral"), scale=(1.3, 1, 0.5))
    duck.build()

    # the shower: a pipe up the back wall, over the tub, the round head looking down
    head = ROOM["spots"]["shower_head"]
    pipe = Part("shower_pipe", (x + 0.45, 2.95, 1.0), root)
    pipe.tube([(x + 0.4, 2.95, 0.5), (x + 0.4, 2.95, 1.5), (x + 0.35, 2.8, 1.6),
               (head[0] + 0.05, head[1] + 0.4, head[2] + 0.28),
               (head[0], head[1] + 0.05, head[2] + 0.2)], 0.03, pal("metal", 0.25), segments=12)
    pipe.build()
    shower = Part("shower_head", head, root)
    hx, hy, hz = head
    shower.cylinder((hx, hy, hz + 0.1), 0.17, 0.1, pal("metal", 0.25), radius2=0.06,
                    bevel=0.03)
    shower.cylinder((hx, hy, hz + 0.04), 0.18, 0.04, pal("sky_dark", 0.3), bevel=0.015)
    for i in range(7):
        a = 2 * math.pi * i / 7
        shower.sphere((hx + 0.1 * math.cos(a), hy + 0.1 * math.sin(a), hz + 0.02), 0.018,
                      pal("cream_light"), segments=8, rings=4)
    shower.build()

    # the towel on a rail by the tub
    towel = Part("towel", (-1.25, 2.9, 1.0), root)
    towel.cylinder((-1.25, 2.86, 1.28), 0.025, 0.8, pal("metal", 0.25), rot=(0, 90, 0),
                   bevel=0.01, segments=12)
    for side in (-1, 1):
        towel.box((-1.25 + side * 0.4, 2.93, 1.28), (0.04, 0.14, 0.06), pal("metal", 0.25),
                  bevel=0.015)
    towel.box((-1.25, 2.84, 0.98), (0.6, 0.08, 0.62), pal("peach"), bevel=0.04)
    towel.box((-1.25, 2.8, 1.3), (0.64, 0.12, 0.08), pal("peach"), bevel=0.04)
    for dz in (0.78, 0.84):
        towel.box((-1.25, 2.795, dz), (0.605, 0.02, 0.03), pal("lavender"), bevel=0.008)
    towel.build()

    # sink with a round mirror and a shelf of bottles
    sink = Part("sink", (1.85, 2.7, 0.0), root)
    sink.cylinder((1.85, 2.78, 0.4), 0.12, 0.8, pal("cream_light", 0.3), radius2=0.09,
                  bevel=0.04)
    sink.cylinder((1.85, 2.7, 0.86), 0.38, 0.16, pal("cream_light", 0.3), radius2=0.42,
                  bevel=0.06)
    sink.cylinder((1.85, 2.7, 0.93), 0.33, 0.02, "water", bevel=0.0)
    sink.cylinder((1.85, 2.93, 1.02), 0.03, 0.18, pal("metal", 0.25), bevel=0.01)
    sink.build()
    material("mirror", "mirror", rough=0.05, metal=0.6, emit="sky_light", emit_strength=0.35)
    mirror = Part("mirror", (1.85, 2.97, 1.62), root)
    mirror.cylinder((1.85, 2.96, 1.62), 0.4, 0.04, pal("butter"), rot=(90, 0, 0), bevel=0.015)
    mirror.torus((1.85, 2.93, 1.62), 0.4, 0.05, pal("butter"), rot=(90, 0, 0))
    mirror.cylinder((1.85, 2.93, 1.62), 0.36, 0.03, "mirror", rot=(90, 0, 0), bevel=0.005)
    mirror.build()
    shelf = Part("shelf", (-0.45, 2.9, 1.35), root)
    shelf.box((-0.45, 2.88, 1.35), (0.8, 0.2, 0.05), pal("cream_light"), bevel=0.02)
    for i, (c, h) in enumerate((("coral", 0.24), ("mint", 0.18), ("lavender", 0.28),
                               ("butter", 0.2))):
        bx = -0.72 + i * 0.18
        shelf.cylinder((bx, 2.88, 1.375 + h / 2), 0.055, h, pal(c, 0.3), bevel=0.025)
        shelf.cylinder((bx, 2.88, 1.375 + h + 0.03), 0.025, 0.06, pal("cream_light"),
                       bevel=0.01)
    shelf.build()

    mat = Part("bath_mat", (x, y - 0.95, 0.0), root)
    mat.box((x, y - 0.95, 0.015), (1.1, 0.55, 0.03), pal("mint", 0.95), bevel=0.012)
    for i in range(5):
        mat.sphere((x - 0.4 + i * 0.2, y - 0.95, 0.03), 0.05, pal("mint_light", 0.95),
                   scale=(1, 1, 0.3))
    mat.build()

    lamp("lamp", ROOM["deco"]["lamp"]["blender"], "lamp_std", parent=root)
    return root
