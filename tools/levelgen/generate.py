"""From a recipe to a checked level file: the shape in its box (shrunk a little on each retry),
the cannon, the waves and the scene, written only once the game's level check (the field, the
bends, the cannon's reach and the shipped levels' layout) passes it."""
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import levelfile  # noqa: E402  (tools/levelfile.py, the shipped levels' layout)

from . import recipe as recipes  # noqa: E402
from . import scene as scenes  # noqa: E402
from . import shapes, waves  # noqa: E402

VARIANTS = 5            # tries of a shape before it is refused
SHRINK = 0.03           # how much smaller each retry's box is
FIELD_BOX = (-1.45, -2.42, 1.45, 2.36)   # the safe field less the balls' radius and a margin
CANNONS = {"bottom": ("Rotate", (0.0, -2.015)), "slide": ("Up", (0.0, -2.15)), "top": ("Rotate", (0.0, 1.935))}
# Where the box stops short of each cannon: a unit from its middle, with a little to spare.
BOX_BOTTOM = {"bottom": -0.965, "slide": -1.12}
BOX_TOP = {"top": 0.885}
RESERVED_TOP = 0.9


class Refused(Exception):
    """A level that cannot be made or did not pass the checks; nothing was written."""


class ShapeRefused(Refused):
    """The family cannot lay its shape out in the box at all."""


def level_dict(r, variant):
    """The level for recipe `r` (read by recipes.read) at retry `variant`."""
    rng = random.Random(f"{r['seed']}/{variant}")
    shape = r["shape"]
    family, cannon = shape["family"], r["cannon"]
    box = list(shape.get("box") or _box(cannon, r["reserveTop"]))
    if variant:
        cx, cy, f = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2, 1 - SHRINK * variant
        box = [cx + (box[0] - cx) * f, cy + (box[1] - cy) * f, cx + (box[2] - cx) * f, cy + (box[3] - cy) * f]
    entry = shape.get("entry") or rng.choice(("left", "right"))
    params = {k: v for k, v in shape.items() if k not in shapes.COMMON}
    try:
        paths = shapes.lay_out(family, box, params, entry, cannon if isinstance(cannon, str) else "point")
    except shapes.ShapeError as e:
        raise ShapeRefused(f"level {r['level']}: shape.{e.field}: {e}")
    shooter, position = _cannon(cannon, family, box, params, entry)
    level = {"speed": r["speed"]}
    if len(paths) == 2:
        level["numPaths"] = 2
    level["colorball"] = r["colours"]
    for key in ("maxSameBalls", "sameBallCoef"):
        if key in r:
            level[key] = r[key]
    level["score"] = r["score"]
    for key in ("targetsPercent", "itemConfig"):
        if key in r:
            level[key] = r[key]
    level["backdrop"] = r["backdrop"]
    if r["hard"]:
        level["hard"] = True
    level["shooterType"] = shooter
    level["cannonPosition"] = [shapes.round3(v) for v in position]
    if "timer" in r:
        level["timer"] = r["timer"]
    level["paths"] = paths
    level["attacks"] = waves.make(r)
    if "scene" in r:
        level["scene"] = scenes.place(scenes.load(r["scene"], r["level"]), paths, r["level"])
        if "bossLives" in r:
            bosses = [o for o in level["scene"] if str(o.get("kind", "")).startswith("BossManager")]
            if not bosses:
                raise recipes.RecipeError(r["level"], "bossLives", "the scene has no boss")
            for boss in bosses:
                boss["lives"] = r["bossLives"]
    return level


def _box(cannon, reserve_top):
    x0, y0, x1, y1 = FIELD_BOX
    if isinstance(cannon, str):
        y0 = max(y0, BOX_BOTTOM.get(cannon, y0))
        y1 = min(y1, BOX_TOP.get(cannon, y1))
    if reserve_top:
        y1 = min(y1, RESERVED_TOP)
    return [x0, y0, x1, y1]


def _cannon(cannon, family, box, params, entry):
    if isinstance(cannon, list):
        return "Rotate", cannon
    if cannon != "centre":
        return CANNONS[cannon]
    x0, y0, x1, y1 = box
    if family == "loop_round_cannon":
        # below the loop's inner row by as much as the shipped loops keep
        return "Rotate", ((x0 + x1) / 2, y1 - params.get("gap", 0.8) - 1.25)
    # beside the twins' shared middle, away from the holes
    side = -1 if entry != "right" else 1
    return "Rotate", ((x0 + x1) / 2 + side * 0.4, (y0 + y1) / 2)


def check(exe, path):
    """The level check's faults for a file, none when it passes."""
    try:
        run = subprocess.run([exe, "--check-level", path], capture_output=True, text=True, timeout=60,
                             env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
    except OSError as e:
        raise Refused(f"cannot run the level check {exe}: {e.strerror} (give --exe)")
    if run.returncode == 0:
        return []
    faults = [line for line in run.stdout.splitlines() if line.strip() and not line.endswith(": ok")]
    if run.returncode != 1 or not faults:
        raise Refused(f"the level check {exe} failed (exit {run.returncode}): {(run.stderr or run.stdout).strip()}")
    return faults


def write(raw_recipe, out, exe):
    """Makes, checks and writes one level; Refused (or RecipeError) when it cannot. The file at
    `out` is replaced only by a level that passed."""
    r = recipes.read(raw_recipe)
    folder = os.path.dirname(os.path.abspath(out))
    faults, tries = [], 0
    for variant in range(VARIANTS):
        try:
            level = level_dict(r, variant)
        except ShapeRefused:
            if not variant:
                raise
            break  # a smaller box no longer holds the shape; what the checks said stands
        except scenes.SceneClash as e:
            tries, faults = variant + 1, [str(e)]
            continue
        except scenes.SceneError as e:
            raise Refused(str(e))
        tries = variant + 1
        fd, tmp = tempfile.mkstemp(prefix=".levelgen-", suffix=".json", dir=folder)
        os.close(fd)
        try:
            levelfile.save(tmp, level)
            faults = [f.replace(tmp, out) for f in check(exe, tmp)]
            if not faults:
                os.replace(tmp, out)
                return variant
        finally:
            if os.path.exists(tmp):
                os.remove(tmp)
    raise Refused(f"level {r['level']}: refused after {tries} tries; the last: " + "; ".join(faults))
