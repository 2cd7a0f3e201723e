#!/usr/bin/python3
"""Shows the room models in the game itself: copies assets/ to OUT_DIR/data, adds one scene per
suggested camera ("look_<room>_<camera>": the room's set template, the puppy at its spot, the
camera), and writes a script that takes a screenshot of each.

    /usr/bin/python3 art/rooms/game_check.py OUT_DIR [ROOM...]
    xvfb-run -a -s "-screen 0 1280x720x24" BUILD/src/pupteria --data-dir OUT_DIR/data \\
        --scene look_living_room_CameraPositionStd --script OUT_DIR/look.script \\
        --screenshot-dir OUT_DIR/shots

It prints the command for every scene. Nothing here is part of the game's data.
"""
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def scene(room, camera_name, layout, season):
    cam = layout["cameras"][camera_name]
    activity = next((a for a in layout["activities"].values() if a["camera"] == camera_name),
                    None)
    dog_name = activity["dog"] if activity else next(iter(layout["dogPositions"]))
    dog = layout["dogPositions"][dog_name]
    objects = [
        {"name": "MainCamera", "tag": "MainCamera",
         "transform": {"position": cam["position"], "rotation": cam["rotation"]},
         "components": [{"type": "Camera", "fieldOfView": cam["fieldOfView"]}]},
        {"template": "templates/rooms/%s_set.json" % room},
        {"name": "puppy01", "transform": {"position": dog["position"], "rotation": dog["rotation"]},
         "components": [{"type": "ModelInstance", "model": "models/dog/puppy.glb"}]},
    ]
    if season:
        things = layout.get("seasonal", {}).get(season, {})
        for i, item in enumerate(things.get("gifts", []) + things.get("decorations", [])):
            objects.append({"name": item["id"], "transform": {"position": item["position"]},
                            "components": [{"type": "ModelInstance", "model": item["model"]}]})
    return {"name": "look_%s_%s" % (room, camera_name), "objects": objects}


def main():
    out = sys.argv[1]
    args = sys.argv[2:]
    season = next((a for a in args if a in ("christmas", "easter")), None)
    rooms = [a for a in args if a != season]
    data = os.path.join(out, "data")
    if os.path.exists(data):
        shutil.rmtree(data)
    shutil.copytree(ASSETS, data)
    with open(os.path.join(data, "models", "rooms", "layout.json")) as f:
        layouts = json.load(f)["rooms"]
    with open(os.path.join(data, "scenes", "build.json")) as f:
        build = json.load(f)
    names = []
    for room in rooms or layouts:
        for camera_name in layouts[room]["cameras"]:
            s = scene(room, camera_name, layouts[room], season)
            with open(os.path.join(data, "scenes", s["name"] + ".scene.json"), "w") as f:
                json.dump(s, f, indent=1)
            build["scenes"].append(s["name"])
            names.append(s["name"])
    with open(os.path.join(data, "scenes", "build.json"), "w") as f:
        json.dump(build, f, indent=2)
    with open(os.path.join(out, "look.script"), "w") as f:
        f.write("wait 1.5\nscreenshot look\nquit\n")
    for name in names:
        print(name)


if __name__ == "__main__":
    main()
