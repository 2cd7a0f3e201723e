#!/usr/bin/env python3
"""Writes the puppy's authored data: the dog template (model, bones, shadow, breeds, animation
sets), its animation clips, the breed textures and pictures, the item catalogue with its item
pictures, and the costume and toy templates.

Everything is generated from the tables below, so the files stay consistent with each other.
Run from anywhere: python3 scripts/generate_dog_assets.py
"""

import json
import math
import os
import random
import zlib

import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_file import write_rgba_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


# --- pictures -------------------------------------------------------------------------------

def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a) tuples."""
    write_rgba_png(path, width, height, (b"".join(bytes(p) for p in row) for row in pixels))


def canvas(size, colour=(0, 0, 0, 0)):
    return [[colour for _ in range(size)] for _ in range(size)]


def disc(img, cx, cy, radius, colour):
    size = len(img)
    for y in range(max(0, int(cy - radius - 1)), min(size, int(cy + radius + 2))):
        for x in range(max(0, int(cx - radius - 1)), min(size, int(cx + radius + 2))):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius:
                img[y][x] = colour


def rect(img, x0, y0, x1, y1, colour):
    size = len(img)
    for y in range(max(0, y0), min(size, y1)):
        for x in range(max(0, x0), min(size, x1)):
            img[y][x] = colour


BREEDS = [
    # identifier, label, base colour, patch colour, pattern
    ("beagle", "Beagle", (205, 140, 70), (250, 245, 235), "patches"),
    ("dalmatian", "Dalmatian", (250, 250, 248), (30, 30, 30), "spots"),
    ("poodle", "Poodle", (245, 235, 225), (225, 210, 195), "curls"),
    ("husky", "Husky", (120, 125, 135), (245, 245, 250), "saddle"),
    ("labrador", "Labrador", (225, 185, 110), (205, 160, 90), "plain"),
]


def breed_texture(base, patch, pattern, seed):
    rnd = random.Random(seed)
    size = 64
    img = canvas(size, base + (255,))
    if pattern == "patches":
        for _ in range(5):
            disc(img, rnd.uniform(0, size), rnd.uniform(0, size), rnd.uniform(7, 13), patch + (255,))
    elif pattern == "spots":
        for _ in range(26):
            disc(img, rnd.uniform(0, size), rnd.uniform(0, size), rnd.uniform(1.5, 3.5), patch + (255,))
    elif pattern == "curls":
        for _ in range(60):
            disc(img, rnd.uniform(0, size), rnd.uniform(0, size), 2.2, patch + (255,))
    elif pattern == "saddle":
        rect(img, 0, size // 2, size, size, patch + (255,))
    else:
        for y in range(size):
            for x in range(size):
                if (x * 7 + y * 3) % 11 == 0:
                    img[y][x] = patch + (255,)
    return img


def breed_picture(base, patch, pattern):
    """A round puppy face for the selection buttons."""
    size = 96
    img = canvas(size)
    ear = tuple(max(0, c - 50) for c in base) + (255,)
    disc(img, 22, 40, 17, ear)
    disc(img, 74, 40, 17, ear)
    disc(img, 48, 50, 32, base + (255,))
    if pattern in ("patches", "saddle"):
        disc(img, 48, 66, 18, patch + (255,))
    elif pattern == "spots":
        for cx, cy in ((34, 36), (62, 30), (70, 58), (28, 62)):
            disc(img, cx, cy, 4, patch + (255,))
    disc(img, 37, 44, 5, (25, 20, 20, 255))
    disc(img, 59, 44, 5, (25, 20, 20, 255))
    disc(img, 38, 42, 1.6, (255, 255, 255, 255))
    disc(img, 60, 42, 1.6, (255, 255, 255, 255))
    disc(img, 48, 60, 6, (40, 30, 30, 255))
    disc(img, 48, 72, 4, (230, 110, 120, 255))
    return img


KIND_COLOURS = {
    "food": (235, 150, 60),
    "toy": (80, 160, 230),
    "wash": (120, 210, 230),
    "costume": (200, 110, 210),
    "disco": (250, 90, 160),
    "garden": (110, 180, 90),
    "userDeco": (240, 210, 90),
}


def item_picture(kind, item_id):
    """A badge in the kind's colour with a mark drawn from the id, so every item looks its own."""
    size = 64
    img = canvas(size)
    colour = KIND_COLOURS[kind]
    disc(img, 32, 32, 29, tuple(max(0, c - 60) for c in colour) + (255,))
    disc(img, 32, 32, 26, colour + (255,))
    h = zlib.crc32(item_id.encode())
    mark = (255, 255, 255, 255)
    shape = h % 4
    if shape == 0:
        disc(img, 32, 32, 10, mark)
    elif shape == 1:
        rect(img, 20, 20, 44, 44, mark)
    elif shape == 2:
        rect(img, 16, 28, 48, 36, mark)
        rect(img, 28, 16, 36, 48, mark)
    else:
        for i in range(5):
            a = math.pi * 2 * i / 5 - math.pi / 2
            disc(img, 32 + 13 * math.cos(a), 32 + 13 * math.sin(a), 5, mark)
    dots = (h >> 4) % 4
    for i in range(dots):
        disc(img, 22 + 10 * i, 52, 2.5, (60, 40, 40, 255))
    return img


# --- the item catalogue ---------------------------------------------------------------------

ANI_FOOD = {"dragAni": "beg", "dragLoopAni": "wait_item", "dropAni": "eat", "cancelAni": "sad"}
ANI_TOY = {"dragAni": "beg", "dragLoopAni": "wait_item", "dropAni": "play_toy", "cancelAni": "sad"}

FOOD = [
    {"id": "food_bone", "consumable": True, "defaultItem": True, "xpBonus": 10,
     "particle": "particle_crumbs", "particleParent": 8},
    {"id": "food_sausage", "consumable": True, "xpBonus": 12, "particle": "particle_crumbs",
     "particleParent": 8, "randBonus": 1},
    {"id": "food_carrot", "consumable": True, "xpBonus": 8, "diggable": True,
     "particle": "particle_crumbs", "particleParent": 8},
    {"id": "food_cake", "consumable": True, "xpBonus": 20, "gift_start": 2,
     "particle": "particle_hearts", "particleParent": 4, "dropAni": "eat_happy"},
    {"id": "food_milk", "consumable": True, "xpBonus": 10, "dropAni": "drink"},
    {"id": "food_egg_choc", "consumable": True, "xpBonus": 15, "season": "easter",
     "gardenEasterGift": True, "particle": "particle_hearts", "particleParent": 4},
    {"id": "food_cookie_xmas", "consumable": True, "xpBonus": 15, "season": "christmas",
     "particle": "particle_crumbs", "particleParent": 8},
]

TOYS = [
    {"id": "toy_bone", "xpBonus": 10, "toyObject": "templates/dog/toys/toy_bone.json",
     "parentBone": 8, "visibilityDelay": True},
    {"id": "toy_ball", "xpBonus": 12, "toyObject": "templates/dog/toys/toy_ball.json",
     "parentBone": 8, "visibilityDelay": True},
    {"id": "toy_frisbee", "xpBonus": 14, "toyObject": "templates/dog/toys/toy_frisbee.json",
     "parentBone": 8, "visibilityDelay": True, "diggable": True},
    {"id": "toy_duck", "xpBonus": 12, "toyObject": "templates/dog/toys/toy_duck.json",
     "parentBone": 8, "gift_start": 1},
    {"id": "toy_rope", "xpBonus": 12, "toyObject": "templates/dog/toys/toy_rope.json",
     "parentBone": 8, "gift_start": 3},
    {"id": "toy_egg", "xpBonus": 15, "toyObject": "templates/dog/toys/toy_egg.json",
     "parentBone": 8, "season": "easter", "diggable": True, "gardenEasterGift": True},
    {"id": "toy_santa", "xpBonus": 15, "toyObject": "templates/dog/toys/toy_santa.json",
     "parentBone": 8, "season": "christmas", "diggable": True},
]

WASH = [
    {"id": "wash_shower", "defaultItem": True, "type": "shower", "xpBonus": 5, "giftable": False},
    {"id": "wash_shampoo", "consumable": True, "defaultItem": True, "type": "shampoo",
     "xpBonus": 10},
    {"id": "wash_shampoo_flower", "consumable": True, "type": "shampoo", "xpBonus": 12,
     "gift_start": 1},
    {"id": "wash_sponge", "defaultItem": True, "type": "sponge", "xpBonus": 5, "giftable": False},
    {"id": "wash_towel", "defaultItem": True, "type": "towel", "xpBonus": 5, "giftable": False},
]

COSTUMES = [
    # id, bone, shape, colour, extra
    ("costume_hat_party", 14, "Cylinder", [0.9, 0.3, 0.5, 1], {"defaultItem": True}),
    ("costume_hat_cowboy", 14, "Cylinder", [0.55, 0.35, 0.2, 1], {}),
    ("costume_glasses_sun", 13, "Cube", [0.1, 0.1, 0.1, 1], {}),
    ("costume_glasses_star", 13, "Cube", [0.95, 0.8, 0.1, 1], {"gift_start": 2}),
    ("costume_shoes_red", 12, "Cube", [0.85, 0.15, 0.15, 1], {}),
    ("costume_scarf", 16, "Cylinder", [0.2, 0.5, 0.9, 1], {}),
    ("costume_bow", 18, "Cube", [0.95, 0.4, 0.7, 1], {}),
    ("costume_pipe", 17, "Cylinder", [0.4, 0.25, 0.1, 1], {"gift_start": 3}),
    ("costume_nose_clown", 20, "Sphere", [0.95, 0.1, 0.1, 1], {}),
    ("costume_beard_santa", 15, "Sphere", [1, 1, 1, 1], {"season": "christmas"}),
    ("costume_ears_bunny", 14, "Capsule", [0.98, 0.9, 0.95, 1], {"season": "easter",
                                                                  "diggable": True}),
]

DISCO = [
    {"id": "disco_song_1", "songName": "song_01", "defaultItem": True},
    {"id": "disco_song_2", "songName": "song_02"},
    {"id": "disco_song_3", "songName": "song_03", "gift_start": 2},
]

GARDEN = [
    {"id": "garden_bag", "consumable": True, "defaultItem": True, "type": "shitbag",
     "xpBonus": 5, "giftable": False},
]

ROOMS = ["roomStart", "roomBath", "roomPhoto", "roomDisco", "roomTrampoline", "garden"]

DECO_FAMILIES = [
    # prefix, rooms, variants, season
    ("rug", ["roomStart", "roomPhoto"], ["red", "blue", "stars"], None),
    ("lamp", ["roomStart", "roomBath", "roomDisco"], ["star", "moon"], None),
    ("wallpaper", ["roomStart"], ["dots", "stripes", "clouds"], None),
    ("plant", ["garden", "roomTrampoline"], ["cactus", "sunflower"], None),
    ("discoball", ["roomDisco"], ["mirror", "rainbow"], None),
    ("garland", ["roomStart", "roomDisco"], ["xmas"], "christmas"),
]


def catalogue():
    def base(entry, kind):
        item = {"id": entry["id"], "sprite": "textures/items/%s.png" % entry["id"]}
        for key in ("consumable", "defaultItem", "season", "giftable", "gift_start", "diggable",
                    "gardenEasterGift", "randBonus"):
            if key in entry:
                item[key] = entry[key]
        return item

    food = []
    for e in FOOD:
        item = base(e, "food")
        item.update({k: e.get(k, v) for k, v in ANI_FOOD.items()})
        for key in ("xpBonus", "particle", "particleParent"):
            if key in e:
                item[key] = e[key]
        food.append(item)
    toys = []
    for e in TOYS:
        item = base(e, "toy")
        item.update({k: e.get(k, v) for k, v in ANI_TOY.items()})
        for key in ("xpBonus", "toyObject", "parentBone", "visibilityDelay"):
            if key in e:
                item[key] = e[key]
        toys.append(item)
    wash = []
    for e in WASH:
        item = base(e, "wash")
        item["type"] = e["type"]
        item["xpBonus"] = e["xpBonus"]
        wash.append(item)
    costumes = []
    for cid, bone, _, _, extra in COSTUMES:
        e = {"id": cid}
        e.update(extra)
        item = base(e, "costume")
        item["pieceTemplate"] = "templates/dog/costumes/%s.json" % cid
        item["bone"] = bone
        costumes.append(item)
    disco = []
    for e in DISCO:
        item = base(e, "disco")
        item["songName"] = e["songName"]
        disco.append(item)
    garden = []
    for e in GARDEN:
        item = base(e, "garden")
        item["type"] = e["type"]
        item["xpBonus"] = e["xpBonus"]
        garden.append(item)
    decos = []
    for prefix, rooms, variants, season in DECO_FAMILIES:
        for variant in ["std"] + variants:
            e = {"id": "%s_%s" % (prefix, variant)}
            if variant == "std":
                e["defaultItem"] = True
                e["giftable"] = False
            if season and variant != "std":
                e["season"] = season
            item = base(e, "userDeco")
            for room in ROOMS:
                item[room] = room in rooms
            decos.append(item)
    return {"itemsFood": food, "itemsToy": toys, "itemsWash": wash, "itemsCostume": costumes,
            "itemsDisco": disco, "itemsGarden": garden, "itemsUserDeco": decos}


def piece_template(name, shape, colour, scale):
    return {
        "name": name,
        "transform": {"scale": scale},
        "components": [
            {"type": "MaterialList", "materials": [{"name": "mat_" + name, "color": colour}]},
            {"type": "MeshRenderer", "shape": shape, "material": "mat_" + name},
        ],
    }


TOY_LOOKS = {
    "toy_bone": ("Capsule", [0.95, 0.92, 0.85, 1], [0.08, 0.16, 0.08]),
    "toy_ball": ("Sphere", [0.9, 0.2, 0.2, 1], [0.16, 0.16, 0.16]),
    "toy_frisbee": ("Cylinder", [0.2, 0.6, 0.95, 1], [0.3, 0.02, 0.3]),
    "toy_duck": ("Sphere", [1, 0.85, 0.1, 1], [0.18, 0.15, 0.22]),
    "toy_rope": ("Capsule", [0.8, 0.5, 0.3, 1], [0.06, 0.2, 0.06]),
    "toy_egg": ("Sphere", [0.6, 0.85, 0.5, 1], [0.14, 0.18, 0.14]),
    "toy_santa": ("Capsule", [0.9, 0.15, 0.15, 1], [0.12, 0.14, 0.12]),
}

COSTUME_SCALES = {12: [0.12, 0.06, 0.16], 13: [0.36, 0.08, 0.04], 14: [0.22, 0.14, 0.22],
                  15: [0.22, 0.16, 0.12], 16: [0.36, 0.06, 0.3], 17: [0.03, 0.03, 0.16],
                  18: [0.16, 0.1, 0.04], 20: [0.09, 0.09, 0.09]}


# --- the dog model --------------------------------------------------------------------------

def part(name, position, scale=None, shape=None, material="dog_skin", rotation=None,
         children=None):
    obj = {"name": name, "transform": {"position": position}}
    if rotation:
        obj["transform"]["rotation"] = rotation
    components = []
    if shape:
        # The shape sits on a child so that the part's own scale stays 1 for what hangs on it.
        obj["children"] = [{
            "name": name + "_shape",
            "transform": {"scale": scale},
            "components": [{"type": "MeshRenderer", "shape": shape, "material": material}],
        }]
    else:
        obj["children"] = []
    if children:
        obj["children"] += children
    if components:
        obj["components"] = components
    return obj


def slot(name, position):
    return {"name": name, "transform": {"position": position}}


LEGS = [("fl", 0.14, 0.26), ("fr", -0.14, 0.26), ("bl", 0.14, -0.26), ("br", -0.14, -0.26)]


def dog_model():
    legs = []
    for tag, x, z in LEGS:
        legs.append(part("leg_" + tag, [x, -0.1, z], [0.11, 0.13, 0.11], "Capsule", children=[
            part("foot_" + tag, [0, -0.2, 0.03], [0.13, 0.07, 0.16], "Sphere", children=[
                slot("shoe_" + tag, [0, 0, 0]),
            ]),
        ]))
    head = part("head", [0, 0.2, 0.12], [0.36, 0.32, 0.34], "Sphere", children=[
        part("ear_l", [0.17, 0.04, -0.02], [0.08, 0.22, 0.14], "Sphere", rotation=[0, 0, 20]),
        part("ear_r", [-0.17, 0.04, -0.02], [0.08, 0.22, 0.14], "Sphere", rotation=[0, 0, -20]),
        part("eye_l", [0.08, 0.05, 0.15], [0.06, 0.06, 0.04], "Sphere", "dog_eyes"),
        part("eye_r", [-0.08, 0.05, 0.15], [0.06, 0.06, 0.04], "Sphere", "dog_eyes"),
        part("snout", [0, -0.04, 0.17], [0.18, 0.13, 0.16], "Sphere", children=[
            part("nose", [0, 0.03, 0.08], [0.06, 0.05, 0.04], "Sphere", "dog_nose", children=[
                slot("slot_nose", [0, 0, 0.02]),
            ]),
            part("mouth", [0, -0.05, 0.05], [0.1, 0.02, 0.06], "Cube", "dog_nose", children=[
                part("tongue", [0, -0.02, 0.02], [0.05, 0.01, 0.06], "Cube", "dog_tongue"),
                slot("slot_mouth", [0, 0, 0.04]),
            ]),
            slot("slot_beard", [0, -0.08, 0.02]),
        ]),
        slot("slot_hat", [0, 0.2, -0.02]),
        slot("slot_glasses", [0, 0.05, 0.18]),
    ])
    neck = part("neck", [0, 0.16, 0.26], [0.2, 0.14, 0.2], "Cylinder", rotation=[-30, 0, 0],
                children=[head, slot("slot_neck", [0, 0, 0])])
    body = part("body", [0, 0.34, 0], [0.32, 0.28, 0.62], "Sphere", children=[
        part("chest", [0, 0.02, 0.22], [0.26, 0.24, 0.16], "Sphere", children=[
            slot("slot_chest", [0, 0, 0.08]),
        ]),
        slot("back", [0, 0.14, 0]),
        neck,
        part("tail", [0, 0.08, -0.32], [0.05, 0.14, 0.05], "Capsule", rotation=[-40, 0, 0]),
    ] + legs)
    return body


# Paths of the animated parts below the model object.
P_BODY = "body"
P_NECK = "body/neck"
P_HEAD = "body/neck/head"
P_TAIL = "body/tail"
P_EAR_L = "body/neck/head/ear_l"
P_EAR_R = "body/neck/head/ear_r"
P_MOUTH = "body/neck/head/snout/mouth"
P_LEGS = ["body/leg_" + tag for tag, _, _ in LEGS]

BONES = [
    ("root", ["body"]),
    ("brest", ["chest"]),
    ("legs", ["leg_fl", "leg_fr", "leg_bl", "leg_br"]),
    ("feet", ["foot_fl", "foot_fr", "foot_bl", "foot_br"]),
    ("head", ["head"]),
    ("nose", ["nose"]),
    ("ears", ["ear_l", "ear_r"]),
    ("eyes", ["eye_l", "eye_r"]),
    ("mouth", ["mouth"]),
    ("tongue", ["tongue"]),
    ("tail", ["tail"]),
    ("neck", ["neck"]),
    ("costume_shoes", ["shoe_fl", "shoe_fr", "shoe_bl", "shoe_br"]),
    ("costume_glasses", ["slot_glasses"]),
    ("costume_hat", ["slot_hat"]),
    ("costume_beard", ["slot_beard"]),
    ("costume_neck", ["slot_neck"]),
    ("costume_mouth", ["slot_mouth"]),
    ("costume_brest", ["slot_chest"]),
    ("back", ["back"]),
    ("costume_nose", ["slot_nose"]),
]

REST_ROT = {P_NECK: [-30, 0, 0], P_TAIL: [-40, 0, 0], P_EAR_L: [0, 0, 20], P_EAR_R: [0, 0, -20]}
REST_POS = {P_BODY: [0, 0.34, 0]}


# --- clips ----------------------------------------------------------------------------------

def curve_rot(path, keys):
    base = REST_ROT.get(path, [0, 0, 0])
    return {"path": path, "property": "rotation",
            "keys": [{"time": round(t, 4), "value": [round(base[i] + v[i], 3) for i in range(3)]}
                     for t, v in keys]}


def curve_pos(path, keys):
    base = REST_POS.get(path, [0, 0, 0])
    return {"path": path, "property": "position",
            "keys": [{"time": round(t, 4), "value": [round(base[i] + v[i], 4) for i in range(3)]}
                     for t, v in keys]}


def wave(length, steps, fn):
    return [(length * i / steps, fn(i / steps)) for i in range(steps + 1)]


def wag(length, speed=4, amount=35):
    return curve_rot(P_TAIL, wave(length, 16, lambda u: [0, amount * math.sin(u * math.pi * 2 * speed), 0]))


def breathe(length, amount=0.01):
    return curve_pos(P_BODY, wave(length, 8, lambda u: [0, amount * math.sin(u * math.pi * 2), 0]))


def nod(length, times=1, amount=15):
    return curve_rot(P_HEAD, wave(length, 12, lambda u: [amount * math.sin(u * math.pi * 2 * times), 0, 0]))


def look(length, amount=25):
    return curve_rot(P_HEAD, wave(length, 12, lambda u: [0, amount * math.sin(u * math.pi * 2), 0]))


def hop(length, height=0.15, times=1):
    return curve_pos(P_BODY, wave(length, 16, lambda u: [0, height * abs(math.sin(u * math.pi * times)), 0]))


def lie(length, down=True, hold=False):
    def f(u):
        k = 1 if hold else (u if down else 1 - u)
        return [0, -0.16 * k, 0]
    return curve_pos(P_BODY, wave(length, 8, f))


def legs_walk(length, speed=2, amount=30):
    curves = []
    for i, path in enumerate(P_LEGS):
        phase = math.pi * (i % 2) + (math.pi if i >= 2 else 0) * 0.5
        curves.append(curve_rot(path, wave(length, 16, lambda u, p=phase: [amount * math.sin(u * math.pi * 2 * speed + p), 0, 0])))
    return curves


def legs_fold(length, down=True, hold=False):
    curves = []
    for i, path in enumerate(P_LEGS):
        sign = 1 if i < 2 else -1
        def f(u, s=sign):
            k = 1 if hold else (u if down else 1 - u)
            return [s * 70 * k, 0, 0]
        curves.append(curve_rot(path, wave(length, 8, f)))
    return curves


def spin(length, turns=1):
    return curve_rot(P_BODY, wave(length, 24, lambda u: [0, 360 * turns * u, 0]))


def roll(length):
    return curve_rot(P_BODY, wave(length, 24, lambda u: [0, 0, 360 * u]))


def mouth_chew(length, times=4):
    return curve_rot(P_MOUTH, wave(length, 16, lambda u: [12 * max(0, math.sin(u * math.pi * 2 * times)), 0, 0]))


def ears_flap(length, times=2):
    return [curve_rot(P_EAR_L, wave(length, 12, lambda u: [0, 0, 15 * math.sin(u * math.pi * 2 * times)])),
            curve_rot(P_EAR_R, wave(length, 12, lambda u: [0, 0, -15 * math.sin(u * math.pi * 2 * times)]))]


def ev(time, function, **params):
    e = {"time": round(time, 4), "function": function}
    for key, value in params.items():
        e[key] = value
    return e


def clip(name, length, curves, events=()):
    return {"name": name, "length": length, "wrapMode": "Once", "curves": list(curves),
            "events": sorted(events, key=lambda e: e["time"])}


def clips():
    c = []
    c.append(clip("idle_stand", 2.0, [breathe(2.0), wag(2.0, 2, 20)]))
    c.append(clip("idle_look", 2.0, [breathe(2.0), look(2.0), wag(2.0, 1, 15)]))
    c.append(clip("idle_scratch", 2.0, [breathe(2.0), nod(2.0, 3, 8)] + ears_flap(2.0, 3)))
    c.append(clip("bark", 0.8, [nod(0.8, 2, 20), mouth_chew(0.8, 2), wag(0.8, 3)],
                  [ev(0.5, "SetSkippable")]))
    c.append(clip("beg", 0.8, [hop(0.8, 0.05), nod(0.8, 1, -15), wag(0.8, 4)],
                  [ev(0.6, "SetSkippable")]))
    c.append(clip("wait_item", 1.2, [breathe(1.2, 0.02), wag(1.2, 5, 40), look(1.2, 10)]))
    c.append(clip("eat", 2.0, [nod(2.0, 4, 20), mouth_chew(2.0, 6)],
                  [ev(0.2, "OnActionStart"), ev(0.4, "StartParticleEffect", string="particle_crumbs"),
                   ev(1.7, "OnActionComplete"), ev(1.8, "SetSkippable")]))
    c.append(clip("eat_happy", 2.4, [nod(2.4, 4, 20), mouth_chew(2.4, 6), hop(2.4, 0.1, 2)],
                  [ev(0.2, "OnActionStart"), ev(1.0, "StartParticleEffect", string="particle_hearts"),
                   ev(2.1, "OnActionComplete"), ev(2.2, "SetSkippable")]))
    c.append(clip("drink", 2.0, [nod(2.0, 6, 10), mouth_chew(2.0, 8)],
                  [ev(0.2, "OnActionStart"), ev(1.7, "OnActionComplete")]))
    c.append(clip("play_toy", 2.4, [spin(2.4), wag(2.4, 6)] + legs_walk(2.4, 3),
                  [ev(0.2, "OnActionStart"), ev(2.1, "OnActionComplete"), ev(2.2, "SetSkippable")]))
    c.append(clip("sad", 1.2, [nod(1.2, 1, 20), curve_rot(P_TAIL, [(0, [0, 0, 0]), (1.2, [40, 0, 0])])],
                  [ev(0.8, "SetSkippable")]))
    for name, curves in (("happy_jump", [hop(1.2, 0.25, 2), wag(1.2, 6)]),
                         ("roll_over", [roll(1.6)]),
                         ("spin_round", [spin(1.4)] + legs_walk(1.4, 2)),
                         ("sit_paw", [lie(1.4, hold=True), nod(1.4, 1, -10)]),
                         ("lick", [nod(1.2, 3, 10), mouth_chew(1.2, 3)])):
        length = curves[0]["keys"][-1]["time"]
        c.append(clip(name, length, curves,
                      [ev(0.1, "StartParticleEffect", string="particle_hearts"),
                       ev(length - 0.2, "OnActionComplete")]))
    for i, amount in enumerate((0.01, 0.02, 0.03), start=1):
        c.append(clip("stroke_%d" % i, 1.5, [breathe(1.5, amount), wag(1.5, 2 + i, 20 + 10 * i), nod(1.5, 1, 5)]))
    c.append(clip("wash_wet", 1.2, [breathe(1.2), nod(1.2, 2, 5)] + ears_flap(1.2, 4)))
    c.append(clip("wash_scrub", 1.2, [hop(1.2, 0.03, 4), wag(1.2, 4)]))
    c.append(clip("wash_dry", 1.0, [curve_rot(P_BODY, wave(1.0, 16, lambda u: [0, 0, 12 * math.sin(u * math.pi * 10)]))],
                  [ev(0.1, "StartParticleEffect", string="particle_drops")]))
    c.append(clip("sleep_in", 2.0, [lie(2.0, True), nod(2.0, 0, 0)] + legs_fold(2.0, True),
                  [ev(1.9, "OnSleepIn")]))
    c.append(clip("sleep_loop", 3.0, [lie(3.0, hold=True), breathe(3.0, 0.015)] + legs_fold(3.0, hold=True),
                  [ev(0.5, "StartParticleEffect", string="particle_sleep")]))
    c.append(clip("sleep_out", 1.6, [lie(1.6, False)] + legs_fold(1.6, False),
                  [ev(1.2, "OnWakeUp")]))
    c.append(clip("get_gift", 2.4, [hop(2.4, 0.12, 2), nod(2.4, 2, 15), wag(2.4, 6)],
                  [ev(1.6, "OnGetGift"), ev(2.0, "SetSkippable")]))
    c.append(clip("pose", 1.6, [curve_rot(P_HEAD, [(0, [0, 0, 0]), (0.6, [-10, 20, 8]), (1.6, [-10, 20, 8])]),
                                hop(1.6, 0.04)],
                  [ev(0.8, "OnPosing")]))
    c.append(clip("dance_idle", 1.0, [hop(1.0, 0.04, 2), wag(1.0, 4)] + ears_flap(1.0, 2)))
    dance_moves = {"dance_01": [spin(2.0)], "dance_02": [hop(2.0, 0.2, 4)],
                   "dance_03": [roll(2.0)], "dance_04": [look(2.0, 40), hop(2.0, 0.1, 2)]}
    for name, curves in dance_moves.items():
        c.append(clip(name, 2.0, curves + ears_flap(2.0, 4), [ev(1.8, "OnDanceFinished")]))
    c.append(clip("garden_idle", 2.0, [breathe(2.0), look(2.0, 30), wag(2.0, 1, 15)]))
    c.append(clip("garden_idle_smell", 1.6, [nod(1.6, 4, -12), breathe(1.6)]))
    c.append(clip("garden_walk", 1.0, legs_walk(1.0, 2, 25) + [hop(1.0, 0.02, 4), wag(1.0, 2)]))
    c.append(clip("garden_run", 0.6, legs_walk(0.6, 2, 45) + [hop(0.6, 0.05, 4), wag(0.6, 3)]))
    c.append(clip("garden_dig", 2.4, legs_walk(2.4, 6, 50) + [nod(2.4, 2, -25)],
                  [ev(0.4, "StartParticleEffect", string="particle_dirt"), ev(2.2, "OnActionComplete")]))
    c.append(clip("garden_shit", 2.0, [lie(2.0, hold=True), look(2.0, 15)],
                  [ev(1.8, "OnActionComplete")]))
    c.append(clip("garden_getdirty", 2.4, [roll(2.4)],
                  [ev(0.8, "StartParticleEffect", string="particle_dirt"), ev(2.2, "OnActionComplete")]))
    c.append(clip("trampolin_up", 0.8, [curve_rot(P_BODY, [(0, [-15, 0, 0]), (0.8, [-15, 0, 0])])] + legs_fold(0.8, hold=True)))
    # Only an edit version of the turn exists: the queue falls back to it.
    c.append(clip("edit_trampolin_idle_UpToDown", 0.5, [curve_rot(P_BODY, [(0, [-15, 0, 0]), (0.5, [15, 0, 0])])]))
    c.append(clip("trampolin_down", 0.8, [curve_rot(P_BODY, [(0, [15, 0, 0]), (0.8, [15, 0, 0])])]))
    c.append(clip("trampolin_down2up", 0.4, [curve_rot(P_BODY, [(0, [15, 0, 0]), (0.4, [-15, 0, 0])])] + legs_fold(0.4, True)))
    tricks = {1: [spin(1.0)], 2: [roll(1.0)], 3: [curve_rot(P_BODY, wave(1.0, 24, lambda u: [360 * u, 0, 0]))],
              4: [spin(1.0, 2)]}
    for i, curves in tricks.items():
        c.append(clip("trampolin_%d" % i, 1.0, curves,
                      [ev(0.1, "StartParticleEffect", string="particle_stars")]))
    return c


def instance(name, weight=1, fade=0.25):
    return {"animName": name, "crossFadeSpeed": fade, "weight": weight}


def animation_sets():
    s = []

    def add(identifier, skipable, state, anims):
        s.append({"identifier": identifier, "skipable": skipable, "dogState": state, "anims": anims})

    add("idle", True, "idle", [instance("idle_stand", 3), instance("idle_look", 2), instance("idle_scratch", 1)])
    add("bark", False, "busy", [instance("bark")])
    add("beg", False, "busy", [instance("beg")])
    add("wait_item", True, "waitingForItem", [instance("wait_item")])
    add("eat", False, "busy", [instance("eat")])
    add("eat_happy", False, "busy", [instance("eat_happy")])
    add("drink", False, "busy", [instance("drink")])
    add("play_toy", False, "busy", [instance("play_toy")])
    add("sad", False, "busy", [instance("sad")])
    for name in ("happy_jump", "roll_over", "spin_round", "sit_paw", "lick"):
        add(name, False, "busy", [instance(name)])
    for i in (1, 2, 3):
        add("stroke_%d" % i, True, "busy", [instance("stroke_%d" % i)])
    for name in ("wash_wet", "wash_scrub", "wash_dry"):
        add(name, True, "busy", [instance(name)])
    add("sleep_in", False, "busy", [instance("sleep_in")])
    add("sleep_loop", True, "busy", [instance("sleep_loop", fade=0)])
    add("sleep_out", False, "busy", [instance("sleep_out", fade=0)])
    add("get_gift", False, "busy", [instance("get_gift")])
    add("pose", False, "busy", [instance("pose")])
    add("dance_idle", True, "busy", [instance("dance_idle")])
    for i in range(1, 5):
        add("dance_%02d" % i, False, "busy", [instance("dance_%02d" % i)])
    add("garden_idle", True, "idle", [instance("garden_idle")])
    add("garden_idle_smell", True, "idle", [instance("garden_idle_smell")])
    add("garden_walk", True, "busy", [instance("garden_walk", fade=0.15)])
    add("garden_run", True, "busy", [instance("garden_run", fade=0.15)])
    add("garden_dig", False, "busy", [instance("garden_dig")])
    add("garden_shit", False, "busy", [instance("garden_shit")])
    add("garden_getdirty", False, "busy", [instance("garden_getdirty")])
    add("trampolin_up", True, "busy", [instance("trampolin_up", fade=0.1)])
    add("trampolin_up2down", True, "busy", [instance("trampolin_idle_UpToDown", fade=0.1)])
    add("trampolin_down", True, "busy", [instance("trampolin_down", fade=0.1)])
    add("trampolin_down2up", False, "busy", [instance("trampolin_down2up", fade=0)])
    for i in range(1, 5):
        add("trampolin_%d" % i, False, "busy", [instance("trampolin_%d" % i, fade=0.1)])
    return s


def dog_template(clip_names):
    materials = [
        {"name": "dog_skin", "mainTexture": "textures/dog/beagle.png"},
        {"name": "dog_eyes", "color": [0.08, 0.06, 0.06, 1]},
        {"name": "dog_nose", "color": [0.15, 0.1, 0.1, 1]},
        {"name": "dog_tongue", "color": [0.9, 0.45, 0.5, 1]},
        {"name": "dog_shadow", "color": [0, 0, 0, 0.45], "mainTexture": "textures/dog/shadow.png"},
    ]
    skins = [{"identifier": b[0], "name": b[1], "texture": "textures/dog/%s.png" % b[0],
              "smallDisplaySprite": "textures/dog/%s_small.png" % b[0]} for b in BREEDS]
    bone_infos = [{"id": i, "boneNames": names} for i, (_, names) in enumerate(BONES)]
    return {
        "name": "puppy01",
        "layer": 8,
        "transform": {"position": [0, 0, 0]},
        "components": [
            {"type": "MaterialList", "materials": materials},
            # The dog's looping sound (panting, snoring, paws on grass).
            {"type": "AudioSource", "playOnAwake": False, "loop": True},
            {"type": "DogSkinManager", "defaultSkin": skins[0], "availableSkins": skins},
            {"type": "Dog", "boneInfos": bone_infos, "loopFadeDuration": 0.15},
            {"type": "DogSkinner", "skinMaterial": "dog_skin",
             "materials": [{"name": "dog_skin_" + b[0], "mainTexture": "textures/dog/%s.png" % b[0]}
                           for b in BREEDS]},
        ],
        "children": [
            {"name": "collider", "layer": 8, "transform": {"position": [0, 0.4, 0.05]},
             "components": [{"type": "BoxCollider", "size": [0.5, 0.8, 0.9]}]},
            {"name": "model", "layer": 8,
             "components": [
                 {"type": "Animation", "clip": "animations/dog/idle_stand.json",
                  "clips": ["animations/dog/%s.json" % n for n in clip_names],
                  "playAutomatically": False},
                 {"type": "AnimationQueue", "anims": animation_sets()},
                 # One-shot sounds the clips ask for.
                 {"type": "AudioSource", "playOnAwake": False},
             ],
             "children": [dog_model()]},
            {"name": "shadow",
             "components": [{"type": "ShadowMover"}],
             "children": [{
                 "name": "blob", "transform": {"rotation": [90, 0, 0]},
                 "components": [{"type": "Projector", "orthographic": True,
                                 "orthographicSize": 0.4, "nearClipPlane": 0.01,
                                 "farClipPlane": 2, "ignoreLayers": 256,
                                 "material": "dog_shadow"}],
             }]},
        ],
    }


def shadow_texture():
    size = 64
    img = canvas(size)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - 32, y + 0.5 - 32) / 30
            a = int(255 * max(0.0, 1 - d * d))
            img[y][x] = (0, 0, 0, a)
    return img


def dump(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    for i, (ident, _, base, patch, pattern) in enumerate(BREEDS):
        write_png(os.path.join(ROOT, "textures/dog/%s.png" % ident), 64, 64,
                  breed_texture(base, patch, pattern, 100 + i))
        write_png(os.path.join(ROOT, "textures/dog/%s_small.png" % ident), 96, 96,
                  breed_picture(base, patch, pattern))
    write_png(os.path.join(ROOT, "textures/dog/shadow.png"), 64, 64, shadow_texture())

    cat = catalogue()
    kinds = {"itemsFood": "food", "itemsToy": "toy", "itemsWash": "wash", "itemsCostume": "costume",
             "itemsDisco": "disco", "itemsGarden": "garden", "itemsUserDeco": "userDeco"}
    for key, kind in kinds.items():
        for item in cat[key]:
            write_png(os.path.join(ROOT, "textures/items/%s.png" % item["id"]), 64, 64,
                      item_picture(kind, item["id"]))
    dump("catalog/items/catalog.json",
         {"name": "item_catalog", "components": [dict({"type": "ItemCatalog"}, **cat)]})

    for cid, bone, shape, colour, _ in COSTUMES:
        dump("templates/dog/costumes/%s.json" % cid,
             piece_template(cid, shape, colour, COSTUME_SCALES.get(bone, [0.1, 0.1, 0.1])))
    for tid, (shape, colour, scale) in TOY_LOOKS.items():
        dump("templates/dog/toys/%s.json" % tid, piece_template(tid, shape, colour, scale))

    all_clips = clips()
    for c in all_clips:
        dump("animations/dog/%s.json" % c["name"], c)
    dump("templates/dog/puppy01.json", dog_template([c["name"] for c in all_clips]))


if __name__ == "__main__":
    main()
