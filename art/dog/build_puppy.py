"""Regenerates the puppy: model, skeleton, skin weights, breed textures, clips, the glTF binary,
the clip events, the breed table and the dog-selection portraits.

    blender -b --factory-startup --python art/dog/build_puppy.py [-- --previews DIR]

Writes assets/models/dog/puppy.glb, puppy.clips.json, breeds.json and
assets/textures/dog/<breed>.png and <breed>_small.png. With --previews, renders pictures of every
breed and of key poses into DIR as well.
"""

import json
import os
import struct
import sys

import bpy
import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import build_model  # noqa: E402
import fur_patterns  # noqa: E402
import puppy_motion as motion  # noqa: E402
import render_pictures  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
MODEL_DIR = os.path.join(ROOT, "assets", "models", "dog")
TEXTURE_DIR = os.path.join(ROOT, "assets", "textures", "dog")

BREEDS = {
    "beagle": "ears_floppy_long",
    "dalmatian": "ears_floppy_short",
    "poodle": "ears_fluffy",
    "husky": "ears_pointy",
    "labrador": "ears_floppy_short",
}
DEFAULT_BREED = "beagle"


def clear_scene():
    for collection in (bpy.data.objects, bpy.data.meshes, bpy.data.materials, bpy.data.images,
                       bpy.data.armatures, bpy.data.actions, bpy.data.lights, bpy.data.cameras,
                       bpy.data.worlds):
        for block in list(collection):
            collection.remove(block)
    scene = bpy.context.scene
    scene.render.fps = motion.FPS
    scene.render.fps_base = 1.0
    scene.frame_start = 0


def make_actions(armature):
    """One action per clip, every animated joint keyed on every frame."""
    armature.animation_data_create()
    names = []
    for clip in motion.all_clips():
        frames = motion.sample(clip)
        action = bpy.data.actions.new(clip.name)
        action.use_fake_user = True
        action.id_root = "OBJECT"
        for bone in motion.ANIMATED:
            base = 'pose.bones["%s"].' % bone
            channels = [("rotation_quaternion", 4, lambda j: tuple(j[0])),
                        ("location", 3, lambda j: tuple(j[1])),
                        ("scale", 3, lambda j: tuple(j[2]))]
            for prop, count, get in channels:
                values = [get(f[bone]) for f in frames]
                for i in range(count):
                    fc = action.fcurves.new(base + prop, index=i, action_group=bone)
                    fc.keyframe_points.add(len(values))
                    co = []
                    for k, v in enumerate(values):
                        co += [float(k), round(float(v[i]), 5)]
                    fc.keyframe_points.foreach_set("co", co)
                    for kp in fc.keyframe_points:
                        kp.interpolation = "LINEAR"
                    fc.update()
        action.frame_range = (0, clip.frames)
        names.append(clip)
    armature.animation_data.action = None
    return names


def write_clip_events(clips):
    data = {"clips": {}}
    for clip in sorted(clips, key=lambda c: c.name):
        for e in clip.events:
            if not 0 <= e["time"] <= clip.length:
                raise ValueError("event outside clip %s: %s" % (clip.name, e))
        data["clips"][clip.name] = {
            "wrapMode": "Once",
            "events": sorted(clip.events, key=lambda e: (e["time"], e["function"])),
        }
    write_json(os.path.join(MODEL_DIR, "puppy.clips.json"), data)


def write_breeds():
    data = {breed: {"ears": ears, "texture": "textures/dog/%s.png" % breed,
                    "smallDisplaySprite": "textures/dog/%s_small.png" % breed}
            for breed, ears in BREEDS.items()}
    write_json(os.path.join(MODEL_DIR, "breeds.json"), data)


def write_json(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, sort_keys=False)
        f.write("\n")


def export_glb(armature):
    for obj in bpy.context.scene.objects:
        if obj.type == "MESH":
            obj.data.name = obj.name
    bpy.ops.object.select_all(action="DESELECT")
    for obj in bpy.context.scene.objects:
        obj.select_set(obj.type in ("MESH", "ARMATURE"))
    bpy.context.view_layer.objects.active = armature
    bpy.ops.export_scene.gltf(
        filepath=os.path.join(MODEL_DIR, "puppy.glb"),
        export_format="GLB",
        use_selection=True,
        export_yup=True,
        export_apply=False,
        export_texcoords=True,
        export_normals=True,
        export_tangents=False,
        export_colors=False,
        export_cameras=False,
        export_lights=False,
        export_extras=False,
        export_skins=True,
        export_all_influences=False,
        export_def_bones=False,
        export_animations=True,
        export_frame_range=False,
        export_force_sampling=True,
        export_frame_step=1,
        export_nla_strips=True,
        export_anim_single_armature=True,
        export_reset_pose_bones=True,
        export_optimize_animation_size=True,
        export_current_frame=False,
        export_morph=False,
        export_image_format="AUTO",
    )


def canonical_triangles(tris):
    """Each triangle starting at its smallest index (winding kept), the triangles sorted."""
    first = np.argmin(tris, axis=1)
    rows = np.arange(len(tris))[:, None]
    turned = tris[rows, (first[:, None] + np.arange(3)) % 3]
    return turned[np.lexsort((turned[:, 2], turned[:, 1], turned[:, 0]))]


def settle_normals(path):
    """Puts every mesh's triangles into one order and rewrites its normals from them, summed over
    the vertices that share a position. The exporter's triangle order and normals come from
    threaded work and may differ between runs; these are the same on every run."""
    with open(path, "rb") as f:
        data = bytearray(f.read())
    json_length = struct.unpack_from("<I", data, 12)[0]
    gltf = json.loads(data[20:20 + json_length])
    binary_start = 20 + json_length + 8
    accessors, views = gltf["accessors"], gltf["bufferViews"]

    def array(index, dtype, width):
        acc = accessors[index]
        view = views[acc["bufferView"]]
        offset = binary_start + view.get("byteOffset", 0) + acc.get("byteOffset", 0)
        count = acc["count"] * width
        return np.frombuffer(data, dtype=dtype, count=count, offset=offset).reshape(-1, width), offset

    for mesh in gltf["meshes"]:
        for prim in mesh["primitives"]:
            attrs = prim["attributes"]
            if "NORMAL" not in attrs or "indices" not in prim:
                continue
            pos, _ = array(attrs["POSITION"], np.float32, 3)
            normals, n_offset = array(attrs["NORMAL"], np.float32, 3)
            itype = {5121: np.uint8, 5123: np.uint16, 5125: np.uint32}[accessors[prim["indices"]]["componentType"]]
            tris, i_offset = array(prim["indices"], itype, 1)
            tris = canonical_triangles(tris.reshape(-1, 3).astype(np.int64))
            data[i_offset:i_offset + tris.size * np.dtype(itype).itemsize] = tris.astype(itype).tobytes()
            p = pos.astype(np.float64)
            face = np.cross(p[tris[:, 1]] - p[tris[:, 0]], p[tris[:, 2]] - p[tris[:, 0]])
            _, group = np.unique(pos, axis=0, return_inverse=True)
            group = group.reshape(-1)
            acc = np.zeros((group.max() + 1, 3))
            for corner in range(3):
                np.add.at(acc, group[tris[:, corner]], face)
            n = acc[group]
            length = np.linalg.norm(n, axis=1, keepdims=True)
            n = np.where(length > 1e-20, n / np.maximum(length, 1e-20), normals)
            data[n_offset:n_offset + n.size * 4] = n.astype(np.float32).tobytes()
    with open(path, "wb") as f:
        f.write(data)


def main():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    previews = argv[argv.index("--previews") + 1] if "--previews" in argv else None
    os.makedirs(MODEL_DIR, exist_ok=True)
    os.makedirs(TEXTURE_DIR, exist_ok=True)
    clear_scene()
    puppy = build_model.build()
    fur = [puppy["body"], puppy["jaw"]] + list(puppy["ears"].values())
    fur_patterns.unwrap(fur)
    maps = fur_patterns.bake_maps(puppy)
    for breed, ears in BREEDS.items():
        fur_patterns.write_texture(breed, ears, maps, os.path.join(TEXTURE_DIR, breed + ".png"))
    fur_patterns.use_texture(puppy["mats"]["dog_skin"], os.path.join(TEXTURE_DIR, DEFAULT_BREED + ".png"))
    clips = make_actions(puppy["armature"])
    export_glb(puppy["armature"])
    settle_normals(os.path.join(MODEL_DIR, "puppy.glb"))
    write_clip_events(clips)
    write_breeds()
    render_pictures.portraits(puppy, BREEDS, TEXTURE_DIR)
    if previews:
        render_pictures.previews(puppy, BREEDS, TEXTURE_DIR, previews)


if __name__ == "__main__":
    main()
