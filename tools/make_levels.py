#!/usr/bin/env python3
"""Writes the shipped level templates (content/Resources/Levels/Level_<n>.json).

Every level is a straight road: gates and pixel targets first, a trap or two, the upgrade stop,
then money blocks, ending in a full row of money blocks (a won run) or in the boss.
Run from the repository root: python3 tools/make_levels.py
"""
import json
import os

OUT = os.path.join("content", "Resources", "Levels")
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


def level(n, boss=None):
    items = []
    hp = 10 + 4 * n
    items.append(gate_pair("Gates_1", 14, (0, 5 + n), (1, 2)))
    items.append(node("Prefabs/PixelTarget", "Target_1", 26, LANES[n % 3], [{"type": "AttackPixelItem", "hp": hp}]))
    items.append(node("Prefabs/Trap", "Trap_1", 34, LANES[(n + 1) % 3]))
    items.append(gate_pair("Gates_2", 42, (2, 1), (0, 10)))
    items.append(node("Prefabs/PixelTarget", "Target_2", 52, LANES[(n + 2) % 3], [{"type": "AttackPixelItem", "hp": hp + 10}]))
    if n >= 2:
        items.append(node("Prefabs/Trap", "Trap_2", 60, LANES[n % 3]))
    items.append(node("Prefabs/UpgradeStop", "UpgradeStop", 72))
    items.append(node("Prefabs/MoneyBlock", "Money_1", 86, -1.25))
    items.append(node("Prefabs/MoneyBlock", "Money_2", 86, 1.25))
    if boss:
        items.append(node(boss, "Boss", 104))
    else:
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


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in range(5):
        with open(os.path.join(OUT, "Level_%d.json" % (n + 1)), "w") as f:
            json.dump(level(n), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
