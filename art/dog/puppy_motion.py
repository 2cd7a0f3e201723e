"""The puppy's motion: poses, clips, their events and sounds, sampled into per-frame joint
transforms.

All values here are in the exported model's frame: X is the puppy's left, Y up, Z its front.
Rotations are Euler angles in degrees (X pitches the front down, Y turns to the puppy's left, Z
tilts the top to its right) combined as yaw * pitch * roll. Every joint rests without rotation,
so a joint's rotation, offset and scale here are exactly its pose.

Each clip is a list of key poses eased into one another (anticipation and overshoot are keys of
their own), plus layers added on top (breathing, blinking, wagging, chewing); feet marked as
planted stay on the floor; ears and tail then follow the head and body through damped springs.
"""

import math

from mathutils import Euler, Matrix, Quaternion, Vector

import puppy_shape as shape

FPS = 24
LEGS = ("leg_fl", "leg_fr", "leg_bl", "leg_br")
FOOT_OF = {"leg_fl": "foot_fl", "leg_fr": "foot_fr", "leg_bl": "foot_bl", "leg_br": "foot_br"}
ANIMATED = ["body", "chest", "neck", "head", "ear_l", "ear_r", "eye_l", "eye_r", "nose", "mouth",
            "tongue", "tail", "leg_fl", "leg_fr", "leg_bl", "leg_br", "foot_fl", "foot_fr",
            "foot_bl", "foot_br"]

PARENT = {name: parent for name, parent, _h, _d in shape.BONES}
REST = {name: Vector((h[0], h[2], -h[1])) for name, _p, h, _d in shape.BONES}


# --- poses -----------------------------------------------------------------------------------

def P(**bones):
    """A pose: bone -> dict with any of r (degrees), t (metres), s (factors). Special entries:
    plant (dict leg -> 0..1, default all 1), feet (dict leg -> offset of its floor target)."""
    return bones


def b(rx=0.0, ry=0.0, rz=0.0, t=(0.0, 0.0, 0.0), s=(1.0, 1.0, 1.0)):
    return {"r": (rx, ry, rz), "t": t, "s": s}


def merge(*poses):
    out = {}
    for p in poses:
        for k, v in p.items():
            if k in ("plant", "feet"):
                d = dict(out.get(k, {}))
                d.update(v)
                out[k] = d
            else:
                out[k] = v
    return out


FREE = {"plant": {leg: 0.0 for leg in LEGS}}
FRONT_FREE = {"plant": {"leg_fl": 0.0, "leg_fr": 0.0}}

STAND = P()
ALERT = P(head=b(-8), ear_l=b(0, 0, -8), ear_r=b(0, 0, 8), tail=b(-12))
CROUCH = P(body=b(8, t=(0, -0.03, -0.005)), neck=b(-4), head=b(-6), tail=b(10),
           ear_l=b(0, 0, 6), ear_r=b(0, 0, -6))
CROUCH_LOW = P(body=b(14, t=(0, -0.045, 0.0)), neck=b(6), head=b(-10), tail=b(-20))
AIR = merge(P(body=b(-12, t=(0, 0.09, 0.0)), leg_fl=b(-30), leg_fr=b(-30), leg_bl=b(28),
              leg_br=b(28), foot_fl=b(20), foot_fr=b(20), foot_bl=b(-15), foot_br=b(-15),
              head=b(-10), tail=b(-25)), FREE)
SQUASH = P(body=b(4, t=(0, -0.022, 0), s=(1.06, 0.94, 1.04)), head=b(6))
SIT = merge(P(body=b(-32, t=(0, -0.035, -0.035)), neck=b(8), head=b(22), tail=b(55, 0, 0),
              feet={"leg_bl": (0, 0, 0.035), "leg_br": (0, 0, 0.035)}))
BEG = merge(P(body=b(-62, t=(0, -0.005, -0.06)), neck=b(12), head=b(40), leg_fl=b(-25, 0, -10),
              leg_fr=b(-25, 0, 10), foot_fl=b(50), foot_fr=b(50), tail=b(70),
              feet={"leg_bl": (0, 0, 0.05), "leg_br": (0, 0, 0.05)}), FRONT_FREE)
LIE = merge(P(body=b(0, t=(0, -0.088, -0.01)), leg_fl=b(-78, 0, -4), leg_fr=b(-78, 0, 4),
              leg_bl=b(72, 0, -14), leg_br=b(72, 0, 14), foot_fl=b(70), foot_fr=b(70),
              foot_bl=b(-60), foot_br=b(-60), neck=b(6), head=b(4), tail=b(70, 20, 0)), FREE)
SLEEP = merge(LIE, P(neck=b(26), head=b(14, 0, -6), ear_l=b(0, 0, 10), ear_r=b(0, 0, -6),
                     eye_l=b(s=(1, 0.08, 1)), eye_r=b(s=(1, 0.08, 1)), tail=b(75, 40, 0)))
ON_BACK = merge(P(body=b(0, 0, 165, t=(0, -0.07, 0)), leg_fl=b(-40, 0, -20), leg_fr=b(-40, 0, 20),
                  leg_bl=b(30, 0, -25), leg_br=b(30, 0, 25), neck=b(75, 0, 0), head=b(20, 0, 15),
                  tail=b(30)), FREE)
HEAD_DOWN = P(body=b(10, t=(0, -0.012, 0)), neck=b(32), head=b(24), tail=b(-15))
MOUTH_OPEN = P(mouth=b(24))
EYES_SHUT = P(eye_l=b(s=(1, 0.08, 1)), eye_r=b(s=(1, 0.08, 1)))
EYES_SQUINT = P(eye_l=b(s=(1.05, 0.45, 1)), eye_r=b(s=(1.05, 0.45, 1)))
HAPPY_EYES = P(eye_l=b(s=(1.05, 0.6, 1)), eye_r=b(s=(1.05, 0.6, 1)))
TONGUE_OUT = P(mouth=b(16), tongue=b(18, t=(0, -0.008, 0.03)))
EARS_BACK = P(ear_l=b(18, 0, 12), ear_r=b(18, 0, -12))
EARS_DOWN = P(ear_l=b(8, 0, 16), ear_r=b(8, 0, -16))


# --- clip data -------------------------------------------------------------------------------

class Clip:
    def __init__(self, name, length, keys, layers=(), events=(), loop=False, blink=(),
                 breathe=0.012, wag=(0.0, 0.0), ease="io"):
        self.name = name
        self.frames = max(2, round(length * FPS))
        self.length = self.frames / FPS
        self.keys = keys  # [(time, pose)] or [(time, pose, ease)]
        self.layers = list(layers)
        self.events = list(events)
        self.loop = loop
        self.blink = blink
        self.breathe = breathe
        self.wag = wag  # (degrees, wags per second); the frequency is rounded for loops
        self.ease = ease


def ev(time, function, string=None, obj=None, volume=None):
    e = {"time": round(time, 4), "function": function}
    if string is not None:
        e["string"] = string
    if obj is not None:
        e["object"] = obj
    if volume is not None:
        e["float"] = volume
    return e


def snd(time, name, volume=1.0):
    return ev(time, "OnPlaySound", obj="audio/dog/" + name + ".wav", volume=volume)


def osc(bone, amp, freq, axis=0, phase=0.0, kind="r", offset=0.0, start=0.0, end=None):
    """A sine on one channel of a bone between start and end (faded at both ends)."""
    def layer(t, length):
        e = length if end is None else end
        if t < start or t > e:
            return {}
        fade = min(1.0, (t - start) / 0.12, (e - t) / 0.12) if end is not None or start > 0 else 1.0
        v = offset + amp * math.sin(2 * math.pi * (freq * (t - start)) + phase)
        vec = [0.0, 0.0, 0.0] if kind != "s" else [0.0, 0.0, 0.0]
        vec[axis] = v * max(0.0, fade)
        return {bone: {kind: tuple(vec)}}
    return layer


def chew(start, end, times, amount=18):
    freq = times / (end - start)
    def layer(t, length):
        if t < start or t > end:
            return {}
        u = (t - start) * freq
        v = amount * (0.5 - 0.5 * math.cos(2 * math.pi * u))
        return {"mouth": {"r": (v, 0.0, 0.0)}}
    return layer


def steps(legs_phase, stride, lift, freq, start=0.0, end=None, duty=0.6):
    """Feet that walk: each leg's floor target slides back while planted and swings forward."""
    def layer(t, length):
        e = length if end is None else end
        if t < start or t > e:
            return {}
        fade = 1.0
        if end is not None or start > 0:
            fade = max(0.0, min(1.0, (t - start) / 0.15, (e - t) / 0.15))
        feet = {}
        for leg, phase in legs_phase.items():
            u = (freq * (t - start) + phase) % 1.0
            if u < duty:
                z = stride * (0.5 - u / duty)
                y = 0.0
            else:
                w = (u - duty) / (1 - duty)
                z = stride * (-0.5 + w)
                y = lift * math.sin(math.pi * w)
            feet[leg] = (0.0, y * fade, z * fade)
        return {"feet": feet}
    return layer


# Walking in place: diagonal pairs, slightly offset.
WALK = {"leg_fl": 0.0, "leg_br": 0.08, "leg_fr": 0.5, "leg_bl": 0.58}
TROT = {"leg_fl": 0.0, "leg_br": 0.0, "leg_fr": 0.5, "leg_bl": 0.5}
DIG = {"leg_fl": 0.0, "leg_fr": 0.5}


def spin(bone, axis, degrees, start, end):
    """A turn of a bone eased in and out (anticipation comes from the keys around it)."""
    def layer(t, length):
        if t <= start:
            return {}
        u = min(1.0, (t - start) / (end - start))
        u = u * u * (3 - 2 * u)
        vec = [0.0, 0.0, 0.0]
        vec[axis] = degrees * u
        return {bone: {"r": tuple(vec)}}
    return layer


def bounce(height, freq, start=0.0, end=None):
    def layer(t, length):
        e = length if end is None else end
        if t < start or t > e:
            return {}
        v = abs(math.sin(math.pi * freq * (t - start)))
        return {"body": {"t": (0.0, height * v, 0.0)}}
    return layer


def idle_clips():
    blink = [0.9, 3.2]
    return [
        Clip("idle_stand", 4.0, [(0, STAND), (1.0, P(body=b(0, 0, 2), head=b(-3, 6, 3))),
                                 (2.0, STAND), (3.0, P(body=b(0, 0, -2), head=b(-2, -5, -3))),
                                 (4.0, STAND)],
             loop=True, blink=blink, wag=(14, 1.5)),
        Clip("idle_look", 4.0, [(0, STAND), (0.5, P(neck=b(0, 18), head=b(-6, 26, 8))),
                                (1.5, P(neck=b(0, 18), head=b(-6, 30, 10))),
                                (2.1, P(neck=b(0, -16), head=b(-4, -28, -8))),
                                (3.2, P(neck=b(0, -16), head=b(-4, -30, -10))), (4.0, STAND)],
             loop=True, blink=[1.8, 3.5], wag=(10, 1.0)),
        Clip("idle_scratch", 2.8,
             [(0, STAND), (0.3, merge(SIT, P(head=b(18, 0, -18)))),
              (0.45, merge(SIT, P(head=b(18, 0, -22), leg_bl=b(-40, 0, -30), foot_bl=b(30)),
                           {"plant": {"leg_bl": 0.0}})),
              (2.1, merge(SIT, P(head=b(18, 0, -22), leg_bl=b(-40, 0, -30), foot_bl=b(30)),
                          {"plant": {"leg_bl": 0.0}})),
              (2.4, SIT), (2.8, STAND)],
             layers=[osc("leg_bl", 16, 7.0, axis=0, start=0.5, end=2.05),
                     osc("head", 3, 7.0, axis=2, start=0.5, end=2.05)],
             events=[snd(0.7, "step_soft", 0.35), snd(1.5, "step_soft", 0.35)],
             blink=[], loop=True),
    ]


def care_clips():
    happy = HAPPY_EYES
    return [
        Clip("bark", 0.96, [(0, STAND), (0.14, CROUCH),
                            (0.26, merge(ALERT, MOUTH_OPEN, P(body=b(-6, t=(0, 0.01, 0.01))))),
                            (0.42, merge(ALERT, P(mouth=b(4)))),
                            (0.56, merge(ALERT, MOUTH_OPEN)), (0.72, ALERT), (0.96, STAND)],
             events=[snd(0.26, "bark_1"), snd(0.56, "bark_2", 0.8), ev(0.5, "SetSkippable")],
             wag=(20, 3)),
        Clip("beg", 1.0, [(0, STAND), (0.16, CROUCH), (0.42, merge(BEG, happy)),
                          (0.8, merge(BEG, happy, P(head=b(40, 0, 12)))), (1.0, merge(BEG))],
             layers=[osc("leg_fl", 10, 3.0, start=0.4), osc("leg_fr", 10, 3.0, phase=3.14, start=0.4)],
             events=[snd(0.4, "yip_1", 0.9), ev(0.6, "SetSkippable")], wag=(28, 3)),
        Clip("wait_item", 1.5, [(0, merge(BEG, happy)), (0.75, merge(BEG, happy, P(head=b(36, 0, -10)))),
                                (1.5, merge(BEG, happy))],
             layers=[osc("leg_fl", 10, 2.0), osc("leg_fr", 10, 2.0, phase=3.14),
                     osc("tongue", 0.004, 4.0, axis=1, kind="t")],
             events=[snd(0.3, "pant", 0.5)], loop=True, wag=(30, 4), blink=[1.1]),
        Clip("eat", 2.0, [(0, STAND), (0.2, merge(HEAD_DOWN, P(head=b(20)))),
                          (0.35, HEAD_DOWN), (1.5, HEAD_DOWN), (1.72, ALERT), (2.0, STAND)],
             layers=[chew(0.35, 1.5, 5), osc("head", 6, 4.3, axis=0, start=0.35, end=1.5)],
             events=[ev(0.2, "OnActionStart"), ev(0.4, "StartParticleEffect", "particle_crumbs"),
                     snd(0.5, "crunch"), snd(1.05, "crunch", 0.8), ev(1.7, "OnActionComplete"),
                     ev(1.8, "SetSkippable")],
             wag=(18, 2.5), blink=[1.8]),
        Clip("eat_happy", 2.4, [(0, STAND), (0.2, HEAD_DOWN), (0.9, HEAD_DOWN), (1.0, CROUCH),
                                (1.25, merge(AIR, happy, P(body=b(-12, t=(0, 0.06, 0))))),
                                (1.5, merge(SQUASH, happy)), (1.8, merge(ALERT, happy)),
                                (2.4, STAND)],
             layers=[chew(0.25, 0.9, 3)],
             events=[ev(0.2, "OnActionStart"), snd(0.45, "crunch"), ev(1.0, "StartParticleEffect", "particle_hearts"),
                     snd(1.05, "jump", 0.6), snd(1.2, "yip_1"), snd(1.5, "land", 0.6),
                     ev(2.1, "OnActionComplete"), ev(2.2, "SetSkippable")],
             wag=(26, 3)),
        Clip("drink", 2.0, [(0, STAND), (0.22, HEAD_DOWN), (1.5, HEAD_DOWN), (1.75, ALERT), (2.0, STAND)],
             layers=[osc("tongue", 24, 3.0, axis=0, offset=0, start=0.3, end=1.5),
                     osc("tongue", 0.014, 3.0, axis=2, kind="t", offset=0.014, start=0.3, end=1.5),
                     osc("mouth", 8, 3.0, axis=0, offset=10, start=0.3, end=1.5)],
             events=[ev(0.2, "OnActionStart"), snd(0.4, "lap"), snd(0.8, "lap", 0.8),
                     snd(1.2, "lap", 0.8), ev(1.7, "OnActionComplete")],
             wag=(14, 2), blink=[1.85]),
        Clip("play_toy", 2.4,
             [(0, STAND), (0.2, merge(CROUCH_LOW, {"feet": {"leg_fl": (0, 0, 0.04), "leg_fr": (0, 0, 0.04)}})),
              (0.5, merge(CROUCH_LOW, MOUTH_OPEN, {"feet": {"leg_fl": (0, 0, 0.05), "leg_fr": (0, 0, 0.05)}})),
              (0.7, merge(AIR, P(body=b(-10, t=(0, 0.05, 0.03))))),
              (0.9, SQUASH), (1.1, merge(ALERT, P(mouth=b(10)))),
              (1.9, merge(ALERT, P(mouth=b(10)))), (2.4, STAND)],
             layers=[osc("head", 22, 4.0, axis=2, start=1.05, end=1.9),
                     osc("neck", 10, 4.0, axis=1, start=1.05, end=1.9)],
             events=[ev(0.2, "OnActionStart"), snd(0.45, "bark_2", 0.8), snd(0.7, "jump", 0.5),
                     snd(0.9, "land", 0.5), snd(1.3, "yip_2", 0.8), ev(2.1, "OnActionComplete"),
                     ev(2.2, "SetSkippable")],
             wag=(30, 3.5)),
        Clip("sad", 1.4, [(0, STAND), (0.3, merge(EARS_DOWN, P(body=b(4, t=(0, -0.01, 0))), P(neck=b(14), head=b(16, 0, 8), tail=b(60)))),
                          (1.1, merge(EARS_DOWN, P(neck=b(16), head=b(18, 0, 10), tail=b(62)))),
                          (1.4, merge(EARS_DOWN, P(neck=b(10), head=b(10), tail=b(40))))],
             events=[snd(0.25, "whimper"), ev(0.8, "SetSkippable")], blink=[0.9]),
        Clip("happy_jump", 1.2, [(0, STAND), (0.22, CROUCH_LOW), (0.45, merge(AIR, happy, MOUTH_OPEN)),
                                 (0.62, merge(AIR, happy, P(body=b(-4, t=(0, 0.11, 0))))),
                                 (0.8, merge(SQUASH, happy)), (0.95, merge(ALERT, happy)), (1.2, STAND)],
             events=[ev(0.1, "StartParticleEffect", "particle_hearts"), snd(0.24, "jump", 0.7),
                     snd(0.4, "yip_1"), snd(0.8, "land", 0.7), ev(1.0, "OnActionComplete")],
             wag=(30, 3.5)),
        Clip("roll_over", 1.8, [(0, STAND), (0.25, merge(LIE, P(body=b(0, 0, -15, t=(0, -0.085, -0.01))))),
                                (0.7, merge(ON_BACK, happy)), (1.1, merge(ON_BACK, happy, P(head=b(-25, 0, -8)))),
                                (1.45, merge(LIE, P(body=b(0, 0, 10, t=(0, -0.085, -0.01))))), (1.8, STAND)],
             layers=[osc("leg_fl", 18, 5, start=0.7, end=1.15), osc("leg_fr", 18, 5, phase=2, start=0.7, end=1.15),
                     osc("leg_bl", 14, 5, phase=1, start=0.7, end=1.15), osc("leg_br", 14, 5, phase=3, start=0.7, end=1.15)],
             events=[ev(0.1, "StartParticleEffect", "particle_hearts"), snd(0.3, "land", 0.4),
                     snd(0.8, "yip_2"), ev(1.6, "OnActionComplete")],
             wag=(24, 3)),
        Clip("spin_round", 1.4, [(0, STAND), (0.15, merge(CROUCH, P(head=b(0, -20)))), (1.15, merge(ALERT, happy)), (1.4, STAND)],
             layers=[spin("body", 1, 360.0, 0.15, 1.15), steps(TROT, 0.05, 0.03, 4.0, start=0.15, end=1.15),
                     osc("head", 14, 2, axis=1, start=0.15, end=1.15)],
             events=[ev(0.1, "StartParticleEffect", "particle_hearts"), snd(0.5, "yip_2", 0.8),
                     snd(0.3, "step_soft", 0.4), snd(0.8, "step_soft", 0.4), ev(1.2, "OnActionComplete")],
             wag=(34, 4)),
        Clip("sit_paw", 1.4, [(0, STAND), (0.3, SIT),
                              (0.6, merge(SIT, happy, P(leg_fr=b(-70, 0, 10), foot_fr=b(40), head=b(20, 0, 12)), {"plant": {"leg_fr": 0.0}})),
                              (1.0, merge(SIT, happy, P(leg_fr=b(-74, 0, 10), foot_fr=b(40), head=b(20, 0, 14)), {"plant": {"leg_fr": 0.0}})),
                              (1.2, SIT), (1.4, STAND)],
             layers=[osc("leg_fr", 8, 3, start=0.6, end=1.0)],
             events=[ev(0.1, "StartParticleEffect", "particle_hearts"), snd(0.55, "yip_1"),
                     ev(1.2, "OnActionComplete")], wag=(26, 3)),
        Clip("lick", 1.2, [(0, STAND), (0.15, CROUCH), (0.3, merge(TONGUE_OUT, happy, P(neck=b(-14), head=b(-16, 0, 6), body=b(-4, t=(0, 0, 0.02))))),
                           (0.85, merge(TONGUE_OUT, happy, P(neck=b(-14), head=b(-16, 0, -6), body=b(-4, t=(0, 0, 0.02))))),
                           (1.2, STAND)],
             layers=[osc("tongue", 14, 3.5, start=0.3, end=0.85), osc("head", 8, 3.5, axis=0, start=0.3, end=0.85)],
             events=[ev(0.1, "StartParticleEffect", "particle_hearts"), snd(0.35, "lick"), snd(0.65, "lick", 0.8),
                     ev(1.0, "OnActionComplete")], wag=(30, 3.5)),
        Clip("get_gift", 2.4, [(0, STAND), (0.2, CROUCH), (0.45, merge(AIR, happy, MOUTH_OPEN, P(body=b(-14, t=(0, 0.05, 0))))),
                               (0.65, merge(SQUASH, happy)), (1.0, merge(BEG, happy)), (1.3, merge(BEG, happy, P(leg_fl=b(-55), leg_fr=b(-55)))),
                               (1.6, merge(BEG, happy, MOUTH_OPEN, P(leg_fl=b(-20), leg_fr=b(-20)))), (2.0, merge(ALERT, happy)), (2.4, STAND)],
             layers=[osc("leg_fl", 12, 4, start=1.0, end=1.6), osc("leg_fr", 12, 4, phase=3.14, start=1.0, end=1.6)],
             events=[snd(0.3, "bark_1"), snd(0.65, "land", 0.5), ev(1.6, "OnGetGift"), snd(1.65, "yip_2"),
                     ev(2.0, "SetSkippable")], wag=(34, 4)),
    ]


def stroke_wash_clips():
    lean = P(body=b(0, 0, 6), neck=b(0, 0, 8), head=b(4, 0, 16))
    return [
        Clip("stroke_1", 3.0, [(0, merge(lean, HAPPY_EYES)), (1.5, merge(lean, HAPPY_EYES, P(head=b(6, 0, 20)))), (3.0, merge(lean, HAPPY_EYES))],
             events=[snd(0.5, "sigh", 0.6)], loop=True, wag=(16, 1.0), blink=[2.2]),
        Clip("stroke_2", 3.0, [(0, merge(SIT, EYES_SQUINT, P(head=b(26, 0, 22)))), (1.5, merge(SIT, EYES_SHUT, P(head=b(28, 0, 28)))),
                               (3.0, merge(SIT, EYES_SQUINT, P(head=b(26, 0, 22))))],
             events=[snd(0.8, "sigh", 0.7)], loop=True, wag=(24, 2.0)),
        Clip("stroke_3", 3.0, [(0, merge(ON_BACK, EYES_SQUINT, TONGUE_OUT)), (1.5, merge(ON_BACK, EYES_SHUT, TONGUE_OUT, P(head=b(-20, 0, 4)))),
                               (3.0, merge(ON_BACK, EYES_SQUINT, TONGUE_OUT))],
             layers=[osc("leg_bl", 26, 4.0), osc("leg_fl", 8, 1.0, phase=1.0), osc("leg_fr", 8, 1.0, phase=2.0)],
             events=[snd(1.0, "yip_2", 0.6)], loop=True, wag=(30, 3.0)),
        Clip("wash_wet", 1.5, [(0, merge(EYES_SQUINT, EARS_BACK, P(body=b(4, t=(0, -0.01, 0)), head=b(10)))),
                               (0.75, merge(EYES_SHUT, EARS_BACK, P(body=b(4, t=(0, -0.012, 0)), head=b(12, 0, 4)))),
                               (1.5, merge(EYES_SQUINT, EARS_BACK, P(body=b(4, t=(0, -0.01, 0)), head=b(10))))],
             layers=[osc("head", 5, 2.0, axis=1)], loop=True, wag=(8, 1.33)),
        Clip("wash_scrub", 3.0, [(0, merge(HAPPY_EYES, MOUTH_OPEN, P(head=b(-6)))), (1.5, merge(HAPPY_EYES, P(head=b(-6, 0, 6)))),
                                 (3.0, merge(HAPPY_EYES, MOUTH_OPEN, P(head=b(-6))))],
             layers=[osc("body", 6, 1.0, axis=2), osc("head", 8, 1.0, axis=2, phase=0.8)],
             events=[snd(1.2, "yip_1", 0.5)], loop=True, wag=(30, 3.0)),
        Clip("wash_dry", 1.5, [(0, STAND), (0.15, CROUCH), (0.3, merge(EYES_SHUT, STAND)), (1.1, merge(EYES_SHUT, STAND)), (1.5, STAND)],
             layers=[osc("body", 22, 6.0, axis=1, start=0.3, end=1.1), osc("neck", 26, 6.0, axis=1, phase=0.9, start=0.3, end=1.1),
                     osc("head", 20, 6.0, axis=2, phase=1.6, start=0.3, end=1.1)],
             events=[ev(0.1, "StartParticleEffect", "particle_drops"), snd(0.3, "shake_fur")],
             loop=True, wag=(10, 1.33)),
    ]


def sleep_clips():
    drowsy = merge(SIT, EYES_SQUINT, P(head=b(30, 0, 8)))
    return [
        Clip("sleep_in", 2.4, [(0, STAND), (0.3, merge(SIT, P(head=b(-10)))),
                               (0.7, merge(SIT, MOUTH_OPEN, EYES_SHUT, P(mouth=b(30), head=b(-14)))),
                               (1.1, drowsy), (1.7, merge(LIE, EYES_SQUINT)), (2.3, SLEEP), (2.4, SLEEP)],
             events=[snd(0.35, "yawn"), snd(2.0, "sigh", 0.6), ev(2.3, "OnSleepIn")], wag=(0, 1)),
        Clip("sleep_loop", 3.0, [(0, SLEEP), (1.5, merge(SLEEP, P(head=b(16, 0, -6)))), (3.0, SLEEP)],
             events=[ev(0.5, "StartParticleEffect", "particle_sleep"), snd(0.9, "snore", 0.8)],
             loop=True, breathe=0.03, wag=(0, 1)),
        Clip("sleep_out", 2.0, [(0, SLEEP), (0.3, merge(LIE, EYES_SQUINT)),
                                (0.65, merge(LIE, MOUTH_OPEN, EYES_SHUT, P(mouth=b(30), neck=b(-10), head=b(-20)))),
                                (1.05, merge(SIT, HAPPY_EYES)), (1.35, merge(P(body=b(12, t=(0, -0.03, 0.01)), head=b(-14), tail=b(-25)),
                                                                         {"feet": {"leg_fl": (0, 0, 0.06), "leg_fr": (0, 0, 0.06)}})),
                                (1.65, ALERT), (2.0, STAND)],
             events=[snd(0.4, "yawn"), ev(1.5, "OnWakeUp"), snd(1.6, "yip_1", 0.7)], blink=[1.75]),
    ]


def show_clips():
    pose_ = merge(SIT, P(head=b(18, 0, 14), leg_fl=b(-60, 0, -8), foot_fl=b(40), ear_l=b(0, 0, -10)),
                  {"plant": {"leg_fl": 0.0}})
    beat = 2.0  # beats per second in the dances
    dances = [
        Clip("dance_idle", 1.0, [(0, STAND), (0.5, P(head=b(6, 0, 6))), (1.0, STAND)],
             layers=[bounce(0.02, beat), osc("head", 6, beat / 2, axis=2)], loop=True, wag=(26, 2.0)),
        Clip("dance_01", 2.0, [(0, STAND), (0.5, merge(P(body=b(0, 0, 12, t=(0.03, 0, 0)), head=b(0, 0, -16)), HAPPY_EYES)),
                               (1.0, merge(P(body=b(0, 0, -12, t=(-0.03, 0, 0)), head=b(0, 0, 16)), HAPPY_EYES)),
                               (1.5, merge(P(body=b(0, 0, 12, t=(0.03, 0, 0)), head=b(0, 0, -16)), HAPPY_EYES)),
                               (2.0, STAND)],
             layers=[bounce(0.03, beat, end=1.8)],
             events=[snd(0.5, "step_soft", 0.5), snd(1.0, "step_soft", 0.5), snd(1.5, "yip_1", 0.8), ev(1.8, "OnDanceFinished")],
             wag=(30, 4)),
        Clip("dance_02", 2.0, [(0, STAND), (0.2, CROUCH), (1.6, merge(ALERT, HAPPY_EYES)), (2.0, STAND)],
             layers=[spin("body", 1, -360.0, 0.25, 1.55), bounce(0.05, beat, start=0.25, end=1.55),
                     steps(TROT, 0.04, 0.03, 4.0, start=0.25, end=1.55)],
             events=[snd(0.3, "jump", 0.5), snd(0.9, "yip_2", 0.8), snd(1.55, "land", 0.5), ev(1.8, "OnDanceFinished")],
             wag=(34, 4)),
        Clip("dance_03", 2.0, [(0, STAND), (0.2, CROUCH), (0.5, merge(BEG, HAPPY_EYES, MOUTH_OPEN)),
                               (1.4, merge(BEG, HAPPY_EYES, MOUTH_OPEN)), (1.7, SQUASH), (2.0, STAND)],
             layers=[osc("leg_fl", 34, beat, start=0.5, end=1.4), osc("leg_fr", 34, beat, phase=3.14, start=0.5, end=1.4),
                     osc("body", 10, beat / 2, axis=2, start=0.5, end=1.4)],
             events=[snd(0.5, "yip_1"), snd(1.0, "step_soft", 0.5), snd(1.7, "land", 0.5), ev(1.8, "OnDanceFinished")],
             wag=(34, 4)),
        Clip("dance_04", 2.0, [(0, STAND), (0.25, merge(CROUCH_LOW, HAPPY_EYES, {"feet": {"leg_fl": (0, 0, 0.05), "leg_fr": (0, 0, 0.05)}})),
                               (1.5, merge(CROUCH_LOW, HAPPY_EYES, {"feet": {"leg_fl": (0, 0, 0.05), "leg_fr": (0, 0, 0.05)}})),
                               (1.8, ALERT), (2.0, STAND)],
             layers=[osc("body", 12, beat, axis=1, start=0.25, end=1.5), osc("head", 16, beat, axis=2, start=0.25, end=1.5, phase=1.0),
                     osc("tail", 30, beat * 2, axis=1, start=0.25, end=1.5)],
             events=[snd(0.5, "bark_2", 0.7), snd(1.0, "step_soft", 0.5), snd(1.5, "yip_2", 0.8), ev(1.8, "OnDanceFinished")],
             wag=(36, 4)),
    ]
    return [Clip("pose", 1.6, [(0, STAND), (0.3, SIT), (0.8, merge(pose_, HAPPY_EYES, MOUTH_OPEN)),
                               (1.6, merge(pose_, HAPPY_EYES, MOUTH_OPEN))],
                 events=[snd(0.6, "yip_1", 0.8), ev(0.8, "OnPosing")], wag=(22, 2.5))] + dances


def garden_clips():
    sniff = merge(HEAD_DOWN, P(neck=b(34, 0, 0), head=b(26)))
    return [
        Clip("garden_idle", 3.0, [(0, STAND), (0.8, P(head=b(-8, 20, 6))), (1.5, ALERT), (2.2, P(head=b(-6, -18, -6))), (3.0, STAND)],
             loop=True, blink=[1.3], wag=(18, 2.0)),
        Clip("garden_idle_smell", 1.6, [(0, sniff), (0.8, merge(sniff, P(neck=b(34, 14), head=b(24, 10)))), (1.6, sniff)],
             layers=[osc("nose", 0.08, 5.0, axis=1, kind="s"), osc("head", 3, 5.0, axis=0)],
             events=[snd(0.2, "sniff", 0.8), snd(0.95, "sniff", 0.7)], loop=True, wag=(16, 1.875)),
        Clip("garden_walk", 1.0, [(0, P(head=b(-4))), (0.5, P(head=b(-2))), (1.0, P(head=b(-4)))],
             layers=[steps(WALK, 0.09, 0.035, 1.0), osc("body", 3, 2.0, axis=2), bounce(0.008, 2.0),
                     osc("head", 4, 2.0, axis=0, phase=1.2)],
             events=[snd(0.0, "step_soft", 0.3), snd(0.5, "step_soft", 0.3)], loop=True, wag=(20, 2.0)),
        Clip("garden_run", 0.625, [(0, merge(P(body=b(4), head=b(-10)), EARS_BACK)), (0.625, merge(P(body=b(4), head=b(-10)), EARS_BACK))],
             layers=[steps(TROT, 0.16, 0.06, 1.6), bounce(0.03, 3.2), osc("body", 6, 1.6, axis=0),
                     osc("head", 6, 1.6, axis=0, phase=1.5)],
             events=[snd(0.05, "step_soft", 0.35), snd(0.36, "step_soft", 0.35), snd(0.2, "pant", 0.4)],
             loop=True, wag=(24, 3.2)),
        Clip("garden_dig", 2.4, [(0, STAND), (0.3, merge(sniff, P(body=b(14, t=(0, -0.03, 0.0))))), (2.0, merge(sniff, P(body=b(14, t=(0, -0.03, 0.0))))),
                                 (2.2, ALERT), (2.4, STAND)],
             layers=[steps(DIG, 0.08, 0.05, 3.0, start=0.35, end=1.95), osc("body", 4, 3.0, axis=2, start=0.35, end=1.95)],
             events=[ev(0.4, "StartParticleEffect", "particle_dirt"), snd(0.4, "dig"), snd(1.0, "dig", 0.9),
                     snd(1.6, "dig", 0.9), ev(2.2, "OnActionComplete")], wag=(30, 3.5)),
        Clip("garden_shit", 2.0, [(0, STAND), (0.4, merge(P(body=b(-18, t=(0, -0.03, -0.02)), head=b(14), tail=b(-40)),
                                                      {"feet": {"leg_bl": (0, 0, 0.03), "leg_br": (0, 0, 0.03)}})),
                                  (1.3, merge(EYES_SQUINT, P(body=b(-18, t=(0, -0.035, -0.02)), head=b(14, 20), tail=b(-45)),
                                              {"feet": {"leg_bl": (0, 0, 0.03), "leg_br": (0, 0, 0.03)}})),
                                  (1.6, ALERT), (2.0, STAND)],
             events=[snd(1.4, "sigh", 0.6), ev(1.8, "OnActionComplete")], blink=[]),
        Clip("garden_getdirty", 2.4, [(0, STAND), (0.35, merge(LIE, P(body=b(0, 0, -20, t=(0, -0.085, 0))))),
                                      (0.7, merge(ON_BACK, HAPPY_EYES, MOUTH_OPEN)), (1.5, merge(ON_BACK, HAPPY_EYES, MOUTH_OPEN)),
                                      (1.85, merge(LIE, P(body=b(0, 0, 15, t=(0, -0.085, 0))))), (2.2, STAND), (2.4, STAND)],
             layers=[osc("body", 12, 3.0, axis=2, start=0.7, end=1.5), osc("leg_fl", 20, 4.5, start=0.7, end=1.5),
                     osc("leg_br", 20, 4.5, phase=2, start=0.7, end=1.5)],
             events=[snd(0.4, "land", 0.4), ev(0.8, "StartParticleEffect", "particle_dirt"), snd(1.0, "yip_2", 0.8),
                     ev(2.2, "OnActionComplete")], wag=(28, 3)),
    ]


def trampoline_clips():
    rise = merge(P(body=b(-6, t=(0, 0.01, 0)), leg_fl=b(12), leg_fr=b(12), leg_bl=b(-12), leg_br=b(-12),
                   foot_fl=b(20), foot_fr=b(20), foot_bl=b(20), foot_br=b(20), head=b(-12),
                   ear_l=b(10, 0, 22), ear_r=b(10, 0, -22), tail=b(30)), HAPPY_EYES, MOUTH_OPEN, FREE)
    fall = merge(P(body=b(4, t=(0, 0.01, 0)), leg_fl=b(-26, 0, -12), leg_fr=b(-26, 0, 12),
                   leg_bl=b(22, 0, -12), leg_br=b(22, 0, 12), head=b(-4),
                   ear_l=b(-10, 0, -24), ear_r=b(-10, 0, 24), tail=b(-40)), HAPPY_EYES, FREE)
    land = merge(SQUASH, P(body=b(6, t=(0, -0.035, 0), s=(1.08, 0.9, 1.05)), head=b(10)))
    tricks = [
        Clip("trampolin_1", 1.0, [(0, rise), (0.12, merge(rise, P(leg_fl=b(-50), leg_fr=b(-50), leg_bl=b(50), leg_br=b(50)))),
                                  (0.85, merge(rise, P(leg_fl=b(-50), leg_fr=b(-50), leg_bl=b(50), leg_br=b(50)))), (1.0, fall)],
             layers=[spin("body", 0, -360.0, 0.12, 0.85)], events=[ev(0.1, "StartParticleEffect", "particle_stars"), snd(0.15, "yip_1")]),
        Clip("trampolin_2", 1.0, [(0, rise), (0.12, merge(rise, EARS_BACK)), (0.85, merge(rise, EARS_BACK)), (1.0, fall)],
             layers=[spin("body", 1, 360.0, 0.12, 0.85)], events=[ev(0.1, "StartParticleEffect", "particle_stars"), snd(0.2, "yip_2")]),
        Clip("trampolin_3", 1.0, [(0, rise), (0.12, rise), (0.85, rise), (1.0, fall)],
             layers=[spin("body", 2, 360.0, 0.12, 0.85)], events=[ev(0.1, "StartParticleEffect", "particle_stars"), snd(0.2, "yip_1")]),
        Clip("trampolin_4", 1.0, [(0, rise), (0.2, merge(rise, P(leg_fl=b(-30, 0, -45), leg_fr=b(-30, 0, 45), leg_bl=b(30, 0, -45), leg_br=b(30, 0, 45),
                                                              ear_l=b(0, 0, -50), ear_r=b(0, 0, 50), tail=b(-60)))),
                                  (0.7, merge(rise, P(leg_fl=b(-30, 0, -45), leg_fr=b(-30, 0, 45), leg_bl=b(30, 0, -45), leg_br=b(30, 0, 45),
                                                      ear_l=b(0, 0, -50), ear_r=b(0, 0, 50), tail=b(-60)))), (1.0, fall)],
             events=[ev(0.1, "StartParticleEffect", "particle_stars"), snd(0.25, "bark_2", 0.8)]),
    ]
    return [
        Clip("trampolin_up", 0.8, [(0, rise), (0.4, merge(rise, P(head=b(-16)))), (0.8, rise)],
             layers=[osc("ear_l", 8, 2.5, axis=2), osc("ear_r", 8, 2.5, axis=2, phase=3.14)], loop=True, wag=(20, 2.5)),
        Clip("edit_trampolin_idle_UpToDown", 0.5, [(0, rise), (0.5, fall)], wag=(20, 2.0)),
        Clip("trampolin_down", 0.8, [(0, fall), (0.4, merge(fall, P(head=b(-8)))), (0.8, fall)],
             layers=[osc("ear_l", 10, 2.5, axis=2), osc("ear_r", 10, 2.5, axis=2, phase=3.14)], loop=True, wag=(20, 2.5)),
        Clip("trampolin_down2up", 0.42, [(0, fall), (0.14, land), (0.42, rise)], events=[snd(0.1, "land", 0.6)]),
        Clip("edit_trampolin_idle_DownToUp", 0.42, [(0, fall), (0.14, land), (0.42, rise)], events=[snd(0.1, "land", 0.6)]),
    ] + tricks


def all_clips():
    return idle_clips() + care_clips() + stroke_wash_clips() + sleep_clips() + show_clips() + \
        garden_clips() + trampoline_clips()


# --- sampling --------------------------------------------------------------------------------

def ease_io(u):
    return u * u * (3.0 - 2.0 * u)


def quat(r):
    x, y, z = (math.radians(a) for a in r)
    return (Quaternion((0, 1, 0), y) @ Quaternion((1, 0, 0), x) @ Quaternion((0, 0, 1), z))


def add_pose(acc, layer):
    for bone, ch in layer.items():
        if bone in ("plant", "feet"):
            d = acc.setdefault(bone, {})
            for leg, v in ch.items():
                if bone == "plant":
                    d[leg] = v
                else:
                    old = d.get(leg, (0, 0, 0))
                    d[leg] = tuple(old[i] + v[i] for i in range(3))
            continue
        cur = acc.setdefault(bone, {"r": (0, 0, 0), "t": (0, 0, 0), "s": (1, 1, 1)})
        if "r" in ch:
            cur["r"] = tuple(cur["r"][i] + ch["r"][i] for i in range(3))
        if "t" in ch:
            cur["t"] = tuple(cur["t"][i] + ch["t"][i] for i in range(3))
        if "s" in ch:
            cur["s"] = tuple(cur["s"][i] + ch["s"][i] for i in range(3))


def key_pose(clip, t):
    keys = clip.keys
    if t <= keys[0][0]:
        a = bb = keys[0][1]
        u = 0.0
    elif t >= keys[-1][0]:
        a = bb = keys[-1][1]
        u = 0.0
    else:
        i = max(j for j in range(len(keys)) if keys[j][0] <= t)
        a, bb = keys[i][1], keys[i + 1][1]
        u = ease_io((t - keys[i][0]) / (keys[i + 1][0] - keys[i][0]))
    out = {}
    bones = set(a) | set(bb)
    for bone in bones:
        if bone in ("plant", "feet"):
            continue
        pa = a.get(bone, {})
        pb = bb.get(bone, {})
        entry = {}
        for ch, neutral in (("r", (0, 0, 0)), ("t", (0, 0, 0)), ("s", (1, 1, 1))):
            va = pa.get(ch, neutral)
            vb = pb.get(ch, neutral)
            entry[ch] = tuple(va[i] + (vb[i] - va[i]) * u for i in range(3))
        out[bone] = entry
    plant = {}
    feet = {}
    for leg in LEGS:
        wa = a.get("plant", {}).get(leg, 1.0)
        wb = bb.get("plant", {}).get(leg, 1.0)
        plant[leg] = wa + (wb - wa) * u
        fa = a.get("feet", {}).get(leg, (0, 0, 0))
        fb = bb.get("feet", {}).get(leg, (0, 0, 0))
        feet[leg] = tuple(fa[i] + (fb[i] - fa[i]) * u for i in range(3))
    out["plant"] = plant
    out["feet"] = feet
    return out


def loop_freq(clip, freq):
    """A frequency that fits a whole number of cycles into a looping clip."""
    if not clip.loop or freq <= 0:
        return freq
    return max(1, round(freq * clip.length)) / clip.length


def primary(clip, t):
    pose = key_pose(clip, t)
    for layer in clip.layers:
        add_pose(pose, layer(t, clip.length))
    # breathing
    period = loop_freq(clip, 0.5 if clip.breathe > 0.02 else 0.8)
    s = math.sin(2 * math.pi * period * t)
    add_pose(pose, {"chest": {"s": (clip.breathe * s, clip.breathe * 0.8 * s, clip.breathe * 0.5 * s)}})
    # wagging, about the axis that runs up the tail
    amp, freq = clip.wag
    if amp > 0:
        f = loop_freq(clip, freq)
        w = amp * math.sin(2 * math.pi * f * t)
        add_pose(pose, {"tail": {"r": (0.0, w * 0.6, -w * 0.8)}})
    # blinking
    for bt in clip.blink:
        d = t - bt
        if -0.06 < d < 0.12:
            k = (d + 0.06) / 0.06 if d < 0 else (1.0 if d < 0.03 else 1.0 - (d - 0.03) / 0.09)
            for eye in ("eye_l", "eye_r"):
                add_pose(pose, {eye: {"s": (0.0, -0.9 * max(0.0, min(1.0, k)), 0.0)}})
    return pose


class Frame:
    """The joint transforms of one sampled instant: bone -> (Quaternion, Vector, Vector)."""

    def __init__(self):
        self.joints = {}


def world_of(joints, bone):
    """The bone's placement in the model: a 4x4 matrix."""
    chain = []
    b_ = bone
    while b_ is not None:
        chain.append(b_)
        b_ = PARENT[b_]
    m = Matrix.Identity(4)
    for name in reversed(chain):
        parent = PARENT[name]
        offset = REST[name] - (REST[parent] if parent else Vector())
        q, t, s = joints.get(name, (Quaternion(), Vector(), Vector((1, 1, 1))))
        m = m @ Matrix.Translation(offset + t) @ q.to_matrix().to_4x4() @ Matrix.Diagonal((*s, 1.0))
    return m


def solve_legs(joints, pose):
    body_world = world_of(joints, "body")
    body_rot = body_world.to_quaternion()
    for leg in LEGS:
        w = pose["plant"].get(leg, 1.0)
        foot = FOOT_OF[leg]
        target = Vector((REST[foot].x, REST[foot].y, REST[foot].z)) + Vector(pose["feet"][leg])
        target.y = max(target.y, REST[foot].y * 0.9 + pose["feet"][leg][1])
        q_fk, t_fk, s_fk = joints[leg]
        if w <= 0.001:
            continue
        pivot = body_world @ (REST[leg] - REST["body"])
        v0 = REST[foot] - REST[leg]
        d_local = body_rot.inverted() @ (target - pivot)
        q_ik = v0.rotation_difference(d_local)
        stretch = max(0.55, min(1.25, d_local.length / v0.length))
        q = q_fk.slerp(q_ik, w)
        sy = 1.0 + (stretch - 1.0) * w
        joints[leg] = (q, t_fk, Vector((s_fk.x, s_fk.y * sy, s_fk.z)))
        # the paw stays flat on the floor
        qf_fk, tf, sf = joints[foot]
        qf_ik = (body_rot @ q).inverted()
        joints[foot] = (qf_fk.slerp(qf_ik, w), tf, Vector((sf.x, sf.y / sy, sf.z)))


def sample(clip):
    """Per-frame joint transforms of the clip, with feet planted and ears and tail following."""
    frames = []
    for f in range(clip.frames + 1):
        t = f / FPS
        pose = primary(clip, t)
        joints = {}
        for bone in ANIMATED:
            ch = pose.get(bone, {"r": (0, 0, 0), "t": (0, 0, 0), "s": (1, 1, 1)})
            joints[bone] = (quat(ch["r"]), Vector(ch["t"]), Vector(ch["s"]))
        solve_legs(joints, pose)
        frames.append(joints)
    follow_through(clip, frames)
    return frames


def follow_through(clip, frames):
    """Ears and tail lag behind the head and body like weights on springs."""
    dt = 1.0 / FPS
    n = len(frames)

    def track(bone):
        out = []
        for j in frames:
            m = world_of(j, bone)
            out.append((m.to_translation(), m.to_quaternion()))
        return out

    head = track("head")
    body = track("body")

    def accel(tr, i, loop):
        def at(k):
            if loop:
                return tr[k % (n - 1)]
            return tr[min(n - 1, max(0, k))]
        p0, p1, p2 = at(i - 1)[0], at(i)[0], at(i + 1)[0]
        a = (p2 - 2 * p1 + p0) / (dt * dt)
        q1 = at(i)[1]
        local = q1.inverted() @ a
        return local

    def spin_rate(tr, i, loop):
        def at(k):
            if loop:
                return tr[k % (n - 1)]
            return tr[min(n - 1, max(0, k))]
        q0, q1 = at(i - 1)[1], at(i + 1)[1]
        d = q0.inverted() @ q1
        axis, angle = d.to_axis_angle()
        if angle > math.pi:
            angle -= 2 * math.pi
        return axis * (angle / (2 * dt))

    omega = 2 * math.pi * 2.6
    zeta = 0.3
    passes = 3 if clip.loop else 1
    # state per channel: ear pitch, ear flare (same for both sides, mirrored), ear swing, tail
    names = ["pitch", "flare", "swing", "tail_side", "tail_up"]
    x = {k: 0.0 for k in names}
    v = {k: 0.0 for k in names}
    results = [None] * n
    prev_w_head = None
    prev_w_body = None
    for p in range(passes):
        for i in range(n):
            a_h = accel(head, i, clip.loop)
            a_b = accel(body, i, clip.loop)
            w_h = spin_rate(head, i, clip.loop)
            w_b = spin_rate(body, i, clip.loop)
            al_h = (w_h - prev_w_head) / dt if prev_w_head is not None else Vector()
            al_b = (w_b - prev_w_body) / dt if prev_w_body is not None else Vector()
            prev_w_head, prev_w_body = w_h, w_b
            targets = {
                "pitch": 1.6 * a_h.z - 0.05 * al_h.x,
                "flare": -1.4 * a_h.y,
                "swing": -1.6 * a_h.x + 0.05 * al_h.z,
                "tail_side": -1.5 * a_b.x - 0.04 * al_b.y,
                "tail_up": -1.2 * a_b.y,
            }
            for k in names:
                tgt = max(-45.0, min(45.0, targets[k]))
                acc = omega * omega * (tgt - x[k]) - 2 * zeta * omega * v[k]
                v[k] += acc * dt
                x[k] += v[k] * dt
                x[k] = max(-50.0, min(50.0, x[k]))
            if p == passes - 1:
                results[i] = dict(x)
    if clip.loop:
        # the last frame repeats the first exactly, so the loop has no seam
        results[-1] = results[0]
    for j, r in zip(frames, results):
        add = {"ear_l": (r["pitch"], 0.0, r["flare"] + r["swing"]),
               "ear_r": (r["pitch"], 0.0, -r["flare"] + r["swing"]),
               "tail": (r["tail_up"], 0.0, r["tail_side"])}
        for bone, rr in add.items():
            q, t, s = j[bone]
            j[bone] = (q @ quat(rr), t, s)
