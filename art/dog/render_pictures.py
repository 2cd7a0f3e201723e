"""Pictures rendered from the model: the dog-selection portraits and, on request, preview sheets
of every breed and of key poses."""

import math
import os

import bpy
from mathutils import Quaternion, Vector

import puppy_motion as motion

PORTRAIT_SIZE = 256


def _look(obj, target):
    obj.rotation_euler = (Vector(target) - obj.location).to_track_quat("-Z", "Y").to_euler()


def _stage():
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.use_denoising = False
    scene.cycles.seed = 0
    scene.cycles.samples = 96
    scene.render.film_transparent = True
    scene.view_settings.view_transform = "Standard"
    scene.view_settings.look = "None"
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA"
    scene.render.image_settings.compression = 90
    world = bpy.data.worlds.get("stage") or bpy.data.worlds.new("stage")
    scene.world = world
    world.use_nodes = True
    bg = world.node_tree.nodes["Background"]
    bg.inputs["Color"].default_value = (0.75, 0.82, 0.95, 1.0)
    bg.inputs["Strength"].default_value = 0.55
    lights = []
    for name, loc, energy, colour, size in (("key", (0.9, -1.1, 1.3), 70.0, (1.0, 0.92, 0.82), 0.8),
                                            ("fill", (-1.2, -0.8, 0.6), 18.0, (0.8, 0.88, 1.0), 1.2),
                                            ("rim", (-0.4, 1.1, 1.0), 40.0, (1.0, 0.97, 0.92), 0.5)):
        data = bpy.data.lights.new(name, "AREA")
        data.energy = energy
        data.color = colour
        data.size = size
        obj = bpy.data.objects.new(name, data)
        scene.collection.objects.link(obj)
        obj.location = loc
        _look(obj, (0, 0, 0.25))
        lights.append(obj)
    cam_data = bpy.data.cameras.new("portrait")
    cam = bpy.data.objects.new("portrait", cam_data)
    scene.collection.objects.link(cam)
    scene.camera = cam
    return cam, lights


def _teardown(cam, lights):
    for obj in [cam] + lights:
        data = obj.data
        bpy.data.objects.remove(obj)
        if isinstance(data, bpy.types.Light):
            bpy.data.lights.remove(data)
        else:
            bpy.data.cameras.remove(data)


def _dress(puppy, breed_ears, texture_path):
    for kind, obj in puppy["ears"].items():
        obj.hide_render = kind != breed_ears
    img = bpy.data.images["dog_skin"]
    img.filepath = texture_path
    img.reload()


def _pose(armature, rotations):
    for pb in armature.pose.bones:
        pb.rotation_quaternion = Quaternion()
        pb.location = (0, 0, 0)
        pb.scale = (1, 1, 1)
    for bone, r in rotations.items():
        armature.pose.bones[bone].rotation_quaternion = motion.quat(r)
    bpy.context.view_layer.update()


def portraits(puppy, breeds, texture_dir):
    scene = bpy.context.scene
    cam, lights = _stage()
    scene.render.resolution_x = PORTRAIT_SIZE
    scene.render.resolution_y = PORTRAIT_SIZE
    scene.render.resolution_percentage = 100
    cam.data.lens = 50
    target = Vector((0.0, -0.06, 0.312))
    cam.location = target + Vector((0.36, -0.9, 0.22)).normalized() * 0.86
    _look(cam, target)
    _pose(puppy["armature"], {"head": (0, 8, -10)})
    for breed, ears in breeds.items():
        _dress(puppy, ears, os.path.join(texture_dir, breed + ".png"))
        scene.render.filepath = os.path.join(texture_dir, breed + "_small.png")
        bpy.ops.render.render(write_still=True)
    _pose(puppy["armature"], {})
    _teardown(cam, lights)
    default = list(breeds)[0]
    _dress(puppy, breeds[default], os.path.join(texture_dir, default + ".png"))
    for obj in puppy["ears"].values():
        obj.hide_render = False


def previews(puppy, breeds, texture_dir, out_dir):
    """Every breed from three sides, and the beagle at moments of some clips."""
    os.makedirs(out_dir, exist_ok=True)
    scene = bpy.context.scene
    cam, lights = _stage()
    scene.render.film_transparent = False
    scene.cycles.samples = 32
    bpy.ops.mesh.primitive_plane_add(size=3.0, location=(0, 0, 0))
    floor = bpy.context.active_object
    floor.name = "preview_floor"
    floor.data.materials.append(bpy.data.materials.new("preview_floor"))
    scene.render.resolution_x = 480
    scene.render.resolution_y = 400
    cam.data.lens = 40
    views = {"front": (0.0, -1.5, 0.42), "three": (0.85, -1.2, 0.55), "side": (1.5, 0.0, 0.35)}
    for breed, ears in breeds.items():
        _dress(puppy, ears, os.path.join(texture_dir, breed + ".png"))
        for view, loc in views.items():
            cam.location = loc
            _look(cam, (0, 0, 0.22))
            scene.render.filepath = os.path.join(out_dir, "%s_%s.png" % (breed, view))
            bpy.ops.render.render(write_still=True)
    default = list(breeds)[0]
    _dress(puppy, breeds[default], os.path.join(texture_dir, default + ".png"))
    arm = puppy["armature"]
    cam.location = views["three"]
    _look(cam, (0, 0, 0.22))
    moments = [("bark", 0.26), ("beg", 0.8), ("eat", 0.8), ("drink", 0.8), ("sad", 1.0),
               ("happy_jump", 0.5), ("roll_over", 0.9), ("sit_paw", 0.9), ("lick", 0.5),
               ("sleep_loop", 0.0), ("sleep_in", 0.7), ("pose", 1.0), ("dance_03", 1.0),
               ("garden_dig", 1.0), ("garden_walk", 0.25), ("garden_run", 0.2),
               ("trampolin_up", 0.2), ("trampolin_down", 0.2), ("trampolin_1", 0.5),
               ("stroke_3", 0.5), ("wash_dry", 0.6), ("get_gift", 1.3), ("idle_scratch", 1.0),
               ("garden_getdirty", 1.0), ("play_toy", 0.5), ("spin_round", 0.6)]
    arm.animation_data_create()
    for name, t in moments:
        arm.animation_data.action = bpy.data.actions[name]
        scene.frame_set(int(round(t * motion.FPS)))
        scene.render.filepath = os.path.join(out_dir, "pose_%s.png" % name)
        bpy.ops.render.render(write_still=True)
    arm.animation_data.action = None
    _pose(arm, {})
    floor_mesh = floor.data
    bpy.data.objects.remove(floor)
    bpy.data.meshes.remove(floor_mesh)
    _teardown(cam, lights)
