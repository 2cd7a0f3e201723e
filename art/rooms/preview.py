"""Renders a finished model from its suggested cameras, with the game's kind of light (a warm
key from the upper left, a cool sky fill, a rim) and a stand-in puppy at each of its spots:

    blender -b --factory-startup --python preview.py -- ROOM OUT_DIR [WxH ...]

Only for looking; nothing of it goes into the assets.
"""
import json
import math
import os
import sys

import bpy
import numpy

# the glTF importer of Blender 3.4 still names numpy.bool, which newer numpy dropped
if not hasattr(numpy, "bool"):
    numpy.bool = bool

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")


def blender(p):
    return (p[0], p[2], p[1])


def stand_in(name, position, yaw):
    """A 0.5 m puppy shape: body, head, ears, so that framing can be judged."""
    mat = bpy.data.materials.new(name + "_fur")
    mat.diffuse_color = (0.9, 0.55, 0.25, 1)
    mat.use_nodes = True
    mat.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (0.85, 0.42, 0.16, 1)
    x, y, z = blender(position)
    shapes = [((0, 0, 0.2), (0.15, 0.24, 0.13)), ((0, -0.2, 0.37), (0.14, 0.13, 0.13)),
              ((-0.1, -0.2, 0.47), (0.04, 0.03, 0.08)), ((0.1, -0.2, 0.47), (0.04, 0.03, 0.08))]
    for i, (o, s) in enumerate(shapes):
        bpy.ops.mesh.primitive_uv_sphere_add(radius=1, location=(0, 0, 0))
        ob = bpy.context.object
        ob.scale = s
        a = math.radians(-yaw)
        ox, oy = o[0] * math.cos(a) - o[1] * math.sin(a), o[0] * math.sin(a) + o[1] * math.cos(a)
        ob.location = (x + ox, y + oy, z + o[2])
        ob.data.materials.append(mat)
    for dx in (-0.08, 0.08):
        for dy in (-0.14, 0.14):
            bpy.ops.mesh.primitive_cylinder_add(radius=0.035, depth=0.12,
                                                location=(x + dx, y + dy, z + 0.06))
            bpy.context.object.data.materials.append(mat)


def place_puppy(path, position, yaw):
    """The real puppy, when its model is there, standing at a spot."""
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=path)
    new = [o for o in bpy.data.objects if o not in before]
    for o in new:
        if o.parent is None:
            o.location = blender(position)
            o.rotation_euler = (0, 0, math.radians(-yaw))


def place_model(path, position):
    """A decoration at its place; of a gift only its "full" state."""
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=path)
    new = [o for o in bpy.data.objects if o not in before]
    for o in new:
        if o.parent is None:
            o.location = blender(position)
        if o.name.split(".")[0] in ("empty", "closed"):
            for c in [o] + list(o.children_recursive):
                c.hide_render = True


def lights():
    def sun(name, rot, colour, energy, angle=10):
        data = bpy.data.lights.new(name, "SUN")
        data.color = colour
        data.energy = energy
        data.angle = math.radians(angle)
        ob = bpy.data.objects.new(name, data)
        ob.rotation_euler = tuple(math.radians(a) for a in rot)
        bpy.context.scene.collection.objects.link(ob)
    sun("key", (50, -30, -35), (1.0, 0.9, 0.78), 3.2, 12)
    sun("fill", (-60, 20, 150), (0.75, 0.85, 1.0), 0.9, 40)
    sun("rim", (-70, 0, 180), (1.0, 0.95, 0.9), 1.2, 20)
    world = bpy.data.worlds.new("sky")
    world.color = (0.45, 0.5, 0.6)
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.5, 0.52, 0.58, 1)
    world.node_tree.nodes["Background"].inputs["Strength"].default_value = 0.6
    bpy.context.scene.world = world


def deco_sheet(names, out_path):
    """All decoration models in a row on a cream floor; the states of a gift side by side."""
    from mathutils import Vector
    x = 0.0
    for name in names:
        before = set(bpy.data.objects)
        bpy.ops.import_scene.gltf(filepath=os.path.join(ASSETS, "models", "deco", name + ".glb"))
        new = [o for o in bpy.data.objects if o not in before]
        roots = [o for o in new if o.parent is None]
        states = [o for o in new if o.name.split(".")[0] in ("full", "empty", "closed")]
        bpy.context.view_layer.update()
        parts = states if states else roots
        width = 0.0
        for i, o in enumerate(parts):
            pts = [c.matrix_world @ Vector(b) for c in [o] + list(o.children_recursive)
                   if c.type == "MESH" for b in c.bound_box]
            if not pts:
                continue
            w = max(p.x for p in pts) - min(p.x for p in pts)
            o.location.z -= min(0.0, min(p.z for p in pts))
            o.location.x += x + width + w / 2 - (max(p.x for p in pts) + min(p.x for p in pts)) / 2
            width += w + 0.1
        x += width + 0.4
    bpy.ops.mesh.primitive_plane_add(size=200, location=(0, 0, -0.001))
    floor = bpy.context.object
    m = bpy.data.materials.new("sheet_floor")
    m.use_nodes = True
    m.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (0.8, 0.72, 0.55, 1)
    floor.data.materials.append(m)
    lights()
    scene = bpy.context.scene
    scene.render.engine = "BLENDER_EEVEE"
    scene.view_settings.view_transform = "Standard"
    cam = bpy.data.cameras.new("sheet")
    cam.type = "ORTHO"
    cam.ortho_scale = x + 0.2
    ob = bpy.data.objects.new("sheet", cam)
    scene.collection.objects.link(ob)
    ob.location = (x / 2 - 0.2, -10, 1.0)
    ob.rotation_euler = (math.radians(85), 0, 0)
    scene.camera = ob
    scene.render.resolution_x, scene.render.resolution_y = 1600, 500
    cam.sensor_fit = "HORIZONTAL"
    scene.render.filepath = out_path
    bpy.ops.render.render(write_still=True)


def main():
    args = sys.argv[sys.argv.index("--") + 1:]
    if args[0] == "deco":
        for block in list(bpy.data.objects):
            bpy.data.objects.remove(block)
        deco_sheet(args[2:], args[1])
        return
    room, out_dir = args[0], args[1]
    seasons = [a for a in args[2:] if a in ("christmas", "easter")]
    sizes = [a for a in args[2:] if a not in seasons] or ["1280x720", "768x1024"]
    for block in list(bpy.data.objects):
        bpy.data.objects.remove(block)
    model = os.path.join(ASSETS, "models", "rooms", room + ".glb")
    bpy.ops.import_scene.gltf(filepath=model)
    # models the room's set template adds as children (the trampoline)
    with open(os.path.join(ASSETS, "templates", "rooms", room + "_set.json")) as f:
        for child in json.load(f).get("children", []):
            for c in child.get("components", []):
                if c["type"] == "ModelInstance":
                    place_model(os.path.join(ASSETS, c["model"]),
                                child.get("transform", {}).get("position", [0, 0, 0]))
    with open(os.path.join(ASSETS, "models", "rooms", "layout.json")) as f:
        layout = json.load(f)["rooms"][room]
    puppy = os.path.join(ASSETS, "models", "dog", "puppy.glb")
    for name, d in layout["dogPositions"].items():
        if os.path.exists(puppy):
            place_puppy(puppy, d["position"], d["rotation"][1])
        else:
            stand_in(name, d["position"], d["rotation"][1])
    for season in seasons:
        things = layout.get("seasonal", {}).get(season, {})
        for item in things.get("gifts", []) + things.get("decorations", []):
            place_model(os.path.join(ASSETS, item["model"]), item["position"])
    lights()
    scene = bpy.context.scene
    scene.render.engine = "BLENDER_EEVEE"
    scene.eevee.use_gtao = True
    scene.eevee.gtao_distance = 0.6
    scene.eevee.use_soft_shadows = True
    scene.eevee.shadow_cube_size = "1024"
    scene.eevee.shadow_cascade_size = "2048"
    scene.eevee.taa_render_samples = 16
    scene.view_settings.view_transform = "Standard"
    os.makedirs(out_dir, exist_ok=True)
    for cam_name, c in layout["cameras"].items():
        data = bpy.data.cameras.new(cam_name)
        data.sensor_fit = "VERTICAL"
        data.angle_y = math.radians(c["fieldOfView"])
        data.clip_start = 0.05
        data.clip_end = 200
        ob = bpy.data.objects.new(cam_name, data)
        scene.collection.objects.link(ob)
        ob.location = blender(c["position"])
        pitch, yaw = c["rotation"][0], c["rotation"][1]
        ob.rotation_euler = (math.radians(90 - pitch), 0, math.radians(-yaw))
        scene.camera = ob
        for size in sizes:
            w, h = (int(v) for v in size.split("x"))
            scene.render.resolution_x, scene.render.resolution_y = w, h
            scene.render.filepath = os.path.join(out_dir, "%s_%s_%s.png" % (room, cam_name, size))
            bpy.ops.render.render(write_still=True)


main()
