#!/usr/bin/python3
"""Checks the finished item models against what the game does with them (run by build.sh):

- every model exists, is small, and has one root node named after it;
- the item's template shows that model and nothing else, unscaled;
- the catalogue puts the item on the puppy joint the model was drawn around.

    /usr/bin/python3 check.py REPO_DIR

Prints each problem and exits with 1 when there is one.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "rooms"))

from canonical import read_glb  # noqa: E402
from item_names import JOINTS  # noqa: E402

MAX_BYTES = 300_000


def catalogue_joints(assets):
    """Item id -> the joint name the game attaches it to."""
    puppy = json.load(open(os.path.join(assets, "templates", "dog", "puppy01.json")))
    dog = next(c for c in puppy["components"] if c["type"] == "Dog")
    bones = {info["id"]: info["boneNames"] for info in dog["boneInfos"]}
    catalogue = json.load(open(os.path.join(assets, "catalog", "items", "catalog.json")))
    found = {}

    def walk(node):
        if isinstance(node, dict):
            bone = node.get("parentBone", node.get("bone"))
            if "id" in node and bone is not None:
                found[node["id"]] = (bones.get(bone, ["?"])[0],
                                     node.get("toyObject") or node.get("pieceTemplate"))
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)
    walk(catalogue)
    return found


def main(repo):
    assets = os.path.join(repo, "assets")
    problems = []
    placed = catalogue_joints(assets)
    for name, joint in sorted(JOINTS.items()):
        model = "models/items/%s.glb" % name
        path = os.path.join(assets, model)
        if not os.path.exists(path):
            problems.append("%s: missing" % model)
            continue
        if os.path.getsize(path) > MAX_BYTES:
            problems.append("%s: %d bytes, more than %d" % (model, os.path.getsize(path),
                                                             MAX_BYTES))
        doc, _ = read_glb(path)
        roots = [doc["nodes"][i].get("name") for i in doc["scenes"][0]["nodes"]]
        if roots != [name]:
            problems.append("%s: root nodes %s, expected [%s]" % (model, roots, name))
        if name not in placed:
            problems.append("%s: not in the catalogue with a joint" % name)
            continue
        worn_on, template = placed[name]
        if worn_on != joint:
            problems.append("%s: the catalogue puts it on '%s', the model is drawn around '%s'"
                            % (name, worn_on, joint))
        data = json.load(open(os.path.join(assets, template)))
        shown = [c.get("model") for c in data.get("components", [])
                 if c["type"] in ("ModelInstance", "MeshRenderer")]
        if shown != [model]:
            problems.append("%s: shows %s, expected [%s]" % (template, shown, model))
        if "scale" in data.get("transform", {}):
            problems.append("%s: scaled; the model is made to size" % template)
    for p in problems:
        print(p)
    if problems:
        sys.exit(1)
    print("items: %d models checked" % len(JOINTS))


if __name__ == "__main__":
    main(sys.argv[1])
