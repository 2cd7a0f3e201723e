#!/usr/bin/python3
"""Where things stand in the rooms: camera placements, the puppy's spots, the furniture the
puppy uses, the player's decoration spots, drop zones, garden areas and targets, and the places
of the seasonal gifts and decorations.

The model scripts (inside Blender) read the furniture spots from here, and

    /usr/bin/python3 layout.py ASSETS_DIR

writes assets/models/rooms/layout.json and the room set templates from the same numbers.

Numbers here are in the modelling coordinates (Blender's: x right, y away from the viewer,
z up, metres). The written file is in engine coordinates (x right, y up, z away from the
viewer), i.e. (x, z, y) of these.
"""
import json
import math
import os
import sys


def cam(position, pitch, yaw=0.0, fov=50.0):
    """A camera at `position` looking away from the viewer, `pitch` degrees down and `yaw`
    degrees to the right."""
    return {"position": position, "pitch": pitch, "yaw": yaw, "fov": fov}


def frame(target, distance, height, yaw=0.0, fov=50.0, below=0.04):
    """A camera `distance` metres in front of `target` (the middle of the puppy) at `height`,
    turned `yaw` degrees around it and pitched so that the target shows `below` of the screen
    height under the middle of the picture (room for the panels at the bottom edge)."""
    tx, ty, tz = target
    a = math.radians(yaw)
    position = (round(tx - distance * math.sin(a), 3), round(ty - distance * math.cos(a), 3),
                height)
    down = math.degrees(math.atan2(height - tz, distance))
    offset = math.degrees(math.atan(2 * below * math.tan(math.radians(fov / 2))))
    return cam(position, round(down - offset, 2), yaw, fov)


def spot(position, yaw=0.0):
    """Where the puppy stands; yaw 180 faces it towards the viewer."""
    return {"position": position, "yaw": yaw}


FACING_VIEWER = 0.0  # a model whose front faces the file's +Z faces the viewer unturned

# The garden: one plan for summer and winter, so that the same areas and targets serve both.
GARDEN = {
    # the walkable rectangle (x0, y0, x1, y1) inside the fence
    "walk": (-8.2, -4.2, 8.2, 9.2),
    "fence": {"left": -8.8, "right": 8.8, "back": 9.8},
    # (x, y, crown radius): round trees; the trunk and a little more block the way
    "trees": [(-6.6, 7.4, 1.3), (5.9, 7.9, 1.45), (-3.6, 3.6, 1.1), (6.6, 1.4, 1.2),
              (-7.0, -1.6, 1.15), (2.6, 6.1, 1.0)],
    # (x, y, width, depth): flower beds
    "beds": [(-1.4, 9.0, 4.2, 0.9), (7.7, 4.9, 0.9, 3.0), (-7.7, 3.9, 0.9, 2.6)],
    "dog_house": (4.0, 8.4, 1.5, 1.3),
    # (x, y, radius)
    "pond": (3.9, 3.1, 1.05),
    "bushes": [(-5.1, 8.7, 0.7), (7.7, 8.7, 0.8), (-7.8, 8.1, 0.65), (0.9, 8.95, 0.55),
               (-4.6, -3.3, 0.6), (5.1, -3.1, 0.7)],
    # where the puppy digs (soil patches), rolls in mud and sniffs about
    "dig": [(-5.0, 5.7), (0.9, 4.4), (5.8, 5.4), (-2.6, -2.0), (3.3, -1.9), (-6.0, 1.7),
            (-0.2, 7.7)],
    "mud": [(-1.6, 6.4), (6.9, -1.4), (-4.9, 0.5)],
    "sniff": [(2.1, 1.4), (-2.3, 1.1), (4.6, 6.6), (-6.5, 6.0), (0.6, -3.0), (7.1, 3.1),
              (-1.0, 3.0)],
    "easter": [(-5.2, 7.8), (6.9, 7.7), (-4.4, 2.8), (0.9, 8.15), (-4.5, -2.5), (5.0, -2.2)],
    "first_target": (1.6, 2.4),
}

ROOMS = {
    "living_room": {
        "cameras": {
            "CameraPositionStd": frame((0.0, 0.3, 0.25), 1.4, 0.55),
            "CameraPositionStroke": frame((0.0, 0.3, 0.25), 1.05, 0.52),
            "CameraPositionStroke2": frame((0.0, 0.3, 0.27), 0.9, 0.5, -16.0),
            "CameraPositionStroke3": frame((0.0, 0.3, 0.3), 0.75, 0.5, 14.0),
        },
        "dogs": {
            "DogPositionStd": spot((0.0, 0.3, 0.0), FACING_VIEWER),
            "DogPositionStroke": spot((0.0, 0.3, 0.0), FACING_VIEWER),
        },
        "activities": {
            "MinigameStd": {"camera": "CameraPositionStd", "dog": "DogPositionStd"},
            "MinigameStroke": {"camera": "CameraPositionStroke", "dog": "DogPositionStroke",
                               "cameraPosition2": "CameraPositionStroke2",
                               "cameraPosition3": "CameraPositionStroke3"},
        },
        "spots": {
            "basket": (-1.2, 1.2, 0.0),
            "bowl": (0.78, 0.4, 0.0),
            "toy_box": (1.6, 1.35, 0.0),
        },
        "deco": {
            "rug": {"node": "rug", "room": "start", "blender": (0.0, 0.45, 0.0),
                    "items": ["rug_std", "rug_red", "rug_blue", "rug_stars"]},
            "lamp": {"node": "lamp", "room": "start", "blender": (-2.45, 2.4, 0.0),
                     "items": ["lamp_std", "lamp_star", "lamp_moon"]},
            "garland": {"node": "garland", "room": "start", "blender": (0.0, 2.96, 2.3),
                        "ends": ((-2.1, 2.96, 2.05), (2.1, 2.96, 2.05)),
                        "items": ["garland_std", "garland_xmas"]},
            "wallpaper": {"node": "wallpaper", "room": "start", "material": "wallpaper",
                          "items": ["wallpaper_std", "wallpaper_dots", "wallpaper_stripes",
                                    "wallpaper_clouds"]},
        },
        "drop_zones": [
            {"center": (-0.55, 0.05, 0.0), "size": (0.9, 0.5)},
            {"center": (0.55, 0.45, 0.0), "size": (0.7, 0.5)},
            {"center": (0.0, 1.15, 0.0), "size": (1.2, 0.5)},
        ],
    },
    "bathroom": {
        "cameras": {
            "CameraPositionWash": frame((0.0, 1.0, 0.5), 1.15, 0.72, fov=55.0),
        },
        "dogs": {
            "DogPositionWash": spot((0.0, 1.0, 0.22), FACING_VIEWER),
        },
        "activities": {
            "MinigameWash": {"camera": "CameraPositionWash", "dog": "DogPositionWash"},
        },
        "spots": {
            "tub": (0.0, 1.0, 0.0),
            "shower_head": (0.0, 1.3, 1.02),
        },
        "deco": {
            "lamp": {"node": "lamp", "room": "bath", "blender": (-2.3, 2.45, 0.0),
                     "items": ["lamp_std", "lamp_star", "lamp_moon"]},
        },
        "drop_zones": [
            {"center": (-1.0, 0.0, 0.0), "size": (0.8, 0.6)},
            {"center": (1.0, 0.0, 0.0), "size": (0.8, 0.6)},
        ],
    },
    "bedroom": {
        "cameras": {
            "CameraPositionSleep": frame((0.0, 0.95, 0.25), 1.75, 0.8, below=0.12),
        },
        "dogs": {
            "DogPositionSleep": spot((0.0, 0.95, 0.1), FACING_VIEWER),
        },
        "activities": {
            "MinigameSleep": {"camera": "CameraPositionSleep", "dog": "DogPositionSleep"},
        },
        "spots": {
            "basket": (0.0, 0.95, 0.0),
            "night_light": (1.25, 1.6, 0.0),
        },
    },
    "garden": {
        "cameras": {
            "CameraPositionGarden": frame((0.0, 0.0, 0.25), 2.5, 1.35, below=0.06),
        },
        "dogs": {
            "DogPositionGarden": spot((0.0, 0.0, 0.0), 0.0),
        },
        "activities": {
            "MinigameGarden": {"camera": "CameraPositionGarden", "dog": "DogPositionGarden",
                               "camRoot": "cam_root", "firstTarget": "first_target"},
        },
        "deco": {
            "plant": {"node": "plant", "room": "garden", "blender": (-1.6, 8.9, 0.0),
                      "items": ["plant_std", "plant_cactus", "plant_sunflower"]},
        },
    },
    "garden_winter": {
        "cameras": {
            "CameraPositionGarden": frame((0.0, 0.0, 0.25), 2.5, 1.35, below=0.06),
        },
        "dogs": {
            "DogPositionGarden": spot((0.0, 0.0, 0.0), 0.0),
        },
        "activities": {
            "MinigameGarden": {"camera": "CameraPositionGarden", "dog": "DogPositionGarden",
                               "camRoot": "cam_root", "firstTarget": "first_target",
                               "scene": "mydog_garden_winter"},
        },
        "deco": {
            "plant": {"node": "plant", "room": "garden", "blender": (-1.6, 8.9, 0.0),
                      "items": ["plant_std", "plant_cactus", "plant_sunflower"]},
        },
    },
    "photo_studio": {
        "cameras": {
            "CameraPositionDress": frame((0.0, 1.0, 0.41), 1.5, 0.72),
            "CameraPositionPhoto": frame((0.0, 1.0, 0.43), 1.1, 0.6, fov=42.0, below=0.0),
        },
        "dogs": {
            "DogPositionDress": spot((0.0, 1.0, 0.16), FACING_VIEWER),
        },
        "activities": {
            "MinigameDress": {"camera": "CameraPositionDress", "dog": "DogPositionDress",
                              "photoCam": "CameraPositionPhoto"},
        },
        "spots": {
            "podium": (0.0, 1.0, 0.0),
        },
        "deco": {
            "rug": {"node": "rug", "room": "photo", "blender": (0.0, 0.55, 0.0),
                    "items": ["rug_std", "rug_red", "rug_blue", "rug_stars"]},
        },
        "drop_zones": [
            {"center": (-1.0, 0.2, 0.0), "size": (0.8, 0.6)},
            {"center": (1.0, 0.2, 0.0), "size": (0.8, 0.6)},
        ],
    },
    "disco": {
        "cameras": {
            "CameraPositionDisco": frame((0.0, 0.6, 0.25), 1.3, 0.55, fov=55.0, below=0.0),
            "CameraPositionDance": frame((0.0, 0.6, 0.28), 1.0, 0.45, below=0.0),
        },
        "dogs": {
            "DogPositionDisco": spot((0.0, 0.6, 0.0), FACING_VIEWER),
        },
        "activities": {
            "MinigameDisco": {"camera": "CameraPositionDisco", "dog": "DogPositionDisco",
                              "danceCam": "CameraPositionDance"},
        },
        "deco": {
            "discoball": {"node": "discoball", "room": "disco", "blender": (0.0, 2.55, 1.28),
                          "items": ["discoball_std", "discoball_mirror", "discoball_rainbow"]},
            "lamp": {"node": "lamp", "room": "disco", "blender": (-1.35, 2.65, 0.0),
                     "items": ["lamp_std", "lamp_star", "lamp_moon"]},
            "garland": {"node": "garland", "room": "disco", "blender": (0.0, 2.96, 2.25),
                        "ends": ((-2.4, 2.96, 2.35), (2.4, 2.96, 2.35)),
                        "items": ["garland_std", "garland_xmas"]},
        },
        "drop_zones": [
            {"center": (-0.9, 0.2, 0.0), "size": (0.8, 0.6)},
            {"center": (0.9, 0.2, 0.0), "size": (0.8, 0.6)},
        ],
    },
    "trampoline": {
        "cameras": {
            "CameraPositionTrampolin": frame((0.0, 0.8, 0.6), 2.3, 0.95, below=0.08),
            "CameraPositionTrampolin2": frame((0.0, 0.8, 0.75), 2.7, 1.15, below=0.1),
            "CameraPositionTrampolin3": frame((0.0, 0.8, 0.9), 3.1, 1.35, below=0.12),
            "CameraPositionTrampolin4": frame((0.0, 0.8, 1.05), 3.5, 1.55, below=0.14),
        },
        "dogs": {
            "DogPositionTrampolin": spot((0.0, 0.8, 0.34), FACING_VIEWER),
        },
        "activities": {
            "MinigameTrampolin": {"camera": "CameraPositionTrampolin",
                                  "dog": "DogPositionTrampolin",
                                  "cameraPosition2": "CameraPositionTrampolin2",
                                  "cameraPosition3": "CameraPositionTrampolin3",
                                  "cameraPosition4": "CameraPositionTrampolin4",
                                  "jumpHeight": [0.45, 0.8, 1.2, 1.7],
                                  "camJumpHeight": [0.15, 0.3, 0.5, 0.8]},
        },
        "spots": {
            "trampoline": (0.0, 0.8, 0.0),
        },
        "deco": {
            "plant": {"node": "plant", "room": "trampoline", "blender": (1.9, 1.9, 0.0),
                      "items": ["plant_std", "plant_cactus", "plant_sunflower"]},
        },
        "drop_zones": [
            {"center": (-1.5, 0.3, 0.0), "size": (0.8, 0.8)},
            {"center": (1.5, 0.3, 0.0), "size": (0.8, 0.8)},
        ],
    },
    "dog_selection": {
        "cameras": {
            "CameraPositionDogSelection": frame((0.0, 0.5, 0.41), 1.6, 0.68, below=0.0),
        },
        "dogs": {
            "DogPositionDogSelection": spot((0.0, 0.5, 0.16), FACING_VIEWER),
        },
        "activities": {
            "MinigameDogSelection": {"camera": "CameraPositionDogSelection",
                                     "dog": "DogPositionDogSelection"},
        },
        "spots": {
            "podium": (0.0, 0.5, 0.0),
        },
    },
}


# The seasonal editions. Gifts are tapped open once per season (the Advent calendar's 24 socks
# and parcels, numbered by their December day, and the Easter eggs); decorations appear when
# collected. (room, kind, position, yaw): socks hang from the position, the rest stand on it.
ADVENT = [
    ("living_room", "sock", (0.62, 2.45, 0.64)), ("disco", "parcel", (-1.6, 0.8, 0.0)),
    ("bathroom", "sock", (-0.88, 2.83, 1.27)), ("living_room", "parcel", (-0.4, 1.85, 0.0)),
    ("trampoline", "parcel", (-1.7, 1.2, 0.0)), ("photo_studio", "parcel", (-0.85, 0.75, 0.0)),
    ("living_room", "sock", (1.28, 2.45, 0.64)), ("garden", "parcel", (2.9, 8.0, 0.0)),
    ("bathroom", "parcel", (-1.3, 1.2, 0.0)), ("living_room", "parcel", (0.35, 1.9, 0.0)),
    ("disco", "sock", (2.05, 2.13, 1.2)), ("trampoline", "parcel", (1.5, 0.5, 0.0)),
    ("living_room", "sock", (-1.95, 2.97, 1.55)), ("photo_studio", "parcel", (0.9, 0.7, 0.0)),
    ("garden", "parcel", (-6.0, 6.9, 0.0)), ("bathroom", "sock", (-0.25, 2.78, 1.33)),
    ("living_room", "parcel", (-0.55, 2.32, 0.57)), ("disco", "parcel", (1.6, 0.9, 0.0)),
    ("trampoline", "parcel", (-1.2, 2.6, 0.0)), ("living_room", "sock", (1.72, 2.97, 1.55)),
    ("photo_studio", "parcel", (0.55, 1.95, 0.0)), ("bathroom", "parcel", (1.2, 1.3, 0.0)),
    ("garden", "parcel", (6.0, 2.4, 0.0)), ("living_room", "parcel", (0.95, 0.95, 0.0)),
]
EASTER_EGGS = [
    ("living_room", (-0.45, 1.9, 0.0)), ("living_room", (1.05, 0.95, 0.0)),
    ("living_room", (-1.4, 2.4, 0.57)), ("bathroom", (-1.35, 1.2, 0.0)),
    ("bathroom", (1.25, 1.1, 0.0)), ("photo_studio", (-0.85, 0.75, 0.0)),
    ("photo_studio", (0.9, 0.7, 0.0)), ("disco", (-1.6, 0.8, 0.0)), ("disco", (1.6, 0.9, 0.0)),
    ("trampoline", (-1.7, 1.2, 0.0)), ("trampoline", (1.5, 0.5, 0.0)),
    ("garden", (2.9, 8.0, 0.0)), ("garden", (-6.0, 6.9, 0.0)),
]
SEASONAL_DECORATIONS = {
    "christmas": [
        ("living_room", "deco_xmas_tree", "xmas_tree", (2.45, 2.3, 0.0)),
        ("living_room", "deco_xmas_wreath", "xmas_wreath", (-1.0, 2.86, 1.72)),
        ("living_room", "deco_xmas_lights", "xmas_lights", (-1.0, 2.96, 2.08)),
        ("living_room", "deco_snowglobe", "snowglobe", (0.95, 2.7, 0.64)),
        ("bathroom", "deco_xmas_lights", "xmas_lights", (0.0, 2.96, 1.98)),
        ("photo_studio", "deco_xmas_lights", "xmas_lights", (0.0, 2.72, 2.62)),
        ("trampoline", "deco_xmas_tree", "xmas_tree", (-2.6, 2.8, 0.0)),
        ("garden", "deco_xmas_tree", "xmas_tree", (-4.0, 9.3, 0.0)),
    ],
    "easter": [
        ("living_room", "deco_easter_nest", "easter_nest", (0.95, 2.7, 0.64)),
        ("living_room", "deco_easter_bunny", "easter_bunny", (-1.9, 1.7, 0.0)),
        ("living_room", "deco_garland_easter", "garland_easter", (-1.0, 2.96, 2.08)),
        ("bathroom", "deco_easter_bunny", "easter_bunny", (1.3, 2.2, 0.0)),
        ("photo_studio", "deco_easter_bunny", "easter_bunny", (-1.45, 1.1, 0.0)),
        ("trampoline", "deco_easter_bunny", "easter_bunny", (2.4, 2.6, 0.0)),
        ("garden", "deco_easter_nest", "easter_nest", (1.5, 8.5, 0.0)),
    ],
}
GIFT_MINIGAME = {"living_room": "MinigameStd", "bathroom": "MinigameWash",
                 "photo_studio": "MinigameDress", "disco": "MinigameDisco",
                 "trampoline": "MinigameTrampolin", "garden": "MinigameGarden"}


def seasonal_json(room):
    """The seasonal gifts and decorations of one room, for both editions."""
    rooms = [room] if room != "garden_winter" else ["garden"]
    christmas, easter = [], []
    for day, (where, kind, pos) in enumerate(ADVENT, start=1):
        if where in rooms:
            model = ("xmas_sock" if day % 4 else "xmas_sock_pine") if kind == "sock" else (
                "xmas_parcel" if day % 3 else "xmas_parcel_gold")
            christmas.append({"id": "advent_%02d" % day, "type": "christmas_" +
                              ("sock" if kind == "sock" else "gift"), "day": day,
                              "minigame": GIFT_MINIGAME[where],
                              "model": "models/deco/%s.glb" % model, "position": engine(pos),
                              "children": {"full": "full", "empty": "empty",
                                           "closed": "closed"}})
    for i, (where, pos) in enumerate(EASTER_EGGS, start=1):
        if where in rooms:
            easter.append({"id": "easter_egg_%02d" % i, "type": "easter_gift",
                           "minigame": GIFT_MINIGAME[where],
                           "model": "models/deco/%s.glb" % ("easter_egg" if i % 2 else
                                                           "easter_egg_blue"),
                           "position": engine(pos),
                           "children": {"full": "full", "empty": "empty", "closed": "closed"}})
    out = {}
    for season, gifts in (("christmas", christmas), ("easter", easter)):
        decorations = [{"id": deco_id, "model": "models/deco/%s.glb" % model,
                        "position": engine(pos)}
                       for where, deco_id, model, pos in SEASONAL_DECORATIONS[season]
                       if where in rooms]
        if gifts or decorations:
            out[season] = {"gifts": gifts, "decorations": decorations}
    if room.startswith("garden"):
        out.setdefault("easter", {"gifts": [], "decorations": []})["gardenGift"] = \
            "models/deco/easter_basket.glb"
    return out


def engine(p):
    return [round(p[0], 4), round(p[2], 4), round(p[1], 4)]


def camera_json(c):
    return {"position": engine(c["position"]), "rotation": [c["pitch"], c["yaw"], 0.0],
            "fieldOfView": c["fov"]}


def garden_json():
    g = GARDEN
    x0, y0, x1, y1 = g["walk"]
    areas = [{"name": "walk_area", "type": "moveArea", "isCircle": False,
              "position": engine(((x0 + x1) / 2, (y0 + y1) / 2, 0)),
              "scale": [round(x1 - x0, 4), 1.0, round(y1 - y0, 4)]}]
    for i, (x, y, crown) in enumerate(g["trees"]):
        areas.append({"name": "tree_%02d" % (i + 1), "type": "collision", "isCircle": True,
                      "position": engine((x, y, 0)), "scale": [round(crown * 0.7, 4), 1.0,
                                                                round(crown * 0.7, 4)]})
    for i, (x, y, r) in enumerate(g["bushes"]):
        areas.append({"name": "bush_%02d" % (i + 1), "type": "collision", "isCircle": True,
                      "position": engine((x, y, 0)), "scale": [round(2 * r, 4), 1.0,
                                                                round(2 * r, 4)]})
    for i, (x, y, w, d) in enumerate(g["beds"]):
        areas.append({"name": "flower_bed_%02d" % (i + 1), "type": "collision",
                      "isCircle": False, "position": engine((x, y, 0)),
                      "scale": [w, 1.0, d]})
    x, y, w, d = g["dog_house"]
    areas.append({"name": "dog_house", "type": "collision", "isCircle": False,
                  "position": engine((x, y, 0)), "scale": [w, 1.0, d]})
    x, y, r = g["pond"]
    areas.append({"name": "pond", "type": "collision", "isCircle": True,
                  "position": engine((x, y, 0)), "scale": [round(2 * r, 4), 1.0,
                                                            round(2 * r, 4)]})
    targets = []
    for kind, flags in (("dig", {"dig": True}), ("mud", {"dirt": True}),
                        ("sniff", {"shit": True}), ("easter", {"easter": True})):
        node = {"dig": "dig_spot", "mud": "mud_spot", "sniff": "sniff_spot",
                "easter": "easter_spot"}[kind]
        for i, (x, y) in enumerate(g[kind]):
            t = {"name": "%s_%02d" % (node, i + 1), "position": engine((x, y, 0))}
            t.update({k: flags.get(k, False) for k in ("dig", "shit", "dirt", "easter")})
            targets.append(t)
    x, y = g["first_target"]
    return {
        "areas": areas,
        "targets": targets,
        "first_target": {"position": engine((x, y, 0))},
        "cam_root": {"position": [0.0, 0.0, 0.0],
                     "note": "the camera placement is a child of cam_root, which follows the "
                             "puppy; its offset is the camera's position above"},
        "dogCameras": {"dog_cam1": camera_json(cam((1.0, 1.0, 0.7), 16.0, 225.0)),
                       "dog_cam2": camera_json(cam((-1.0, 1.0, 0.7), 16.0, 135.0)),
                       "note": "children of the puppy, relative to it: close-ups from its "
                               "front left and front right"},
    }


def room_json(name, room):
    out = {
        "model": "models/rooms/%s.glb" % name,
        "template": "templates/rooms/%s_set.json" % name,
        "cameras": {k: camera_json(v) for k, v in room["cameras"].items()},
        "dogPositions": {k: {"position": engine(v["position"]), "rotation": [0.0, v["yaw"], 0.0]}
                         for k, v in room["dogs"].items()},
        "activities": room["activities"],
    }
    if "nodes" in room:
        out["nodes"] = room["nodes"]
    if "deco" in room:
        deco = {}
        for key, d in room["deco"].items():
            entry = {"node": d["node"], "room": d["room"], "items": d["items"]}
            if "blender" in d:
                entry["position"] = engine(d["blender"])
            if "material" in d:
                entry["material"] = d["material"]
            deco[key] = entry
        out["decoration"] = deco
    if "drop_zones" in room:
        out["dropZones"] = [
            {"id": i, "position": engine(z["center"]),
             "scale": [round(z["size"][0] / 10, 4), 1.0, round(z["size"][1] / 10, 4)]}
            for i, z in enumerate(room["drop_zones"])]
    if name.startswith("garden"):
        out["garden"] = garden_json()
    seasonal = seasonal_json(name)
    if seasonal:
        out["seasonal"] = seasonal
    return out


def compact_json(value, indent=0):
    """JSON with two-space indentation that keeps short lists of numbers on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = ['%s  %s: %s' % (pad, json.dumps(k), compact_json(v, indent + 1))
                 for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, (list, tuple)):
        if all(isinstance(v, (int, float, str, bool)) for v in value):
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        items = [pad + "  " + compact_json(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value)


def write(assets):
    rooms_dir = os.path.join(assets, "models", "rooms")
    os.makedirs(rooms_dir, exist_ok=True)
    data = {
        "about": "Suggested placements for the room models: engine coordinates (metres, x right, "
                 "y up, z away from the viewer), rotations in degrees (x, then y, then z), "
                 "vertical field of view in degrees. A puppy whose model faces its file's +Z "
                 "faces the viewer at rotation 0. Drop zone scales are those of the 10 x 10 "
                 "marker plane; garden area scales give a rectangle's width and depth or a "
                 "circle's diameter.",
        "rooms": {name: room_json(name, room) for name, room in ROOMS.items()},
    }
    with open(os.path.join(rooms_dir, "layout.json"), "w") as f:
        f.write(compact_json(data) + "\n")
    templates = os.path.join(assets, "templates", "rooms")
    os.makedirs(templates, exist_ok=True)
    for name in ROOMS:
        template = {"name": name + "_set", "components": [
            {"type": "ModelInstance", "model": "models/rooms/%s.glb" % name}]}
        if name == "trampoline":
            # the trampoline is an object of its own, so that its clip "bounce" plays on it
            template["children"] = [{
                "name": "trampoline",
                "transform": {"position": engine(ROOMS[name]["spots"]["trampoline"])},
                "components": [{"type": "ModelInstance",
                                "model": "models/rooms/trampoline_frame.glb"}]}]
        with open(os.path.join(templates, name + "_set.json"), "w") as f:
            f.write(compact_json(template) + "\n")


if __name__ == "__main__":
    write(sys.argv[1])
