"""The game's rules table as the program writes it (`pixelway rules` into tools/rules.json, by
scripts/bake-content): the physics layers, the cube tags and the gate kinds the generators write
into content, read from the game instead of typed again here."""
import json
import os

# scripts/bake-content --check points PIXELWAY_RULES at a fresh copy; otherwise the committed one.
_PATH = os.environ.get("PIXELWAY_RULES") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "rules.json")
with open(_PATH, encoding="utf-8") as _f:
    RULES = json.load(_f)

LAYERS = RULES["layers"]
PIECE_TAGS = RULES["pieceTags"]
DOOR_TYPES = RULES["doorTypes"]
