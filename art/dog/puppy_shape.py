"""The puppy's shape and skeleton as plain data.

Blender coordinates throughout: metres, Z up, the puppy looks along -Y, its left side is +X.
The fur body is an implicit surface: every element adds a field (1 - d^2 / r^2)^3 * stiffness,
the surface lies where the sum reaches THRESHOLD. Each element names the bone that moves it; the
skin weights are the elements' shares of the field at a vertex, so joints blend where the shapes
blend.
"""

import math

THRESHOLD = 0.6


def radius_for(surface_radius, stiffness):
    """The element radius whose lone surface lies at surface_radius."""
    return surface_radius / math.sqrt(1.0 - (THRESHOLD / stiffness) ** (1.0 / 3.0))


# kind, bone, centre, surface radius (number or per-axis triple), stiffness, extra
# extra: for "capsule" the other end of the segment.
BODY_ELEMENTS = [
    ("ellipsoid", "body", (0.0, 0.035, 0.172), (0.09, 0.135, 0.088), 3.0, None),
    ("ball", "chest", (0.0, -0.055, 0.19), 0.082, 3.0, None),
    ("ball", "body", (0.054, 0.1, 0.152), 0.06, 3.0, None),
    ("ball", "body", (-0.054, 0.1, 0.152), 0.06, 3.0, None),
    ("capsule", "neck", (0.0, -0.07, 0.22), 0.054, 3.0, (0.0, -0.085, 0.29)),
    ("ellipsoid", "head", (0.0, -0.09, 0.366), (0.126, 0.112, 0.108), 3.0, None),
    ("ball", "head", (0.056, -0.148, 0.334), 0.048, 3.0, None),
    ("ball", "head", (-0.056, -0.148, 0.334), 0.048, 3.0, None),
    ("ellipsoid", "head", (0.0, -0.19, 0.333), (0.054, 0.052, 0.042), 3.0, None),
    ("ellipsoid", "head", (0.0, -0.172, 0.302), (0.04, 0.04, 0.026), 3.0, None),
    ("capsule", "leg_fl", (0.056, -0.074, 0.13), 0.034, 4.0, (0.057, -0.08, 0.05)),
    ("capsule", "leg_fr", (-0.056, -0.074, 0.13), 0.034, 4.0, (-0.057, -0.08, 0.05)),
    ("capsule", "leg_bl", (0.06, 0.1, 0.13), 0.036, 4.0, (0.061, 0.106, 0.05)),
    ("capsule", "leg_br", (-0.06, 0.1, 0.13), 0.036, 4.0, (-0.061, 0.106, 0.05)),
    ("ellipsoid", "foot_fl", (0.058, -0.096, 0.028), (0.04, 0.05, 0.028), 4.0, None),
    ("ellipsoid", "foot_fr", (-0.058, -0.096, 0.028), (0.04, 0.05, 0.028), 4.0, None),
    ("ellipsoid", "foot_bl", (0.062, 0.094, 0.028), (0.04, 0.05, 0.028), 4.0, None),
    ("ellipsoid", "foot_br", (-0.062, 0.094, 0.028), (0.04, 0.05, 0.028), 4.0, None),
    ("capsule", "tail", (0.0, 0.15, 0.21), 0.022, 5.0, (0.0, 0.205, 0.29)),
    ("ball", "tail", (0.0, 0.21, 0.3), 0.026, 5.0, None),
]

# Bones: name, parent, head position, deforms. Every bone points straight up with no roll, so that
# in the exported file every joint rests without rotation and its axes are the model's axes.
BONES = [
    ("body", None, (0.0, 0.03, 0.175), True),
    ("chest", "body", (0.0, -0.06, 0.19), True),
    ("back", "body", (0.0, 0.04, 0.262), False),
    ("slot_chest", "chest", (0.0, -0.14, 0.18), False),
    ("neck", "body", (0.0, -0.07, 0.24), True),
    ("slot_neck", "neck", (0.0, -0.1, 0.252), False),
    ("head", "neck", (0.0, -0.085, 0.33), True),
    ("ear_l", "head", (0.086, -0.075, 0.43), True),
    ("ear_r", "head", (-0.086, -0.075, 0.43), True),
    ("eye_l", "head", (0.05, -0.186, 0.378), True),
    ("eye_r", "head", (-0.05, -0.186, 0.378), True),
    ("nose", "head", (0.0, -0.238, 0.348), True),
    ("slot_nose", "nose", (0.0, -0.258, 0.35), False),
    ("mouth", "head", (0.0, -0.135, 0.312), True),
    ("tongue", "mouth", (0.0, -0.165, 0.318), True),
    ("slot_mouth", "mouth", (0.0, -0.236, 0.306), False),
    ("slot_glasses", "head", (0.0, -0.215, 0.38), False),
    ("slot_hat", "head", (0.0, -0.085, 0.478), False),
    ("slot_beard", "head", (0.0, -0.2, 0.28), False),
    ("tail", "body", (0.0, 0.15, 0.21), True),
    ("leg_fl", "body", (0.056, -0.074, 0.13), True),
    ("leg_fr", "body", (-0.056, -0.074, 0.13), True),
    ("leg_bl", "body", (0.06, 0.1, 0.13), True),
    ("leg_br", "body", (-0.06, 0.1, 0.13), True),
    ("foot_fl", "leg_fl", (0.058, -0.09, 0.03), True),
    ("foot_fr", "leg_fr", (-0.058, -0.09, 0.03), True),
    ("foot_bl", "leg_bl", (0.062, 0.1, 0.03), True),
    ("foot_br", "leg_br", (-0.062, 0.1, 0.03), True),
    ("shoe_fl", "foot_fl", (0.058, -0.096, 0.0), False),
    ("shoe_fr", "foot_fr", (-0.058, -0.096, 0.0), False),
    ("shoe_bl", "foot_bl", (0.062, 0.094, 0.0), False),
    ("shoe_br", "foot_br", (-0.062, 0.094, 0.0), False),
]

BONE_LENGTH = 0.03

# The ear variants: object name -> list of parts (kind, centre, half-sizes, tilt in degrees about
# Y (outward), X (forward)), given for the left ear and mirrored for the right.
EAR_KINDS = ["ears_floppy_long", "ears_floppy_short", "ears_pointy", "ears_fluffy"]

FUR_COLOURS_HINT = "see fur_patterns.py"


def field(kind, centre, radius_vec, stiffness, extra, p):
    """The element's field at point p (tuple); radius_vec are element radii per axis."""
    if kind == "capsule":
        ax = [extra[i] - centre[i] for i in range(3)]
        length2 = sum(a * a for a in ax) or 1e-12
        t = sum((p[i] - centre[i]) * ax[i] for i in range(3)) / length2
        t = min(1.0, max(0.0, t))
        q = [centre[i] + ax[i] * t for i in range(3)]
        d2 = sum((p[i] - q[i]) ** 2 for i in range(3)) / (radius_vec[0] ** 2)
    else:
        d2 = sum(((p[i] - centre[i]) / radius_vec[i]) ** 2 for i in range(3))
    f = 1.0 - d2
    if f <= 0:
        return 0.0
    return stiffness * f * f * f
