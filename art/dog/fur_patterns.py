"""The breeds' fur: the fur parts share one UV layout; Cycles bakes the rest position, the normal,
the ambient occlusion and the part of every texel into it, and the breed patterns are painted from
those maps with numpy."""

import math

import bpy
import numpy as np

import puppy_shape as shape

SIZE = 1024
BOX_MIN = np.array([-0.2, -0.3, -0.05])
BOX_SIZE = np.array([0.4, 0.65, 0.6])
PART_IDS = {"puppy_body": 1, "puppy_jaw": 2}
for _i, _kind in enumerate(shape.EAR_KINDS):
    PART_IDS[_kind] = 3 + _i


def unwrap(objects):
    bpy.ops.object.select_all(action="DESELECT")
    for obj in objects:
        obj.select_set(True)
    bpy.context.view_layer.objects.active = objects[0]
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=math.radians(60), island_margin=0.006,
                             area_weight=0.0, correct_aspect=True, scale_to_bounds=False)
    bpy.ops.uv.pack_islands(rotate=True, margin=0.006)
    bpy.ops.object.mode_set(mode="OBJECT")
    bpy.ops.object.select_all(action="DESELECT")


# --- baking ----------------------------------------------------------------------------------

def _bake_material(name, kind, part_id=0):
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    nt = mat.node_tree
    nt.nodes.clear()
    out = nt.nodes.new("ShaderNodeOutputMaterial")
    img = nt.nodes.new("ShaderNodeTexImage")
    nt.nodes.active = img
    if kind == "position":
        coords = nt.nodes.new("ShaderNodeTexCoord")
        mapping = nt.nodes.new("ShaderNodeMapping")
        mapping.vector_type = "POINT"
        mapping.inputs["Location"].default_value = tuple(-BOX_MIN / BOX_SIZE)
        mapping.inputs["Scale"].default_value = tuple(1.0 / BOX_SIZE)
        emit = nt.nodes.new("ShaderNodeEmission")
        nt.links.new(coords.outputs["Object"], mapping.inputs["Vector"])
        nt.links.new(mapping.outputs["Vector"], emit.inputs["Color"])
        nt.links.new(emit.outputs["Emission"], out.inputs["Surface"])
    elif kind == "part":
        emit = nt.nodes.new("ShaderNodeEmission")
        emit.inputs["Color"].default_value = (part_id / 16.0, 1.0, 0.0, 1.0)
        nt.links.new(emit.outputs["Emission"], out.inputs["Surface"])
    else:
        bsdf = nt.nodes.new("ShaderNodeBsdfDiffuse")
        nt.links.new(bsdf.outputs["BSDF"], out.inputs["Surface"])
    return mat, img


def _image(name):
    img = bpy.data.images.new(name, SIZE, SIZE, alpha=True, float_buffer=True)
    img.colorspace_settings.name = "Non-Color"
    img.generated_color = (0, 0, 0, 0)
    return img


def _bake(objects, kind, image, hidden=()):
    scene = bpy.context.scene
    saved = {}
    for obj in objects:
        mat, node = _bake_material("bake_%s_%s" % (kind, obj.name), kind, PART_IDS.get(obj.name, 0))
        node.image = image
        saved[obj.name] = [slot.material for slot in obj.material_slots]
        for slot in obj.material_slots:
            slot.material = mat
    for obj in hidden:
        obj.hide_render = True
    bpy.ops.object.select_all(action="DESELECT")
    for obj in objects:
        obj.select_set(True)
    bpy.context.view_layer.objects.active = objects[0]
    bake_type = {"position": "EMIT", "part": "EMIT", "normal": "NORMAL", "ao": "AO"}[kind]
    bpy.ops.object.bake(type=bake_type, margin=0, use_clear=False, normal_space="OBJECT",
                        target="IMAGE_TEXTURES")
    for obj in objects:
        for slot, mat in zip(obj.material_slots, saved[obj.name]):
            old = slot.material
            slot.material = mat
            bpy.data.materials.remove(old)
    for obj in hidden:
        obj.hide_render = False


def _pixels(image):
    a = np.empty(SIZE * SIZE * 4, dtype=np.float32)
    image.pixels.foreach_get(a)
    return a.reshape(SIZE, SIZE, 4)


def bake_maps(puppy):
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = 1
    scene.cycles.use_denoising = False
    scene.cycles.seed = 0
    body, jaw = puppy["body"], puppy["jaw"]
    ears = list(puppy["ears"].values())
    fur = [body, jaw] + ears
    others = puppy["others"]
    images = {k: _image("bake_" + k) for k in ("position", "normal", "part", "ao")}
    for kind in ("position", "normal", "part"):
        _bake(fur, kind, images[kind])
    scene.cycles.samples = 64
    _bake([body], "ao", images["ao"], hidden=ears + [jaw])
    for ear in ears:
        _bake([ear], "ao", images["ao"], hidden=[e for e in ears if e is not ear] + [jaw])
    _bake([jaw], "ao", images["ao"], hidden=[body] + ears)
    maps = {k: _pixels(img) for k, img in images.items()}
    for img in images.values():
        bpy.data.images.remove(img)
    covered = maps["part"][..., 3] > 0.5
    pos = BOX_MIN + maps["position"][..., :3] * BOX_SIZE
    normal = maps["normal"][..., :3] * 2.0 - 1.0
    part = np.where(covered, np.round(maps["part"][..., 0] * 16.0), 0).astype(np.int32)
    ao = soften(maps["ao"][..., 0], covered)
    return {"covered": covered, "pos": pos, "normal": normal, "part": part, "ao": ao}


# --- painting --------------------------------------------------------------------------------

def srgb(h):
    h = h.lstrip("#")
    return np.array([int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)], dtype=np.float32)


def smooth(edge0, edge1, x):
    t = np.clip((x - edge0) / (edge1 - edge0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def blob(pos, centre, radii):
    """1 inside an ellipsoid, fading to 0 at its border."""
    d = np.sqrt(np.sum(((pos - np.array(centre)) / np.array(radii)) ** 2, axis=-1))
    return 1.0 - smooth(0.75, 1.05, d)


def value_noise(pos, scale, seed):
    """Smooth 3D value noise in 0..1."""
    p = pos * scale
    i = np.floor(p).astype(np.int64)
    f = p - i
    f = f * f * (3 - 2 * f)

    def h(ix, iy, iz):
        n = (ix * 73856093) ^ (iy * 19349663) ^ (iz * 83492791) ^ (seed * 2654435761)
        n = (n ^ (n >> 13)) * 1274126177
        return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0

    out = 0.0
    for dx in (0, 1):
        for dy in (0, 1):
            for dz in (0, 1):
                w = ((f[..., 0] if dx else 1 - f[..., 0]) * (f[..., 1] if dy else 1 - f[..., 1]) *
                     (f[..., 2] if dz else 1 - f[..., 2]))
                out = out + w * h(i[..., 0] + dx, i[..., 1] + dy, i[..., 2] + dz)
    return out


def mix(base, colour, mask):
    return base * (1 - mask[..., None]) + colour * mask[..., None]


def regions(m):
    pos, normal, part = m["pos"], m["normal"], m["part"]
    x, y, z = pos[..., 0], pos[..., 1], pos[..., 2]
    ears = part >= 3
    r = {}
    r["ears"] = ears.astype(np.float32)
    r["jaw"] = (part == 2).astype(np.float32)
    r["muzzle"] = np.maximum(blob(pos, (0, -0.2, 0.325), (0.075, 0.075, 0.06)), r["jaw"])
    r["cheeks"] = blob(pos, (0.062, -0.17, 0.33), (0.035, 0.03, 0.028)) + \
        blob(pos, (-0.062, -0.17, 0.33), (0.035, 0.03, 0.028))
    r["blaze"] = (1 - smooth(0.012, 0.022, np.abs(x))) * smooth(0.32, 0.36, z) * (1 - smooth(0.44, 0.47, z)) * \
        smooth(-0.12, -0.16, y) * (1 - ears)
    r["chest"] = blob(pos, (0, -0.12, 0.2), (0.06, 0.06, 0.09)) * (1 - ears)
    r["belly"] = smooth(0.1, -0.5, normal[..., 2]) * (1 - smooth(0.17, 0.22, z)) * (1 - ears) * \
        (1 - smooth(0.1, 0.2, y + 0.0))
    r["paws"] = (1 - smooth(0.04, 0.075, z)) * (1 - ears)
    r["socks"] = (1 - smooth(0.07, 0.11, z)) * (1 - ears)
    r["tail_tip"] = blob(pos, (0, 0.212, 0.305), (0.04, 0.04, 0.04)) * (1 - ears)
    r["saddle"] = smooth(0.2, 0.235, z) * smooth(-0.03, 0.02, y) * (1 - smooth(0.17, 0.2, y)) * \
        smooth(-0.2, 0.3, normal[..., 2]) * (1 - ears)
    r["head_top"] = smooth(0.4, 0.45, z) * (1 - ears)
    r["ear_inside"] = ears * smooth(0.55, 0.9, -normal[..., 1]) * smooth(0.44, 0.47, z)
    return r


def paint(breed, m):
    r = regions(m)
    pos = m["pos"]
    if breed == "beagle":
        col = np.broadcast_to(srgb("#D9924F"), pos.shape).copy()
        col = mix(col, srgb("#6E4A37"), r["saddle"])
        white = np.clip(r["muzzle"] + r["blaze"] + r["chest"] + r["belly"] + r["socks"] + r["tail_tip"], 0, 1)
        col = mix(col, srgb("#FBF3E4"), white)
        col = mix(col, srgb("#B8703A"), r["ears"] * 0.8)
    elif breed == "dalmatian":
        col = np.broadcast_to(srgb("#F8F4EC"), pos.shape).copy()
        spots = dalmatian_spots(m)
        col = mix(col, srgb("#38323D"), spots * (1 - r["muzzle"] * 0.85))
        col = mix(col, srgb("#3E3843"), r["ears"] * 0.9)
        col = mix(col, srgb("#38323D"), blob(pos, (0.05, -0.175, 0.385), (0.045, 0.045, 0.045)) * (1 - r["muzzle"]))
    elif breed == "poodle":
        col = np.broadcast_to(srgb("#F2B98C"), pos.shape).copy()
        curls = value_noise(pos, 170.0, 3)
        col = col * (0.9 + 0.16 * curls[..., None])
        col = mix(col, srgb("#FBE1C8"), r["muzzle"] * 0.9)
        col = mix(col, srgb("#E8A375"), r["ears"] * 0.6)
        col = mix(col, srgb("#FBE1C8"), r["head_top"] * 0.6)
    elif breed == "husky":
        col = np.broadcast_to(srgb("#8493AB"), pos.shape).copy()
        x, y, z = pos[..., 0], pos[..., 1], pos[..., 2]
        face = smooth(-0.13, -0.17, y) * (1 - smooth(0.385, 0.415, z + 0.6 * np.abs(x)))
        brows = blob(pos, (0.04, -0.17, 0.415), (0.022, 0.03, 0.016)) + blob(pos, (-0.04, -0.17, 0.415), (0.022, 0.03, 0.016))
        white = np.clip(face + brows + r["muzzle"] + r["chest"] + r["belly"] + r["socks"] + r["tail_tip"], 0, 1) * (1 - r["ears"])
        col = mix(col, srgb("#F6F4F0"), white)
        col = mix(col, srgb("#5E6B82"), r["head_top"] * (1 - smooth(0.012, 0.03, np.abs(pos[..., 0]))) * 0.8)
        col = mix(col, srgb("#6F7D96"), r["ears"])
        col = mix(col, srgb("#E8C0C2"), r["ear_inside"] * 0.85)
    elif breed == "labrador":
        col = np.broadcast_to(srgb("#EDBE6B"), pos.shape).copy()
        col = mix(col, srgb("#F7D9A0"), np.clip(r["muzzle"] + r["belly"] * 0.6 + r["chest"] * 0.5, 0, 1))
        col = mix(col, srgb("#D9A452"), r["ears"] * 0.8)
    else:
        raise ValueError(breed)
    col = mix(col, srgb("#F4A29B"), r["cheeks"].clip(0, 1) * 0.22)
    fur = value_noise(pos, 140.0, 11)
    col = col * (0.97 + 0.05 * fur[..., None])
    ao = np.clip(m["ao"], 0, 1)
    col = col * (0.7 + 0.3 * ao[..., None])
    return np.clip(col, 0, 1)


def dalmatian_spots(m):
    covered = m["covered"] & (m["part"] == 1)
    pts = m["pos"][covered]
    rng = np.random.default_rng(7)
    picks = pts[rng.choice(len(pts), size=70, replace=False)]
    radii = rng.uniform(0.011, 0.022, size=len(picks))
    pos = m["pos"]
    out = np.zeros(pos.shape[:2], dtype=np.float32)
    for c, rad in zip(picks, radii):
        d = np.sqrt(np.sum((pos - c) ** 2, axis=-1))
        out = np.maximum(out, 1 - smooth(rad * 0.8, rad, d))
    legs = m["pos"][..., 2] < 0.05
    return np.where(legs, out * 0.0, out)


def soften(values, covered, steps=3):
    """Blurs a map within the islands (the occlusion bake is noisy at few samples)."""
    v = np.where(covered, values, 0.0).astype(np.float32)
    w = covered.astype(np.float32)
    for _ in range(steps):
        acc = v.copy()
        cnt = w.copy()
        for dy, dx in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            acc += np.roll(np.roll(v, dy, 0), dx, 1)
            cnt += np.roll(np.roll(w, dy, 0), dx, 1)
        v = np.where(covered, acc / np.maximum(cnt, 1e-6), 0.0)
    return np.where(covered, v, 1.0)


def dilate(rgb, covered, steps=16):
    """Grows the painted islands into the empty texels around them, so that sampling at island
    borders never picks up the background."""
    rgb = rgb.copy()
    filled = covered.copy()
    for _ in range(steps):
        acc = np.zeros_like(rgb)
        cnt = np.zeros(filled.shape, dtype=np.float32)
        for dy, dx in ((-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, 1), (-1, 1), (1, -1)):
            sf = np.roll(np.roll(filled, dy, 0), dx, 1)
            sc = np.roll(np.roll(rgb, dy, 0), dx, 1)
            acc += sc * sf[..., None]
            cnt += sf
        grow = (~filled) & (cnt > 0)
        rgb[grow] = acc[grow] / cnt[grow][..., None]
        filled = filled | grow
    rest = ~filled
    if rest.any():
        rgb[rest] = rgb[filled].mean(axis=0)
    return rgb


def write_texture(breed, ears, maps, path):
    """The breed's fur. The ear meshes of the other breeds get alpha 0 in it: the fur material
    cuts away what is transparent, so swapping the picture also swaps the ears."""
    rgb = paint(breed, maps)
    part = maps["part"]
    hidden = (part >= 3) & (part != PART_IDS[ears])
    alpha = np.where(hidden, 0.0, 1.0).astype(np.float32)
    rgba = dilate(np.concatenate([rgb, alpha[..., None]], axis=-1), maps["covered"])
    rgba[..., 3] = np.where(rgba[..., 3] > 0.5, 1.0, 0.0)
    img = bpy.data.images.new("tex_" + breed, SIZE, SIZE, alpha=True)
    img.pixels.foreach_set(rgba.astype(np.float32).ravel())
    img.filepath_raw = path
    img.file_format = "PNG"
    img.save()
    bpy.data.images.remove(img)


def use_texture(mat, path):
    """Gives the fur material its picture (the default breed's; the game swaps it per breed)."""
    nt = mat.node_tree
    bsdf = nt.nodes["Principled BSDF"]
    tex = nt.nodes.new("ShaderNodeTexImage")
    img = bpy.data.images.load(path)
    img.name = "dog_skin"
    tex.image = img
    tex.interpolation = "Linear"
    nt.links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
    nt.links.new(tex.outputs["Alpha"], bsdf.inputs["Alpha"])
    mat.blend_method = "CLIP"
    mat.alpha_threshold = 0.5
    mat.shadow_method = "CLIP"
    return tex
