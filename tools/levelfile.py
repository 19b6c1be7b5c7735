"""Reads and writes level files in the layout the shipped levels keep.

One top-level field per line; the lists `paths`, `attacks` and `scene` (and a level pack's
`levels`) one item per line. Keys keep the order they have, so a tool that loads a level,
changes a figure and writes it back changes one line of the file.

    import levelfile
    level = levelfile.load("assets/levels/Level_8.json")
    level["speed"] = 0.5
    levelfile.save("assets/levels/Level_8.json", level)
"""
import json

LISTS = ("paths", "attacks", "scene", "levels")


def dumps(level):
    """The text of a level file for `level`, a dict as json.load gives it."""
    lines = []
    for key, value in level.items():
        if key in LISTS and isinstance(value, list):
            items = ",\n".join("    " + json.dumps(item) for item in value)
            lines.append(f'  "{key}": [\n{items}\n  ]' if value else f'  "{key}": []')
        else:
            lines.append(f'  "{key}": {json.dumps(value)}')
    return "{\n" + ",\n".join(lines) + "\n}\n"


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def save(path, level):
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(level))
