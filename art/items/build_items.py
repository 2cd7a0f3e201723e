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
    """Round sunglasses in front of the eyes, the arms running back over the cheeks."""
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
