#!/usr/bin/python3
"""Checks what the game relies on in the finished files (run by build.sh at the end):

- every model named by layout.json and the set templates exists and holds the nodes the
  layout names (decoration nodes, gift states) and the nodes the game finds by name;
- every camera of the layout sees its puppy spot inside the middle 90 % of the picture, both
  in landscape (16:9) and in portrait (3:4), i.e. nothing important at the screen's edges.

    /usr/bin/python3 check.py ASSETS_DIR

Prints each problem and exits with 1 when there is one.
"""
import json
import math
import os
import sys

from canonical import read_glb

REQUIRED = {
    "living_room": ["PictureScreenshot", "basket", "bowl", "toy_box", "rug", "lamp", "window",
                    "wallpaper", "garland"],
    "bathroom": ["tub", "tub_water", "bubbles", "shower_head", "towel", "lamp"],
    "bedroom": ["basket", "night_light", "stars", "window"],
    "garden": ["fence", "first_target", "dig_spot_01", "mud_spot_01", "sniff_spot_01",
               "easter_spot_01", "dog_house", "pond", "plant"],
    "garden_winter": ["fence", "first_target", "dig_spot_01", "snowman", "plant"],
    "photo_studio": ["podium", "backdrop", "studio_light_left", "studio_light_right", "rug"],
    "disco": ["disco_tile_0_0", "discoball", "spotlight_01", "lamp", "garland"],
    "trampoline": ["plant"],
    "trampoline_frame": ["trampoline_bed"],
    "dog_selection": ["podium", "rainbow"],
}


def node_names(path):
    doc, _ = read_glb(path)
    return {n.get("name") for n in doc.get("nodes", [])}, doc


def in_view(camera, point, aspect):
    """Where the point shows on the screen, as (-1..1, -1..1); None when behind the camera."""
    px, py, pz = (p - c for p, c in zip(point, camera["position"]))
    pitch, yaw = (math.radians(a) for a in camera["rotation"][:2])
    # undo the yaw (about y), then the pitch (about x): engine axes, +z forward, +y up
    x = px * math.cos(yaw) - pz * math.sin(yaw)
    z = px * math.sin(yaw) + pz * math.cos(yaw)
    y = py * math.cos(pitch) + z * math.sin(pitch)
    z = -py * math.sin(pitch) + z * math.cos(pitch)
    if z <= 0:
        return None
    t = math.tan(math.radians(camera["fieldOfView"]) / 2)
    return x / (z * t * aspect), y / (z * t)


def main():
    assets = sys.argv[1]
    problems = []
    with open(os.path.join(assets, "models", "rooms", "layout.json")) as f:
        rooms = json.load(f)["rooms"]
    for room, names in REQUIRED.items():
        path = os.path.join(assets, "models", "rooms", room + ".glb")
        if not os.path.exists(path):
            problems.append("missing model %s" % path)
            continue
        have, doc = node_names(path)
        for name in names:
            if name not in have:
                problems.append("%s: no node %s" % (room, name))
        if room == "trampoline_frame" and not any(a.get("name") == "bounce"
                                                  for a in doc.get("animations", [])):
            problems.append("trampoline_frame: no clip bounce")
    for room, layout in rooms.items():
        have, _ = node_names(os.path.join(assets, layout["model"]))
        for deco in layout.get("decoration", {}).values():
            if deco["node"] not in have:
                problems.append("%s: decoration node %s missing" % (room, deco["node"]))
            for item in deco["items"]:
                if not item.startswith("wallpaper_") and not os.path.exists(
                        os.path.join(assets, "models", "deco", item + ".glb")):
                    problems.append("%s: no model for %s" % (room, item))
        for season in layout.get("seasonal", {}).values():
            for item in season.get("gifts", []) + season.get("decorations", []):
                path = os.path.join(assets, item["model"])
                if not os.path.exists(path):
                    problems.append("%s: missing %s" % (room, item["model"]))
                    continue
                if "children" in item:
                    gift_nodes, _ = node_names(path)
                    for state in item["children"].values():
                        if state not in gift_nodes:
                            problems.append("%s: %s lacks %s" % (room, item["model"], state))
        if not os.path.exists(os.path.join(assets, layout["template"])):
            problems.append("%s: missing template %s" % (room, layout["template"]))
        for activity in layout["activities"].values():
            camera = layout["cameras"][activity["camera"]]
            dog = layout["dogPositions"][activity["dog"]]["position"]
            for aspect, label in ((16 / 9, "landscape"), (3 / 4, "portrait")):
                for height in (0.05, 0.45):
                    spot = (dog[0], dog[1] + height, dog[2])
                    s = in_view(camera, spot, aspect)
                    if s is None or abs(s[0]) > 0.9 or abs(s[1]) > 0.9:
                        problems.append("%s: %s does not show the puppy well in %s (%s)"
                                        % (room, activity["camera"], label, s))
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
