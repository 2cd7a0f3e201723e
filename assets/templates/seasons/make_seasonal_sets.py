#!/usr/bin/python3
"""Writes the seasonal templates: the gift contents (seasons.json, on the game-logic object) and,
for each room, its seasonal gifts and decorations at the places of models/rooms/layout.json."""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
ASSETS = HERE.parent.parent
LAYOUT = json.loads((ASSETS / "models/rooms/layout.json").read_text())

ROOMS = {  # layout room -> seasonal template written for it
    "living_room": "living_room_seasonal.json",
    "bathroom": "bathroom_seasonal.json",
    "photo_studio": "photo_studio_seasonal.json",
    "disco": "disco_seasonal.json",
    "trampoline": "trampoline_seasonal.json",
    "garden": "garden_seasonal.json",
}

XMAS_SPRITE = "textures/items/garland_xmas.png"
EASTER_SPRITE = "textures/items/toy_egg.png"

# Which Advent days bring a decoration (the rest bring treats and presents).
XMAS_DECO_DAYS = {1: "deco_xmas_wreath", 6: "deco_xmas_tree", 12: "deco_xmas_lights",
                  24: "deco_snowglobe"}
XMAS_ITEMS = ["food_cookie_xmas", "toy_santa", "costume_beard_santa", "food_cake"]
EASTER_DECOS = {1: "deco_easter_nest", 4: "deco_easter_bunny", 6: "deco_garland_easter"}
EASTER_ITEMS = ["food_egg_choc", "toy_egg", "costume_ears_bunny", "food_carrot"]


def item(item_id, sprite, count=1, deko=False):
    return {"itemID": item_id, "sprite": sprite, "deko": deko, "count": count}


def christmas_gifts():
    gifts = []
    for day in range(1, 25):
        treat = XMAS_ITEMS[day % len(XMAS_ITEMS)]
        content = [item(treat, f"textures/items/{treat}.png", 2 if treat.startswith("food") else 1)]
        if day in XMAS_DECO_DAYS:
            content.append(item(XMAS_DECO_DAYS[day], XMAS_SPRITE, deko=True))
        gifts.append({"id": f"advent_{day:02d}", "day": day, "content": content})
    return gifts


def easter_gifts():
    gifts = []
    for n in range(1, 14):
        treat = EASTER_ITEMS[n % len(EASTER_ITEMS)]
        content = [item(treat, f"textures/items/{treat}.png")]
        if n in EASTER_DECOS:
            content.append(item(EASTER_DECOS[n], EASTER_SPRITE, deko=True))
        gifts.append({"id": f"easter_egg_{n:02d}", "content": content})
    return gifts


# The tap box of each kind of gift, around its model.
COLLIDERS = {
    "christmas_sock": {"center": [0.04, -0.13, 0.09], "size": [0.34, 0.6, 0.22]},
    "christmas_gift": {"center": [0.1, 0.14, 0.05], "size": [0.6, 0.55, 0.45]},
    "easter_gift": {"center": [0.0, 0.14, 0.0], "size": [0.5, 0.4, 0.4]},
}


def gift_object(gift):
    children = gift.get("children", {"full": "full", "empty": "empty", "closed": "closed"})
    return {
        "name": gift["id"],
        "transform": {"position": gift["position"], "rotation": gift.get("rotation", [0, 0, 0])},
        "components": [
            {"type": "ModelInstance", "model": gift["model"]},
            {"type": "SpecialGift", "giftType": gift["type"], "minigame": gift["minigame"],
             "id": gift["id"], "dropzone": gift.get("dropZone", -1),
             "childrenFull": [children["full"]], "childrenEmpty": [children["empty"]],
             "childrenClosed": [children["closed"]],
             "clickEffect": "templates/effects/gift_box.json",
             "clickSound": "audio/ui/gift_open.wav", "failedOpen": "audio/ui/locked.wav"},
        ],
        # A tap is answered with the parent of the collider's object: the gift.
        "children": [{"name": "tap", "layer": 9,
                      "components": [{"type": "BoxCollider", **COLLIDERS[gift["type"]]}]}],
    }


def deco_object(deco):
    return {
        "name": deco["id"],
        "transform": {"position": deco["position"], "rotation": deco.get("rotation", [0, 0, 0])},
        "components": [
            {"type": "ModelInstance", "model": deco["model"]},
            {"type": "Deko", "onShowEffect": "templates/effects/stroke_sparkles.json",
             "onShowSound": "audio/ui/sparkle.wav"},
        ],
    }


def decoratable_object(key, place):
    """A part of the room the player can redecorate with the decoration items of its family."""
    variations = [{"itemID": i, "template": f"templates/seasons/deco/{i}.json"}
                  for i in place["items"] if (ASSETS / f"models/deco/{i}.glb").exists()]
    return {
        "name": f"decoratable_{key}",
        "transform": {"position": place["position"], "rotation": place.get("rotation", [0, 0, 0])},
        "components": [{"type": "UserDecoModel", "id": f"{place['room']}_{key}",
                        "room": place["room"], "replaces": place["node"],
                        "variations": variations}],
    }


def decoratable_surface(key, place):
    """A surface of the room that takes the pictures of its decoration items."""
    variations = [{"itemID": i, "texture": f"models/deco/{i}.png"}
                  for i in place["items"] if (ASSETS / f"models/deco/{i}.png").exists()]
    return {
        "name": f"decoratable_{key}",
        "components": [{"type": "UserDecoTexture", "id": f"{place['room']}_{key}",
                        "room": place["room"], "target": place["node"],
                        "variations": variations}],
    }


def room_set(room):
    seasonal = LAYOUT["rooms"][room].get("seasonal", {})
    children = [decoratable_object(key, place)
                for key, place in LAYOUT["rooms"][room].get("decoration", {}).items()
                if "position" in place]
    children += [decoratable_surface(key, place)
                 for key, place in LAYOUT["rooms"][room].get("decoration", {}).items()
                 if "material" in place]
    for season in ("christmas", "easter"):
        for gift in seasonal.get(season, {}).get("gifts", []):
            children.append(gift_object(gift))
        for deco in seasonal.get(season, {}).get("decorations", []):
            children.append(deco_object(deco))
    return {"name": "Seasonal", "children": children}


def write(name, data):
    (HERE / name).write_text(json.dumps(data, indent=2) + "\n")


write("seasons.json", {
    "name": "Seasons",
    "components": [
        {"type": "SpecialGiftManager", "giftLayer": 512, "christmasGifts": christmas_gifts(),
         "easterGifts": easter_gifts()},
        {"type": "DekoManager"},
        {"type": "UserDecoManager", "wrongItemSound": "audio/ui/boop.wav"},
        {"type": "TapRecognizer"},
        {"type": "AudioSource", "outputAudioMixerGroup": "Sound", "playOnAwake": False},
    ],
})
for room, name in ROOMS.items():
    write(name, room_set(room))
(HERE / "deco").mkdir(exist_ok=True)
for model in sorted((ASSETS / "models/deco").glob("*.glb")):
    write(f"deco/{model.stem}.json", {
        "name": model.stem,
        "components": [{"type": "ModelInstance", "model": f"models/deco/{model.stem}.glb"}],
    })

# The snow in front of the camera (a Christmas edition only); it falls from above the view.
write("snow.json", {
    "name": "Snow",
    "transform": {"position": [0, 0.7, 1.3], "rotation": [90, 0, 0]},
    "components": [
        {"type": "MaterialList", "materials": [{"name": "snow_flake", "color": [1, 1, 1, 1],
                                               "mainTexture": "textures/effects/snow_flake.png"}]},
        {"type": "ParticleSystem", "duration": 1.0, "looping": True, "playOnAwake": True,
         "startLifetime": 6, "startSpeed": 0.25, "startSize": 0.03, "startColor": [1, 1, 1, 0.9],
         "gravityModifier": 0.01, "maxParticles": 400, "simulationSpace": "World",
         "emissionEnabled": False, "rateOverTime": 0, "shapeAngle": 40, "shapeRadius": 1.2,
         "material": "snow_flake"},
        {"type": "Snowglobe", "minEmissionRate": 0, "maxEmissionRate": 60,
         "startEmissionRateStart": 40},
    ],
})
