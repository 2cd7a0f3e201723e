"""The photo studio and dressing room: a curved butter backdrop with stars behind a round coral
podium, two soft box lights on stands, a cute camera on a tripod, a costume rack with hats and
a dressing mirror framed with bulbs.
"""
import math

from furniture import glow, pal, rug, shell, star_outline
from kit import Part, empty, material
import layout

ROOM = layout.ROOMS["photo_studio"]


def build():
    root = empty("photo_studio")
    material("studio_floor", (1, 1, 1), rough=0.5, texture="tiles_studio_floor.png")
    shell("studio_floor", pal("lavender_light", 0.9), pal("cream_light"), floor_uv=1.0,
          parent=root)

    backdrop(root)
    rug("rug", ROOM["deco"]["rug"]["blender"], "rug_std", parent=root, radius=0.9, oval=1.5)
    px, py, _ = ROOM["spots"]["podium"]
    podium = Part("podium", (px, py, 0.0), root)
    podium.cylinder((px, py, 0.07), 0.62, 0.14, pal("coral"), segments=48, bevel=0.05)
    podium.torus((px, py, 0.145), 0.5, 0.02, pal("butter"), segments=40, ring=8)
    podium.build()

    for side in (-1, 1):
        soft_box(root, "studio_light_%s" % ("left" if side < 0 else "right"),
                 (side * 1.3, 1.65, 0.0), side)
    photo_camera(root, (-0.95, 0.3, 0.0))
    costume_rack(root, (2.25, 2.1, 0.0))
    dressing_mirror(root, (-2.25, 2.55, 0.0))
    return root


def backdrop(root):
    """A paper sweep hanging from a roll: upright at the back, curving onto the floor."""
    p = Part("backdrop", (0.0, 2.6, 0.0), root)
    width, radius = 3.4, 0.8
    material("backdrop_paper", "butter_light", rough=0.95)
    steps = 10
    profile = [(2.75, 2.85)]  # (y, z) from the top down
    for i in range(steps + 1):
        a = math.radians(90.0 * i / steps)
        profile.append((2.75 - radius + radius * math.cos(a), radius - radius * math.sin(a)))
    profile.append((1.2, 0.004))
    rows = []
    for y, z in profile:
        rows.append([p.bm.verts.new((x, y, z)) for x in (-width / 2, width / 2)])
    for a, b in zip(rows, rows[1:]):
        face = p.bm.faces.new((a[0], b[0], b[1], a[1]))
        face.material_index = p._slot("backdrop_paper")
    p.cylinder((0.0, 2.78, 2.92), 0.09, width + 0.2, pal("cocoa"), rot=(0, 90, 0), bevel=0.02)
    for side in (-1, 1):
        p.cylinder((side * 1.85, 2.8, 1.5), 0.035, 3.0, pal("metal", 0.3), bevel=0.01,
                   segments=12)
    # big soft stars and dots printed on the paper
    for x, z, s, c in ((-1.1, 1.9, 0.22, "peach"), (1.15, 2.2, 0.18, "coral_light"),
                       (0.75, 1.45, 0.12, "lavender"), (-0.7, 1.25, 0.1, "mint"),
                       (-1.35, 0.95, 0.13, "sky"), (1.35, 1.0, 0.11, "peach")):
        p.prism(star_outline(s, s * 0.48), 0.01, (x, 2.745, z), pal(c, 0.95), bevel=0.003)
    for x, z, c in ((0.0, 2.45, "coral_light"), (-0.35, 2.05, "sky"), (0.4, 2.0, "mint"),
                    (1.45, 1.7, "lavender"), (-1.45, 1.55, "butter")):
        p.cylinder((x, 2.745, z), 0.06, 0.01, pal(c, 0.95), rot=(90, 0, 0), bevel=0.003)
    p.build()


def soft_box(root, name, base, side):
    """A studio light: a tripod, a pole and a big square glowing box turned to the podium."""
    x, y, z = base
    p = Part(name, base, root)
    metal = pal("ink")
    for i in range(3):
        a = 2 * math.pi * i / 3 + 0.5
        p.tube([(x, y, 0.5), (x + 0.32 * math.cos(a), y + 0.32 * math.sin(a), 0.0)], 0.02,
               metal, segments=8)
    p.cylinder((x, y, 0.95), 0.025, 1.0, metal, bevel=0.01, segments=12)
    head = (x, y, 1.55)
    turn = -side * 35
    p.box(head, (0.62, 0.3, 0.62), pal("ink"), bevel=0.07, rot=(0, 0, turn))
    p.box((x - side * 0.12 * math.sin(math.radians(35)), y - 0.16 * math.cos(math.radians(35)),
           1.55), (0.54, 0.04, 0.54), glow("softbox_glow", "cream_light", 1.2), bevel=0.05,
          rot=(0, 0, turn))
    p.build()


def photo_camera(root, base):
    x, y, z = base
    p = Part("photo_camera", base, root)
    legs = pal("cocoa")
    for i in range(3):
        a = 2 * math.pi * i / 3 + 1.2
        p.tube([(x, y, 0.62), (x + 0.25 * math.cos(a), y + 0.25 * math.sin(a), 0.0)], 0.018,
               legs, segments=8)
    body = (x, y, 0.78)
    p.box(body, (0.34, 0.22, 0.24), pal("sky_dark"), bevel=0.06, rot=(0, 0, -30))
    lens = (x + 0.1 * math.sin(math.radians(30)), y + 0.1 * math.cos(math.radians(30)), 0.78)
    p.cylinder(lens, 0.09, 0.12, pal("ink"), rot=(90, 0, 30), bevel=0.02)
    p.cylinder((lens[0] + 0.03, lens[1] + 0.05, 0.78), 0.06, 0.02, pal("glass", 0.1),
               rot=(90, 0, 30), bevel=0.005)
    p.box((x - 0.08, y - 0.02, 0.93), (0.1, 0.08, 0.07), pal("coral"), bevel=0.02,
          rot=(0, 0, -30))
    p.build()


def costume_rack(root, base):
    x, y, z = base
    p = Part("costume_rack", base, root)
    wood = pal("honey")
    for sx in (-1, 1):
        p.cylinder((x + sx * 0.5, y, 0.75), 0.03, 1.5, wood, bevel=0.01, segments=12)
        p.box((x + sx * 0.5, y, 0.03), (0.1, 0.5, 0.06), wood, bevel=0.025)
    p.cylinder((x, y, 1.45), 0.03, 1.1, wood, rot=(0, 90, 0), bevel=0.01, segments=12)
    # hanging clothes: a scarf, a cape and a dress, each on a hanger
    for i, (c, w, h) in enumerate((("coral", 0.28, 0.7), ("sky", 0.26, 0.55),
                                  ("lavender", 0.3, 0.8))):
        cx = x - 0.3 + i * 0.3
        p.torus((cx, y, 1.45), 0.03, 0.008, pal("metal"), rot=(90, 0, 0), segments=12, ring=6)
        p.cylinder((cx, y, 1.38), w / 2, 0.04, pal("cocoa"), rot=(0, 90, 0), bevel=0.01,
                   segments=10)
        p.box((cx, y, 1.36 - h / 2), (w, 0.1, h), pal(c), bevel=0.04)
    # hats on top: a party hat and a cowboy hat
    p.cylinder((x - 0.2, y, 1.66), 0.12, 0.34, pal("butter"), radius2=0.0, bevel=0.0,
               segments=24)
    p.sphere((x - 0.2, y, 1.84), 0.04, pal("coral"))
    p.cylinder((x + 0.22, y, 1.5), 0.2, 0.03, pal("cocoa_light"), bevel=0.012)
    p.cylinder((x + 0.22, y, 1.58), 0.11, 0.14, pal("cocoa_light"), radius2=0.09, bevel=0.04)
    p.build()


def dressing_mirror(root, base):
    """A dressing table with a tall mirror framed by round glowing bulbs."""
    x, y, z = base
    p = Part("dressing_mirror", base, root)
    p.box((x, y, 0.36), (0.95, 0.45, 0.66), pal("peach"), bevel=0.07)
    p.box((x, y - 0.225, 0.42), (0.8, 0.03, 0.2), pal("peach_light"), bevel=0.02)
    p.sphere((x, y - 0.25, 0.42), 0.03, pal("butter"))
    p.box((x, y + 0.12, 1.3), (0.78, 0.06, 1.05), pal("cream_light"), bevel=0.05)
    material("mirror", "mirror", rough=0.05, metal=0.6, emit="sky_light", emit_strength=0.35)
    p.box((x, y + 0.08, 1.3), (0.62, 0.03, 0.88), "mirror", bevel=0.03)
    bulb = glow("bulb_glow", "butter_light", 2.0)
    for i in range(4):
        for sx in (-1, 1):
            p.sphere((x + sx * 0.36, y + 0.06, 0.93 + i * 0.25), 0.04, bulb)
    for i in range(3):
        p.sphere((x - 0.25 + i * 0.25, y + 0.06, 1.8), 0.04, bulb)
    # a brush and a bow on the table
    p.box((x + 0.25, y - 0.05, 0.72), (0.06, 0.2, 0.03), pal("lavender"), bevel=0.012)
    p.sphere((x - 0.22, y - 0.05, 0.74), 0.05, pal("coral"), scale=(1.6, 0.7, 0.7))
    p.build()
