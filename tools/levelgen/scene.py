"""The scene section: a named scene from scenes/ or the recipe's own list, its "path:F" points
put on the path, and every standing point kept clear of the balls."""
import copy
import json
import os
import re

from . import smooth
from .shapes import round3

SCENES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes")
# The fields that place an object or a point of its walk (docs/levels.md's kinds table);
# `destination` is where a projectile ends its flight, not a place anything stands.
POINT_FIELDS = {"position", "A", "B", "C", "pos1", "pos2", "pos3", "startPos", "startPoint", "currentPos",
                "pointA", "pointB", "center", "vitri", "paths", "destination"}
UNCHECKED = {"destination"}
# Meant to be touched by the chain: a VaChamBong always, a Delete when it is put on the path.
TOUCHED_BY_CHAIN = {"VaChamBong"}
CLEARANCE = 0.5 + 0.26  # half a unit between an object's point and a ball's edge
PATH_POINT = re.compile(r"^path(2?):([0-9]*\.?[0-9]+)$")


class SceneError(ValueError):
    """A scene that cannot be used: unreadable, or a point that names no point."""


class SceneClash(SceneError):
    """An object standing on the path; another layout of the shape may leave it clear."""


def load(scene, level):
    if isinstance(scene, list):
        return copy.deepcopy(scene)
    if not re.fullmatch(r"[A-Za-z0-9_-]{1,64}", scene):
        raise SceneError(f"level {level}: scene: {scene!r} is not a scene name")
    path = os.path.join(SCENES_DIR, scene + ".json")
    try:
        with open(path, encoding="utf-8") as f:
            objects = json.load(f)
    except OSError as e:
        raise SceneError(f"level {level}: scene: no scene {scene!r} ({path}: {e.strerror})")
    except ValueError as e:
        raise SceneError(f"level {level}: scene: {path} is not valid JSON: {e}")
    if not isinstance(objects, list):
        raise SceneError(f"level {level}: scene: {path} must hold a list of scene objects")
    return objects


def place(objects, paths, level):
    """The objects with their "path:F" points resolved, or SceneError naming the first object
    that stands on the path."""
    waypoints = [smooth.smooth(p) for p in paths]
    shown = [smooth.shown_part(w) for w in waypoints]
    for i, obj in enumerate(objects):
        if not isinstance(obj, dict):
            raise SceneError(f"level {level}: scene[{i}]: is not an object")
        on_path = False
        for field in [f for f in obj if f in POINT_FIELDS]:
            value, resolved = _resolve(obj[field], shown, level, f"scene[{i}].{field}")
            obj[field] = value
            on_path |= resolved
            if field in UNCHECKED or obj.get("kind") in TOUCHED_BY_CHAIN or (obj.get("kind") == "Delete" and on_path):
                continue
            for point in _points(value):
                for k, w in enumerate(waypoints):
                    gap = smooth.distance_to(w, point)
                    if gap < CLEARANCE:
                        raise SceneClash(
                            f"level {level}: scene[{i}].{field}: {list(point)} is {gap:.2f} from path {k + 1}'s middle; "
                            f"a {obj.get('kind')} keeps {CLEARANCE - 0.26:.1f} clear of the balls ({CLEARANCE:.2f} from the middle)")
    return objects


def _resolve(value, shown, level, where):
    """A point field with its "path:F" strings replaced by points; and whether any was."""
    if isinstance(value, str):
        m = PATH_POINT.match(value)
        if not m:
            raise SceneError(f"level {level}: {where}: {value!r} is not a point or \"path:F\" / \"path2:F\"")
        k, fraction = (1 if m.group(1) else 0), float(m.group(2))
        if k >= len(shown):
            raise SceneError(f"level {level}: {where}: {value!r} names path 2 on a one-path level")
        if not 0 <= fraction <= 1:
            raise SceneError(f"level {level}: {where}: {value!r}: F runs from 0 to 1")
        x, y = smooth.point_along(shown[k], fraction)
        return [round3(x), round3(y)], True
    if isinstance(value, list) and value and all(isinstance(v, (str, list)) for v in value):
        resolved = [_resolve(v, shown, level, where) for v in value]
        return [v for v, _ in resolved], any(r for _, r in resolved)
    return value, False


def _points(value):
    if isinstance(value, list) and value and all(isinstance(v, list) for v in value):
        return [tuple(v[:2]) for v in value]
    if isinstance(value, list) and len(value) >= 2:
        return [tuple(value[:2])]
    return []

