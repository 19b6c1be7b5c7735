"""Reading a recipe: every field checked against what a level file allows, with the recipe's
level and the field named in the message."""
import numbers

from . import shapes

FIELDS = {"level", "seed", "shape", "cannon", "backdrop", "speed", "colours", "waves", "balls", "delay", "listed",
          "awkward", "score", "targetsPercent", "timer", "scene", "hard", "reserveTop", "maxSameBalls",
          "sameBallCoef", "itemConfig", "bossLives"}
AWKWARD = {"hidden": "numHidden", "black": "numBlack", "ghost": "numGhost", "stone": "numStone", "bomb": None,
           "ice": None, "iceLayers": None}
CANNONS = ("centre", "bottom", "top", "slide")
ENTRIES = ("left", "right")
DEFAULTS = {"backdrop": "meadow", "speed": 0.45, "colours": 4, "waves": 3, "balls": [10, 13], "delay": 20,
            "listed": 0.5, "score": 3000, "hard": False, "reserveTop": False}
MOST_BALLS_ON_A_PATH = 5000


class RecipeError(ValueError):
    def __init__(self, level, field, message):
        super().__init__(f"level {level}: {field}: {message}")


def _number(r, level, field, low, high, whole=False, value=None):
    v = r.get(field) if value is None else value
    if isinstance(v, bool) or not isinstance(v, numbers.Real) or (whole and v != int(v)):
        raise RecipeError(level, field, f"is {v!r}; it must be a {'whole number' if whole else 'number'}")
    if not low <= v <= high:
        raise RecipeError(level, field, f"is {v}; it must lie from {low} to {high}")
    return int(v) if whole else v


def read(r):
    """The recipe with its defaults filled in; RecipeError for anything a level cannot have."""
    if not isinstance(r, dict):
        raise RecipeError("?", "recipe", "is not a JSON object")
    level = r.get("level", "?")
    if isinstance(level, bool) or not isinstance(level, int) or level < 1:
        raise RecipeError(level, "level", "missing or not a level number (a whole number from 1)")
    for field in r:
        if field not in FIELDS:
            raise RecipeError(level, field, f"is not a recipe field (docs/levelgen.md lists them)")
    if "seed" not in r:
        raise RecipeError(level, "seed", "missing; every recipe names its seed")
    _number(r, level, "seed", 0, 2 ** 63, whole=True)
    out = dict(DEFAULTS)
    out.update(r)
    _number(out, level, "speed", 0.05, 5)
    _number(out, level, "colours", 1, 6, whole=True)
    _number(out, level, "waves", 1, 100, whole=True)
    _number(out, level, "delay", 0, 600)
    _number(out, level, "listed", 0, 1)
    _number(out, level, "score", 1, 1000000, whole=True)
    if "maxSameBalls" in out:
        _number(out, level, "maxSameBalls", 1, 100, whole=True)
    if "sameBallCoef" in out:
        _number(out, level, "sameBallCoef", 0, 10000, whole=True)
    balls = out["balls"]
    if not (isinstance(balls, list) and len(balls) == 2):
        raise RecipeError(level, "balls", f"is {balls!r}; it must be [least, most] balls a wave")
    low = _number(out, level, "balls[0]", 1, 500, whole=True, value=balls[0])
    high = _number(out, level, "balls[1]", low, 500, whole=True, value=balls[1])
    if high * out["waves"] > MOST_BALLS_ON_A_PATH:
        raise RecipeError(level, "waves", f"{out['waves']} waves of up to {high} balls pass {MOST_BALLS_ON_A_PATH} on a path")
    _read_awkward(out, level, low)
    if not isinstance(out["backdrop"], str) or not 0 < len(out["backdrop"].encode()) <= 64:
        raise RecipeError(level, "backdrop", "must be a theme name of 1 to 64 bytes")
    for flag in ("hard", "reserveTop"):
        if not isinstance(out[flag], bool):
            raise RecipeError(level, flag, f"is {out[flag]!r}; it must be true or false")
    if "targetsPercent" in out:
        t = out["targetsPercent"]
        if not (isinstance(t, list) and 1 <= len(t) <= 3) or any(
                isinstance(v, bool) or not isinstance(v, numbers.Real) for v in t) or t != sorted(t) or len(set(t)) != len(t):
            raise RecipeError(level, "targetsPercent", f"is {t!r}; it must be 1 to 3 rising fractions")
    for field in ("timer", "itemConfig"):
        if field in out and not isinstance(out[field], dict):
            raise RecipeError(level, field, "must be an object (docs/levels.md)")
    if "timer" in out:
        _number(out["timer"], level, "timer.seconds", 1, 3600, whole=True, value=out["timer"].get("seconds"))
    if "scene" in out and not isinstance(out["scene"], (str, list)):
        raise RecipeError(level, "scene", "must be a scene's name or a list of scene objects")
    if "bossLives" in out:
        if "scene" not in out:
            raise RecipeError(level, "bossLives", "needs a scene with a boss")
        _number(out, level, "bossLives", 1, 1000, whole=True)
    _read_shape(out, level)
    return out


def _read_awkward(out, level, least_balls):
    given = out.get("awkward", {})
    if not isinstance(given, dict):
        raise RecipeError(level, "awkward", "must be an object of counts")
    awkward = {"hidden": 0, "black": 0, "ghost": 0, "stone": 0, "bomb": 0, "ice": 0, "iceLayers": 1}
    for key, value in given.items():
        if key not in AWKWARD:
            raise RecipeError(level, f"awkward.{key}", f"is not an awkward kind ({', '.join(AWKWARD)})")
        if key == "ice":
            awkward[key] = _number(given, level, "awkward.ice", 0, 1, value=value)
        elif key == "iceLayers":
            awkward[key] = _number(given, level, "awkward.iceLayers", 1, 4, whole=True, value=value)
        else:
            awkward[key] = _number(given, level, f"awkward.{key}", 0, 500, whole=True, value=value)
    counted = sum(awkward[k] for k in ("hidden", "black", "ghost", "stone", "bomb"))
    if counted >= least_balls:
        raise RecipeError(level, "awkward", f"{counted} awkward balls leave no room for colours in a wave of {least_balls}")
    if awkward["bomb"] and out["listed"] == 0:
        raise RecipeError(level, "awkward.bomb", "time bombs come only in listed waves, and listed is 0")
    out["awkward"] = awkward


def _read_shape(out, level):
    shape = out.get("shape")
    if not isinstance(shape, dict):
        raise RecipeError(level, "shape", "missing or not an object with a family")
    family = shape.get("family")
    if family not in shapes.FAMILIES:
        raise RecipeError(level, "shape.family", f"{family!r} is not a family ({', '.join(shapes.FAMILIES)})")
    allowed = shapes.FAMILIES[family][1] | shapes.COMMON
    for key, value in shape.items():
        if key not in allowed:
            raise RecipeError(level, f"shape.{key}", f"is not a parameter of {family} ({', '.join(sorted(allowed))})")
        if key in ("rows", "columns", "laps"):
            _number(shape, level, f"shape.{key}", 2 if key != "laps" else 1, 20, whole=True, value=value)
        elif key in ("gap", "channel", "shortest"):
            _number(shape, level, f"shape.{key}", 0.05, 5, value=value)
        elif key not in ("family", "entry", "box"):
            _number(shape, level, f"shape.{key}", -5, 5, value=value)
    if shape.get("entry") == "top":
        raise RecipeError(level, "shape.entry", "a chain coming down from the top would show over the score bar on "
                          "tall screens; it comes in at the left or the right")
    if shape.get("entry", "left") not in ENTRIES:
        raise RecipeError(level, "shape.entry", f"{shape.get('entry')!r} is not one of {', '.join(ENTRIES)}")
    if "box" in shape:
        box = shape["box"]
        if not (isinstance(box, list) and len(box) == 4) or box[0] >= box[2] or box[1] >= box[3]:
            raise RecipeError(level, "shape.box", f"is {box!r}; it must be [left, bottom, right, top]")
        for i, v in enumerate(box):
            _number(shape, level, f"shape.box[{i}]", -100, 100, value=v)
    cannon = out.get("cannon", shapes.FAMILIES[family][2])
    if isinstance(cannon, list):
        if len(cannon) != 2:
            raise RecipeError(level, "cannon", f"is {cannon!r}; a point is [x, y]")
        for i, v in enumerate(cannon):
            _number(out, level, f"cannon[{i}]", -100, 100, value=v)
    elif cannon not in CANNONS:
        raise RecipeError(level, "cannon", f"{cannon!r} is not one of {', '.join(CANNONS)} or a point [x, y]")
    elif cannon == "centre" and family not in ("loop_round_cannon",) + shapes.TWINS:
        raise RecipeError(level, "cannon", f"a {family} has no room round the middle for the cannon; "
                          "loop_round_cannon, twin_shared and twin_split have")
    elif family in shapes.NO_SLIDE and cannon == "slide":
        raise RecipeError(level, "cannon", f"a {family}'s two holes take the room between its paths; its cannon "
                          "stands there (\"centre\")")
    elif family in shapes.TWINS and cannon in ("bottom", "top"):
        raise RecipeError(level, "cannon", f"a {family} fills the field from top to bottom; its cannon is "
                          "\"centre\" (between the paths) or \"slide\" (under them)")
    out["cannon"] = cannon
