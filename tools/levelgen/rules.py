"""The rules every file in assets/levels is held to by the shipped levels' own test
(StarterLevelsTest), checked before the game's level check so that a generated level dropped
into assets/levels never turns that test red."""
import math

from . import smooth

SPACING = 0.52          # two linked balls' centres
GROOVE = 0.66           # a painted path's width: lanes closer than this run together
CANNON_CLEARANCE = 1.0  # the cannon's body is about a unit across
UNSEEN = (4.5, 7.5)     # how far a path runs out of sight before it comes on screen
SHOWN_ALONE, SHOWN_SHARED = 13.0, 9.0  # least path on screen: one path without a scene, else


def faults(level):
    paths = [smooth.smooth(nodes) for nodes in level["paths"]]
    cannon = tuple(level["cannonPosition"][:2])
    least = SHOWN_SHARED if len(paths) == 2 or level.get("scene") else SHOWN_ALONE
    found = []
    for k, points in enumerate(paths):
        name = f"path {k + 1}"
        arc = _arc(points)
        unseen = next((arc[i - 1] for i, p in enumerate(points) if i and smooth.on_screen(p)), arc[-1])
        if not UNSEEN[0] <= unseen <= UNSEEN[1]:
            found.append(f"{name}: runs {unseen:.2f} out of sight before it comes on screen; "
                         f"a wave's entry rush needs {UNSEEN[0]} to {UNSEEN[1]}")
        shown = sum(arc[i] - arc[i - 1] for i in range(1, len(points)) if smooth.on_screen(points[i]))
        if shown < least:
            found.append(f"{name}: shows {shown:.1f} units; this level needs {least:.0f}")
        if not smooth.on_screen(points[-1]):
            found.append(f"{name}: the hole {_point(points[-1])} is off screen")
        near = min(points, key=lambda p: math.dist(p, cannon))
        if math.dist(near, cannon) < CANNON_CLEARANCE:
            found.append(f"{name}: passes {math.dist(near, cannon):.2f} from the cannon at {_point(near)}; "
                         f"it keeps {CANNON_CLEARANCE} clear")
        lane = _lanes_touch(points, arc)
        if lane:
            found.append(f"{name}: lanes at {_point(lane[0])} and {_point(lane[1])} are "
                         f"{math.dist(*lane):.2f} apart, less than a groove ({GROOVE})")
    if len(paths) == 2:
        # apart, except where both run into a shared hole
        other = paths[1][:-8]
        cells = _grid(other)
        for p in paths[0][:-8]:
            for q in (other[j] for j in _near(cells, p)):
                if math.dist(p, q) < GROOVE:
                    found.append(f"paths 1 and 2: {_point(p)} and {_point(q)} are {math.dist(p, q):.2f} apart, "
                                 f"less than a groove ({GROOVE})")
                    return found
    return found


def _arc(points):
    arc = [0.0]
    for a, b in zip(points, points[1:]):
        arc.append(arc[-1] + math.dist(a, b))
    return arc


def _lanes_touch(points, arc):
    """Two points of the path closer than a groove that lie more than three balls apart along
    it, the first on screen; None when the lanes keep apart."""
    cells = _grid(points)
    for i, p in enumerate(points):
        if not smooth.on_screen(p):
            continue
        for j in _near(cells, p):
            if j > i and arc[j] - arc[i] > 3 * SPACING and math.dist(p, points[j]) < GROOVE:
                return p, points[j]
    return None


def _grid(points):
    """The points' indices by the groove-sized cell they lie in."""
    cells = {}
    for i, (x, y) in enumerate(points):
        cells.setdefault((math.floor(x / GROOVE), math.floor(y / GROOVE)), []).append(i)
    return cells


def _near(cells, p):
    cx, cy = math.floor(p[0] / GROOVE), math.floor(p[1] / GROOVE)
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            yield from cells.get((cx + dx, cy + dy), ())


def _point(p):
    return f"({p[0]:.2f}, {p[1]:.2f})"
