"""The toys the puppy plays with and the costume pieces it wears. Run inside Blender:

    blender -b --factory-startup --python-exit-code 1 --python build_items.py -- OUT_DIR [NAME...]

Each model is drawn in the puppy's own coordinates (Blender's: metres, Z up, the puppy looks
along -Y, its left is +X) around the joint it is worn on, and the model's origin is that joint:
the game puts the model at the joint with the joint's rotation, so what sits a few centimetres
in front of the mouth joint here sits in front of the puppy's mouth there. The joints' places
come from the puppy's skeleton (art/dog/puppy_shape.py), so that the offsets below stay right
when the puppy changes.
"""
import math
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "rooms"))
sys.path.insert(0, os.path.join(here, "..", "dog"))

import item_names  # noqa: E402
import kit  # noqa: E402
from furniture import pal  # noqa: E402
from kit import Part, empty, material, scaled  # noqa: E402
from puppy_shape import BONES  # noqa: E402

JOINTS = {name: head for name, _parent, head, _deforms in BONES}


def _relative_to(joint):
    """Turns puppy positions (x, y, z) into positions relative to `joint`."""
    j = JOINTS[joint]
    return lambda point: tuple(p - q for p, q in zip(point, j))


def toy_bone(at):
    """A rubber bone held crosswise in the mouth, the knobs showing on both sides of the snout."""
    root = empty("toy_bone")
    p = Part("toy_bone_body", (0, 0, 0), root)
    sky, band = pal("sky", 0.45), pal("cream_light", 0.5)
    cx, cy, cz = at((0.0, -0.214, 0.3))
    half = 0.085
    p.cylinder((cx, cy, cz), 0.017, 2 * half, sky, rot=(0, 90, 0), segments=16, bevel=0.004)
    for side in (-1, 1):
        x = cx + side * half
        for dz in (-1, 1):
            p.sphere((x, cy, cz + dz * 0.018), 0.026, sky, segments=14, rings=8)
        p.cylinder((cx + side * 0.042, cy, cz), 0.0195, 0.01, band, rot=(0, 90, 0),
                   segments=16, bevel=0.003)
    p.build()


def toy_ball(at):
    """A ball held in the front teeth, its seam curling round like a tennis ball's."""
    root = empty("toy_ball")
    p = Part("toy_ball_body", (0, 0, 0), root)
    c = at((0.0, -0.252, 0.293))
    radius = 0.046
    p.sphere(c, radius, pal("coral", 0.4), segments=20, rings=12)
    seam = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        # the classic seam: a great circle wobbling up and down twice per turn
        lift = 0.55 * math.sin(2 * a)
        r = radius * 1.004
        seam.append((c[0] + r * math.cos(a) * math.cos(lift),
                     c[1] + r * math.sin(a) * math.cos(lift),
                     c[2] + r * math.sin(lift)))
    p.tube(seam, 0.0055, pal("cream_light", 0.5), segments=6, closed=True)
    p.build()


def costume_hat_party(at):
    """A party hat on the crown, tilted a little towards the puppy's left ear."""
    root = empty("costume_hat_party")
    p = Part("costume_hat_party_body", (0, 0, 0), root)
    base = at((0.0, -0.08, 0.452))
    tilt = (-6, 9, 0)
    height, radius = 0.13, 0.062
    cone = pal("lavender", 0.55)
    p.cylinder(_tilted(base, tilt, (0, 0, height / 2)), radius, height, cone, radius2=0.006,
               rot=tilt, segments=28, bevel=0.004)
    rim = _tilted(base, tilt, (0, 0, 0.004))
    p.torus(rim, radius, 0.012, pal("butter", 0.5), rot=tilt, segments=28, ring=8)
    top = _tilted(base, tilt, (0, 0, height + 0.012))
    p.sphere(top, 0.021, pal("coral", 0.7), segments=12, rings=7)
    dots = [("coral", 0.03, 30), ("butter", 0.06, 150), ("mint", 0.045, 260),
            ("sky", 0.085, 80), ("coral", 0.08, 220), ("mint", 0.095, 340)]
    for colour, h, angle in dots:
        r = radius + (0.006 - radius) * h / height + 0.001
        a = math.radians(angle)
        p.sphere(_tilted(base, tilt, (r * math.cos(a), r * math.sin(a), h)), 0.0075,
                 pal(colour, 0.6), scale=(1, 1, 0.8), segments=8, rings=5)
    p.build()


def costume_glasses_sun(at):
    """Round sunglasses in front of the eyes, the arms running back over the cheeks (x and z
    are given around the slot, which sits between the eyes)."""
    root = empty("costume_glasses_sun")
    p = Part("costume_glasses_sun_body", (0, 0, 0), root)
    frame = "frame_plum"
    material(frame, scaled("lavender_dark", 0.5), rough=0.35)
    lens = "lens_smoke"
    material(lens, scaled("lavender_dark", 0.24), rough=0.15)
    shine = pal("cream_light", 0.3)
    y = at((0, -0.218, 0))[1]
    for side in (-1, 1):
        x = side * 0.052
        p.torus((x, y, 0.002), 0.031, 0.0065, frame, rot=(90, 0, 0), segments=24, ring=8)
        p.cylinder((x, y + 0.002, 0.002), 0.031, 0.004, lens, rot=(90, 0, 0), segments=24,
                   bevel=0.0015)
        # the highlight at the upper left of each lens, as on the puppy's own eyes
        p.sphere((x - 0.012, y - 0.002, 0.014), 0.006, shine, scale=(1, 0.35, 0.8), segments=8,
                 rings=5)
        p.tube([(side * 0.081, y + 0.004, 0.008), (side * 0.112, y + 0.05, 0.014),
                (side * 0.13, y + 0.11, 0.012)], 0.005, frame, segments=6)
    p.tube([(-0.022, y, 0.01), (-0.01, y - 0.003, 0.016), (0.01, y - 0.003, 0.016),
            (0.022, y, 0.01)], 0.005, frame, segments=6)
    p.build()


def costume_scarf(at):
    """A knitted scarf round the neck, its end hanging down the chest on the puppy's left."""
    root = empty("costume_scarf")
    p = Part("costume_scarf_body", (0, 0, 0), root)
    coral, stripe = pal("coral", 0.8), pal("butter", 0.8)
    c = at((0.0, -0.082, 0.254))
    ring = dict(rot=(-24, 0, 0), scale=(0.92, 1.06, 1), segments=32)
    p.torus(c, 0.084, 0.027, coral, ring=10, **ring)
    for dz in (-0.016, 0.016):
        p.torus((c[0], c[1], c[2] + dz), 0.088, 0.01, stripe, ring=6, **ring)
    front = at((0.032, -0.155, 0.215))
    tilt = (-14, 8, 0)
    p.box(front, (0.052, 0.024, 0.085), coral, bevel=0.011, rot=tilt)
    for dz in (-0.014, 0.014):
        p.box(_tilted(front, tilt, (0, -0.0015, dz)), (0.054, 0.024, 0.01), stripe,
              bevel=0.004, rot=tilt)
    for i in range(4):
        # a fringe of soft tassels under the end
        p.sphere(_tilted(front, tilt, (-0.018 + 0.012 * i, 0, -0.05)), 0.007, stripe,
                 scale=(1, 1, 1.5), segments=8, rings=5)
    p.build()



def toy_frisbee(at):
    """A flying disc gripped by its rim, the disc out in front of the snout."""
    root = empty("toy_frisbee")
    p = Part("toy_frisbee_body", (0, 0, 0), root)
    disc, rim = pal("lavender", 0.4), pal("lavender_light", 0.4)
    c = at((0.0, -0.3, 0.292))
    tilt = (8, 0, 0)
    p.cylinder(c, 0.066, 0.01, disc, rot=tilt, segments=32, bevel=0.004)
    p.torus(_tilted(c, tilt, (0, 0, 0.001)), 0.064, 0.008, disc, rot=tilt, segments=32, ring=8)
    p.torus(_tilted(c, tilt, (0, 0, 0.0055)), 0.036, 0.004, rim, rot=tilt, segments=28, ring=6)
    p.build()


def toy_duck(at):
    """A rubber duck held by its tummy, looking to the puppy's left."""
    root = empty("toy_duck")
    p = Part("toy_duck_body", (0, 0, 0), root)
    yellow, beak = pal("butter", 0.35), pal("coral", 0.4)
    eye = "duck_eye"
    material(eye, scaled("cocoa", 0.6), rough=0.2)
    body = at((0.0, -0.27, 0.284))
    bx, by, bz = body
    p.sphere(body, 0.04, yellow, scale=(1.25, 1, 0.85), segments=18, rings=10)
    p.sphere((bx - 0.046, by, bz + 0.012), 0.015, yellow, scale=(1.2, 1, 1.3), segments=10,
             rings=6)
    head = (bx + 0.03, by, bz + 0.046)
    p.sphere(head, 0.027, yellow, segments=16, rings=9)
    p.sphere((head[0] + 0.027, head[1], head[2] - 0.004), 0.012, beak, scale=(1.3, 1.1, 0.55),
             segments=10, rings=6)
    for side in (-1, 1):
        p.sphere((head[0] + 0.012, head[1] + side * 0.021, head[2] + 0.008), 0.005, eye,
                 segments=8, rings=5)
        p.sphere((bx - 0.004, by + side * 0.036, bz + 0.006), 0.02, yellow,
                 scale=(1.3, 0.45, 0.8), segments=10, rings=6)
    p.build()


def toy_rope(at):
    """A knotted tug rope across the mouth, striped coral and cream."""
    root = empty("toy_rope")
    p = Part("toy_rope_body", (0, 0, 0), root)
    coral, cream = pal("coral", 0.85), pal("cream_light", 0.85)
    cx, cy, cz = at((0.0, -0.215, 0.3))
    length, radius = 0.15, 0.016
    pieces = 7
    for i in range(pieces):
        x0 = cx - length / 2 + length * i / pieces
        # wide coral strands with thin cream ones between
        p.cylinder((x0 + length / pieces * 0.4, cy, cz), radius, length / pieces * 0.8, coral,
                   rot=(0, 90, 0), segments=14, bevel=0.004)
        if i:
            p.cylinder((x0, cy, cz), radius * 0.93, length / pieces * 0.4, cream,
                       rot=(0, 90, 0), segments=14, bevel=0.002)
    for side in (-1, 1):
        x = cx + side * (length / 2 + 0.014)
        p.sphere((x, cy, cz), 0.024, cream, scale=(0.9, 1, 1), segments=14, rings=8)
        p.cylinder((x + side * 0.026, cy, cz), 0.017, 0.024, cream, radius2=0.02,
                   rot=(0, side * 90, 0), segments=14, bevel=0.007)
    p.build()


def toy_egg(at):
    """A painted egg held upright in the front teeth: mint with a lavender zigzag and dots."""
    root = empty("toy_egg")
    p = Part("toy_egg_body", (0, 0, 0), root)
    c = at((0.0, -0.256, 0.298))
    radius, tall = 0.036, 1.3
    p.sphere(c, radius, pal("mint", 0.4), scale=(1, 1, tall), segments=20, rings=12)
    zigzag = []
    for i in range(36):
        a = 2 * math.pi * i / 36
        z = 0.006 + (0.008 if i % 2 else -0.008)
        r = radius * math.sqrt(max(0.0, 1 - (z / (radius * tall)) ** 2)) * 1.01
        zigzag.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a), c[2] + z))
    p.tube(zigzag, 0.0035, pal("lavender", 0.5), segments=6, closed=True)
    for i in range(8):
        a = 2 * math.pi * (i + 0.5) / 8
        z = -0.022
        r = radius * math.sqrt(1 - (z / (radius * tall)) ** 2)
        p.sphere((c[0] + r * math.cos(a), c[1] + r * math.sin(a), c[2] + z), 0.0045,
                 pal("butter", 0.5), segments=8, rings=5)
    p.build()


def toy_santa(at):
    """A little plush Santa held by his tummy: red coat, cream beard, a hat with a bobble."""
    root = empty("toy_santa")
    p = Part("toy_santa_body", (0, 0, 0), root)
    red, cream, face = pal("berry", 0.8), pal("cream_light", 0.9), pal("peach_light", 0.7)
    belly = at((0.0, -0.272, 0.282))
    bx, by, bz = belly
    p.sphere(belly, 0.034, red, scale=(1, 0.9, 1.05), segments=16, rings=9)
    p.torus((bx, by, bz - 0.004), 0.03, 0.006, pal("cocoa", 0.5), segments=20, ring=6)
    head = (bx, by - 0.004, bz + 0.05)
    p.sphere(head, 0.026, face, segments=16, rings=9)
    p.sphere((head[0], head[1] - 0.018, head[2] - 0.014), 0.02, cream, scale=(1.1, 0.6, 0.9),
             segments=12, rings=7)
    p.sphere((head[0], head[1] - 0.025, head[2] + 0.002), 0.006, pal("coral", 0.5),
             segments=8, rings=5)
    p.torus((head[0], head[1], head[2] + 0.014), 0.024, 0.007, cream, segments=20, ring=6)
    p.cylinder((head[0], head[1] + 0.004, head[2] + 0.036), 0.022, 0.04, red, radius2=0.004,
               rot=(18, 0, 0), segments=16, bevel=0.003)
    p.sphere((head[0], head[1] + 0.012, head[2] + 0.058), 0.009, cream, segments=10, rings=6)
    p.build()


def costume_hat_cowboy(at):
    """A cowboy hat with a rolled brim and a coral band, sitting on the crown."""
    root = empty("costume_hat_cowboy")
    p = Part("costume_hat_cowboy_body", (0, 0, 0), root)
    felt, dark, band = pal("honey", 0.75), pal("honey_dark", 0.75), pal("coral", 0.6)
    base = at((0.0, -0.082, 0.436))
    tilt = (-6, 0, 0)
    p.cylinder(_tilted(base, tilt, (0, 0, 0.004)), 0.118, 0.01, dark, rot=tilt, segments=36,
               bevel=0.004)
    p.torus(_tilted(base, tilt, (0, 0, 0.01)), 0.116, 0.01, dark, rot=tilt, segments=36, ring=8,
            scale=(1, 0.92, 1))
    p.cylinder(_tilted(base, tilt, (0, 0, 0.042)), 0.064, 0.07, felt, radius2=0.056, rot=tilt,
               segments=28, bevel=0.022)
    p.torus(_tilted(base, tilt, (0, 0, 0.018)), 0.064, 0.009, band, rot=tilt, segments=28,
            ring=6)
    p.build()


def costume_glasses_star(at):
    """Star-shaped party glasses: pink frames, sky-blue lenses (x and z around the slot)."""
    from kit import star_outline
    root = empty("costume_glasses_star")
    p = Part("costume_glasses_star_body", (0, 0, 0), root)
    frame, lens = pal("egg_pink", 0.4), pal("sky_light", 0.2)
    y = at((0, -0.22, 0))[1]
    for side in (-1, 1):
        x = side * 0.054
        p.prism(star_outline(0.045, 0.024), 0.008, (x, y, 0.004), frame, bevel=0.003)
        p.prism(star_outline(0.034, 0.017), 0.004, (x, y - 0.005, 0.004), lens, bevel=0.0015)
        p.tube([(side * 0.096, y + 0.004, 0.008), (side * 0.114, y + 0.05, 0.014),
                (side * 0.13, y + 0.11, 0.012)], 0.005, frame, segments=6)
    p.tube([(-0.016, y, 0.012), (0.0, y - 0.003, 0.017), (0.016, y, 0.012)], 0.005, frame,
           segments=6)
    p.build()


def costume_shoes_red(at):
    """One red sneaker (the game puts one on each foot): cream sole, toe cap and laces."""
    root = empty("costume_shoes_red")
    p = Part("costume_shoes_red_body", (0, 0, 0), root)
    red, cream = pal("coral_dark", 0.55), pal("cream_light", 0.6)
    c = at((0.058, -0.099, 0.0))
    x, y, z = c
    p.box((x, y, z + 0.007), (0.09, 0.118, 0.016), cream, bevel=0.007)
    p.box((x, y + 0.004, z + 0.027), (0.086, 0.11, 0.04), red, bevel=0.018)
    p.sphere((x, y - 0.045, z + 0.02), 0.03, cream, scale=(1.35, 0.6, 0.7), segments=14,
             rings=7)
    for k in range(2):
        p.box((x, y - 0.008 + 0.018 * k, z + 0.048), (0.046, 0.008, 0.006), cream, bevel=0.0028)
    p.build()


def costume_bow(at):
    """A pink bow tie at the chest, below the chin."""
    root = empty("costume_bow")
    p = Part("costume_bow_body", (0, 0, 0), root)
    pink, knot = pal("egg_pink", 0.7), pal("coral", 0.6)
    c = at((0.0, -0.146, 0.205))
    x, y, z = c
    for side in (-1, 1):
        p.sphere((x + side * 0.034, y, z), 0.03, pink, scale=(1.25, 0.42, 0.95),
                 rot=(0, side * 12, 0), segments=14, rings=8)
        p.sphere((x + side * 0.036, y - 0.011, z), 0.009, pal("lavender_light", 0.6),
                 scale=(1.4, 0.4, 1.4), segments=8, rings=5)
    p.sphere((x, y - 0.004, z), 0.015, knot, scale=(1, 0.8, 1.1), segments=12, rings=7)
    p.build()


def costume_pipe(at):
    """A toy pipe in the corner of the mouth, the bowl standing up on the puppy's left."""
    root = empty("costume_pipe")
    p = Part("costume_pipe_body", (0, 0, 0), root)
    stem, bowl = pal("cocoa", 0.5), pal("honey_dark", 0.6)
    start = at((0.02, -0.236, 0.298))
    end = at((0.075, -0.275, 0.284))
    p.tube([start, ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2, end[2] - 0.004), end],
           0.0055, stem, segments=8)
    p.cylinder((end[0] + 0.008, end[1], end[2] + 0.014), 0.015, 0.036, bowl, radius2=0.017,
               segments=16, bevel=0.006)
    p.cylinder((end[0] + 0.008, end[1], end[2] + 0.03), 0.011, 0.006, stem, segments=14,
               bevel=0.002)
    p.build()


def costume_nose_clown(at):
    """A shiny red ball over the nose, with a highlight at the upper left."""
    root = empty("costume_nose_clown")
    p = Part("costume_nose_clown_body", (0, 0, 0), root)
    c = at((0.0, -0.252, 0.35))
    p.sphere(c, 0.028, pal("coral_dark", 0.25), segments=18, rings=10)
    p.sphere((c[0] + 0.011, c[1] - 0.021, c[2] + 0.012), 0.0065, pal("cream_light", 0.3),
             scale=(1, 0.5, 0.8), segments=8, rings=5)
    p.build()


def costume_beard_santa(at):
    """A fluffy cream beard round the chin with a curly moustache under the nose."""
    root = empty("costume_beard_santa")
    p = Part("costume_beard_santa_body", (0, 0, 0), root)
    cream = pal("cream_light", 0.95)
    chin = at((0.0, -0.2, 0.268))
    x, y, z = chin
    p.sphere((x, y - 0.012, z - 0.013), 0.05, cream, scale=(1.1, 0.6, 1.0), segments=18,
             rings=10)
    p.sphere((x, y - 0.015, z - 0.062), 0.025, cream, scale=(1.1, 0.8, 1.0), segments=12,
             rings=7)
    for side in (-1, 1):
        p.sphere((x + side * 0.05, y + 0.01, z + 0.022), 0.028, cream, scale=(0.8, 1, 1.1),
                 segments=14, rings=8)
        p.sphere((x + side * 0.032, y - 0.012, z - 0.042), 0.024, cream, segments=12, rings=7)
        # the moustache: two curled puffs under the nose
        p.sphere((x + side * 0.021, y - 0.044, z + 0.042), 0.017, cream, scale=(1.5, 0.8, 0.8),
                 rot=(0, side * -18, 0), segments=12, rings=7)
    p.build()


def costume_ears_bunny(at):
    """A lavender headband over the crown with two tall bunny ears, pink inside."""
    root = empty("costume_ears_bunny")
    p = Part("costume_ears_bunny_body", (0, 0, 0), root)
    band, fur, inner = pal("lavender", 0.5), pal("cream_light", 0.8), pal("egg_pink", 0.7)
    centre = at((0.0, -0.08, 0.37))
    p.torus(centre, 0.134, 0.009, band, rot=(90, 0, 0), scale=(1, 0.82, 1), segments=32, ring=8,
            arc=180)
    for side in (-1, 1):
        ear = (side * 0.045, centre[1] + 0.004, centre[2] + 0.175)
        rot = (0, side * 14, 0)
        p.sphere(ear, 0.024, fur, scale=(1, 0.55, 3.0), rot=rot, segments=14, rings=10)
        p.sphere(_tilted(ear, rot, (0, -0.008, 0.004)), 0.015, inner, scale=(1, 0.4, 2.7),
                 rot=rot, segments=12, rings=8)
    p.build()


def _tilted(origin, rot, offset):
    """origin + offset turned by the Euler angles `rot` (degrees, XYZ)."""
    from mathutils import Euler, Vector
    v = Euler(tuple(math.radians(a) for a in rot), "XYZ").to_matrix() @ Vector(offset)
    return tuple(o + d for o, d in zip(origin, v))


MODELS = {name: globals()[name] for name in item_names.JOINTS}


def main():
    args = sys.argv[sys.argv.index("--") + 1:]
    out_dir, names = args[0], args[1:] or list(MODELS)
    for name in names:
        if name not in MODELS:
            raise SystemExit("unknown item model %s (%s)" % (name, ", ".join(MODELS)))
        kit.reset()
        MODELS[name](_relative_to(item_names.JOINTS[name]))
        kit.export(os.path.join(out_dir, name + ".glb"))
        print("made", name)


main()
