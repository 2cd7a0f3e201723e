"""A small modelling kit for the rooms, run inside Blender (background mode).

Coordinates are Blender's: Z up, the room's open side towards -Y (the viewer), its back wall at
+Y. The glTF export with +Y up turns Blender (x, y, z) into the file's (x, z, -y), so the front
faces the file's +Z. Lengths are metres.

A `Part` gathers primitives (bevelled boxes, cylinders, spheres, tori, extruded outlines, tubes)
into one mesh with one material slot per colour; each part becomes one named node. Geometry is
given in room coordinates; the node's origin is put where the part stands, so that the game can
read sensible positions from the nodes.
"""
import math
import os

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector

from palette import linear

TEXTURE_DIR = os.environ.get("ROOMS_TEXTURE_DIR", "")

_materials = {}


def reset():
    """An empty scene: no objects, meshes, materials or images from the start-up file."""
    for collection in (bpy.data.objects, bpy.data.meshes, bpy.data.materials, bpy.data.images,
                       bpy.data.cameras, bpy.data.lights, bpy.data.actions, bpy.data.curves):
        for block in list(collection):
            collection.remove(block)
    _materials.clear()


def material(name, colour=None, rough=0.65, emit=None, emit_strength=1.0, texture=None,
             metal=0.0):
    """A named surface. `colour` and `emit` are palette names or linear RGB tuples; `texture` is
    a picture of the texture folder used as the base colour. Glows are flat colours (the
    engine draws no glow pictures)."""
    if name in _materials:
        return _materials[name]
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    rgb = _rgb(colour) if colour is not None else (1.0, 1.0, 1.0)
    bsdf.inputs["Base Color"].default_value = (*rgb, 1.0)
    bsdf.inputs["Roughness"].default_value = rough
    bsdf.inputs["Metallic"].default_value = metal
    bsdf.inputs["Specular"].default_value = 0.3
    m.diffuse_color = (*rgb, 1.0)
    if texture:
        image = _image(texture)
        node = m.node_tree.nodes.new("ShaderNodeTexImage")
        node.image = image
        node.interpolation = "Linear"
        m.node_tree.links.new(node.outputs["Color"], bsdf.inputs["Base Color"])
    if emit is not None:
        bsdf.inputs["Emission"].default_value = (*_rgb(emit), 1.0)
        bsdf.inputs["Emission Strength"].default_value = emit_strength
    _materials[name] = m
    return m


def _rgb(colour):
    return linear(colour) if isinstance(colour, str) else tuple(colour)


def scaled(colour, factor):
    return tuple(c * factor for c in _rgb(colour))


def _image(file_name):
    path = os.path.join(TEXTURE_DIR, file_name)
    for image in bpy.data.images:
        if image.filepath == path:
            return image
    image = bpy.data.images.load(path)
    image.name = os.path.splitext(file_name)[0]
    return image


def _matrix(center, rot=(0, 0, 0), scale=(1, 1, 1)):
    r = Euler(tuple(math.radians(a) for a in rot), "XYZ").to_matrix().to_4x4()
    s = Matrix.Diagonal((*scale, 1.0))
    return Matrix.Translation(Vector(center)) @ r @ s


class Part:
    """One node of a model: a mesh built from primitives, with a material slot per surface."""

    def __init__(self, name, origin=(0, 0, 0), parent=None, smooth_angle=40.0):
        self.name = name
        self.smooth_angle = smooth_angle
        self.origin = Vector(origin)
        self.parent = parent
        self.bm = bmesh.new()
        self.uv = self.bm.loops.layers.uv.new("UVMap")
        # faces of balls, rings and tubes are never creased (kept through triangulation)
        self.round = self.bm.faces.layers.int.new("round")
        self.slots = []
        self.obj = None

    # -- primitives -------------------------------------------------------------------------

    def box(self, center, size, mat, bevel=None, rot=(0, 0, 0), segments=3, uv_scale=1.0):
        """A box of `size` (x, y, z) with rounded edges (bevel: radius in metres)."""
        if bevel is None:
            bevel = min(0.05, min(size) * 0.2)
        before = set(self.bm.verts)
        bmesh.ops.create_cube(self.bm, size=1.0, matrix=_matrix(center, rot, size))
        return self._finish_primitive(before, mat, bevel, segments, uv_scale)

    def cylinder(self, center, radius, depth, mat, radius2=None, segments=32, bevel=None,
                 rot=(0, 0, 0), uv_scale=1.0, bevel_segments=3):
        """An upright cylinder (or cone frustum with `radius2` at the top) centred at `center`."""
        if bevel is None:
            bevel = min(0.04, depth * 0.2, radius * 0.3)
        before = set(self.bm.verts)
        bmesh.ops.create_cone(self.bm, cap_ends=True, cap_tris=False, segments=segments,
                              radius1=radius, radius2=radius if radius2 is None else radius2,
                              depth=depth, matrix=_matrix(center, rot))
        return self._finish_primitive(before, mat, bevel, bevel_segments, uv_scale)

    def sphere(self, center, radius, mat, scale=(1, 1, 1), rot=(0, 0, 0), segments=None,
               rings=None, uv_scale=1.0):
        if segments is None:
            # as fine as its size on screen needs: small balls need few faces
            size = radius * max(scale)
            segments, rings = ((8, 5) if size < 0.05 else (12, 7) if size < 0.12 else
                               (16, 9) if size < 0.3 else (24, 12))
        before = set(self.bm.verts)
        bmesh.ops.create_uvsphere(self.bm, u_segments=segments, v_segments=rings, radius=radius,
                                  matrix=_matrix(center, rot, scale))
        return self._round(self._finish_primitive(before, mat, 0, 0, uv_scale))

    def torus(self, center, major, minor, mat, rot=(0, 0, 0), segments=32, ring=12,
              scale=(1, 1, 1), arc=360.0):
        """A ring lying in the XY plane (rotate it to stand up)."""
        m = _matrix(center, rot, scale)
        before = set(self.bm.verts)
        closed = arc >= 360.0
        count = segments if closed else segments + 1
        rings = []
        for i in range(count):
            a = math.radians(arc) * i / segments
            ca, sa = math.cos(a), math.sin(a)
            row = []
            for j in range(ring):
                b = 2 * math.pi * j / ring
                r = major + minor * math.cos(b)
                row.append(self.bm.verts.new(m @ Vector((r * ca, r * sa, minor * math.sin(b)))))
            rings.append(row)
        pairs = range(count) if closed else range(count - 1)
        for i in pairs:
            a, b = rings[i], rings[(i + 1) % count]
            for j in range(ring):
                self.bm.faces.new((a[j], b[j], b[(j + 1) % ring], a[(j + 1) % ring]))
        if not closed:
            for row in (rings[0], rings[-1]):
                self.bm.faces.new(row if row is rings[-1] else list(reversed(row)))
        return self._round([f for f in self._finish_primitive(before, mat, 0, 0, 1.0)
                            if len(f.verts) == 4])

    def prism(self, outline, depth, center, mat, rot=(0, 0, 0), bevel=None, uv_scale=1.0,
              segments=2):
        """An outline given as (x, z) points, counter-clockwise seen from the front (-Y),
        extruded `depth` along +Y around `center`."""
        if bevel is None:
            bevel = min(0.02, depth * 0.3)
        m = _matrix(center, rot)
        before = set(self.bm.verts)
        front = [self.bm.verts.new(m @ Vector((x, -depth / 2, z))) for x, z in outline]
        back = [self.bm.verts.new(m @ Vector((x, depth / 2, z))) for x, z in outline]
        self.bm.faces.new(front)
        self.bm.faces.new(list(reversed(back)))
        n = len(outline)
        for i in range(n):
            j = (i + 1) % n
            self.bm.faces.new((front[j], front[i], back[i], back[j]))
        new_faces = {f for v in front for f in v.link_faces}
        bmesh.ops.recalc_face_normals(self.bm, faces=list(new_faces))
        return self._finish_primitive(before, mat, bevel, segments, uv_scale)

    def tube(self, points, radius, mat, segments=10, closed=False):
        """A round tube through 3D points (cables, garland strings, rails)."""
        pts = [Vector(p) for p in points]
        before = set(self.bm.verts)
        rings = []
        for i, p in enumerate(pts):
            if closed:
                d = pts[(i + 1) % len(pts)] - pts[i - 1]
            else:
                d = pts[min(i + 1, len(pts) - 1)] - pts[max(i - 1, 0)]
            d.normalize()
            up = Vector((0, 0, 1)) if abs(d.z) < 0.9 else Vector((1, 0, 0))
            side = d.cross(up).normalized()
            up = side.cross(d).normalized()
            rings.append([self.bm.verts.new(
                p + radius * (math.cos(2 * math.pi * j / segments) * side +
                              math.sin(2 * math.pi * j / segments) * up))
                for j in range(segments)])
        spans = len(rings) if closed else len(rings) - 1
        for i in range(spans):
            a, b = rings[i], rings[(i + 1) % len(rings)]
            for j in range(segments):
                self.bm.faces.new((a[j], a[(j + 1) % segments], b[(j + 1) % segments], b[j]))
        if not closed:
            self.bm.faces.new(list(reversed(rings[0])))
            self.bm.faces.new(rings[-1])
        return self._round([f for f in self._finish_primitive(before, mat, 0, 0, 1.0)
                            if len(f.verts) == 4])

    def quad(self, corners, mat, uvs=((0, 0), (1, 0), (1, 1), (0, 1))):
        """A flat face through four corners (counter-clockwise seen from its front) with the
        given texture coordinates (0, 0 = the picture's lower left)."""
        verts = [self.bm.verts.new(Vector(c)) for c in corners]
        face = self.bm.faces.new(verts)
        face.material_index = self._slot(mat)
        for loop, uv in zip(face.loops, uvs):
            loop[self.uv].uv = uv
        return face

    def backdrop(self, center, radius, height, mat, segments=64, start=0.0, end=360.0, base=0.0):
        """The inside of an upright cylinder (a sky all around), its picture running from the
        bottom (v = 0) to the top (v = 1) and once around."""
        cx, cy = center[0], center[1]
        closed = end - start >= 360.0
        count = segments if closed else segments + 1
        bottom, top = [], []
        for i in range(count):
            a = math.radians(start + (end - start) * i / segments)
            x, y = cx + radius * math.cos(a), cy + radius * math.sin(a)
            bottom.append(self.bm.verts.new((x, y, base)))
            top.append(self.bm.verts.new((x, y, base + height)))
        index = self._slot(mat)
        spans = count if closed else count - 1
        for i in range(spans):
            j = (i + 1) % count
            face = self.bm.faces.new((bottom[j], bottom[i], top[i], top[j]))
            face.material_index = index
            for loop, uv in zip(face.loops, ((j / count, 0), (i / count, 0), (i / count, 1),
                                             (j / count, 1))):
                loop[self.uv].uv = uv

    def blob(self, center, radius, mat, count, spread, seed, squash=1.0, size_jitter=0.35):
        """A soft heap of spheres (bushes, bubbles, snow, leaves)."""
        rnd = _Random(seed)
        for _ in range(count):
            a = rnd.uniform(0, 2 * math.pi)
            r = spread * math.sqrt(rnd.uniform(0, 1))
            z = rnd.uniform(-0.3, 0.6) * spread * squash
            s = radius * (1 - size_jitter + 2 * size_jitter * rnd.uniform(0, 1))
            self.sphere((center[0] + r * math.cos(a), center[1] + r * math.sin(a),
                         center[2] + z), s, mat, segments=16, rings=8)

    # -- assembly ---------------------------------------------------------------------------

    def _round(self, faces):
        for f in faces:
            f[self.round] = 1
        return faces

    def _slot(self, mat):
        if mat not in self.slots:
            self.slots.append(mat)
        return self.slots.index(mat)

    def _finish_primitive(self, before, mat, bevel, segments, uv_scale):
        verts = [v for v in self.bm.verts if v not in before]
        faces = {f for v in verts for f in v.link_faces}
        if bevel > 0 and segments > 0:
            self.bm.edges.index_update()
            edges = {e for v in verts for e in v.link_edges}
            # in index order: the bevel's result must not depend on the order of a set
            sharp = sorted((e for e in edges if len(e.link_faces) == 2
                            and e.calc_face_angle(0.0) > math.radians(40)),
                           key=lambda e: e.index)
            if sharp:
                result = bmesh.ops.bevel(self.bm, geom=sharp, offset=bevel, offset_type="OFFSET",
                                         segments=segments, profile=0.5, affect="EDGES",
                                         clamp_overlap=True)
                faces |= set(result["faces"])
                verts = [v for v in self.bm.verts if v not in before]
                faces = {f for v in verts for f in v.link_faces}
        index = self._slot(mat)
        for f in faces:
            f.material_index = index
            _box_uv(f, self.uv, uv_scale)
        # a list in the mesh's order: callers walk it, and a set's order changes between runs
        self.bm.faces.index_update()
        return sorted(faces, key=lambda f: f.index)

    def build(self, collection=None):
        mesh = bpy.data.meshes.new(self.name)
        self.bm.transform(Matrix.Translation(-self.origin))
        # triangles of our own choosing: left to the exporter, a square's diagonal could flip
        # from one run to the next
        bmesh.ops.triangulate(self.bm, faces=self.bm.faces[:], quad_method="FIXED",
                              ngon_method="EAR_CLIP")
        self.bm.normal_update()
        _mark_sharp_edges(self.bm, self.smooth_angle,
                          self.round if self.smooth_angle > 20 else None)
        self.bm.to_mesh(mesh)
        self.bm.free()
        for m in self.slots:
            mesh.materials.append(material_by_name(m))
        if not any(_textured(material_by_name(m)) for m in self.slots):
            # without a picture the coordinates would only split vertices and fill the file
            mesh.uv_layers.remove(mesh.uv_layers[0])
        for poly in mesh.polygons:
            poly.use_smooth = True
        # the edges marked above are the only creases (Blender's own angle test works on normals
        # that differ in the last bit from run to run)
        mesh.use_auto_smooth = True
        mesh.auto_smooth_angle = math.pi
        obj = bpy.data.objects.new(self.name, mesh)
        (collection or bpy.context.scene.collection).objects.link(obj)
        place(obj, self.origin, self.parent)
        self.obj = obj
        return obj


def _mark_sharp_edges(bm, angle, round_layer=None):
    """Edges between faces meeting at more than `angle` degrees become creases, decided from
    the corner positions in double precision so that the decision is the same on every run."""
    limit = math.cos(math.radians(angle))
    normals = {}
    for f in bm.faces:
        # Newell's normal of the face
        nx = ny = nz = 0.0
        corners = [tuple(v.co) for v in f.verts]
        for i, (x0, y0, z0) in enumerate(corners):
            x1, y1, z1 = corners[(i + 1) % len(corners)]
            nx += (y0 - y1) * (z0 + z1)
            ny += (z0 - z1) * (x0 + x1)
            nz += (x0 - x1) * (y0 + y1)
        length = math.sqrt(nx * nx + ny * ny + nz * nz) or 1.0
        normals[f] = (nx / length, ny / length, nz / length)
    for e in bm.edges:
        faces = e.link_faces
        if len(faces) != 2:
            e.smooth = len(faces) == 1
            continue
        a, b = normals[faces[0]], normals[faces[1]]
        e.smooth = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2] >= limit or
                    (round_layer is not None and faces[0][round_layer] and faces[1][round_layer]))


def _textured(m):
    return any(node.type == "TEX_IMAGE" for node in m.node_tree.nodes)


def material_by_name(name):
    if name not in _materials:
        raise KeyError("material %s is not defined" % name)
    return _materials[name]


def place(obj, origin, parent):
    """Puts a node at a room position, below `parent` (a part or object) if given."""
    origin = Vector(origin)
    if parent is not None:
        parent_obj = parent.obj if isinstance(parent, Part) else parent
        obj.parent = parent_obj
        obj.matrix_parent_inverse = Matrix.Identity(4)
        obj.location = origin - parent_obj.matrix_world.to_translation()
    else:
        obj.location = origin
    bpy.context.view_layer.update()


def empty(name, origin=(0, 0, 0), parent=None):
    """A node without a mesh: the root of a model or a group."""
    obj = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(obj)
    place(obj, origin, parent)
    return obj


def _box_uv(face, layer, scale):
    """Texture coordinates projected along the face's main axis, `scale` metres per repeat."""
    n = face.normal
    ax = max(range(3), key=lambda i: abs(n[i]))
    for loop in face.loops:
        co = loop.vert.co
        if ax == 2:
            u, v = co.x, co.y
        elif ax == 1:
            u, v = co.x, co.z
        else:
            u, v = co.y, co.z
        loop[layer].uv = (u / scale, v / scale)


class _Random:
    """A small linear congruential generator: the same numbers in every Blender build."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def uniform(self, a, b):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return a + (b - a) * (self.state / 4294967296.0)


def rng(seed):
    return _Random(seed)


# -- outlines -------------------------------------------------------------------------------

def star_outline(outer, inner, points=5, roundness=0.0, phase=90.0):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(phase + 180.0 * i / points)
        out.append((r * math.cos(a), r * math.sin(a)))
    return out


def heart_outline(size, steps=40):
    out = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x = 16 * math.sin(t) ** 3
        z = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        out.append((x * size / 32, z * size / 32))
    return list(reversed(out))


def rounded_rect_outline(width, height, radius, steps=6):
    out = []
    corners = ((width / 2 - radius, -height / 2 + radius, -90),
               (width / 2 - radius, height / 2 - radius, 0),
               (-width / 2 + radius, height / 2 - radius, 90),
               (-width / 2 + radius, -height / 2 + radius, 180))
    for cx, cz, start in corners:
        for i in range(steps + 1):
            a = math.radians(start + 90.0 * i / steps)
            out.append((cx + radius * math.cos(a), cz + radius * math.sin(a)))
    return out


def arch_outline(width, height, steps=16):
    """A door or window shape: straight sides and a round top."""
    r = width / 2
    out = [(r, 0.0)]
    for i in range(steps + 1):
        a = math.pi * i / steps
        out.append((r * math.cos(a), height - r + r * math.sin(a)))
    out.append((-r, 0.0))
    return out


def circle_outline(radius, steps=32):
    return [(radius * math.cos(2 * math.pi * i / steps), radius * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def catenary(a, b, sag, count=16):
    """Points of a hanging string from a to b sagging by `sag` in the middle."""
    a, b = Vector(a), Vector(b)
    pts = []
    for i in range(count + 1):
        t = i / count
        p = a.lerp(b, t)
        p.z -= sag * 4 * t * (1 - t)
        pts.append(tuple(p))
    return pts


# -- export ---------------------------------------------------------------------------------

def export(path, animations=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", export_yup=True, export_apply=True,
        export_lights=False, export_cameras=False, export_extras=False,
        export_animations=animations, export_colors=True, export_texcoords=True,
        export_normals=True, export_tangents=False, export_materials="EXPORT",
        export_image_format="AUTO", export_skins=False, export_morph=False,
        export_force_sampling=True, export_nla_strips=True, use_selection=False,
        check_existing=False)
