#!/usr/bin/env python3
"""Writes the shipped bosses: one template per boss (content/Resources/Prefabs/Boss_<name>.json) and
the meshes its bones are drawn with (content/Resources/Meshes/Boss_<name>_<bone>.gltf).

Usage: tools/bossgen.py CONTENT_DIR

A boss is a ragdoll rig of six box bones taken from its source model (tools/modelgen.py): torso,
head on a cone-twist joint, arms on hinges at the shoulders, legs on cone-twist joints at the hips,
all under one puppet controller. Each bone draws the cubes of the boss's baked pixel model that lie
in its part, so the standing boss looks like the model it sheds, and every bone dissolves with the
boss's one material. Run after the pixel models are baked; a rerun gives the same bytes.
"""
import json
import os
import sys

import cubemesh
from rules import PIECE_TAGS
import modelgen

JOINTS = {
    "Head": ("CharacterJoint", {"swingLimit1": 30, "swingLimit2": 30, "twistLimit": 20}),
    "ArmLeft": ("HingeJoint", {"lowerLimit": -100, "upperLimit": 60}),
    "ArmRight": ("HingeJoint", {"lowerLimit": -100, "upperLimit": 60}),
    "LegLeft": ("CharacterJoint", {"swingLimit1": 50, "swingLimit2": 25, "twistLimit": 10}),
    "LegRight": ("CharacterJoint", {"swingLimit1": 50, "swingLimit2": 25, "twistLimit": 10}),
}
FACING_BACK = [0, 1, 0, 0]  # half a turn about y, as x, y, z, w


def r(v):
    return round(v, 4)


def box_distance(p, centre, size):
    return sum(max(abs(p[i] - centre[i]) - size[i] / 2, 0.0) ** 2 for i in range(3))


def cubes_by_bone(name, datas, bones):
    """Each cube of the baked model goes to the bone whose boxes (its part and extras) lie nearest."""
    boxes = [(bone, centre, size) for bone, centre, size, _ in bones]
    boxes += [(bone, centre, size) for bone, centre, size, _ in modelgen.boss_extras(name)]
    out = {bone: [] for bone, _, _, _ in bones}
    for p, c in zip(datas["positions"], datas["colors"]):
        best = min(boxes, key=lambda b: box_distance(p, b[1], b[2]))
        out[best[0]].append((p, c))
    return out


def joint(bone, size):
    """The joint that hangs a limb or the head on the torso, anchored where they meet (bone space)."""
    kind, limits = JOINTS[bone]
    w, h = size[0], size[1]
    if bone == "Head":
        anchor, axis = [0, r(-h / 2), 0], [0, 1, 0]
    elif bone.startswith("Arm"):
        inner = w / 2 if bone == "ArmLeft" else -w / 2
        anchor, axis = [r(inner), r(h / 2 - w / 2), 0], [1, 0, 0]
    else:
        anchor, axis = [0, r(h / 2), 0], [0, -1, 0]
    return dict({"type": kind, "connectedBody": {"path": "Ragdoll/Torso"}, "anchor": anchor, "axis": axis}, **limits)


def bone_node(name, bone, centre, size):
    components = [{"type": "BoxCollider", "size": [r(v) for v in size]},
                  {"type": "Rigidbody", "mass": 0.2, "isKinematic": True, "useGravity": False}]
    if bone in JOINTS:
        components.append(joint(bone, size))
    model = {"name": "Model",
             "components": [{"type": "SkinnedMeshRenderer", "mesh": {"asset": f"Meshes/{name}_{bone}"},
                             "materials": [{"asset": "Materials/BossDissolve"}]}]}
    return {"name": bone, "transform": {"position": [r(v) for v in centre]}, "components": components,
            "children": [model]}


def boss(name, height, bones):
    # The torso first: the joints hang on it, and the boss's dissolve material is its renderer's.
    rank = ["Torso", "Head", "ArmLeft", "ArmRight", "LegLeft", "LegRight"]
    order = sorted(bones, key=lambda b: rank.index(b[0]))
    # The trigger spans the road so the car cannot pass the boss. A light body: the death push (300
    # up, 200 forward over one step) lifts it well above 5 units.
    return {"name": name,
            "components": [
                {"type": "BoxCollider", "isTrigger": True, "center": [0, r(height / 2), -0.5],
                 "size": [7, r(height), 1.5]},
                {"type": "Rigidbody", "mass": 0.5, "isKinematic": True, "useGravity": False},
                {"type": "Boss", "lookTime": 3}],
            # The model faces +z; the body turns round to face the oncoming car (the boss's own
            # object is put back unturned at every level start).
            "children": [
                {"name": "Pixels", "transform": {"rotation": FACING_BACK},
                 "components": [{"type": "PieceTag", "tag": PIECE_TAGS["Other"], "model": {"asset": f"PixelModels/{name}"}}]},
                {"name": "Ragdoll", "transform": {"rotation": FACING_BACK},
                 "components": [{"type": "PuppetMaster", "mode": 2, "state": 0}],
                 "children": [bone_node(name, bone, centre, size) for bone, centre, size, _ in order]}]}


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    resources = os.path.join(sys.argv[1], "Resources")
    half = cubemesh.half_cube(resources)
    # Every boss of the source models; tools/levelgen.py puts the golem on Level_6, the knight on Level_10.
    for name in sorted(modelgen.BOSSES):
        with open(os.path.join(resources, "PixelModels", f"{name}.json")) as f:
            datas = json.load(f)["datas"][0]
        bones = modelgen.boss_bones(name)
        for bone, cubes in cubes_by_bone(name, datas, bones).items():
            centre = next(c for b, c, _, _ in bones if b == bone)
            mesh = cubemesh.gltf("tools/bossgen.py", cubes, centre, half)
            cubemesh.dump(os.path.join(resources, "Meshes", f"{name}_{bone}.gltf"), mesh)
        height = max(p[1] for p in datas["positions"]) + half
        cubemesh.dump(os.path.join(resources, "Prefabs", f"{name}.json"), boss(name, height, bones))
    return 0


if __name__ == "__main__":
    sys.exit(main())
