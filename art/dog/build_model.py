"""Builds the puppy in the open Blender scene: fur body, ear variants, eyes, nose, smile, mouth,
the skeleton and the skin weights. Called by build_puppy.py."""

import math

import bpy
import bmesh
from mathutils import Matrix, Quaternion, Vector
from mathutils.bvhtree import BVHTree

import puppy_shape as shape

BODY_TRIANGLES = 6400


# --- small helpers ---------------------------------------------------------------------------

def link(obj):
    bpy.context.scene.collection.objects.link(obj)
    return obj


def material(name, colour, roughness=0.6, specular=0.3, emission=None):
    mat = bpy.data.materials.get(name) or bpy.data.materials.new(name)
    mat.use_nodes = True
    bsdf = mat.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*colour, 1.0)
    bsdf.inputs["Roughness"].default_value = roughness
    bsdf.inputs["Specular"].default_value = specular
    if emission is not None:
        bsdf.inputs["Emission"].default_value = (*emission, 1.0)
        bsdf.inputs["Emission Strength"].default_value = 1.0
    return mat


def srgb_to_linear(c):
    return tuple(x / 12.92 if x <= 0.04045 else ((x + 0.055) / 1.055) ** 2.4 for x in c)


def hex_colour(h):
    h = h.lstrip("#")
    return srgb_to_linear(tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)))


def mesh_from_bmesh(name, bm, mat):
    me = bpy.data.meshes.new(name)
    bm.to_mesh(me)
    bm.free()
    me.materials.append(mat)
    for poly in me.polygons:
        poly.use_smooth = True
    return link(bpy.data.objects.new(name, me))


def ellipsoid_bmesh(bm, centre, half, rotation=Matrix.Identity(3), segments=24, rings=16,
                    taper=0.0):
    """Adds a UV-sphere ellipsoid to bm. taper > 0 narrows the +Z half towards a rounded point."""
    geom = bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=rings, radius=1.0)
    verts = [v for v in geom["verts"]]
    for v in verts:
        x, y, z = v.co
        if taper > 0 and z > 0:
            k = 1.0 - taper * z ** 1.5
            x, y = x * k, y * k
        local = Vector((x * half[0], y * half[1], z * half[2]))
        v.co = Vector(centre) + rotation @ local
    return verts


def rot(yaw=0.0, pitch=0.0, roll=0.0):
    """Rotation about Z (yaw), X (pitch) and Y (roll) in degrees, applied roll, pitch, yaw."""
    return (Matrix.Rotation(math.radians(yaw), 3, "Z") @ Matrix.Rotation(math.radians(pitch), 3, "X")
            @ Matrix.Rotation(math.radians(roll), 3, "Y"))


# --- fur body --------------------------------------------------------------------------------

def element_radii(e):
    kind, _bone, _centre, rho, stiffness, _extra = e
    rho3 = (rho, rho, rho) if isinstance(rho, float) else rho
    return tuple(shape.radius_for(r, stiffness) for r in rho3)


def build_body(mat):
    mb = bpy.data.metaballs.new("PupBody")
    mb.threshold = shape.THRESHOLD
    mb.resolution = 0.0045
    mb.render_resolution = 0.0045
    for e in shape.BODY_ELEMENTS:
        kind, _bone, centre, rho, stiffness, extra = e
        radii = element_radii(e)
        el = mb.elements.new()
        el.stiffness = stiffness
        if kind == "capsule":
            a, b = Vector(centre), Vector(extra)
            axis = b - a
            el.type = "CAPSULE"
            el.co = (a + b) / 2
            el.radius = radii[0]
            el.size_x = axis.length / 2
            el.rotation = Vector((1, 0, 0)).rotation_difference(axis.normalized())
        elif kind == "ellipsoid":
            el.type = "ELLIPSOID"
            el.co = centre
            r = max(radii)
            el.radius = r
            el.size_x, el.size_y, el.size_z = (radii[0] / r, radii[1] / r, radii[2] / r)
        else:
            el.type = "BALL"
            el.co = centre
            el.radius = radii[0]
    obj = link(bpy.data.objects.new("PupBody", mb))
    bpy.context.view_layer.update()
    depsgraph = bpy.context.evaluated_depsgraph_get()
    me = bpy.data.meshes.new_from_object(obj.evaluated_get(depsgraph))
    bpy.data.objects.remove(obj)
    bpy.data.metaballs.remove(mb)
    body = link(bpy.data.objects.new("puppy_body", me))
    reduce_mesh(body, BODY_TRIANGLES)
    body.data.materials.clear()
    body.data.materials.append(mat)
    for poly in body.data.polygons:
        poly.use_smooth = True
    return body


def reduce_mesh(obj, triangles):
    bm = bmesh.new()
    bm.from_mesh(obj.data)
    bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=1e-5)
    bmesh.ops.triangulate(bm, faces=bm.faces)
    bm.to_mesh(obj.data)
    count = len(bm.faces)
    bm.free()
    if count > triangles:
        mod = obj.modifiers.new("reduce", "DECIMATE")
        mod.ratio = triangles / count
        mod.use_collapse_triangulate = True
        apply_modifiers(obj)
    mod = obj.modifiers.new("relax", "SMOOTH")
    mod.factor = 0.5
    mod.iterations = 2
    apply_modifiers(obj)


def apply_modifiers(obj):
    depsgraph = bpy.context.evaluated_depsgraph_get()
    me = bpy.data.meshes.new_from_object(obj.evaluated_get(depsgraph))
    old = obj.data
    obj.modifiers.clear()
    obj.data = me
    bpy.data.meshes.remove(old)


def body_weights(obj):
    """Each vertex is shared among the bones of the elements whose field reaches it."""
    elements = [(e, element_radii(e)) for e in shape.BODY_ELEMENTS]
    groups = {}
    for e, _r in elements:
        if e[1] not in groups:
            groups[e[1]] = obj.vertex_groups.new(name=e[1])
    for v in obj.data.vertices:
        p = tuple(v.co)
        share = {}
        for e, radii in elements:
            kind, bone, centre, _rho, stiffness, extra = e
            f = shape.field(kind, centre, radii, stiffness, extra, p)
            if f > 0:
                share[bone] = share.get(bone, 0.0) + f ** 2
        if not share:
            continue
        top = sorted(share.items(), key=lambda kv: (-kv[1], kv[0]))[:4]
        total = sum(w for _b, w in top)
        for bone, w in top:
            if w / total > 0.01:
                groups[bone].add([v.index], w / total, "REPLACE")


# --- surface probes ---------------------------------------------------------------------------

class Surface:
    """Ray casts against the fur body, to sit eyes, nose and smile on it."""

    def __init__(self, obj):
        bm = bmesh.new()
        bm.from_mesh(obj.data)
        self.tree = BVHTree.FromBMesh(bm)
        bm.free()

    def front(self, x, z, y_start=-1.0):
        hit, normal, _i, _d = self.tree.ray_cast(Vector((x, y_start, z)), Vector((0, 1, 0)))
        return hit, normal

    def along(self, origin, direction):
        hit, normal, _i, _d = self.tree.ray_cast(Vector(origin), Vector(direction).normalized())
        return hit, normal


# --- face parts ------------------------------------------------------------------------------

def build_eyes(surface, mats):
    bm = bmesh.new()
    highlight = bmesh.new()
    for side in (1, -1):
        x, z = 0.05 * side, 0.378
        hit, normal = surface.along((x * 0.7, -0.09, z), (side * 0.32, -1.0, 0.0))
        centre = hit - normal * 0.009
        yaw = side * 16.0
        r = rot(yaw=yaw, pitch=-4.0)
        ellipsoid_bmesh(bm, centre, (0.03, 0.017, 0.035), r, 28, 18)
        # the highlight sits to the viewer's upper left on both eyes
        spot = centre + r @ Vector((-0.011, -0.0135, 0.013))
        ellipsoid_bmesh(highlight, spot, (0.0085, 0.005, 0.0095), r, 12, 8)
        spot2 = centre + r @ Vector((0.011, -0.0155, -0.012))
        ellipsoid_bmesh(highlight, spot2, (0.0038, 0.003, 0.0038), r, 8, 6)
    eyes = mesh_from_bmesh("puppy_eyes", bm, mats["dog_eyes"])
    shine = mesh_from_bmesh("puppy_eye_shine", highlight, mats["dog_eye_shine"])
    return eyes, shine


def build_nose(surface, mats):
    hit, normal = surface.front(0.0, 0.352)
    centre = hit + Vector((0, 0.004, 0.002))
    bm = bmesh.new()
    ellipsoid_bmesh(bm, centre, (0.027, 0.019, 0.019), rot(pitch=-12.0), 20, 12)
    nose = mesh_from_bmesh("puppy_nose", bm, mats["dog_nose"])
    return nose, centre


def build_smile(surface, mats, nose_centre):
    """A small 'w' of a mouth under the nose: a thin tube laid onto the snout."""
    pts2d = []
    steps = 14
    for i in range(steps + 1):
        u = -1.0 + 2.0 * i / steps
        x = 0.034 * u
        z = nose_centre.z - 0.03 - 0.012 * math.sin(math.pi * abs(u)) + 0.004 * abs(u)
        pts2d.append((x, z))
    path = []
    for x, z in pts2d:
        hit, normal = surface.front(x, z)
        path.append(hit + normal * 0.0008)
    philtrum = []
    for i in range(5):
        z = nose_centre.z - 0.012 - (0.018 * i / 4)
        hit, normal = surface.front(0.0, z)
        philtrum.append(hit + normal * 0.0008)
    bm = bmesh.new()
    tube(bm, path, 0.0028)
    tube(bm, philtrum, 0.0026)
    return mesh_from_bmesh("puppy_smile", bm, mats["dog_nose"])


def tube(bm, points, radius, sides=8):
    rings = []
    n = len(points)
    for i, p in enumerate(points):
        a = points[max(0, i - 1)]
        b = points[min(n - 1, i + 1)]
        t = (b - a).normalized()
        up = Vector((0, -1, 0)) if abs(t.y) < 0.9 else Vector((1, 0, 0))
        s1 = t.cross(up).normalized()
        s2 = t.cross(s1).normalized()
        scale = 1.0 if 0 < i < n - 1 else 0.75
        ring = []
        for k in range(sides):
            ang = 2 * math.pi * k / sides
            ring.append(bm.verts.new(p + (s1 * math.cos(ang) + s2 * math.sin(ang)) * radius * scale))
        rings.append(ring)
    for i in range(n - 1):
        for k in range(sides):
            k2 = (k + 1) % sides
            bm.faces.new((rings[i][k], rings[i][k2], rings[i + 1][k2], rings[i + 1][k]))
    for ring, flip in ((rings[0], True), (rings[-1], False)):
        centre = sum((v.co for v in ring), Vector()) / len(ring)
        c = bm.verts.new(centre)
        for k in range(sides):
            k2 = (k + 1) % sides
            face = (ring[k2], ring[k], c) if flip else (ring[k], ring[k2], c)
            bm.faces.new(face)


def build_mouth(mats):
    """Lower jaw, mouth and tongue. At rest they hide inside the chin; opening the mouth swings
    them down and forward."""
    jaw = bmesh.new()
    ellipsoid_bmesh(jaw, (0.0, -0.178, 0.302), (0.036, 0.046, 0.017), rot(pitch=6.0), 20, 12)
    inner = bmesh.new()
    ellipsoid_bmesh(inner, (0.0, -0.18, 0.314), (0.031, 0.04, 0.009), rot(pitch=6.0), 20, 10)
    tongue = bmesh.new()
    ellipsoid_bmesh(tongue, (0.0, -0.19, 0.319), (0.02, 0.036, 0.006), rot(pitch=6.0), 16, 8)
    return (mesh_from_bmesh("puppy_jaw", jaw, mats["dog_skin"]),
            mesh_from_bmesh("puppy_mouth", inner, mats["dog_mouth"]),
            mesh_from_bmesh("puppy_tongue", tongue, mats["dog_tongue"]))


# --- ears ------------------------------------------------------------------------------------

def ear_parts(kind):
    """Parts of the left ear: (centre, half sizes, rotation, taper)."""
    if kind == "ears_floppy_long":
        return [((0.124, -0.078, 0.318), (0.02, 0.052, 0.095), rot(yaw=8, roll=-10, pitch=6), 0.0)]
    if kind == "ears_floppy_short":
        return [((0.122, -0.1, 0.382), (0.019, 0.05, 0.058), rot(yaw=20, roll=-28, pitch=18), 0.0)]
    if kind == "ears_pointy":
        return [((0.07, -0.07, 0.472), (0.04, 0.018, 0.064), rot(yaw=-10, roll=22, pitch=-8), 0.75)]
    if kind == "ears_fluffy":
        return [((0.118, -0.075, 0.395), (0.04, 0.045, 0.045), rot(), 0.0),
                ((0.128, -0.08, 0.345), (0.042, 0.046, 0.044), rot(), 0.0),
                ((0.122, -0.07, 0.302), (0.038, 0.042, 0.04), rot(), 0.0),
                ((0.105, -0.05, 0.36), (0.035, 0.04, 0.045), rot(), 0.0)]
    raise ValueError(kind)


def build_ears(kind, mat):
    bm = bmesh.new()
    sides = {}
    for side in (1, -1):
        mirror = Matrix.Scale(-1, 3, Vector((1, 0, 0))) if side < 0 else Matrix.Identity(3)
        verts = []
        for centre, half, r, taper in ear_parts(kind):
            c = Vector(centre)
            c.x *= side
            verts += ellipsoid_bmesh(bm, c, half, mirror @ r @ mirror, 20, 14, taper)
        sides[side] = verts
    idx = {side: [v.index for v in vs] for side, vs in sides.items()}
    bm.verts.index_update()
    idx = {side: [v.index for v in vs] for side, vs in sides.items()}
    obj = mesh_from_bmesh(kind, bm, mat)
    if kind == "ears_fluffy":
        fuse(obj)
        # fusing renumbers vertices: the sides are told apart by position
        gl = obj.vertex_groups.new(name="ear_l")
        gr = obj.vertex_groups.new(name="ear_r")
        for v in obj.data.vertices:
            (gl if v.co.x > 0 else gr).add([v.index], 1.0, "REPLACE")
        return obj
    gl = obj.vertex_groups.new(name="ear_l")
    gr = obj.vertex_groups.new(name="ear_r")
    gl.add(idx[1], 1.0, "REPLACE")
    gr.add(idx[-1], 1.0, "REPLACE")
    return obj


def fuse(obj):
    """Melts overlapping blobs into one smooth surface (for the fluffy ears)."""
    mod = obj.modifiers.new("fuse", "REMESH")
    mod.mode = "VOXEL"
    mod.voxel_size = 0.004
    mod.use_smooth_shade = True
    apply_modifiers(obj)
    mod = obj.modifiers.new("relax", "SMOOTH")
    mod.factor = 0.6
    mod.iterations = 3
    apply_modifiers(obj)
    bm = bmesh.new()
    bm.from_mesh(obj.data)
    bmesh.ops.triangulate(bm, faces=bm.faces)
    bm.to_mesh(obj.data)
    n = len(bm.faces)
    bm.free()
    if n > 1400:
        mod = obj.modifiers.new("reduce", "DECIMATE")
        mod.ratio = 1400 / n
        apply_modifiers(obj)
    for poly in obj.data.polygons:
        poly.use_smooth = True


# --- skeleton --------------------------------------------------------------------------------

def build_armature():
    arm = bpy.data.armatures.new("puppy_rig")
    obj = link(bpy.data.objects.new("puppy", arm))
    bpy.context.view_layer.objects.active = obj
    obj.select_set(True)
    bpy.ops.object.mode_set(mode="EDIT")
    edit = {}
    for name, parent, head, deform in shape.BONES:
        b = arm.edit_bones.new(name)
        b.head = head
        b.tail = (head[0], head[1], head[2] + shape.BONE_LENGTH)
        b.roll = 0.0
        b.use_deform = deform
        if parent:
            b.parent = edit[parent]
            b.use_connect = False
        edit[name] = b
    bpy.ops.object.mode_set(mode="OBJECT")
    for pb in obj.pose.bones:
        pb.rotation_mode = "QUATERNION"
    return obj


def bind(obj, armature, bone=None):
    """Parents obj to the skeleton; bone names a single bone that carries all of obj."""
    if bone is not None:
        obj.vertex_groups.clear()
        g = obj.vertex_groups.new(name=bone)
        g.add([v.index for v in obj.data.vertices], 1.0, "REPLACE")
    obj.parent = armature
    mod = obj.modifiers.new("skeleton", "ARMATURE")
    mod.object = armature


# --- the whole puppy -------------------------------------------------------------------------

def make_materials():
    return {
        "dog_skin": material("dog_skin", hex_colour("#D99A5B"), roughness=0.85, specular=0.25),
        "dog_eyes": material("dog_eyes", hex_colour("#2A2128"), roughness=0.12, specular=0.6),
        "dog_eye_shine": material("dog_eye_shine", (1.0, 1.0, 1.0), roughness=0.3,
                                  emission=(0.9, 0.9, 0.9)),
        "dog_nose": material("dog_nose", hex_colour("#3B2C33"), roughness=0.3, specular=0.5),
        "dog_tongue": material("dog_tongue", hex_colour("#F08C9C"), roughness=0.45),
        "dog_mouth": material("dog_mouth", hex_colour("#8C3A4E"), roughness=0.6),
    }


def build():
    mats = make_materials()
    body = build_body(mats["dog_skin"])
    surface = Surface(body)
    eyes, shine = build_eyes(surface, mats)
    nose, nose_centre = build_nose(surface, mats)
    smile = build_smile(surface, mats, nose_centre)
    jaw, mouth, tongue = build_mouth(mats)
    ears = {kind: build_ears(kind, mats["dog_skin"]) for kind in shape.EAR_KINDS}
    armature = build_armature()
    body_weights(body)
    bind(body, armature)
    for kind, obj in ears.items():
        bind(obj, armature)
    eye_groups(eyes, armature)
    eye_groups(shine, armature)
    bind(nose, armature, "nose")
    bind(smile, armature, "head")
    bind(jaw, armature, "mouth")
    bind(mouth, armature, "mouth")
    bind(tongue, armature, "tongue")
    return {"armature": armature, "body": body, "ears": ears, "jaw": jaw, "mats": mats,
            "others": [eyes, shine, nose, smile, mouth, tongue]}


def eye_groups(obj, armature):
    gl = obj.vertex_groups.new(name="eye_l")
    gr = obj.vertex_groups.new(name="eye_r")
    for v in obj.data.vertices:
        (gl if v.co.x > 0 else gr).add([v.index], 1.0, "REPLACE")
    bind(obj, armature)
