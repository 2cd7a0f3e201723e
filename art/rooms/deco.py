"""The decoration models: the player's room decorations and the seasonal gifts and decorations.

Each model stands at its origin: floor things on the floor (z = 0), wall things with their back
against a wall at y = 0 hanging from the origin, hanging things (the mirror balls) from a hook at
the origin. Gifts have three child nodes, "full", "empty" and "closed", one for each state the
gift can show; the game shows one of them.
"""
import math

from furniture import (discoball, garland, glow, heart_outline, lamp, pal, plant, rug,
                       star_outline)
from kit import Part, catenary, empty, material, rng
import deco_names


def build(name):
    if name not in deco_names.NAMES:
        raise SystemExit("unknown decoration %s" % name)
    if name.startswith("rug_"):
        rug(name, (0, 0, 0), name)
    elif name.startswith("lamp_"):
        lamp(name, (0, 0, 0), name)
    elif name.startswith("plant_"):
        plant(name, (0, 0, 0), name)
    elif name.startswith("discoball_"):
        discoball(name, (0, 0, -0.95), name, hang=0.6, origin=(0, 0, 0))
    elif name.startswith("garland_") and name != "garland_easter":
        garland(name, (-1.0, 0, 0), (1.0, 0, 0), 0.22, name, origin=(0, 0, 0))
    else:
        globals()[name]()


# -- Christmas ----------------------------------------------------------------------------------

def _gift(name):
    root = empty(name)
    return root, {state: empty(state, (0, 0, 0), root) for state in ("full", "empty", "closed")}


def _sock_shape(p, body, cuff, depth, droop=0.0):
    """A stocking hanging from the origin: leg, heel and foot pointing right, a thick cuff."""
    p.box((0, -depth / 2, -0.2), (0.17, depth, 0.28), body, bevel=min(0.07, depth * 0.45))
    p.box((0.06, -depth / 2, -0.34 - droop), (0.28, depth, 0.13), body,
          bevel=min(0.06, depth * 0.45))
    p.sphere((-0.04, -depth / 2, -0.34 - droop), 0.09, body, scale=(0.9, depth * 5, 0.8))
    p.box((0, -depth / 2 - 0.005, -0.05), (0.21, depth + 0.02, 0.1), cuff, bevel=0.045)
    p.torus((0, -0.02, 0.02), 0.035, 0.008, pal("gold", 0.3), rot=(90, 0, 0), segments=12,
            ring=6)


def _sock(name, body_colour, cuff_colour):
    root, states = _gift(name)
    body, cuff = pal(body_colour), pal(cuff_colour, 0.9)
    full = Part(name + "_full", (0, 0, 0), states["full"])
    _sock_shape(full, body, cuff, 0.13)
    # presents and a candy cane peeking out of the top
    full.box((-0.03, -0.07, 0.03), (0.1, 0.08, 0.1), pal("gold", 0.4), bevel=0.025,
             rot=(0, 12, 0))
    full.tube([(0.05, -0.07, -0.02), (0.05, -0.07, 0.1), (0.08, -0.07, 0.14), (0.11, -0.07, 0.1)],
              0.015, pal("cream_light"), segments=8)
    full.sphere((-0.05, -0.07, 0.1), 0.035, pal("pine"))
    full.build()
    flat = Part(name + "_empty", (0, 0, 0), states["empty"])
    _sock_shape(flat, body, cuff, 0.06, droop=0.02)
    flat.build()
    locked = Part(name + "_closed", (0, 0, 0), states["closed"])
    _sock_shape(locked, body, cuff, 0.13)
    _padlock(locked, (0.0, -0.16, -0.18))
    locked.build()


def _padlock(p, center):
    x, y, z = center
    p.box((x, y, z), (0.09, 0.04, 0.075), pal("gold", 0.3), bevel=0.018)
    p.torus((x, y, z + 0.045), 0.03, 0.009, pal("metal", 0.3), rot=(90, 0, 0), segments=14,
            ring=6, arc=180)
    p.cylinder((x, y - 0.022, z + 0.005), 0.01, 0.01, pal("cocoa"), rot=(90, 0, 0), bevel=0.002,
               segments=8)


def xmas_sock():
    _sock("xmas_sock", "berry", "cream_light")


def xmas_sock_pine():
    _sock("xmas_sock_pine", "pine", "cream_light")


def _ribbon(p, center, size, ribbon):
    x, y, z = center
    w, d, h = size
    p.box((x, y, z), (w + 0.01, 0.05, h + 0.01), ribbon, bevel=0.01)
    p.box((x, y, z), (0.05, d + 0.01, h + 0.01), ribbon, bevel=0.01)


def _bow(p, top, ribbon):
    x, y, z = top
    for side in (-1, 1):
        p.torus((x + side * 0.05, y, z + 0.035), 0.045, 0.016, ribbon, rot=(90, side * 25, 0),
                segments=16, ring=6, scale=(1.2, 1, 0.8))
    p.sphere((x, y, z + 0.02), 0.025, ribbon)


def _parcel(name, paper, ribbon_colour):
    root, states = _gift(name)
    wrap, ribbon = pal(paper), pal(ribbon_colour, 0.35)
    s = 0.3
    full = Part(name + "_full", (0, 0, 0), states["full"])
    full.box((0, 0, s / 2), (s, s, s), wrap, bevel=0.04)
    _ribbon(full, (0, 0, s / 2), (s, s, s), ribbon)
    _bow(full, (0, 0, s), ribbon)
    full.build()
    opened = Part(name + "_empty", (0, 0, 0), states["empty"])
    t = 0.03
    opened.box((0, 0, t / 2), (s, s, t), wrap, bevel=0.01)
    for sx in (-1, 1):
        opened.box((sx * (s - t) / 2, 0, s * 0.4), (t, s, s * 0.8), wrap, bevel=0.01)
        opened.box((0, sx * (s - t) / 2, s * 0.4), (s, t, s * 0.8), wrap, bevel=0.01)
    opened.box((0, 0, t * 0.6), (s - 2 * t, s - 2 * t, 0.005), pal("cream_light"), bevel=0.0)
    opened.box((s * 0.85, -0.05, 0.09), (s + 0.04, 0.1, s + 0.04), wrap, bevel=0.025,
               rot=(0, 70, 0))
    opened.tube([(-0.1, -0.16, 0.01), (0.0, -0.22, 0.01), (0.12, -0.2, 0.01), (0.2, -0.26, 0.01)],
                0.012, ribbon, segments=6)
    opened.build()
    locked = Part(name + "_closed", (0, 0, 0), states["closed"])
    locked.box((0, 0, s / 2), (s, s, s), wrap, bevel=0.04)
    _ribbon(locked, (0, 0, s / 2), (s, s, s), ribbon)
    _bow(locked, (0, 0, s), ribbon)
    _padlock(locked, (0.0, -s / 2 - 0.03, s * 0.45))
    locked.build()


def xmas_parcel():
    _parcel("xmas_parcel", "berry", "gold")


def xmas_parcel_gold():
    _parcel("xmas_parcel_gold", "gold", "pine")


def xmas_tree():
    p = Part("xmas_tree", (0, 0, 0))
    p.cylinder((0, 0, 0.14), 0.26, 0.28, pal("berry"), radius2=0.3, bevel=0.05)
    p.torus((0, 0, 0.28), 0.28, 0.03, pal("gold", 0.3), segments=32, ring=8)
    p.cylinder((0, 0, 0.38), 0.07, 0.25, pal("cocoa"), bevel=0.02, segments=12)
    tiers = ((0.5, 0.7, 0.62), (0.86, 0.55, 0.55), (1.18, 0.4, 0.48), (1.46, 0.25, 0.4))
    for z, r, h in tiers:
        p.cylinder((0, 0, z + h / 2), r, h, pal("pine"), radius2=r * 0.3, bevel=0.1,
                   segments=24)
    colours = ("berry", "gold", "sky", "butter", "coral", "cream_light")
    rnd = rng(12)
    k = 0
    for z, r, h in tiers:
        n = int(r * 14)
        for i in range(n):
            a = 2 * math.pi * i / n + rnd.uniform(-0.2, 0.2)
            rr = r * 0.82
            p.sphere((rr * math.cos(a), rr * math.sin(a), z + 0.1), 0.05,
                     pal(colours[k % len(colours)], 0.25))
            k += 1
    # a golden garland round the foot of each tier
    for z, r, h in tiers[:3]:
        p.torus((0, 0, z + 0.16), r * 0.8, 0.02, glow("gold_glow", "gold", 0.3), segments=36,
                ring=6)
    p.prism(star_outline(0.16, 0.07), 0.06, (0, 0, 1.98), glow("star_gold", "gold", 1.0),
            bevel=0.02)
    p.build()


def xmas_wreath():
    p = Part("xmas_wreath", (0, 0, 0))
    c = (0, -0.07, -0.32)
    rnd = rng(15)
    for i in range(22):
        a = 2 * math.pi * i / 22
        p.sphere((0.24 * math.cos(a), -0.07, -0.32 + 0.24 * math.sin(a)), 0.085, pal("pine"),
                 scale=(1.1, 0.7, 1.1), rot=(0, math.degrees(a), 0))
        if i % 3 == 0:
            p.sphere((0.24 * math.cos(a) + rnd.uniform(-0.03, 0.03), -0.14,
                      -0.32 + 0.24 * math.sin(a)), 0.035, pal("berry", 0.3))
    p.sphere((0.0, -0.15, -0.1), 0.04, pal("berry", 0.35))
    for side in (-1, 1):
        p.torus((side * 0.07, -0.14, -0.09), 0.06, 0.02, pal("berry", 0.35),
                rot=(90, side * 20, 0), segments=16, ring=6, scale=(1.2, 1, 0.8))
        p.tube([(side * 0.02, -0.15, -0.12), (side * 0.07, -0.16, -0.24)], 0.016,
               pal("berry", 0.35), segments=6)
    p.tube([(0, -0.02, 0.0), (0, -0.05, -0.08)], 0.006, pal("gold"), segments=5)
    del c
    p.build()


def xmas_lights():
    """A string of glowing bulbs, 2 m from (-1, 0, 0) to (1, 0, 0)."""
    p = Part("xmas_lights", (0, 0, 0))
    pts = catenary((-1.0, -0.02, 0), (1.0, -0.02, 0), 0.25, 24)
    p.tube(pts, 0.008, pal("pine"), segments=6)
    colours = ("berry", "gold", "sky", "mint", "coral")
    for i, q in enumerate(pts[1:-1]):
        c = colours[i % len(colours)]
        p.cylinder((q[0], q[1], q[2] - 0.015), 0.012, 0.02, pal("pine"), bevel=0.003,
                   segments=8)
        p.sphere((q[0], q[1], q[2] - 0.05), 0.028, glow("bulb_" + c, c, 1.5),
                 scale=(1, 1, 1.4))
    p.build()


def snowglobe():
    """A snow globe on a wooden foot: a tiny house and fir in the snow under glass."""
    root = Part("snowglobe", (0, 0, 0))
    root.cylinder((0, 0, 0.05), 0.16, 0.1, pal("cocoa_light"), radius2=0.14, bevel=0.03)
    root.torus((0, 0, 0.1), 0.14, 0.015, pal("gold", 0.3), segments=32, ring=6)
    root.cylinder((0, 0, 0.11), 0.13, 0.02, pal("snow", 0.7), bevel=0.008)
    root.box((0.03, 0.02, 0.16), (0.08, 0.07, 0.07), pal("coral"), bevel=0.012)
    for side in (-1, 1):
        root.box((0.03 + side * 0.025, 0.02, 0.21), (0.06, 0.08, 0.012), pal("snow", 0.7),
                 bevel=0.004, rot=(0, side * 40, 0))
    root.cylinder((-0.05, -0.02, 0.17), 0.035, 0.08, pal("pine"), radius2=0.005, bevel=0.0,
                  segments=12)
    root.build()
    material("globe_glass", "glass", rough=0.05, emit="sky_light", emit_strength=0.1)
    glass = material("globe_glass")
    glass.blend_method = "BLEND"
    glass.node_tree.nodes["Principled BSDF"].inputs["Alpha"].default_value = 0.3
    g = Part("snowglobe_glass", (0, 0, 0.19), root.obj)
    g.sphere((0, 0, 0.21), 0.125, "globe_glass", segments=24, rings=12)
    g.build()


# -- Easter -------------------------------------------------------------------------------------

def _egg_shape(p, center, size, bands, seed, tilt=0.0):
    """An upright egg with coloured bands (faces picked by height) and a few dots."""
    x, y, z = center
    faces = p.sphere((x, y, z + size * 0.62), size * 0.5, pal(bands[0], 0.35),
                     scale=(0.82, 0.82, 1.12), rot=(0, tilt, 0), segments=24, rings=14)
    for f in faces:
        h = (f.calc_center_median().z - z) / (size * 1.24)
        band = int(h * 5) % len(bands)
        f.material_index = p._slot(pal(bands[band], 0.35))
    r = rng(seed)
    for i in range(5):
        a = 2 * math.pi * i / 5 + r.uniform(0, 0.4)
        p.sphere((x + size * 0.41 * math.cos(a), y + size * 0.41 * math.sin(a),
                  z + size * 0.62 + (0.2 if i % 2 else -0.2) * size * 0.5), size * 0.05,
                 pal("cream_light"), scale=(1, 1, 1))


def _grass_tuft(p, center, radius=0.16):
    x, y, z = center
    for i in range(9):
        a = 2 * math.pi * i / 9
        p.sphere((x + radius * math.cos(a), y + radius * math.sin(a), z + 0.04), 0.06,
                 pal("grass", 0.9), scale=(0.6, 0.6, 1.5))


def _easter_egg(name, bands):
    root, states = _gift(name)
    full = Part(name + "_full", (0, 0, 0), states["full"])
    _egg_shape(full, (0, 0, 0), 0.28, bands, 3)
    _grass_tuft(full, (0, 0, 0))
    full.build()
    opened = Part(name + "_empty", (0, 0, 0), states["empty"])
    _grass_tuft(opened, (0, 0, 0))
    for side in (-1, 1):
        shell = opened.sphere((side * 0.13, -0.04, 0.1), 0.13, pal(bands[0], 0.35),
                              scale=(0.82, 0.82, 0.9), segments=20, rings=10,
                              rot=(0, side * 25, 0))
        # keep the lower half: a cup of shell, tipped outwards
        import bmesh
        top = [f for f in shell if f.calc_center_median().z > 0.1 + side * 0.0]
        bmesh.ops.delete(opened.bm, geom=top, context="FACES")
    opened.build()
    locked = Part(name + "_closed", (0, 0, 0), states["closed"])
    _egg_shape(locked, (0, 0, 0), 0.28, bands, 3)
    _grass_tuft(locked, (0, 0, 0))
    locked.torus((0, 0, 0.17), 0.118, 0.012, pal("lavender_dark", 0.35), segments=28, ring=6)
    _bow(locked, (0, -0.1, 0.2), pal("lavender_dark", 0.35))
    locked.build()


def easter_egg():
    _easter_egg("easter_egg", ("egg_pink", "egg_yellow", "egg_pink", "egg_mint"))


def easter_egg_blue():
    _easter_egg("easter_egg_blue", ("egg_blue", "egg_lilac", "egg_blue", "egg_yellow"))


def easter_basket():
    """The garden's Easter gift: a small basket of eggs on a tuft of grass."""
    p = Part("easter_basket", (0, 0, 0))
    wicker = pal("honey")
    p.cylinder((0, 0, 0.1), 0.2, 0.2, wicker, radius2=0.25, bevel=0.05)
    p.torus((0, 0, 0.2), 0.245, 0.03, pal("honey_dark"), segments=32, ring=8)
    p.torus((0, 0, 0.2), 0.23, 0.018, wicker, rot=(90, 0, 0), segments=32, ring=6, arc=180)
    p.cylinder((0, 0, 0.19), 0.22, 0.02, pal("grass", 0.9), bevel=0.0)
    for i, (c, a) in enumerate((("egg_pink", 0.3), ("egg_yellow", 2.0), ("egg_blue", 3.6),
                                ("egg_mint", 5.0))):
        x, y = 0.1 * math.cos(a), 0.1 * math.sin(a)
        p.sphere((x, y, 0.25), 0.06, pal(c, 0.35), scale=(0.82, 0.82, 1.12),
                 rot=(0, 15 * (i - 1.5), 0))
    p.torus((0.12, -0.17, 0.2), 0.03, 0.012, pal("coral", 0.35), rot=(90, 30, 0), segments=12,
            ring=6, scale=(1.3, 1, 0.8))
    p.build()


def easter_nest():
    p = Part("easter_nest", (0, 0, 0))
    rnd = rng(19)
    for i in range(20):
        a = 2 * math.pi * i / 20
        p.sphere((0.2 * math.cos(a), 0.2 * math.sin(a), 0.06 + rnd.uniform(-0.01, 0.02)),
                 0.07, pal("honey" if i % 2 else "honey_dark", 0.95), scale=(1.4, 0.8, 0.6),
                 rot=(0, 0, math.degrees(a) + 90))
    p.cylinder((0, 0, 0.03), 0.2, 0.05, pal("honey_dark", 0.95), bevel=0.02)
    for c, (x, y) in (("egg_pink", (-0.06, 0.03)), ("egg_yellow", (0.07, 0.04)),
                      ("egg_blue", (0.0, -0.07))):
        p.sphere((x, y, 0.1), 0.065, pal(c, 0.35), scale=(0.82, 0.82, 1.12))
    p.build()


def easter_bunny():
    """A sitting bunny of cream felt with long ears and a round tail."""
    p = Part("easter_bunny", (0, 0, 0))
    fur, inner = pal("cream"), pal("egg_pink", 0.8)
    p.sphere((0, 0.02, 0.2), 0.2, fur, scale=(1, 1.05, 1.05))
    p.sphere((0, -0.05, 0.48), 0.15, fur)
    for side in (-1, 1):
        p.sphere((side * 0.06, -0.05, 0.72), 0.05, fur, scale=(0.9, 0.55, 2.6),
                 rot=(0, side * 12, 0))
        p.sphere((side * 0.062, -0.075, 0.72), 0.03, inner, scale=(0.8, 0.4, 2.8),
                 rot=(0, side * 12, 0))
        p.sphere((side * 0.09, -0.18, 0.05), 0.06, fur, scale=(1, 1.6, 0.7))
        p.sphere((side * 0.055, -0.18, 0.5), 0.022, pal("ink", 0.2))
    p.sphere((0, -0.195, 0.45), 0.025, inner)
    p.sphere((0, 0.22, 0.14), 0.07, pal("cream_light"))
    p.prism(heart_outline(0.1), 0.02, (0, -0.2, 0.22), pal("egg_pink", 0.8), bevel=0.006)
    p.build()


def garland_easter():
    """A string with hanging eggs, 2 m from (-1, 0, 0) to (1, 0, 0)."""
    p = Part("garland_easter", (0, 0, 0))
    pts = catenary((-1.0, -0.02, 0), (1.0, -0.02, 0), 0.22, 18)
    p.tube(pts, 0.008, pal("cream_light"), segments=6)
    colours = ("egg_pink", "egg_yellow", "egg_mint", "egg_blue", "egg_lilac")
    for i, q in enumerate(pts[2:-2:2]):
        c = colours[i % len(colours)]
        p.tube([q, (q[0], q[1], q[2] - 0.06)], 0.004, pal("cream_light"), segments=5)
        p.sphere((q[0], q[1] - 0.01, q[2] - 0.12), 0.05, pal(c, 0.35), scale=(0.82, 0.82, 1.12))
        p.sphere((q[0], q[1] - 0.05, q[2] - 0.12), 0.015, pal("cream_light"))
    p.build()
