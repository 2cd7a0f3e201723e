"""Builds one model and writes it as a glTF binary. Run by build.sh inside Blender:

    blender -b --factory-startup --python make.py -- MODEL OUT.glb

MODEL is a room ("living_room", ...) or a decoration ("xmas_tree", ...).
"""
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kit  # noqa: E402

ROOM_MODULES = ("living_room", "bathroom", "bedroom", "garden", "garden_winter", "photo_studio",
                "disco", "trampoline", "trampoline_frame", "dog_selection")


def main():
    args = sys.argv[sys.argv.index("--") + 1:]
    name, out = args[0], args[1]
    kit.reset()
    animations = False
    if name in ROOM_MODULES:
        module = importlib.import_module(name)
        module.build()
        animations = getattr(module, "ANIMATED", False)
    else:
        import deco
        deco.build(name)
    kit.export(out, animations=animations)


main()
