#!/usr/bin/python3
"""Writes a project for the Godot 3 headless server (Debian's godot3-server, run only as a
benchmark peer, never by the game) holding a room of the same size as our care room, with a
script that times its frames the way `bench_game --time-frames N` times ours.

    bench_game --room-census > census.json
    make_peer_room.py census.json OUT_DIR
    godot3-server --path OUT_DIR --fixed-fps 60 -- --frames=N

The room is built from the census our benchmark prints, so it follows the care room as it
changes. What is matched, and how:

- Objects: every active object of ours that is not a joint of the puppy's skin is one node; the
  joints are the bones of one Skeleton, each under the same parent as ours, as the peer keeps
  bones inside the skeleton and not as nodes. Inactive objects are left out on both sides
  (neither frame visits them).
- Mesh renderers: one MeshInstance with a shared primitive cube per renderer of ours (the skinned
  ones are children of the Skeleton and bound to it). Neither side draws: our headless run builds
  no frame packet and the peer's server has a dummy renderer.
- The puppy's animation: an AnimationPlayer plays, looping, a clip of the length of the clip our
  puppy plays, with one transform track per object our clip moves, on the same bones, and as
  many keys per track as our clip has per curve. A key of the peer's transform track carries
  position, rotation and scale together, as our three curves of an object do.
- Per-frame components: as many nodes as our frame calls components (updates, late and fixed
  updates, GUI passes, routines) carry a script whose _process only adds up the frame time. Ours do
  the game's logic, so the peer pays the engine's dispatch of a script call and little more: this
  leans the comparison towards the peer.
- Colliders: a StaticBody with a box CollisionShape per box collider of ours, with the physics
  step at our fixed step (50 a second), so both run about 0.83 physics steps a 1/60 s frame.
- Particle systems: a CPUParticles node (simulated on the CPU, as ours are) per system of ours,
  emitting as ours does, with as many particles as ours had alive in the census frame.
- Sound sources: an AudioStreamPlayer3D, idle, per source of ours (the server's sound is a dummy
  driver, as our headless run records sounds instead of playing them); a Listener on the camera.
- Screen UI: a CanvasLayer per canvas of ours, and under the first one a TextureRect per picture
  and a Label per text our GUI drew in the census frame. Ours redraws them every frame (an
  immediate-mode GUI); the peer's controls only redraw on change, again in the peer's favour.

A node carries one kind of thing where our object carries several components, so the peer's room
has some more nodes than we have objects (the root, the puppy's holder and animation player, the
listener, colliders' bodies and shapes, sound players, the UI's controls); the line
make_peer_room.py prints gives both counts.
"""

import argparse
import json
import math
import pathlib
import re
import sys

# Frames the ready room plays before any is timed, as in bench_game.
WARM_UP_FRAMES = 120
# Our engine's fixed step is 0.02 s.
PHYSICS_STEPS_A_SECOND = 50


def fail(message):
    sys.exit(f"make_peer_room.py: {message}")


def read_census(path):
    try:
        census = json.loads(pathlib.Path(path).read_text())
    except (OSError, json.JSONDecodeError) as error:
        fail(f"cannot read the census '{path}': {error}")
    for key in ("activeObjects", "jointObjects", "components", "perFrame", "skins", "clips",
                "guiPictures", "guiTexts"):
        if key not in census:
            fail(f"the census '{path}' has no '{key}' (is it the output of bench_game "
                 "--room-census?)")
    return census


class Room:
    """The counts of the peer's room, taken from the census."""

    def __init__(self, census):
        components = census["components"]
        self.objects = int(census["activeObjects"])
        self.bones = int(census["jointObjects"])
        self.skinned_meshes = int(components.get("SkinnedMeshRenderer", 0))
        self.meshes = int(components.get("ModelMeshRenderer", 0)) + int(
            components.get("MeshRenderer", 0))
        self.cameras = int(components.get("Camera", 0))
        self.canvases = int(components.get("Canvas", 0))
        self.colliders = sum(int(count) for name, count in components.items()
                             if name.endswith("Collider"))
        self.sound_sources = int(components.get("AudioSource", 0))
        self.per_frame = sum(int(count) for count in census["perFrame"].values())
        self.gui_pictures = int(census["guiPictures"])
        self.gui_texts = int(census["guiTexts"])
        self.particles = census.get("particles", [])
        clips = census["clips"]
        if not clips:
            fail("the census shows no clip playing on the puppy")
        clip = max(clips, key=lambda c: c["transformKeys"])
        self.clip_name = re.sub(r"[^A-Za-z0-9_]", "_", str(clip["clip"])) or "clip"
        self.clip_length = float(clip["length"])
        # What each track moves: a bone (its index) or, for an object of ours that is not a
        # joint, a plain node (None).
        joints = clip.get("joints") or list(range(min(int(clip["animatedObjects"]), self.bones)))
        self.track_targets = [j if 0 <= j < self.bones else None for j in joints]
        self.tracks = len(self.track_targets)
        parents = census.get("jointParents") or []
        if len(parents) != self.bones:
            parents = [made_up_bone_parent(b) for b in range(self.bones)]
        # The peer wants each bone after its parent: renumber the joints in that order.
        order = parents_first(parents)
        number_of = {joint: index for index, joint in enumerate(order)}
        self.bone_parents = [-1 if parents[j] < 0 else number_of[parents[j]] for j in order]
        self.track_targets = [None if j is None else number_of[j] for j in self.track_targets]
        moved = [bone for bone in self.track_targets if bone is not None]
        if not moved:
            fail("the puppy's clip moves none of the skeleton's joints")
        self.checked_bone = moved[0]
        curves = max(int(clip["transformCurves"]), 1)
        self.keys_per_track = max(2, round(int(clip["transformKeys"]) / curves))
        # Our objects that become plain nodes: what is left once each renderer, camera, canvas,
        # particle system and the skeleton has its own node.
        self.plain_nodes = (self.objects - self.bones - 1 - self.skinned_meshes - self.meshes -
                            self.cameras - self.canvases - len(self.particles))
        if self.plain_nodes < 0:
            fail("the census has more renderers, cameras, canvases and particle systems than "
                 "objects")
        if self.track_targets.count(None) > self.plain_nodes:
            fail("the clip moves more objects outside the skeleton than the room has plain nodes")


def number(value):
    return f"{value:.6g}"


def transform(x=0.0, y=0.0, z=0.0):
    return "Transform( 1, 0, 0, 0, 1, 0, 0, 0, 1, %s, %s, %s )" % (number(x), number(y), number(z))


def parents_first(parents):
    """The joints in their own order, except that a joint comes after its parent."""
    order, placed = [], set()
    while len(order) < len(parents):
        before = len(order)
        for joint, parent in enumerate(parents):
            if joint not in placed and (parent < 0 or parent in placed):
                order.append(joint)
                placed.add(joint)
        if len(order) == before:
            fail("the census's joints do not form a tree")
    return order


def made_up_bone_parent(index):
    # For a census without the skeleton's shape: a spine of eight bones from the root, the others
    # hanging from it in short limbs of three.
    if index == 0:
        return -1
    if index < 8:
        return index - 1
    limb = (index - 8) // 3
    return index - 1 if (index - 8) % 3 else limb % 8


def animation_keys(track, keys, length):
    """Keys of one transform track: time, transition, position, rotation, scale."""
    values = []
    for k in range(keys):
        time = length * k / (keys - 1)
        angle = 0.4 * math.sin(2 * math.pi * k / (keys - 1) + track)
        rotation = (math.sin(angle / 2), 0.0, 0.0, math.cos(angle / 2))
        position = (0.0, 0.1 + 0.01 * math.sin(angle), 0.0)
        scale = (1.0, 1.0, 1.0)
        values += [time, 1.0, *position, *rotation, *scale]
    return ", ".join(number(v) for v in values)


def scene_text(room):
    lines = []
    # Resources: the two scripts, the mesh, the box shape, the animation.
    lines += [f"[gd_scene load_steps=6 format=2]", ""]
    lines += ['[ext_resource path="res://measure.gd" type="Script" id=1]',
              '[ext_resource path="res://per_frame.gd" type="Script" id=2]', ""]
    lines += ['[sub_resource type="CubeMesh" id=1]', "",
              '[sub_resource type="BoxShape" id=2]', "",
              '[sub_resource type="Animation" id=3]',
              f'resource_name = "{room.clip_name}"',
              f"length = {number(room.clip_length)}", "loop = true", "step = 0.0333333"]
    plain_targets = 0
    for track, bone in enumerate(room.track_targets):
        prefix = f"tracks/{track}"
        if bone is None:
            target = f"../Object{plain_targets}"
            plain_targets += 1
        else:
            target = f"Skeleton:bone_{bone:02d}"
        lines += [f'{prefix}/type = "transform"',
                  f'{prefix}/path = NodePath("{target}")',
                  f"{prefix}/interp = 1", f"{prefix}/loop_wrap = true",
                  f"{prefix}/imported = false", f"{prefix}/enabled = true",
                  f"{prefix}/keys = PoolRealArray( "
                  f"{animation_keys(track, room.keys_per_track, room.clip_length)} )"]
    lines.append("")

    def node(name, kind, parent=None, properties=()):
        header = f'[node name="{name}" type="{kind}"'
        if parent is not None:
            header += f' parent="{parent}"'
        lines.append(header + "]")
        lines.extend(properties)
        lines.append("")

    node("Room", "Spatial", properties=["script = ExtResource( 1 )"])
    scripted = 0

    def per_frame():
        nonlocal scripted
        if scripted >= room.per_frame:
            return []
        scripted += 1
        return ["script = ExtResource( 2 )"]

    node("Puppy", "Spatial", ".")
    bones = []
    for b in range(room.bones):
        prefix = f"bones/{b}"
        bones += [f'{prefix}/name = "bone_{b:02d}"', f"{prefix}/parent = {room.bone_parents[b]}",
                  f"{prefix}/rest = {transform(y=0.1 if b else 0.0)}", f"{prefix}/enabled = true",
                  f"{prefix}/bound_children = [  ]"]
    node("Skeleton", "Skeleton", "Puppy", bones)
    for m in range(room.skinned_meshes):
        node(f"SkinnedMesh{m}", "MeshInstance", "Puppy/Skeleton",
             ["mesh = SubResource( 1 )", 'skeleton = NodePath("..")'])
    node("AnimationPlayer", "AnimationPlayer", "Puppy",
         ['root_node = NodePath("..")', f'autoplay = "{room.clip_name}"',
          f'anims/{room.clip_name} = SubResource( 3 )'])
    for c in range(room.cameras):
        node(f"Camera{c}", "Camera", ".", ["transform = " + transform(0, 1.5, 4), "current = true"])
        if c == 0:
            node("Listener", "Listener", f"Camera{c}", ["current = true"])
    for m in range(room.meshes):
        node(f"Mesh{m}", "MeshInstance", ".",
             ["transform = " + transform(m % 10 - 5, 0, m // 10 - 4), "mesh = SubResource( 1 )"]
             + per_frame())
    for p, system in enumerate(room.particles):
        alive = max(1, int(system.get("alive", 0)))
        rate = float(system.get("rateOverTime", 0))
        node(f"Particles{p}", "CPUParticles", ".",
             ["mesh = SubResource( 1 )", f"amount = {alive}",
              f"lifetime = {number(alive / rate if rate > 0 else 1.0)}",
              f"emitting = {'true' if system.get('playing') else 'false'}"])
    for p in range(room.plain_nodes):
        node(f"Object{p}", "Spatial", ".", per_frame())
    if scripted < room.per_frame:
        fail(f"the room has {scripted} nodes for {room.per_frame} per-frame scripts")
    for c in range(room.colliders):
        node(f"Collider{c}", "StaticBody", ".", ["transform = " + transform(c * 2 - 3, 0, -2)])
        node("Shape", "CollisionShape", f"Collider{c}", ["shape = SubResource( 2 )"])
    for s in range(room.sound_sources):
        node(f"Sound{s}", "AudioStreamPlayer3D", ".")
    for c in range(room.canvases):
        node(f"Canvas{c}", "CanvasLayer", ".")
    if room.canvases:
        for p in range(room.gui_pictures):
            node(f"Picture{p}", "TextureRect", "Canvas0",
                 [f"margin_left = {p * 40}.0", f"margin_right = {p * 40 + 32}.0",
                  "margin_bottom = 32.0"])
        for t in range(room.gui_texts):
            node(f"Text{t}", "Label", "Canvas0",
                 [f"margin_top = {40 + t * 20}.0", f"margin_right = 200.0",
                  f"margin_bottom = {56 + t * 20}.0", f'text = "Text {t}"'])
    return "\n".join(lines)


PER_FRAME_SCRIPT = """extends Spatial

# Stands for one of our components that the frame calls: the call and a little state.
var elapsed = 0.0


func _enter_tree():
	add_to_group("per_frame")


func _process(delta):
\telapsed += delta
"""

MEASURE_SCRIPT = """extends Spatial

# Times FRAMES frames after WARM_UP ones, the way bench_game --time-frames times ours: the wall
# clock, the CPU time of the main thread and of the whole process (every thread) around them,
# read from the kernel's per-thread run times in nanoseconds (the script cannot reach a CPU clock).
const WARM_UP = %(warm_up)d
# A bone the clip moves: that it moved shows the animation played.
const CHECKED_BONE = %(checked_bone)d
const EXPECTED = {"nodes": %(nodes)d, "bones": %(bones)d, "tracks": %(tracks)d, "keys": %(keys)d, "scripts": %(scripts)d}

var frames = 600
var frame = 0
var wall_start = 0
var thread_start = 0
var process_start = 0
var pose_start = Transform()
onready var skeleton = $Puppy/Skeleton
onready var player = $Puppy/AnimationPlayer


func _ready():
\tfor argument in OS.get_cmdline_args():
\t\tif argument.begins_with("--frames="):
\t\t\tframes = int(argument.substr(9))
\tif frames < 1:
\t\tprinterr("peer room: --frames= needs a whole number above 0")
\t\tget_tree().quit(1)
\t\treturn
\tvar found = {
\t\t"nodes": count_nodes(self),
\t\t"bones": skeleton.get_bone_count(),
\t\t"tracks": 0,
\t\t"keys": 0,
\t\t"scripts": get_tree().get_nodes_in_group("per_frame").size(),
\t}
\tvar animation = player.get_animation(player.autoplay)
\tif animation:
\t\tfound["tracks"] = animation.get_track_count()
\t\tfor track in animation.get_track_count():
\t\t\tfound["keys"] += animation.track_get_key_count(track)
\tprint("peer room: %%s (expected %%s), physics %%d a second, %%s playing" %% [
\t\tfound, EXPECTED, Engine.iterations_per_second, player.current_animation])
\tfor key in EXPECTED:
\t\tif found[key] != EXPECTED[key]:
\t\t\tprinterr("peer room: the room is not the one asked for (%%s)" %% key)
\t\t\tget_tree().quit(1)
\t\t\treturn


func _process(_delta):
\tframe += 1
\tif frame == WARM_UP:
\t\tpose_start = skeleton.get_bone_pose(CHECKED_BONE)
\t\tsettle_run_times()
\t\tprocess_start = process_run_time()
\t\tthread_start = run_time("/proc/self/task/%%d/schedstat" %% OS.get_process_id())
\t\twall_start = OS.get_ticks_usec()
\telif frame == WARM_UP + frames:
\t\tvar wall = OS.get_ticks_usec() - wall_start
\t\tsettle_run_times()
\t\tvar thread = run_time("/proc/self/task/%%d/schedstat" %% OS.get_process_id()) - thread_start
\t\tvar process = process_run_time() - process_start
\t\tif skeleton.get_bone_pose(CHECKED_BONE).is_equal_approx(pose_start):
\t\t\tprinterr("peer room: the animation did not move the bones")
\t\t\tget_tree().quit(1)
\t\t\treturn
\t\tprint("timed frames %%d: %%.2f us a frame, %%.2f us of main-thread CPU a frame, %%.2f us of process CPU a frame" %% [
\t\t\tframes, float(wall) / frames, thread / 1000.0 / frames, process / 1000.0 / frames])
\t\tget_tree().quit()


func count_nodes(node):
\tvar count = 1
\tfor child in node.get_children():
\t\tcount += count_nodes(child)
\treturn count


# The kernel brings a thread's run time up to date when the thread stops running, and a running
# thread's may lag by up to a scheduler tick: a short sleep makes the next readings exact (the
# sleep itself costs no CPU time and is outside the timed wall clock).
func settle_run_times():
\tOS.delay_usec(2000)


# Nanoseconds the thread has run: the first number of its schedstat.
func run_time(path):
\tvar file = File.new()
\tif file.open(path, File.READ) != OK:
\t\treturn 0
\tvar line = file.get_line()
\tfile.close()
\treturn int(line.split(" ")[0])


func process_run_time():
\tvar total = 0
\tvar tasks = Directory.new()
\tif tasks.open("/proc/self/task") != OK:
\t\treturn 0
\ttasks.list_dir_begin(true, true)
\tvar task = tasks.get_next()
\twhile task != "":
\t\ttotal += run_time("/proc/self/task/%%s/schedstat" %% task)
\t\ttask = tasks.get_next()
\ttasks.list_dir_end()
\treturn total
"""

PROJECT = """; Written by bench/peer/make_peer_room.py: a room of the care room's size, for timing.
config_version=4

[application]
config/name="care room peer"
run/main_scene="res://room.tscn"
run/low_processor_mode=false

[physics]
common/physics_fps=%(physics)d

[debug]
settings/fps/force_fps=0
"""


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("census", help="the output of bench_game --room-census")
    arguments.add_argument("out", help="the project folder to write")
    options = arguments.parse_args()
    room = Room(read_census(options.census))
    out = pathlib.Path(options.out)
    out.mkdir(parents=True, exist_ok=True)
    scene = scene_text(room)
    nodes = scene.count("[node ")
    (out / "project.godot").write_text(PROJECT % {"physics": PHYSICS_STEPS_A_SECOND})
    (out / "room.tscn").write_text(scene)
    (out / "per_frame.gd").write_text(PER_FRAME_SCRIPT)
    (out / "measure.gd").write_text(MEASURE_SCRIPT % {
        "warm_up": WARM_UP_FRAMES, "checked_bone": room.checked_bone, "nodes": nodes, "bones": room.bones, "tracks": room.tracks,
        "keys": room.tracks * room.keys_per_track, "scripts": room.per_frame})
    print(f"peer room in {out}: {nodes} nodes for our {room.objects} active objects "
          f"({room.bones} of them the skeleton's bones), {room.meshes + room.skinned_meshes} "
          f"meshes, {room.per_frame} per-frame scripts, a {room.clip_length:.2f} s clip of "
          f"{room.tracks} tracks x {room.keys_per_track} keys")


if __name__ == "__main__":
    main()
