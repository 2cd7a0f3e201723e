#!/usr/bin/python3
"""Rewrites glTF binaries so that the same model always gives the same bytes.

    /usr/bin/python3 canonical.py FILE.glb...

Blender's normals differ in the last bit from run to run, and its exporter orders vertices by
them, so two exports of one model differ. Here every triangle mesh gets its normals computed
afresh from its triangles (weighted by corner angle, as Blender does), identical vertices are
merged, vertices are sorted by their data and triangles by their corners. Nothing else in the
file changes.
"""
import json
import struct
import sys

import numpy as np

COMPONENTS = {5120: np.int8, 5121: np.uint8, 5122: np.int16, 5123: np.uint16, 5125: np.uint32,
              5126: np.float32}
WIDTH = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


def read_glb(path):
    data = open(path, "rb").read()
    magic, version, _ = struct.unpack("<III", data[:12])
    if magic != 0x46546C67 or version != 2:
        raise SystemExit("%s: not a glTF 2 binary" % path)
    length, kind = struct.unpack("<II", data[12:20])
    doc = json.loads(data[20:20 + length])
    rest = data[20 + length:]
    binary = b""
    if rest:
        blength, bkind = struct.unpack("<II", rest[:8])
        binary = rest[8:8 + blength]
    return doc, binary


def write_glb(path, doc, binary):
    text = json.dumps(doc, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    binary += b"\0" * (-len(binary) % 4)
    total = 12 + 8 + len(text) + (8 + len(binary) if binary else 0)
    out = struct.pack("<III", 0x46546C67, 2, total) + struct.pack("<II", len(text), 0x4E4F534A)
    out += text
    if binary:
        out += struct.pack("<II", len(binary), 0x004E4942) + binary
    open(path, "wb").write(out)


def read_accessor(doc, binary, index):
    acc = doc["accessors"][index]
    view = doc["bufferViews"][acc["bufferView"]]
    if "sparse" in acc or "byteStride" in view:
        raise SystemExit("accessor %d: strided or sparse data is not handled" % index)
    start = view.get("byteOffset", 0) + acc.get("byteOffset", 0)
    dtype = np.dtype(COMPONENTS[acc["componentType"]])
    width = WIDTH[acc["type"]]
    count = acc["count"] * width
    return np.frombuffer(binary, dtype=dtype, count=count, offset=start).reshape(-1, width).copy()


class Packer:
    """Builds the accessors and buffer views afresh, in the order things are added, sharing
    equal data."""

    def __init__(self, old):
        self.old = old
        self.accessors, self.views, self.data, self.seen = [], [], [], {}

    def add(self, array, like, target=None):
        old = self.old["accessors"][like]
        array = np.ascontiguousarray(array.astype(COMPONENTS[old["componentType"]]))
        raw = array.tobytes()
        key = (old["componentType"], old["type"], old.get("normalized", False), raw)
        if key in self.seen:
            return self.seen[key]
        view = {"buffer": 0, "byteLength": len(raw)}
        if target is not None:
            view["target"] = target
        acc = {k: v for k, v in old.items() if k not in ("bufferView", "byteOffset", "count",
                                                           "min", "max")}
        acc["bufferView"] = self.view(raw, view)
        acc["count"] = int(array.size // WIDTH[old["type"]])
        if "min" in old:
            flat = array.reshape(-1, WIDTH[old["type"]])
            acc["min"] = [float(v) for v in flat.min(axis=0)]
            acc["max"] = [float(v) for v in flat.max(axis=0)]
        self.accessors.append(acc)
        self.seen[key] = len(self.accessors) - 1
        return self.seen[key]

    def view(self, raw, view):
        self.views.append(view)
        self.data.append(raw)
        return len(self.views) - 1

    def pack(self):
        out = b""
        for view, raw in zip(self.views, self.data):
            out += b"\0" * (-len(out) % 4)
            view["byteOffset"] = len(out)
            out += raw
        return out


def angle_weighted_normals(positions, triangles):
    p = positions.astype(np.float64)
    a, b, c = p[triangles[:, 0]], p[triangles[:, 1]], p[triangles[:, 2]]
    face = np.cross(b - a, c - a)
    length = np.linalg.norm(face, axis=1)
    face = face / np.where(length > 0, length, 1)[:, None]
    normals = np.zeros_like(p)
    for corner, (o, u, v) in enumerate(((a, b, c), (b, c, a), (c, a, b))):
        e1, e2 = u - o, v - o
        n1, n2 = np.linalg.norm(e1, axis=1), np.linalg.norm(e2, axis=1)
        cos = np.einsum("ij,ij->i", e1, e2) / np.where(n1 * n2 > 0, n1 * n2, 1)
        angle = np.arccos(np.clip(cos, -1, 1))
        np.add.at(normals, triangles[:, corner], face * angle[:, None])
    length = np.linalg.norm(normals, axis=1)
    return normals, length


def smooth_across_seams(positions, old, summed):
    """Vertices split only by texture coordinates share one normal: those at the same place
    whose exported normals agree are summed together."""
    order = np.lexsort((positions[:, 2], positions[:, 1], positions[:, 0]))
    p = positions[order]
    same = np.all(p[1:] == p[:-1], axis=1)
    out = summed.copy()
    start = 0
    n = len(order)
    for i in range(1, n + 1):
        if i < n and same[i - 1]:
            continue
        if i - start > 1:
            members = order[start:i]
            # a fixed order inside the group: by the freshly summed normals
            members = members[np.lexsort(summed[members].T[::-1])]
            groups = []
            for m in members:
                for g in groups:
                    if np.dot(old[g[0]], old[m]) > 0.995:
                        g.append(m)
                        break
                else:
                    groups.append([m])
            for g in groups:
                out[g] = summed[g].sum(axis=0)
        start = i
    return out, np.linalg.norm(out, axis=1)


def canonical_primitive(doc, binary, prim):
    """The primitive's vertex columns and triangle corners in a fixed order."""
    attributes = prim["attributes"]
    columns = {name: read_accessor(doc, binary, i) for name, i in attributes.items()}
    if prim.get("mode", 4) != 4 or "indices" not in prim or "targets" in prim:
        return columns, None
    tri = read_accessor(doc, binary, prim["indices"]).reshape(-1, 3).astype(np.int64)
    if "NORMAL" in columns:
        fresh, length = angle_weighted_normals(columns["POSITION"], tri)
        old = columns["NORMAL"].astype(np.float64)
        fresh, length = smooth_across_seams(columns["POSITION"], old, fresh)
        fresh = np.where(length[:, None] > 1e-12, fresh / np.where(length > 0, length, 1)[:, None],
                         np.round(old, 4))
        # rounded well above the sums' last-bit noise, so that the order of the sums never shows
        columns["NORMAL"] = np.round(fresh, 6).astype(np.float32)
    names = sorted(columns)
    # + 0.0 turns a negative zero into zero, which would otherwise make equal rows differ
    table = np.concatenate([columns[n].astype(np.float64) for n in names], axis=1) + 0.0
    unique, inverse = np.unique(table, axis=0, return_inverse=True)
    tri = inverse.reshape(-1)[tri]
    # each triangle starts at its smallest corner (keeping its winding), then sort them
    first = np.argmin(tri, axis=1)
    tri = tri[np.arange(len(tri))[:, None], (first[:, None] + np.arange(3)) % 3]
    tri = tri[np.lexsort((tri[:, 2], tri[:, 1], tri[:, 0]))]
    offset = 0
    for n in names:
        width = columns[n].shape[1]
        columns[n] = unique[:, offset:offset + width]
        offset += width
    return columns, tri.reshape(-1)


def _texture_refs(value):
    """Every {"index": n} texture reference inside a material."""
    if isinstance(value, dict):
        for key, item in value.items():
            if key.endswith("Texture") and isinstance(item, dict) and "index" in item:
                yield item
            else:
                yield from _texture_refs(item)
    elif isinstance(value, list):
        for item in value:
            yield from _texture_refs(item)


def reorder_materials(doc):
    """Materials, textures, images and samplers numbered in the order of first use, a mesh's
    parts ordered by material name: the exporter's own order of them varies."""
    materials = doc.get("materials", [])
    for mesh in doc.get("meshes", []):
        mesh["primitives"].sort(key=lambda p: materials[p["material"]]["name"]
                                if "material" in p else "")
    order = []
    for mesh in doc.get("meshes", []):
        for prim in mesh["primitives"]:
            if "material" in prim and prim["material"] not in order:
                order.append(prim["material"])
    order += [i for i in range(len(materials)) if i not in order]
    remap = {old: new for new, old in enumerate(order)}
    for mesh in doc.get("meshes", []):
        for prim in mesh["primitives"]:
            if "material" in prim:
                prim["material"] = remap[prim["material"]]
    doc["materials"] = [materials[i] for i in order]

    def renumber(key, refs):
        items = doc.get(key, [])
        seen = []
        for ref, field in refs:
            if ref[field] not in seen:
                seen.append(ref[field])
        seen += [i for i in range(len(items)) if i not in seen]
        new = {old: n for n, old in enumerate(seen)}
        for ref, field in refs:
            ref[field] = new[ref[field]]
        if items:
            doc[key] = [items[i] for i in seen]

    renumber("textures", [(ref, "index") for m in doc.get("materials", [])
                          for ref in _texture_refs(m)])
    renumber("images", [(t, "source") for t in doc.get("textures", []) if "source" in t])
    renumber("samplers", [(t, "sampler") for t in doc.get("textures", []) if "sampler" in t])


def main(paths):
    for path in paths:
        doc, binary = read_glb(path)
        packer = Packer(doc)
        reorder_materials(doc)
        for mesh in doc.get("meshes", []):
            for prim in mesh["primitives"]:
                columns, tri = canonical_primitive(doc, binary, prim)
                old_indices = prim.get("indices")
                new = {}
                for name, i in prim["attributes"].items():
                    new[name] = packer.add(columns[name], i, target=34962)
                prim["attributes"] = new
                if old_indices is not None:
                    if tri is None:
                        tri = read_accessor(doc, binary, old_indices).reshape(-1)
                    if tri.max(initial=0) > 65535:
                        doc["accessors"][old_indices]["componentType"] = 5125
                    prim["indices"] = packer.add(tri, old_indices, target=34963)
        for image in doc.get("images", []):
            if "bufferView" in image:
                view = doc["bufferViews"][image["bufferView"]]
                start = view.get("byteOffset", 0)
                raw = binary[start:start + view["byteLength"]]
                image["bufferView"] = packer.view(raw, {"buffer": 0, "byteLength": len(raw)})
        for animation in doc.get("animations", []):
            for sampler in animation["samplers"]:
                for key in ("input", "output"):
                    sampler[key] = packer.add(read_accessor(doc, binary, sampler[key]),
                                              sampler[key])
        doc["accessors"], doc["bufferViews"] = packer.accessors, packer.views
        out = packer.pack()
        if doc.get("buffers"):
            doc["buffers"] = [{"byteLength": len(out)}]
        write_glb(path, doc, out)


if __name__ == "__main__":
    main(sys.argv[1:])
