#!/usr/bin/env python3
"""Writes the first five shipped level templates (content/Resources/Levels/Level_<n>.json) and the
boss (content/Resources/Prefabs/Boss_Golem.json); tools/levelgen.py writes the later levels.

Every level is a straight road: gates and pixel targets first, a trap or two, the upgrade stop,
then money blocks, ending in a full row of money blocks. The boss is a
ragdoll rig of six box bones (torso, head, arms on hinges, legs and head on cone-twist joints)
under a puppet controller, with a pixel model to shed and a dissolving material.
Run from the repository root: python3 tools/make_levels.py
"""
import json
import os

OUT = os.path.join("content", "Resources", "Levels")
BOSS = os.path.join("content", "Resources", "Prefabs", "Boss_Golem.json")
LANES = (-2.5, 0.0, 2.5)


def node(template, name, z, x=0.0, components=None):
    n = {"template": template, "name": name, "transform": {"position": [x, 0, z]}}
    if components:
        n["components"] = components
    return n


def gate_pair(name, z, left, right):
    """Two linked gates side by side: (doorType, value) each."""
    return {"name": name, "transform": {"position": [0, 0, z]}, "components": [{"type": "LinkDoor"}],
            "children": [
                node("Prefabs/Gate", name + "_L", 0, -1.4, [{"type": "DecisionDoor", "doorType": left[0], "value": left[1]}]),
                node("Prefabs/Gate", name + "_R", 0, 1.4, [{"type": "DecisionDoor", "doorType": right[0], "value": right[1]}]),
            ]}


def level(n):
    items = []
    hp = 10 + 4 * n
    lanes = (LANES[n % 3], LANES[(n + 1) % 3], LANES[(n + 2) % 3])
    items.append(gate_pair("Gates_1", 14, (0, 5 + n), (1, 2)))
    items.append(node("Prefabs/PixelTarget", "Target_1", 26, lanes[0], [{"type": "AttackPixelItem", "hp": hp}]))
    items.append(node("Prefabs/Trap", "Trap_1", 34, lanes[1]))
    items.append(gate_pair("Gates_2", 42, (2, 1), (0, 10)))
    items.append(node("Prefabs/PixelTarget", "Target_2", 52, lanes[2], [{"type": "AttackPixelItem", "hp": hp + 10}]))
    if n >= 2:
        items.append(node("Prefabs/Trap", "Trap_2", 60, lanes[0]))
    items.append(node("Prefabs/UpgradeStop", "UpgradeStop", 72))
    items.append(node("Prefabs/MoneyBlock", "Money_1", 86, -1.25))
    items.append(node("Prefabs/MoneyBlock", "Money_2", 86, 1.25))
    for i, x in enumerate(LANES):
        items.append(node("Prefabs/MoneyBlock", "Money_End_%d" % (i + 1), 104, x))
    road = [
        {"name": "StartPoint", "transform": {"position": [0, 0, 0]}},
        {"name": "Ground", "layer": 9, "transform": {"position": [0, -0.5, 60]},
         "components": [{"type": "BoxCollider", "size": [12, 1, 160]}]},
        {"name": "Road", "transform": {"position": [0, 0.01, 60], "scale": [7, 0.02, 160]},
         "components": [{"type": "MeshFilter", "mesh": {"asset": "Meshes/PixelCube"}},
                        {"type": "MeshRenderer", "materials": [{"asset": "Materials/Pixel"}]}]},
        {"template": "Prefabs/RecyclePlane", "name": "RecyclePlane", "transform": {"position": [0, -4, 60]}},
    ]
    return {"name": "Level_%d" % (n + 1),
            "components": [{"type": "Level", "startPoint": {"path": "StartPoint"}}],
            "children": road + items}


def cube(size, skinned):
    """The bone's visual: a cube of the bone's size in the dissolve material."""
    material = [{"asset": "Materials/Dissolve"}]
    if skinned:
        components = [{"type": "SkinnedMeshRenderer", "mesh": {"asset": "Meshes/PixelCube"}, "materials": material}]
    else:
        components = [{"type": "MeshFilter", "mesh": {"asset": "Meshes/PixelCube"}},
                      {"type": "MeshRenderer", "materials": material}]
    return {"name": "Model", "transform": {"scale": size}, "components": components}


def bone(name, pos, size, joint=None, skinned=False):
    components = [{"type": "BoxCollider", "size": size},
                  {"type": "Rigidbody", "mass": 0.2, "isKinematic": True, "useGravity": False}]
    if joint:
        components.append(joint)
    return {"name": name, "transform": {"position": pos}, "components": components,
            "children": [cube(size, skinned)]}


def joint(kind, anchor, axis, **limits):
    return dict({"type": kind, "connectedBody": {"path": "Ragdoll/Torso"}, "anchor": anchor, "axis": axis}, **limits)


def boss():
    rig = [
        bone("Torso", [0, 2.4, 0], [1.6, 1.6, 1.0], skinned=True),
        bone("Head", [0, 3.6, 0], [0.8, 0.8, 0.8],
             joint("CharacterJoint", [0, -0.4, 0], [0, 1, 0], swingLimit1=30, swingLimit2=30, twistLimit=20)),
        bone("ArmLeft", [-1.15, 2.4, 0], [0.7, 1.4, 0.7],
             joint("HingeJoint", [0.35, 0.5, 0], [1, 0, 0], lowerLimit=-100, upperLimit=60)),
        bone("ArmRight", [1.15, 2.4, 0], [0.7, 1.4, 0.7],
             joint("HingeJoint", [-0.35, 0.5, 0], [1, 0, 0], lowerLimit=-100, upperLimit=60)),
        bone("LegLeft", [-0.45, 0.8, 0], [0.7, 1.6, 0.7],
             joint("CharacterJoint", [0, 0.8, 0], [0, -1, 0], swingLimit1=50, swingLimit2=25, twistLimit=10)),
        bone("LegRight", [0.45, 0.8, 0], [0.7, 1.6, 0.7],
             joint("CharacterJoint", [0, 0.8, 0], [0, -1, 0], swingLimit1=50, swingLimit2=25, twistLimit=10)),
    ]
    # A light body: the death push (300 up, 200 forward over one step) lifts it well above 5 units.
    return {"name": "Boss_Golem",
            "components": [
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 2, -0.5], "size": [7, 4, 1.5]},
                {"type": "Rigidbody", "mass": 0.5, "isKinematic": True, "useGravity": False},
                {"type": "Boss", "lookTime": 3}],
            "children": [
                {"name": "Pixels", "transform": {"position": [0, 2.4, 0], "scale": [3, 3, 3]},
                 "components": [{"type": "PieceTag", "tag": 4, "model": {"asset": "PixelModels/Block"}}]},
                {"name": "Ragdoll", "components": [{"type": "PuppetMaster", "mode": 2, "state": 0}],
                 "children": rig}]}


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    write(BOSS, boss())
    for n in range(5):
        write(os.path.join(OUT, "Level_%d.json" % (n + 1)), level(n))


if __name__ == "__main__":
    main()
