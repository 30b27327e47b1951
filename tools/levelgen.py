#!/usr/bin/env python3
"""Writes every shipped level (content/Resources/Levels/Level_1 .. Level_10), one pixel-target
template per baked target model (content/Resources/Prefabs/Target_<kind>.json) with the mesh of
its cubes it is drawn with (content/Resources/Meshes/Target_<kind>.gltf), and the level-authoring
record that lists the items the levels place (content/Resources/Rule/LevelEditConfig.json).

Usage: tools/levelgen.py CONTENT_DIR

Each level is a road of gate pairs (one good, one bad), pixel targets of rising toughness (from the
second level on, a wall across the road that a gun left as it started cannot break in time), traps,
the upgrade stop and the money blocks. Level_6 and Level_10 end in a boss (Prefabs/Boss_Golem and
Prefabs/Boss_Knight, written by tools/bossgen.py) instead of the last row of money blocks, with the
middle lane clear of traps and money up to it. Run after the pixel models are baked (the target
templates fit them); a rerun gives the same bytes.
"""
import json
import os
import sys

import cubemesh
from rules import DOOR_TYPES, LAYERS, PIECE_TAGS

TARGET_KINDS = ["House", "Mushroom", "Robot", "Snowman", "Tower", "Tree"]
FIRE_RATE, FIRE_DISTANCE, MUZZLE_COUNT = (DOOR_TYPES[k] for k in ("FireRate", "FireDistance", "MuzzleCount"))


def target_template(kind, datas, half):
    # The trigger box wraps the model with a cube's margin; the hit points float above it. The body
    # is the model's cubes as one mesh in the dissolve material, cut down from the top as the target
    # is hit, while the pooled cubes it sheds fly off.
    positions = datas["positions"]
    lo = [min(p[k] for p in positions) for k in range(3)]
    hi = [max(p[k] for p in positions) for k in range(3)]
    size = [round(hi[0] - lo[0] + 0.2, 2), round(hi[1] + 0.1, 2), round(hi[2] - lo[2] + 0.2, 2)]
    centre = [0, round(size[1] / 2, 2), 0]
    top = round(hi[1] + half, 2)
    return {
        "name": "Target_" + kind,
        "layer": LAYERS["AttackObject"],
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": centre, "size": size},
            {"type": "AttackPixelItem", "hp": 10, "render": {"path": "Model"},
             "cullValue": {"min": 0, "max": top, "value": top}},
        ],
        "children": [
            {"name": "Model",
             "components": [{"type": "MeshFilter", "mesh": {"asset": "Meshes/Target_" + kind}},
                            {"type": "MeshRenderer", "materials": [{"asset": "Materials/Dissolve"}]}]},
            {"name": "Hp", "transform": {"position": [0, round(size[1] + 0.5, 2), 0]},
             "components": [{"type": "TextMesh", "text": "", "characterSize": 0.8}]},
            {"name": "Pixels",
             "components": [{"type": "PieceTag", "tag": PIECE_TAGS["Other"], "model": {"asset": "PixelModels/Target_" + kind}}]},
        ],
    }


def at(x, z):
    return {"position": [x, 0, z]}


def gate_pair(name, z, left, right):
    def gate(side, x, door):
        return {"template": "Prefabs/Gate", "name": f"{name}_{side}", "transform": at(x, 0),
                "components": [{"type": "DecisionDoor", "doorType": door[0], "value": door[1]}]}
    return {"name": name, "transform": at(0, z), "components": [{"type": "LinkDoor"}],
            "children": [gate("L", -1.4, left), gate("R", 1.4, right)]}


def target(name, kind, x, z, hp):
    return {"template": "Prefabs/Target_" + kind, "name": name, "transform": at(x, z),
            "components": [{"type": "AttackPixelItem", "hp": hp}]}


def swinging_row(name, kind, x, z, hp, count, radius, speed):
    # One column of targets swaying across the road, each a step of phase behind the one before.
    children = [target(f"{name}_{k}", kind, 0, 3.0 * k, hp) for k in range(count)]
    return {"name": name, "transform": at(x, z),
            "components": [{"type": "ItemCollection", "item": {"asset": "Prefabs/Target_" + kind},
                            "size": {"x": 1, "y": count}, "space": [0, 3.0], "sAnim": True, "autoAnim": True,
                            "radius": radius, "speed": speed, "angle": 1.2}],
            "children": children}


def trap(name, x, z):
    return {"template": "Prefabs/Trap", "name": name, "transform": at(x, z)}


def money(name, x, z, hp=None):
    item = {"template": "Prefabs/MoneyBlock", "name": name, "transform": at(x, z)}
    if hp is not None:
        item["components"] = [{"type": "AttackMoneyItem", "hp": hp}]
    return item


def road(length):
    middle = length / 2 - 20
    return [
        {"name": "StartPoint", "transform": at(0, 0)},
        {"name": "Ground", "layer": LAYERS["Ground"], "transform": {"position": [0, -0.5, middle]},
         "components": [{"type": "BoxCollider", "size": [12, 1, length]}]},
        {"name": "Road", "transform": {"position": [0, 0.01, middle], "scale": [7, 0.02, length]},
         "components": [{"type": "MeshFilter", "mesh": {"asset": "Meshes/PixelCube"}},
                        {"type": "MeshRenderer", "materials": [{"asset": "Materials/Pixel"}]}]},
        {"template": "Prefabs/RecyclePlane", "name": "RecyclePlane", "transform": {"position": [0, -4, middle]}},
    ]


def middle(zs, first):
    """Weak targets down the middle lane at `zs`, kinds in turn from the `first`-th: the gun breaks
    them on its way, and their cubes pay for the first car and gun upgrades within a few levels."""
    return [(TARGET_KINDS[(first + k) % len(TARGET_KINDS)], 0, z, 4) for k, z in enumerate(zs)]


# Per level: its gate pairs (z, left, right), single targets (kind, x, z, hp), walls of three targets
# across the road (z, kinds, hp) that only a gun built up at the gates breaks in time, its swinging
# row, traps, the hit points of its money blocks (None: the block's own) and the boss that ends it.
# The first level is the tutorial: its steps point at the objects renamed in "names".
LEVELS = [
    {"gates": [(14, (FIRE_RATE, 5), (FIRE_DISTANCE, 2)), (42, (MUZZLE_COUNT, 1), (FIRE_RATE, 10))],
     "targets": [("Tree", 0, 22, 3), ("House", -2.5, 30, 12), ("Mushroom", 2.5, 50, 4), ("Snowman", 0, 58, 4)],
     "traps": [(0, 34)], "money": None,
     "names": {"Gates_1": "GuideGate", "UpgradeStop": "UpgradeTrigger", "Money_2": "GuideMoneyBlock"}},
    {"gates": [(14, (FIRE_RATE, 8), (FIRE_DISTANCE, -2)), (34, (MUZZLE_COUNT, 1), (FIRE_RATE, -4))],
     "targets": [("Mushroom", 2.5, 24, 4), ("Robot", -2.5, 28, 4), ("Tree", 0, 44, 5)] + middle([20, 38], 4),
     "walls": [(54, ("Tree", "Snowman", "Tree"), 14)],
     "traps": [(-2.5, 40)], "money": None},
    {"gates": [(14, (FIRE_DISTANCE, -3), (FIRE_RATE, 10)), (34, (MUZZLE_COUNT, 1), (FIRE_DISTANCE, 3))],
     "targets": [("Robot", -2.5, 24, 10)] + middle([20, 27, 36, 42, 48], 0),
     "walls": [(56, ("House", "Tower", "House"), 14)],
     "traps": [(2.5, 30), (-2.5, 44)], "money": None},
    {"gates": [(12, (MUZZLE_COUNT, 1), (FIRE_RATE, 4)), (32, (FIRE_RATE, 10), (MUZZLE_COUNT, -1))],
     "targets": [("Snowman", 2.5, 22, 12)] + middle([26, 36, 45], 1),
     "walls": [(50, ("Mushroom", "Robot", "Mushroom"), 18)],
     "row": ("Tree", 60, 10, 2, 1.0, 1.2), "traps": [(-2.5, 40)], "money": 36},
    {"gates": [(12, (FIRE_RATE, 10), (FIRE_DISTANCE, -4)), (32, (MUZZLE_COUNT, -1), (MUZZLE_COUNT, 1))],
     "targets": [("Tower", -2.5, 22, 14)] + middle([20, 44], 2),
     "walls": [(52, ("Snowman", "House", "Snowman"), 14)],
     "traps": [(2.5, 38), (-2.5, 62)], "money": 40},
    {"gates": [(14, (MUZZLE_COUNT, 1), (FIRE_RATE, -5)), (44, (FIRE_DISTANCE, -3), (FIRE_RATE, 10))],
     "targets": [("Tree", -2.5, 26, 24), ("House", 2.5, 56, 30)] + middle([20, 30, 38, 50], 3),
     "row": ("Mushroom", 32, 4, 2, 1.0, 1.2), "traps": [(2.5, 36)], "money": None, "boss": "Boss_Golem"},
    {"gates": [(14, (FIRE_RATE, 8), (FIRE_DISTANCE, -2)), (44, (MUZZLE_COUNT, -1), (MUZZLE_COUNT, 1))],
     "targets": [("Snowman", 2.5, 24, 28), ("Robot", -2.5, 56, 34)],
     "row": ("Tower", 30, 5, 3, 1.1, 1.2), "traps": [(-2.5, 38), (2.5, 60)], "money": 48},
    {"gates": [(14, (FIRE_DISTANCE, -4), (MUZZLE_COUNT, 1)), (44, (FIRE_RATE, 12), (FIRE_RATE, -8))],
     "targets": [("House", -2.5, 24, 32), ("Tree", 2.5, 56, 38)],
     "row": ("Robot", 30, 6, 3, 1.2, 1.3), "traps": [(0, 38)], "money": 52},
    {"gates": [(14, (MUZZLE_COUNT, 1), (FIRE_DISTANCE, 2)), (44, (FIRE_RATE, -10), (MUZZLE_COUNT, 1))],
     "targets": [("Tower", 2.5, 24, 36), ("Snowman", -2.5, 56, 42)],
     "row": ("Mushroom", 30, 7, 3, 1.3, 1.3), "traps": [(-2.5, 38), (2.5, 62)], "money": 56},
    {"gates": [(14, (FIRE_RATE, 14), (FIRE_RATE, -6)), (44, (MUZZLE_COUNT, 1), (FIRE_DISTANCE, -5))],
     "targets": [("Robot", -2.5, 24, 40), ("House", 2.5, 56, 46)],
     "row": ("Tree", 30, 8, 4, 1.4, 1.4), "traps": [(2.5, 40), (-2.5, 62)], "money": None, "boss": "Boss_Knight"},
]
LANES = (-2.5, 0.0, 2.5)
BOSS_LEVEL_MONEY_HP = 4


def level(number, plan):
    children = road(160)
    for k, (z, left, right) in enumerate(plan["gates"]):
        children.append(gate_pair(f"Gates_{k + 1}", z, left, right))
    for k, (kind, x, z, hp) in enumerate(plan["targets"]):
        children.append(target(f"Target_{k + 1}", kind, x, z, hp))
    for k, (z, kinds, hp) in enumerate(plan.get("walls", [])):
        children += [target(f"Wall_{k + 1}_{j + 1}", kind, x, z, hp) for j, (kind, x) in enumerate(zip(kinds, LANES))]
    if "row" in plan:
        # The row sways on the half of the road away from the first target, so a lane stays open;
        # before the boss it keeps to the outer lane, narrowly, so the middle lane is clear all the way.
        kind, z, hp, count, radius, speed = plan["row"]
        side = 2.5 if plan.get("boss") else 1.6
        if plan.get("boss"):
            radius = min(radius, 0.8)
        side = side if plan["targets"][0][1] < 0 else -side
        children.append(swinging_row("Swing_1", kind, side, z, hp, count, radius, speed))
    for k, (x, z) in enumerate(plan["traps"]):
        children.append(trap(f"Trap_{k + 1}", x, z))
    children.append({"template": "Prefabs/UpgradeStop", "name": "UpgradeStop", "transform": at(0, 72)})
    hp = plan["money"]
    if plan.get("boss"):
        # Blocks a gun shoots down before the car gets there: the boss, not a block, ends the level.
        children += [money("Money_1", -2.5, 86, BOSS_LEVEL_MONEY_HP), money("Money_2", 2.5, 86, BOSS_LEVEL_MONEY_HP)]
        children.append({"template": "Prefabs/" + plan["boss"], "name": "Boss", "transform": at(0, 104)})
    else:
        children += [money("Money_1", -1.25, 86, hp), money("Money_2", 1.25, 86, hp)]
        children += [money(f"Money_End_{k + 1}", x, 104, hp) for k, x in enumerate(LANES)]
    names = plan.get("names", {})
    for child in children:
        child["name"] = names.get(child["name"], child["name"])
    return {"name": f"Level_{number}",
            "components": [{"type": "Level", "startPoint": {"path": "StartPoint"}}],
            "children": children}


def level_edit_config():
    # The placeable items are the ones the levels place: the target kinds they use, then the bosses
    # in the order the levels meet them.
    def kinds(plan):
        found = {kind for kind, _, _, _ in plan["targets"]}
        found |= {kind for _, row, _ in plan.get("walls", []) for kind in row}
        return found | ({plan["row"][0]} if "row" in plan else set())
    used = set().union(*(kinds(plan) for plan in LEVELS))
    bosses = []
    for plan in LEVELS:
        if plan.get("boss") and plan["boss"] not in bosses:
            bosses.append(plan["boss"])
    items = ["Gate"] + [f"Target_{kind}" for kind in TARGET_KINDS if kind in used] + ["MoneyBlock", "Trap"] + bosses
    return {"type": "LevelEditConfig", "road": {"asset": "Prefabs/Road"},
            "items": [{"asset": "Prefabs/" + item} for item in items], "RoadWidth": 5.6}


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    content = sys.argv[1]
    resources = os.path.join(content, "Resources")
    half = cubemesh.half_cube(resources)
    for kind in TARGET_KINDS:
        with open(os.path.join(resources, "PixelModels", f"Target_{kind}.json")) as f:
            datas = json.load(f)["datas"][0]
        cubes = list(zip(datas["positions"], datas["colors"]))
        cubemesh.dump(os.path.join(resources, "Meshes", f"Target_{kind}.gltf"),
                      cubemesh.gltf("tools/levelgen.py", cubes, [0, 0, 0], half))
        cubemesh.dump(os.path.join(resources, "Prefabs", f"Target_{kind}.json"), target_template(kind, datas, half))
    for k, plan in enumerate(LEVELS):
        cubemesh.dump(os.path.join(resources, "Levels", f"Level_{k + 1}.json"), level(k + 1, plan))
    cubemesh.dump(os.path.join(resources, "Rule", "LevelEditConfig.json"), level_edit_config())
    return 0


if __name__ == "__main__":
    sys.exit(main())
