"""The trampoline's meadow: soft hills, trees, flowers, balloons and clouds high up, so that the
sky stays friendly while the camera rises with the jumps.

The trampoline itself is a model of its own (`trampoline_frame.py`): its clip "bounce" moves
the mat, and the engine plays a model's clips on the object that holds the model, which must be
the scene object named "trampoline". The room set template puts it there as a child.
"""
import math

import bpy

from furniture import cloud, flower, glow, pal, plant, tree
from kit import Part, empty, material, rng
import layout

ROOM = layout.ROOMS["trampoline"]


def build():
    root = empty("trampoline_room")
    material("grass", (1, 1, 1), rough=0.85, texture="grass.png")
    material("sky", (1, 1, 1), rough=1.0, texture="sky_gradient.png", emit="sky",
                 emit_strength=0.35)
    ground = Part("ground", (0, 0, 0), root)
    ground.box((0, 4.0, -0.1), (40, 34, 0.2), "grass", bevel=0.0, uv_scale=3.0)
    ground.build()
    sky = Part("sky", (0, 2.0, 0), root)
    sky.backdrop((0, 2.0), 24.0, 22.0, "sky", segments=64, base=-0.5)
    sky.build()

    meadow(root)
    plant("plant", ROOM["deco"]["plant"]["blender"], "plant_std", parent=root)
    return root


def build_frame():
    """The trampoline at the origin: frame, pad ring, legs and springs, and the mat
    "trampoline_bed" below it, with the clip "bounce"."""
    root = empty("trampoline_frame")
    trampoline(root, (0.0, 0.0, 0.0))
    return root


def trampoline(root, center):
    x, y, _ = center
    height, radius = 0.3, 1.05
    t = Part("trampoline_body", (x, y, 0.0), root)
    t.torus((x, y, height), radius, 0.09, pal("sky", 0.5), segments=56, ring=12,
            scale=(1, 1, 0.7))
    t.torus((x, y, height - 0.05), radius + 0.02, 0.03, pal("metal", 0.3), segments=56, ring=8)
    for i in range(6):
        a = 2 * math.pi * i / 6 + math.pi / 6
        lx, ly = x + radius * math.cos(a), y + radius * math.sin(a)
        t.tube([(lx, ly, height - 0.05), (lx * 1.0 + 0.08 * math.cos(a), ly + 0.08 * math.sin(a),
                                          0.12), (lx + 0.1 * math.cos(a), ly + 0.1 * math.sin(a),
                                                  0.02)],
               0.03, pal("coral"), segments=10)
        t.sphere((lx + 0.1 * math.cos(a), ly + 0.1 * math.sin(a), 0.03), 0.05, pal("coral"))
    # springs between the mat and the frame, peeking out under the pad
    for i in range(24):
        a = 2 * math.pi * i / 24
        t.tube([(x + 0.8 * math.cos(a), y + 0.8 * math.sin(a), height - 0.02),
                (x + 0.98 * math.cos(a), y + 0.98 * math.sin(a), height - 0.02)], 0.012,
               pal("metal", 0.3), segments=6)
    trampoline_obj = t.build()
    bed = Part("trampoline_bed", (x, y, height - 0.02), trampoline_obj)
    bed.cylinder((x, y, height - 0.02), 0.82, 0.025, pal("lavender_dark", 0.7), segments=48,
                 bevel=0.008)
    bed.torus((x, y, height - 0.005), 0.62, 0.012, pal("butter"), segments=40, ring=6,
              scale=(1, 1, 0.5))
    bed.cylinder((x, y, height - 0.005), 0.16, 0.01, pal("butter"), segments=24, bevel=0.003)
    bed_obj = bed.build()
    bounce(bed_obj)


def bounce(obj):
    """The clip "bounce": the mat sinks under the landing puppy and springs back (0.5 s)."""
    fps = bpy.context.scene.render.fps
    rest = obj.location.z
    obj.animation_data_create()
    action = bpy.data.actions.new("bounce")
    obj.animation_data.action = action
    for t, dz in ((0.0, 0.0), (0.12, -0.14), (0.28, 0.03), (0.4, -0.01), (0.5, 0.0)):
        obj.location.z = rest + dz
        obj.keyframe_insert("location", index=2, frame=1 + t * fps)
    obj.location.z = rest
    bpy.context.scene.frame_start = 1
    bpy.context.scene.frame_end = int(1 + 0.5 * fps)


def meadow(root):
    p = Part("meadow", (0, 9.0, 0), root)
    for x, y, rx, rz, m in ((-13, 17, 9, 3.2, "mint"), (1, 19, 10, 4.2, "mint_dark"),
                            (14, 16.5, 8, 3.0, "mint"), (-19, 6, 6, 2.5, "mint_dark"),
                            (19, 6, 6, 2.5, "mint_dark")):
        p.sphere((x, y, -0.5), 1.0, pal(m, 0.9), scale=(rx, rx * 0.5, rz), segments=24, rings=10)
    leaf, leaf_dark = pal("leaf"), pal("leaf_dark")
    for i, (x, y, crown) in enumerate(((-4.2, 5.5, 1.3), (4.6, 6.3, 1.5), (-7.5, 9.5, 1.4),
                                       (8.0, 10.5, 1.2), (0.8, 11.5, 1.1))):
        tree(p, (x, y, 0), 2.2 + crown, crown, pal("cocoa"), leaf, seed=i + 30,
             leaf_dark=leaf_dark)
    r = rng(7)
    colours = ("coral", "butter", "lavender", "peach", "sky")
    for i in range(26):
        fx, fy = r.uniform(-4.5, 4.5), r.uniform(-0.5, 4.5)
        if math.hypot(fx, fy - 0.8) < 1.5:
            continue
        flower(p, (fx, fy, 0.0), pal(colours[i % 5]), pal("butter_light"), pal("leaf_dark"),
               height=r.uniform(0.15, 0.3))
    p.build()
    sky = Part("sky_things", (0, 12.0, 6.0), root)
    material("cloud", "cream_light", rough=1.0, emit="cream_light", emit_strength=0.5)
    for x, y, z, s in ((-5.5, 12, 4.2, 1.1), (4.5, 13, 5.6, 1.3), (-2.0, 14, 7.8, 1.5),
                       (6.5, 11, 2.9, 0.9), (-7.5, 15, 6.8, 1.2), (1.5, 16, 10.0, 1.6)):
        cloud(sky, (x, y, z), s, "cloud", flat=0.45)
    for x, y, z, c in ((-2.6, 4.5, 3.1, "coral"), (-2.1, 4.8, 3.5, "butter"),
                       (3.0, 5.0, 4.0, "sky"), (2.6, 5.3, 3.6, "lavender")):
        sky.sphere((x, y, z), 0.22, pal(c, 0.3), scale=(1, 1, 1.2))
        sky.tube([(x, y, z - 0.27), (x + 0.1, y, z - 0.8), (x + 0.05, y, z - 1.3)], 0.006,
                 pal("cream_light"), segments=5)
    sky.sphere((7.0, 18.0, 9.5), 1.2, glow("sun_glow", "butter", 1.0))
    sky.build()
