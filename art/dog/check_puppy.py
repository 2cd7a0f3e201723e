#!/usr/bin/python3
"""Checks the generated puppy against what the game asks of it: every joint the dog's bone table
names, every clip its animation sets and scenes request (also under the "edit_" name the queue
falls back to), events inside their clips, sound events naming the dog's voice files, and the
breed table naming ear meshes and pictures that exist. Prints each problem; exit status 1 if any.

    /usr/bin/python3 art/dog/check_puppy.py
"""

import json
import os
import struct
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

VOICE = {"bark_1", "bark_2", "yip_1", "yip_2", "whimper", "lap", "crunch", "snore", "yawn", "pant",
         "sniff", "dig", "sigh", "lick", "shake_fur", "jump", "land", "step_soft"}
EVENTS = {"StartParticleEffect", "SetSkippable", "OnActionStart", "OnActionComplete", "OnGetGift",
          "OnWakeUp", "OnSleepIn", "OnPosing", "OnDanceFinished", "OnPlaySound"}
# Clips the scenes wait for by name, beyond those the animation sets list.
SCENE_CLIPS = ["edit_trampolin_idle_UpToDown", "edit_trampolin_idle_DownToUp", "trampolin_1",
               "trampolin_2", "trampolin_3", "trampolin_4", "dance_02", "garden_dig",
               "garden_shit", "garden_getdirty"]
# The clip events the scenes rely on.
REQUIRED_EVENTS = {"get_gift": "OnGetGift", "sleep_in": "OnSleepIn", "sleep_out": "OnWakeUp",
                   "pose": "OnPosing", "dance_01": "OnDanceFinished", "dance_02": "OnDanceFinished",
                   "dance_03": "OnDanceFinished", "dance_04": "OnDanceFinished",
                   "eat": "OnActionComplete", "eat_happy": "OnActionComplete",
                   "drink": "OnActionComplete", "play_toy": "OnActionComplete",
                   "garden_dig": "OnActionComplete", "garden_shit": "OnActionComplete",
                   "garden_getdirty": "OnActionComplete"}


def read_glb(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, version, _length = struct.unpack_from("<III", data, 0)
    if magic != 0x46546C67 or version != 2:
        raise ValueError(path + " is not a glTF 2.0 binary")
    json_length, kind = struct.unpack_from("<II", data, 12)
    if kind != 0x4E4F534A:
        raise ValueError(path + " has no JSON chunk first")
    return json.loads(data[20:20 + json_length]), data[20 + json_length + 8:]


def animation_length(gltf, binary, animation):
    return max(gltf["accessors"][s["input"]]["max"][0] for s in animation["samplers"])


def template_parts():
    with open(os.path.join(ASSETS, "templates", "dog", "puppy01.json"), encoding="utf-8") as f:
        template = json.load(f)
    sets, bones = [], []

    def walk(obj):
        for comp in obj.get("components", []):
            if comp.get("type") == "AnimationQueue":
                sets.extend(comp.get("anims", []))
            if comp.get("type") == "Dog":
                for info in comp.get("boneInfos", []):
                    bones.extend(info.get("boneNames", []))
        for child in obj.get("children", []):
            walk(child)

    walk(template)
    return sets, bones


def main():
    problems = []
    gltf, binary = read_glb(os.path.join(ASSETS, "models", "dog", "puppy.glb"))
    nodes = {n.get("name") for n in gltf["nodes"]}
    anims = {a["name"]: animation_length(gltf, binary, a) for a in gltf.get("animations", [])}
    with open(os.path.join(ASSETS, "models", "dog", "puppy.clips.json"), encoding="utf-8") as f:
        clips = json.load(f)["clips"]
    sets, bones = template_parts()
    for bone in bones:
        if bone not in nodes:
            problems.append("joint missing: " + bone)
    wanted = set(SCENE_CLIPS)
    for s in sets:
        for inst in s.get("anims", []):
            name = inst["animName"]
            wanted.add(name if name in anims else "edit_" + name)
    for name in sorted(wanted):
        if name not in anims:
            problems.append("clip missing: " + name)
    for name, settings in clips.items():
        if name not in anims:
            problems.append("events for a clip the model lacks: " + name)
            continue
        if settings.get("wrapMode") not in ("Once", "Loop", "PingPong", "ClampForever"):
            problems.append(name + ": wrong wrapMode")
        for e in settings.get("events", []):
            if not 0 <= e["time"] <= anims[name] + 1e-4:
                problems.append("%s: event at %.3f outside %.3f s" % (name, e["time"], anims[name]))
            if e["function"] not in EVENTS:
                problems.append("%s: unknown event %s" % (name, e["function"]))
            if e["function"] == "OnPlaySound":
                obj = e.get("object", "")
                stem = os.path.splitext(os.path.basename(obj))[0]
                if not obj.startswith("audio/dog/") or stem not in VOICE:
                    problems.append("%s: sound %s is not one of the dog's voice files" % (name, obj))
    for name, function in REQUIRED_EVENTS.items():
        if function not in [e["function"] for e in clips.get(name, {}).get("events", [])]:
            problems.append("%s lacks its %s event" % (name, function))
    with open(os.path.join(ASSETS, "models", "dog", "breeds.json"), encoding="utf-8") as f:
        breeds = json.load(f)
    for breed, entry in breeds.items():
        if entry["ears"] not in nodes:
            problems.append("%s: ear mesh %s missing" % (breed, entry["ears"]))
        for key in ("texture", "smallDisplaySprite"):
            if not os.path.isfile(os.path.join(ASSETS, entry[key])):
                problems.append("%s: %s missing" % (breed, entry[key]))
    triangles = sum(gltf["accessors"][p["indices"]]["count"] // 3
                    for m in gltf["meshes"] for p in m["primitives"])
    for p in problems:
        print(p)
    print("%d joints and meshes, %d clips, %d triangles, %d problems"
          % (len(nodes), len(anims), triangles, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
