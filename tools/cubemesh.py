"""Writes a part model's cubes as one mesh (glTF 2.0, one coloured cube per block), the body a pixel
target or a boss bone is drawn with before it sheds those cubes. Used by tools/levelgen.py and
tools/bossgen.py."""
import base64
import json
import os
import struct

# The corners of a unit cube (bit 0 x, bit 1 y, bit 2 z) and its faces, counter-clockwise outside.
FACES = [(0, 4, 6, 2), (1, 3, 7, 5), (0, 1, 5, 4), (2, 6, 7, 3), (0, 2, 3, 1), (4, 5, 7, 6)]


def dump(path, record):
    with open(path, "w") as f:
        json.dump(record, f, indent=1)
        f.write("\n")


def half_cube(resources):
    """Half the edge of a baked cube, from the conversion's settings record."""
    with open(os.path.join(resources, "Rule", "PixelCreatorConfig.json")) as f:
        return json.load(f)["pieceScale"] / 2


def gltf(generator, cubes, centre, half):
    """One mesh of (position, colour) cubes, 8 corners each, with `centre` at its origin."""
    positions, colours, indices = [], [], []
    for p, c in cubes:
        base = len(positions)
        for k in range(8):
            positions.append([round(p[i] - centre[i] + (half if k >> i & 1 else -half), 4) for i in range(3)])
            colours.append(list(c))
        for a, b, cc, d in FACES:
            indices += [base + a, base + b, base + cc, base + a, base + cc, base + d]
    if len(positions) >= 65536:
        raise SystemExit(f"cubemesh: a mesh of {len(cubes)} cubes needs 32-bit indices")
    blob = bytearray()
    views, accessors = [], []

    def add(values, fmt, count, kind, component, target, bounds=None):
        while len(blob) % 4:
            blob.append(0)
        offset = len(blob)
        blob.extend(struct.pack("<%d%s" % (len(values), fmt), *values))
        views.append({"buffer": 0, "byteOffset": offset, "byteLength": len(blob) - offset, "target": target})
        accessor = {"bufferView": len(views) - 1, "componentType": component, "count": count, "type": kind}
        if bounds:
            accessor["min"], accessor["max"] = bounds
        accessors.append(accessor)
        return len(accessors) - 1

    lo = [min(p[i] for p in positions) for i in range(3)]
    hi = [max(p[i] for p in positions) for i in range(3)]
    a_pos = add([v for p in positions for v in p], "f", len(positions), "VEC3", 5126, 34962, (lo, hi))
    a_col = add([v for c in colours for v in c], "f", len(colours), "VEC4", 5126, 34962)
    a_idx = add(indices, "H", len(indices), "SCALAR", 5123, 34963)
    return {
        "asset": {"version": "2.0", "generator": generator},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Cubes", "mesh": 0}],
        "meshes": [{"name": "Cubes", "primitives": [{"attributes": {"POSITION": a_pos, "COLOR_0": a_col},
                                                     "indices": a_idx, "mode": 4}]}],
        "buffers": [{"byteLength": len(blob),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(bytes(blob)).decode()}],
        "bufferViews": views,
        "accessors": accessors,
    }
