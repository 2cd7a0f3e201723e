"""The garden behind the house: a wide lawn inside a cream picket fence, round trees, bushes,
flower beds, a pond, the puppy's kennel, soil patches to dig in, mud to roll in and a sky all
around. `build(winter=True)` makes the same garden under snow.

Node names the game uses: "dig_spot_NN", "mud_spot_NN", "sniff_spot_NN", "easter_spot_NN" (the
places of the targets), "first_target", "fence", "tree_NN", "bush_NN", "flower_bed_NN",
"dog_house", "pond" (the obstacles), "plant" (the player's plant).
"""
import math

from furniture import cloud, flower, glow, pal, plant, tree
from kit import Part, empty, material, rng
from layout import GARDEN as G

FLOWERS = ("coral", "butter", "lavender", "peach", "sky")


def build(winter=False):
    root = empty("garden_winter" if winter else "garden")
    ground_mat = "snow_ground" if winter else "grass"
    if winter:
        material(ground_mat, (1, 1, 1), rough=0.8, texture="snow.png")
        material("sky", (1, 1, 1), rough=1.0, texture="sky_winter.png", emit="sky_light",
                 emit_strength=0.35)
    else:
        material(ground_mat, (1, 1, 1), rough=0.85, texture="grass.png")
        material("sky", (1, 1, 1), rough=1.0, texture="sky_gradient.png", emit="sky",
                 emit_strength=0.35)
    snow = pal("snow", 0.7)
    ground = Part("ground", (0, 0, 0), root)
    ground.box((0, 3.0, -0.1), (34, 32, 0.2), ground_mat, bevel=0.0, uv_scale=3.0)
    ground.build()

    sky = Part("sky", (0, 2.0, 0), root)
    sky.backdrop((0, 2.0), 26.0, 16.0, "sky", segments=72, base=-0.5)
    sky.build()
    scenery(root, winter)
    fence(root, winter)
    path = Part("path", (2.0, 5.0, 0.0), root)
    r = rng(61)
    for i in range(9):
        t = i / 8
        x, y = 0.3 + 3.2 * t + 0.3 * math.sin(t * 5), 0.8 + 6.2 * t
        path.cylinder((x, y, 0.0), 0.26 + r.uniform(-0.04, 0.04), 0.05,
                      pal("snow_shadow" if winter else "cream_dark"), segments=20, bevel=0.02,
                      rot=(0, 0, r.uniform(0, 90)))
    path.build()

    leaf, leaf_dark = (pal("pine"), pal("pine")) if winter else (pal("leaf"), pal("leaf_dark"))
    for i, (x, y, crown) in enumerate(G["trees"]):
        p = Part("tree_%02d" % (i + 1), (x, y, 0), root)
        if winter:
            pine(p, (x, y, 0), crown)
        else:
            tree(p, (x, y, 0), 2.2 + crown, crown, pal("cocoa"), leaf, seed=i + 3,
                 leaf_dark=leaf_dark)
            if i % 2 == 0:
                for k in range(4):
                    a = 2 * math.pi * k / 4 + i
                    p.sphere((x + crown * 0.8 * math.cos(a), y - crown * 0.6,
                              2.2 + crown * 1.1 + 0.4 * math.sin(a)), 0.1, pal("coral"))
        p.build()

    for i, (x, y, rad) in enumerate(G["bushes"]):
        p = Part("bush_%02d" % (i + 1), (x, y, 0), root)
        p.blob((x, y, rad * 0.55), rad * 0.55, snow if winter else leaf, 7, rad * 0.6, i + 11,
               squash=0.6)
        if not winter:
            for k in range(5):
                a = 2 * math.pi * k / 5 + i
                p.sphere((x + rad * 0.75 * math.cos(a), y + rad * 0.75 * math.sin(a),
                          rad * 0.7), 0.07, pal(FLOWERS[(i + k) % len(FLOWERS)]))
        else:
            p.sphere((x, y, rad * 0.2), rad * 0.7, leaf, scale=(1, 1, 0.5))
        p.build()

    for i, (x, y, w, d) in enumerate(G["beds"]):
        p = Part("flower_bed_%02d" % (i + 1), (x, y, 0), root)
        p.box((x, y, 0.12), (w, d, 0.24), pal("cocoa_light"), bevel=0.06)
        p.box((x, y, 0.2), (w - 0.16, d - 0.16, 0.1), snow if winter else pal("soil"),
              bevel=0.03)
        r = rng(71 + i)
        count = int(w * d * 2.4)
        for k in range(count):
            fx = x + r.uniform(-0.5, 0.5) * (w - 0.3)
            fy = y + r.uniform(-0.5, 0.5) * (d - 0.3)
            if winter:
                p.sphere((fx, fy, 0.26), 0.08, snow, scale=(1, 1, 0.5), segments=10, rings=6)
            else:
                flower(p, (fx, fy, 0.24), pal(FLOWERS[k % len(FLOWERS)]), pal("butter_light"),
                       pal("leaf_dark"), height=r.uniform(0.18, 0.34))
        p.build()

    dog_house(root, winter)
    pond(root, winter)
    spots(root, winter)
    if winter:
        snowman(root, (-3.3, 9.4, 0.0))
    plant("plant", (-1.6, 8.9, 0.0), "plant_std", parent=root)
    empty("first_target", (*G["first_target"], 0.0), root)
    return root


def pine(p, center, crown):
    """A round-edged fir with snow on its tiers."""
    x, y, z = center
    p.cylinder((x, y, z + 0.3), crown * 0.15, 0.6, pal("cocoa"), bevel=0.04, segments=16)
    for k in range(3):
        r = crown * (1.0 - 0.25 * k)
        h = 0.6 + k * 0.75
        p.cylinder((x, y, z + h + 0.4), r, 0.9, pal("pine"), radius2=r * 0.35, bevel=0.12,
                   segments=24)
        p.cylinder((x, y, z + h + 0.78), r * 0.5, 0.18, pal("snow", 0.7), radius2=r * 0.3,
                   bevel=0.07, segments=24)
    p.sphere((x, y, z + 3.05), crown * 0.22, pal("snow", 0.7))


def scenery(root, winter):
    """Hills, far trees and clouds beyond the fence."""
    hills = Part("hills", (0, 18.0, 0), root)
    hill_a = pal("snow" if winter else "mint", 0.9)
    hill_b = pal("snow_shadow" if winter else "mint_dark", 0.9)
    for x, y, rx, rz, m in ((-14, 19, 9, 3.0, hill_a), (0, 21, 10, 3.8, hill_b),
                            (13, 18.5, 8, 2.8, hill_a), (-22, 8, 6, 2.5, hill_b),
                            (22, 8, 6, 2.5, hill_b), (-21, 0, 5, 2.0, hill_a),
                            (21, 0, 5, 2.0, hill_a)):
        hills.sphere((x, y, -0.5), 1.0, m, scale=(rx, rx * 0.5, rz), segments=24, rings=10)
    r = rng(81)
    far_leaf = pal("pine" if winter else "leaf_dark")
    for i in range(12):
        x = -18 + i * 3.2 + r.uniform(-0.8, 0.8)
        y = 14.5 + r.uniform(-1.0, 1.5)
        s = r.uniform(0.8, 1.3)
        hills.cylinder((x, y, 0.8 * s), 0.15 * s, 1.6 * s, pal("cocoa"), bevel=0.04, segments=10)
        hills.sphere((x, y, 2.2 * s), 1.1 * s, far_leaf, segments=12, rings=7)
        if winter:
            hills.sphere((x, y, 2.7 * s), 0.75 * s, pal("snow", 0.7), scale=(1, 1, 0.55),
                         segments=16, rings=8)
    hills.build()
    clouds = Part("clouds", (0, 20.0, 8.0), root)
    material("cloud", "cream_light", rough=1.0, emit="cream_light", emit_strength=0.5)
    for x, y, z, s in ((-11, 21, 8.5, 1.6), (-2, 23, 10.5, 2.0), (8, 21, 8.0, 1.5),
                       (16, 14, 9.0, 1.4), (-17, 12, 9.5, 1.3)):
        cloud(clouds, (x, y, z), s, "cloud", flat=0.45)
    clouds.build()
    sun = Part("sun", (9.0, 24.0, 11.5), root)
    sun.sphere((9.0, 24.0, 11.5), 1.3, glow("sun_glow", "butter_light" if winter else "butter",
                                             1.0), segments=24, rings=12)
    sun.build()


def fence(root, winter):
    f = G["fence"]
    p = Part("fence", (0, f["back"], 0), root)
    wood = pal("cream_light")
    cap = pal("snow", 0.7)

    def run(a, b, step=0.4):
        ax, ay = a
        bx, by = b
        length = math.hypot(bx - ax, by - ay)
        n = int(length / step)
        along_x = abs(bx - ax) > abs(by - ay)
        for i in range(n + 1):
            t = i / n
            x, y = ax + (bx - ax) * t, ay + (by - ay) * t
            size = (0.13, 0.05, 0.8) if along_x else (0.05, 0.13, 0.8)
            p.box((x, y, 0.42), size, wood, bevel=0.025, segments=1)
            if winter:
                p.sphere((x, y, 0.86), 0.06, cap, scale=(1, 1, 0.6), segments=10, rings=6)
        for z in (0.28, 0.62):
            mid = ((ax + bx) / 2, (ay + by) / 2 + (0.04 if along_x else 0), z)
            size = (length, 0.05, 0.09) if along_x else (0.05, length, 0.09)
            p.box(mid, size, wood, bevel=0.02, segments=2)
            if winter:
                p.box((mid[0], mid[1], z + 0.06), (size[0], size[1] + 0.02, 0.04), cap,
                      bevel=0.015, segments=2)
    run((f["left"], -7.0), (f["left"], f["back"]))
    run((f["right"], -7.0), (f["right"], f["back"]))
    run((f["left"], f["back"]), (f["right"], f["back"]))
    p.build()


def dog_house(root, winter):
    x, y, w, d = G["dog_house"]
    p = Part("dog_house", (x, y, 0), root)
    body = pal("coral")
    p.box((x, y, 0.5), (w - 0.2, d - 0.2, 1.0), body, bevel=0.08)
    roof = pal("snow", 0.7) if winter else pal("butter")
    for side in (-1, 1):
        p.box((x + side * 0.38, y, 1.22), (0.95, d, 0.1), roof, bevel=0.04, rot=(0, side * 35, 0))
    p.box((x, y, 1.49), (0.12, d + 0.02, 0.12), pal("cocoa"), bevel=0.04)
    from furniture import arch_outline
    p.prism(arch_outline(0.55, 0.7), 0.04, (x, y - d / 2 + 0.09, 0.0), pal("cocoa"), bevel=0.015)
    # a bone sign above the door
    p.box((x, y - d / 2 + 0.08, 0.86), (0.34, 0.04, 0.1), pal("cream_light"), bevel=0.03)
    for sx in (-1, 1):
        for dz in (-0.035, 0.035):
            p.sphere((x + sx * 0.17, y - d / 2 + 0.08, 0.86 + dz), 0.045, pal("cream_light"),
                     segments=10, rings=6)
    p.cylinder((x + 0.55, y - d / 2 - 0.2, 0.04), 0.16, 0.08, pal("sky"), radius2=0.2,
               bevel=0.03)
    p.build()


def pond(root, winter):
    x, y, rad = G["pond"]
    p = Part("pond", (x, y, 0), root)
    if winter:
        material("ice", "ice", rough=0.1, emit="sky_light", emit_strength=0.2)
        water = "ice"
    else:
        material("pond_water", "sky", rough=0.08, emit="sky", emit_strength=0.15)
        water = "pond_water"
    p.cylinder((x, y, 0.01), rad, 0.04, water, segments=40, bevel=0.0)
    r = rng(91)
    for i in range(16):
        a = 2 * math.pi * i / 16
        p.sphere((x + (rad + 0.05) * math.cos(a), y + (rad + 0.05) * math.sin(a), 0.04),
                 r.uniform(0.12, 0.17), pal("snow_shadow" if winter else "cream_dark"),
                 scale=(1.3, 1.3, 0.6), segments=12, rings=6)
    if not winter:
        for i in range(3):
            a = 2 * math.pi * i / 3 + 0.5
            p.cylinder((x + rad * 0.5 * math.cos(a), y + rad * 0.5 * math.sin(a), 0.04), 0.16,
                       0.015, pal("leaf"), segments=20, bevel=0.004)
        p.sphere((x + 0.3, y - 0.2, 0.09), 0.05, pal("peach"))
    p.build()


def spots(root, winter):
    """The visible places of the targets: soil patches, mud puddles, sniffing tufts."""
    soil = pal("snow_shadow" if winter else "soil")
    for i, (x, y) in enumerate(G["dig"]):
        p = Part("dig_spot_%02d" % (i + 1), (x, y, 0), root)
        material("soil_patch", (1, 1, 1), rough=0.95, texture="soil.png")
        p.cylinder((x, y, 0.005), 0.5, 0.03, "soil_patch", segments=28, bevel=0.01)
        r = rng(101 + i)
        for k in range(6):
            a = r.uniform(0, 2 * math.pi)
            d = r.uniform(0.15, 0.42)
            p.sphere((x + d * math.cos(a), y + d * math.sin(a), 0.02), r.uniform(0.06, 0.1),
                     pal("snow", 0.7) if winter else pal("soil_dark"), scale=(1, 1, 0.5),
                     segments=10, rings=6)
        p.build()
    mud = "mud"
    material(mud, "soil_dark" if not winter else "snow_shadow", rough=0.15)
    for i, (x, y) in enumerate(G["mud"]):
        p = Part("mud_spot_%02d" % (i + 1), (x, y, 0), root)
        p.sphere((x, y, 0.0), 0.6, mud, scale=(1.3, 1.0, 0.05), segments=24, rings=8)
        p.sphere((x + 0.4, y + 0.3, 0.0), 0.3, mud, scale=(1.2, 1.0, 0.06), segments=16,
                 rings=6)
        if not winter:
            p.sphere((x - 0.3, y - 0.2, 0.03), 0.05, soil)
        p.build()
    tuft = pal("snow", 0.7) if winter else pal("grass_dark", 0.9)
    for name, places in (("sniff_spot", G["sniff"]), ("easter_spot", G["easter"])):
        for i, (x, y) in enumerate(places):
            p = Part("%s_%02d" % (name, i + 1), (x, y, 0), root)
            r = rng(len(name) * 13 + i)
            for k in range(5):
                a = 2 * math.pi * k / 5 + r.uniform(0, 0.5)
                p.sphere((x + 0.12 * math.cos(a), y + 0.12 * math.sin(a), 0.06), 0.08, tuft,
                         scale=(0.6, 0.6, 1.4) if not winter else (1, 1, 0.6), segments=10,
                         rings=6)
            if not winter and name == "sniff_spot":
                flower(p, (x + 0.15, y - 0.1, 0.0), pal(FLOWERS[i % len(FLOWERS)]),
                       pal("butter_light"), pal("leaf_dark"), height=0.2)
            p.build()


def snowman(root, center):
    x, y, z = center
    p = Part("snowman", center, root)
    snow = pal("snow", 0.7)
    p.sphere((x, y, 0.4), 0.45, snow)
    p.sphere((x, y, 1.0), 0.33, snow)
    p.sphere((x, y, 1.48), 0.24, snow)
    p.cylinder((x, y - 0.3, 1.46), 0.035, 0.2, pal("coral"), radius2=0.005, rot=(90, 0, 0),
               bevel=0.0, segments=12)
    for sx in (-1, 1):
        p.sphere((x + sx * 0.09, y - 0.2, 1.55), 0.03, pal("cocoa"))
    p.torus((x, y, 1.25), 0.25, 0.06, pal("berry"), segments=24, ring=8)
    p.box((x + 0.15, y - 0.22, 1.1), (0.1, 0.05, 0.3), pal("berry"), bevel=0.02, rot=(0, 15, 0))
    p.cylinder((x, y, 1.7), 0.2, 0.04, pal("lavender_dark"), bevel=0.01)
    p.cylinder((x, y, 1.82), 0.14, 0.24, pal("lavender_dark"), bevel=0.03)
    for sx in (-1, 1):
        p.tube([(x + sx * 0.3, y, 1.05), (x + sx * 0.6, y, 1.3), (x + sx * 0.7, y, 1.42)], 0.025,
               pal("cocoa"), segments=6)
    p.build()
