"""Furniture and decorations shared by the rooms and the separate decoration models.

Every function builds in room coordinates (Blender's: Z up, front towards -Y) and returns the
finished node. Surfaces are named after their colour ("coral", "cream") or their use
("lamp_glow", "picture_frame").
"""
import math

from kit import (Part, arch_outline, catenary, circle_outline, empty, heart_outline, material,
                 rng, rounded_rect_outline, scaled, star_outline)


def pal(name, rough=0.6):
    """A plain surface in a palette colour, named after it."""
    material(name, name, rough=rough)
    return name


def glow(name, colour, strength=1.0, base=None):
    """A surface that gives light: the glow colour also tints the base colour."""
    material(name, base or colour, rough=0.4, emit=colour, emit_strength=strength)
    return name


# -- room shell -----------------------------------------------------------------------------

ROOM_W, ROOM_FRONT, ROOM_BACK, ROOM_H = 6.4, -2.4, 3.0, 3.0


def shell(floor_mat, wall_mat, trim_mat, floor_uv=1.2, wall_uv=0.8, parent=None,
          wall_name="walls", width=ROOM_W, back=ROOM_BACK, height=ROOM_H, front=ROOM_FRONT):
    """Floor, back and side walls and skirting boards of an interior open towards -Y."""
    half = width / 2
    floor = Part("floor", (0, 0, 0), parent)
    floor.box((0, (front + back) / 2, -0.06), (width + 0.3, back - front + 0.3, 0.12),
              floor_mat, bevel=0.02, uv_scale=floor_uv)
    floor.build()
    walls = Part(wall_name, (0, back, 0), parent)
    walls.box((0, back + 0.08, height / 2), (width + 0.3, 0.16, height), wall_mat, bevel=0.02,
              uv_scale=wall_uv)
    for side in (-1, 1):
        walls.box((side * (half + 0.08), (front + back) / 2, height / 2),
                  (0.16, back - front + 0.3, height), wall_mat, bevel=0.02, uv_scale=wall_uv)
    walls.build()
    trim = Part("skirting", (0, back, 0), parent)
    trim.box((0, back - 0.03, 0.07), (width, 0.07, 0.14), trim_mat, bevel=0.025)
    for side in (-1, 1):
        trim.box((side * (half - 0.03), (front + back) / 2 - 0.03, 0.07),
                 (0.07, back - front - 0.06, 0.14), trim_mat, bevel=0.025)
    trim.build()
    return floor, walls, trim


def window(name, center, width, height, frame_mat, parent=None, night=False, curtains=None):
    """A window on the back wall showing a bright garden (or a starry night) outside."""
    x, y, z = center
    p = Part(name, center, parent)
    sky_mat = "window_night" if night else "window_sky"
    if night:
        material(sky_mat, (1, 1, 1), rough=1.0, texture="night_gradient.png", emit="night",
                 emit_strength=0.3)
    else:
        material(sky_mat, (1, 1, 1), rough=1.0, texture="sky_gradient.png", emit="sky",
                 emit_strength=0.35)
    # the view: a sky panel, hills and a round tree (or moon and stars)
    p.box((x, y - 0.01, z), (width, 0.02, height), sky_mat, bevel=0.0)
    if night:
        p.cylinder((x + width * 0.25, y - 0.04, z + height * 0.22), 0.13, 0.02,
                   glow("moon_glow", "butter_light", 1.0), rot=(90, 0, 0), bevel=0.005)
        r = rng(3)
        star_mat = glow("star_glow", "butter", 1.0)
        for _ in range(7):
            sx = x + r.uniform(-0.45, 0.35) * width
            sz = z + r.uniform(-0.2, 0.42) * height
            p.prism(star_outline(0.04, 0.018), 0.01, (sx, y - 0.04, sz), star_mat, bevel=0.003)
    else:
        hill = pal("mint")
        p.sphere((x - width * 0.25, y - 0.03, z - height * 0.55), width * 0.45, hill,
                 scale=(1.0, 0.05, 0.5))
        p.sphere((x + width * 0.3, y - 0.035, z - height * 0.6), width * 0.5, pal("mint_dark"),
                 scale=(1.0, 0.05, 0.45))
        p.cylinder((x + width * 0.18, y - 0.05, z - height * 0.22), 0.025, 0.25, pal("cocoa"),
                   bevel=0.005)
        p.sphere((x + width * 0.18, y - 0.05, z - height * 0.05), 0.13, pal("leaf"),
                 scale=(1, 0.2, 1))
        p.sphere((x - width * 0.28, y - 0.04, z + height * 0.28), 0.08,
                 glow("sun_glow", "butter", 1.0), scale=(1, 0.2, 1))
    # frame, cross bars and a deep sill
    t = 0.09
    for sx in (-1, 1):
        p.box((x + sx * (width / 2 + t / 2), y - 0.05, z), (t, 0.1, height + 2 * t), frame_mat,
              bevel=0.03)
    for sz in (-1, 1):
        p.box((x, y - 0.05, z + sz * (height / 2 + t / 2)), (width + 2 * t, 0.1, t), frame_mat,
              bevel=0.03)
    p.box((x, y - 0.045, z), (0.05, 0.06, height), frame_mat, bevel=0.02)
    p.box((x, y - 0.045, z), (width, 0.06, 0.05), frame_mat, bevel=0.02)
    p.box((x, y - 0.14, z - height / 2 - t - 0.02), (width + 0.4, 0.3, 0.07), frame_mat,
          bevel=0.03)
    if curtains:
        for sx in (-1, 1):
            cx = x + sx * (width / 2 + 0.14)
            for i in range(3):
                p.cylinder((cx + (i - 1) * 0.07, y - 0.16, z + 0.05), 0.06, height + 0.35,
                           curtains, segments=16, bevel=0.03)
            p.torus((cx, y - 0.16, z - 0.15), 0.13, 0.025, pal("butter"), segments=20, ring=8,
                    scale=(1, 0.6, 0.35))
        p.cylinder((x, y - 0.18, z + height / 2 + 0.28), 0.03, width + 0.9, pal("cocoa"),
                   rot=(0, 90, 0), bevel=0.01)
        for sx in (-1, 1):
            p.sphere((x + sx * (width / 2 + 0.48), y - 0.18, z + height / 2 + 0.28), 0.06,
                     pal("cocoa"))
    return p.build()


def door(name, center, width, height, mat, frame_mat, parent=None, rot_z=0):
    """A rounded-top door standing flat against a wall (front towards -Y before rotation)."""
    p = Part(name, center, parent)
    x, y, z = center
    p.prism(arch_outline(width + 0.2, height + 0.1), 0.06, (0, 0, 0), frame_mat, bevel=0.025)
    p.prism(arch_outline(width, height), 0.08, (0, -0.01, 0), mat, bevel=0.02)
    p.sphere((width * 0.32, -0.07, height * 0.45), 0.05, pal("butter"))
    _rotate_into(p, center, rot_z)
    return p.build()


def _rotate_into(part, center, rot_z):
    """Turns a part built around the origin by rot_z degrees and moves it to `center`."""
    from mathutils import Matrix, Vector
    m = Matrix.Translation(Vector(center)) @ Matrix.Rotation(math.radians(rot_z), 4, "Z")
    part.bm.transform(m)


# -- living room furniture ------------------------------------------------------------------

def basket(name, center, body_mat, cushion_mat, parent=None, scale=1.0):
    """A round, plump dog basket with a cushion; the puppy lies in it."""
    x, y, z = center
    s = scale
    p = Part(name, center, parent)
    p.cylinder((x, y, z + 0.06 * s), 0.5 * s, 0.12 * s, body_mat, bevel=0.05 * s)
    p.torus((x, y, z + 0.2 * s), 0.48 * s, 0.11 * s, body_mat, segments=40, ring=14,
            scale=(1, 0.85, 1.15))
    # a higher back rest
    p.torus((x, y + 0.06 * s, z + 0.3 * s), 0.4 * s, 0.1 * s, body_mat, segments=40, ring=12,
            scale=(1.05, 0.85, 1.0), rot=(0, 0, 0), arc=180)
    p.sphere((x, y, z + 0.15 * s), 0.42 * s, cushion_mat, scale=(1, 0.82, 0.22))
    return p.build()


def bowl(name, center, body_mat, food_mat, parent=None, food=True):
    x, y, z = center
    p = Part(name, center, parent)
    p.cylinder((x, y, z + 0.055), 0.2, 0.11, body_mat, radius2=0.24, bevel=0.035)
    p.torus((x, y, z + 0.11), 0.22, 0.025, body_mat, segments=36, ring=10)
    if food:
        r = rng(17)
        for _ in range(22):
            a, d = r.uniform(0, 2 * math.pi), 0.16 * math.sqrt(r.uniform(0, 1))
            p.sphere((x + d * math.cos(a), y + d * math.sin(a), z + 0.11 + r.uniform(0, 0.02)),
                     0.032, food_mat, segments=10, rings=6)
    # a paw on the side
    p.sphere((x, y - 0.215, z + 0.06), 0.035, pal("cream"), scale=(1, 0.3, 1))
    return p.build()


def toy_box(name, center, body_mat, lid_mat, parent=None):
    x, y, z = center
    p = Part(name, center, parent)
    w, d, h = 0.8, 0.55, 0.45
    p.box((x, y, z + h / 2), (w, d, h), body_mat, bevel=0.07)
    p.box((x, y + d / 2 - 0.02, z + h + 0.16), (w + 0.06, 0.08, 0.36), lid_mat, bevel=0.04,
          rot=(-18, 0, 0))
    p.box((x, y - d / 2 - 0.005, z + h * 0.55), (0.3, 0.02, 0.16), lid_mat, bevel=0.01)
    # toys peeking out: a ball, a bone and a duck
    p.sphere((x - 0.18, y, z + h + 0.03), 0.14, pal("sky"))
    p.torus((x - 0.18, y, z + h + 0.03), 0.14, 0.02, pal("cream"), rot=(70, 0, 20),
            segments=24, ring=8)
    bone = pal("cream_light")
    p.cylinder((x + 0.12, y - 0.02, z + h + 0.06), 0.035, 0.3, bone, rot=(0, 70, 15),
               bevel=0.01)
    for sx in (-1, 1):
        for dz in (-0.03, 0.03):
            p.sphere((x + 0.12 + sx * 0.14, y - 0.02 + sx * 0.03, z + h + 0.06 + sx * 0.05 + dz),
                     0.05, bone, segments=12, rings=8)
    p.sphere((x + 0.26, y + 0.1, z + h + 0.05), 0.09, pal("butter"))
    p.sphere((x + 0.3, y + 0.06, z + h + 0.16), 0.06, pal("butter"))
    p.sphere((x + 0.31, y + 0.0, z + h + 0.16), 0.025, pal("coral"), scale=(1.4, 1, 0.6))
    return p.build()


RUGS = {
    "rug_std": ("mint_light", "cream", None),
    "rug_red": ("coral", "butter", None),
    "rug_blue": ("sky", "cream", None),
    "rug_stars": ("lavender", "butter_light", "butter"),
}


def rug(name, center, variant="rug_std", parent=None, radius=0.95, oval=1.3):
    field, border, stars = RUGS[variant]
    x, y, z = center
    p = Part(name, center, parent)
    p.cylinder((x, y, z + 0.012), radius, 0.024, pal(field, 0.95), segments=48, bevel=0.008,
               rot=(0, 0, 0))
    p.torus((x, y, z + 0.018), radius, 0.03, pal(border, 0.95), segments=48, ring=8,
            scale=(1, 1, 0.5))
    p.torus((x, y, z + 0.024), radius * 0.62, 0.018, pal(border, 0.95), segments=40, ring=6,
            scale=(1, 1, 0.4))
    if stars:
        for i in range(6):
            a = 2 * math.pi * i / 6 + 0.3
            p.prism(star_outline(0.1, 0.045), 0.02,
                    (x + 0.78 * radius * math.cos(a) * 0.8, y + 0.78 * radius * math.sin(a) * 0.8,
                     z + 0.03), pal(stars), rot=(90, 0, 0), bevel=0.006)
        p.prism(star_outline(0.2, 0.09), 0.02, (x, y, z + 0.03), pal(stars), rot=(90, 0, 0),
                bevel=0.006)
    # squash into an oval along x
    from mathutils import Matrix, Vector
    p.bm.transform(Matrix.Translation(Vector((x, y, 0))) @ Matrix.Diagonal((oval, 1, 1, 1)) @
                   Matrix.Translation(Vector((-x, -y, 0))))
    return p.build()


def lamp(name, center, variant="lamp_std", parent=None):
    """A floor lamp with a big shade (std), a star on top (star) or a crescent moon (moon)."""
    x, y, z = center
    p = Part(name, center, parent)
    base = pal("cocoa")
    p.cylinder((x, y, z + 0.04), 0.24, 0.08, base, bevel=0.03)
    p.sphere((x, y, z + 0.1), 0.1, base, scale=(1, 1, 0.6))
    if variant == "lamp_std":
        p.cylinder((x, y, z + 0.7), 0.03, 1.2, base, bevel=0.01, segments=16)
        p.sphere((x, y, z + 1.3), 0.09, glow("bulb_glow", "butter_light", 2.0))
        p.cylinder((x, y, z + 1.42), 0.38, 0.38, glow("lamp_shade", "butter_light", 0.35,
                                                      base="butter"),
                   radius2=0.26, bevel=0.05)
        p.torus((x, y, z + 1.235), 0.38, 0.025, pal("coral"), segments=40, ring=8)
    elif variant == "lamp_star":
        p.cylinder((x, y, z + 0.65), 0.03, 1.1, base, bevel=0.01, segments=16)
        p.prism(star_outline(0.32, 0.15), 0.16, (x, y, z + 1.45),
                glow("star_lamp_glow", "butter", 0.8), bevel=0.05, segments=3)
    else:
        p.cylinder((x, y, z + 0.6), 0.03, 1.0, base, bevel=0.01, segments=16)
        outline = []
        for i in range(25):
            a = math.radians(-140 + 280 * i / 24)
            outline.append((0.34 * math.cos(a), 0.34 * math.sin(a)))
        for i in range(25):
            a = math.radians(120 - 240 * i / 24)
            outline.append((0.12 + 0.27 * math.cos(a), 0.27 * math.sin(a)))
        p.prism(outline, 0.14, (x - 0.05, y, z + 1.42), glow("moon_lamp_glow", "butter_light",
                                                               0.8), bevel=0.04, segments=3,
                rot=(0, -20, 0))
        p.sphere((x + 0.16, y - 0.09, z + 1.65), 0.04, glow("star_glow", "butter", 1.0))
    return p.build()


def plant(name, center, variant="plant_std", parent=None):
    x, y, z = center
    p = Part(name, center, parent)
    pot = pal("coral_dark")
    p.cylinder((x, y, z + 0.17), 0.17, 0.34, pot, radius2=0.22, bevel=0.04)
    p.torus((x, y, z + 0.34), 0.21, 0.035, pot, segments=32, ring=8)
    p.cylinder((x, y, z + 0.33), 0.19, 0.03, pal("soil_dark"), bevel=0.0)
    if variant == "plant_std":
        r = rng(21)
        for i in range(9):
            a = 2 * math.pi * i / 9 + r.uniform(-0.2, 0.2)
            lean = r.uniform(0.15, 0.3)
            h = r.uniform(0.35, 0.6)
            p.sphere((x + lean * math.cos(a), y + lean * math.sin(a), z + 0.35 + h), 0.11,
                     pal("leaf"), scale=(1.4, 0.5, 0.8), rot=(0, 0, math.degrees(a)))
            p.tube([(x, y, z + 0.33), (x + lean * 0.7 * math.cos(a), y + lean * 0.7 * math.sin(a),
                                       z + 0.33 + h * 0.85)], 0.012, pal("leaf_dark"), segments=6)
        p.sphere((x, y, z + 0.75), 0.16, pal("leaf_dark"), scale=(1, 1, 1.3))
    elif variant == "plant_cactus":
        cactus = pal("mint_dark")
        p.cylinder((x, y, z + 0.62), 0.12, 0.56, cactus, bevel=0.11, segments=20)
        for side, h in ((-1, 0.6), (1, 0.75)):
            p.tube([(x + side * 0.1, y, z + h), (x + side * 0.22, y, z + h),
                    (x + side * 0.24, y, z + h + 0.18)], 0.06, cactus, segments=12)
            p.sphere((x + side * 0.24, y, z + h + 0.18), 0.06, cactus, segments=12, rings=8)
        p.sphere((x, y - 0.02, z + 0.93), 0.05, pal("coral"), scale=(1, 1, 0.6))
        for i in range(5):
            a = 2 * math.pi * i / 5
            p.sphere((x + 0.05 * math.cos(a), y - 0.02 + 0.05 * math.sin(a), z + 0.93), 0.04,
                     pal("peach"), scale=(1, 1, 0.5))
    else:
        stem = pal("leaf_dark")
        p.tube([(x, y, z + 0.33), (x + 0.02, y, z + 0.8), (x, y - 0.02, z + 1.15)], 0.025, stem,
               segments=8)
        for side in (-1, 1):
            p.sphere((x + side * 0.12, y, z + 0.7), 0.1, pal("leaf"), scale=(1.3, 0.3, 0.6),
                     rot=(0, side * 25, 0))
        for i in range(14):
            a = 2 * math.pi * i / 14
            p.sphere((x + 0.17 * math.cos(a), y - 0.05, z + 1.2 + 0.17 * math.sin(a)), 0.08,
                     pal("butter"), scale=(1.4, 0.25, 0.55), rot=(0, -math.degrees(a), 0))
        p.cylinder((x, y - 0.07, z + 1.2), 0.12, 0.06, pal("cocoa"), rot=(90, 0, 0),
                   bevel=0.03)
    return p.build()


DISCOBALLS = {
    "discoball_std": ("metal", None),
    "discoball_mirror": ("mirror", None),
    "discoball_rainbow": (None, ("coral", "butter", "mint", "sky", "lavender", "peach")),
}


def discoball(name, center, variant="discoball_std", parent=None, radius=0.35, hang=0.6,
              origin=None):
    """A faceted ball hanging on a short string from the ceiling point above `center`."""
    x, y, z = center
    silver, colours = DISCOBALLS[variant]
    p = Part(name, center if origin is None else origin, parent, smooth_angle=5)
    p.tube([(x, y, z + radius), (x, y, z + radius + hang)], 0.012, pal("ink"), segments=6)
    p.cylinder((x, y, z + radius + 0.02), 0.05, 0.06, pal("metal", 0.3), bevel=0.01)
    if colours is None:
        material("disco_" + silver, silver, rough=0.15 if silver == "mirror" else 0.3,
                 metal=0.9, emit=scaled(silver, 0.15))
        p.sphere((x, y, z), radius, "disco_" + silver, segments=20 if silver == "metal" else 28,
                 rings=12 if silver == "metal" else 16)
    else:
        before = p.sphere((x, y, z), radius, pal(colours[0]), segments=20, rings=12)
        for i, f in enumerate(sorted(before, key=lambda f: tuple(f.calc_center_median()))):
            f.material_index = p._slot(glow("disco_" + colours[i % len(colours)],
                                            colours[i % len(colours)], 0.5))
    return p.build()


def bunting(name, a, b, sag, colours, parent=None, count=9, flag=0.22, origin=None):
    """A string of triangular flags from a to b (both on a wall, front towards -Y)."""
    p = Part(name, a if origin is None else origin, parent)
    pts = catenary(a, b, sag, count * 2)
    p.tube(pts, 0.012, pal("cocoa"), segments=6)
    for i in range(count):
        t = (i + 0.5) / count
        k = t * (len(pts) - 1)
        j = int(k)
        q = [pts[j][c] + (pts[min(j + 1, len(pts) - 1)][c] - pts[j][c]) * (k - j) for c in range(3)]
        w = flag * 0.5
        outline = [(-w, 0.0), (0.0, -flag * 1.1), (w, 0.0)]
        outline = [(ox, oz) for ox, oz in reversed(outline)]
        p.prism(outline, 0.02, (q[0], q[1] - 0.015, q[2]), pal(colours[i % len(colours)]),
                bevel=0.008)
    return p.build()


def garland(name, a, b, sag, variant="garland_std", parent=None, origin=None):
    if variant == "garland_std":
        return bunting(name, a, b, sag, ("coral", "butter", "mint", "sky", "lavender"),
                       parent=parent, origin=origin)
    # a pine garland with berries and golden stars
    p = Part(name, a if origin is None else origin, parent)
    pts = catenary(a, b, sag, 28)
    r = rng(5)
    for i, q in enumerate(pts):
        p.sphere((q[0], q[1] - 0.02, q[2]), 0.085, pal("pine"), scale=(1.2, 0.8, 0.9),
                 segments=12, rings=8)
        if i % 3 == 1:
            p.sphere((q[0] + r.uniform(-0.04, 0.04), q[1] - 0.1, q[2] - 0.05), 0.04,
                     pal("berry", 0.3), segments=12, rings=8)
        if i % 6 == 4:
            p.prism(star_outline(0.08, 0.035), 0.025, (q[0], q[1] - 0.1, q[2] - 0.09),
                    glow("gold_glow", "gold", 0.3), bevel=0.006)
    return p.build()


def picture_frame(center, width, height, frame_mat, parent=None):
    """The frame that shows the last photo; its picture is the node "PictureScreenshot"."""
    x, y, z = center
    p = Part("picture_frame", center, parent)
    t = 0.1
    p.box((x, y + 0.025, z), (width + 0.1, 0.03, height + 0.1), pal("cream_light"), bevel=0.01)
    for sx in (-1, 1):
        p.box((x + sx * (width / 2 + t / 2), y - 0.03, z), (t, 0.09, height + 2 * t), frame_mat,
              bevel=0.035)
    for sz in (-1, 1):
        p.box((x, y - 0.03, z + sz * (height / 2 + t / 2)), (width + 2 * t, 0.09, t), frame_mat,
              bevel=0.035)
    # a heart on the top rail, for love
    p.prism(heart_outline(0.16), 0.05, (x, y - 0.07, z + height / 2 + t / 2),
            pal("coral"), bevel=0.015)
    frame = p.build()
    material("picture_frame", (1, 1, 1), rough=0.5, texture="picture_placeholder.png")
    pic = Part("PictureScreenshot", (x, y - 0.005, z), frame)
    w, h = width / 2, height / 2
    yq = y - 0.005
    pic.quad([(x - w, yq, z - h), (x + w, yq, z - h), (x + w, yq, z + h), (x - w, yq, z + h)],
             "picture_frame")
    pic.build()
    return frame


def sofa(name, center, mat, cushion_mat, parent=None, width=1.9):
    x, y, z = center
    p = Part(name, center, parent)
    p.box((x, y, z + 0.28), (width, 0.85, 0.36), mat, bevel=0.1)
    p.box((x, y + 0.33, z + 0.7), (width, 0.25, 0.6), mat, bevel=0.11)
    for sx in (-1, 1):
        p.box((x + sx * (width / 2 - 0.12), y, z + 0.55), (0.26, 0.85, 0.42), mat, bevel=0.11)
    for i in range(2):
        p.box((x + (i - 0.5) * (width - 0.3) / 2, y - 0.03, z + 0.5), ((width - 0.3) / 2 - 0.04,
              0.7, 0.14), cushion_mat, bevel=0.06)
    for sx in (-1, 1):
        p.cylinder((x + sx * (width / 2 - 0.15), y - 0.3, z + 0.05), 0.05, 0.1, pal("cocoa"),
                   bevel=0.02)
        p.cylinder((x + sx * (width / 2 - 0.15), y + 0.3, z + 0.05), 0.05, 0.1, pal("cocoa"),
                   bevel=0.02)
    p.box((x - width * 0.22, y + 0.16, z + 0.72), (0.42, 0.16, 0.36), pal("butter"), bevel=0.07,
          rot=(0, 8, 0))
    p.box((x + width * 0.24, y + 0.16, z + 0.72), (0.4, 0.16, 0.34), pal("mint"), bevel=0.07,
          rot=(0, -6, 0))
    return p.build()


def shelf_books(p, x, y, z, width, colours):
    """A row of chunky books on a shelf at height z (added to part p)."""
    r = rng(int(x * 100 + z * 10) & 0xFFFF)
    cx = x - width / 2 + 0.06
    i = 0
    while cx < x + width / 2 - 0.06:
        t = r.uniform(0.07, 0.11)
        h = r.uniform(0.22, 0.3)
        p.box((cx + t / 2, y, z + h / 2), (t, 0.2, h), pal(colours[i % len(colours)]),
              bevel=0.015)
        cx += t + 0.012
        i += 1


def round_table(name, center, top_mat, leg_mat, parent=None, radius=0.35, height=0.5):
    x, y, z = center
    p = Part(name, center, parent)
    p.cylinder((x, y, z + height - 0.04), radius, 0.08, top_mat, bevel=0.035)
    p.cylinder((x, y, z + height / 2), 0.06, height - 0.06, leg_mat, bevel=0.02, segments=16)
    p.cylinder((x, y, z + 0.03), 0.2, 0.06, leg_mat, bevel=0.025)
    return p.build()


def cloud(p, center, size, mat, flat=0.25):
    x, y, z = center
    for ox, oz, r in ((-0.9, 0.0, 0.55), (-0.3, 0.25, 0.7), (0.4, 0.2, 0.65), (0.95, 0.0, 0.5),
                      (0.0, -0.15, 0.6)):
        p.sphere((x + ox * size, y, z + oz * size), r * size, mat, scale=(1, flat, 0.8),
                 segments=14, rings=8)


def tree(p, center, height, crown, trunk_mat, leaf_mat, seed=1, leaf_dark=None):
    """A round, friendly tree: a thick trunk and a crown of soft spheres."""
    x, y, z = center
    p.cylinder((x, y, z + height * 0.3), crown * 0.16, height * 0.6, trunk_mat,
               radius2=crown * 0.12, bevel=0.05, segments=16)
    r = rng(seed)
    cz = z + height * 0.55 + crown * 0.6
    p.sphere((x, y, cz), crown * 0.75, leaf_mat, segments=18, rings=10)
    for i in range(6):
        a = 2 * math.pi * i / 6 + r.uniform(0, 0.5)
        d = crown * 0.55
        p.sphere((x + d * math.cos(a), y + d * math.sin(a), cz + r.uniform(-0.25, 0.3) * crown),
                 crown * r.uniform(0.42, 0.55), leaf_dark if (leaf_dark and i % 2) else leaf_mat,
                 segments=14, rings=8)
    p.sphere((x, y, cz + crown * 0.55), crown * 0.5, leaf_mat, segments=14, rings=8)


def flower(p, center, petal_mat, heart_mat, stem_mat, height=0.25, size=0.07, petals=5):
    x, y, z = center
    p.tube([(x, y, z), (x, y, z + height)], 0.012, stem_mat, segments=6)
    for i in range(petals):
        a = 2 * math.pi * i / petals
        p.sphere((x + size * math.cos(a), y, z + height + size * math.sin(a)), size * 0.65,
                 petal_mat, scale=(1, 0.45, 1), segments=8, rings=5)
    p.sphere((x, y - 0.02, z + height), size * 0.55, heart_mat, scale=(1, 0.6, 1), segments=8,
             rings=5)
