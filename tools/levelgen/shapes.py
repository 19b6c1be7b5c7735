"""The path families. Each lays out the corners of its lanes in a fitting box, as if the chain
came in from the left; the common part mirrors it, adds the lead-in from off screen, cuts the
corners and spaces the nodes like the shipped levels."""
import math

from .smooth import SCREEN_HALF_WIDTH

NODE_STEP = 0.7     # most distance between two nodes on a straight
CHAMFER = 0.3       # how far each side of a corner the cut starts
LANE_GAP = 0.72     # default distance between neighbouring lanes
MIN_LANE_GAP = 0.69  # rows and columns closer than this run their painted grooves together
HOLE_INSET = 0.16   # the hole's rim needs this much more room than a lane at the box's side
LEAD_IN = 6.0       # the path runs this far out of sight before it comes on screen
CANNON_ROOM = 1.01  # a path keeps a unit clear of the cannon, with a little to spare
SPLIT_ROOM = 0.56   # half the least distance between two holes' centres: their rims (0.5) keep apart


class ShapeError(ValueError):
    """A family parameter that cannot make a shape; `field` names it under `shape`."""

    def __init__(self, field, message):
        super().__init__(message)
        self.field = field


def _lanes(span, gap, count, field):
    """How many lanes `span` holds and how far apart: `count` if given, else as many as fit
    at `gap` or more."""
    if count is None:
        count = int(span / gap + 1e-6) + 1
    if count < 2:
        raise ShapeError(field, f"the box holds only {count} lane(s) {gap} apart; it needs two")
    spread = span / (count - 1)
    if spread < MIN_LANE_GAP - 1e-6:
        raise ShapeError(field, f"{count} lanes in {span:.2f} units are {spread:.2f} apart, less than {MIN_LANE_GAP}")
    return count, spread


def serpentine(box, p, slant_default=0.0):
    """Rows across the box, top first, joined by U-turns; `slant` tilts every row by that much
    from end to end."""
    x0, y0, x1, y1 = box
    slant = p.get("slant", slant_default)
    rows, gap = _lanes(y1 - y0 - abs(slant), p.get("gap", LANE_GAP), p.get("rows"), "rows")
    top = y1 - abs(slant) / 2
    corners = []
    for i in range(rows):
        mid = top - i * gap
        left, right = (x0, mid + slant / 2), (x1, mid - slant / 2)
        corners += [left, right] if i % 2 == 0 else [right, left]
    corners[-1] = _part_way(corners[-2], corners[-1], p.get("end", 0.75))
    return [corners]


def zigzag(box, p):
    return serpentine(box, p, slant_default=0.5)


def columns(box, p):
    """Columns down and up the box, the first down its left side."""
    x0, y0, x1, y1 = box
    count, gap = _lanes(x1 - HOLE_INSET - x0, p.get("gap", LANE_GAP), p.get("columns"), "columns")
    corners = []
    for i in range(count):
        x = x0 + i * gap
        corners += [(x, y1), (x, y0)] if i % 2 == 0 else [(x, y0), (x, y1)]
    corners[-1] = _part_way(corners[-2], corners[-1], p.get("end", 0.75))
    return [corners]


def spiral_in(box, p):
    """A square spiral from the box's rim in towards its middle, the hole at the inner end."""
    x0, y0, x1, y1 = box
    gap = p.get("gap", LANE_GAP)
    laps = p.get("laps", 99)
    left, bottom, right, top = x0, y0, x1, y1
    corners = [(left, top)]
    shortest = p.get("shortest", 1.0)
    for step in range(4 * laps):
        x, y = corners[-1]
        side = step % 4
        if side == 0:
            nxt, leg, top = (right, y), right - x, top - gap
        elif side == 1:
            nxt, leg, right = (x, bottom), y - bottom, right - gap
        elif side == 2:
            nxt, leg, bottom = (left, y), x - left, bottom + gap
        else:
            nxt, leg, left = (x, top), top - y, left + gap
        if leg < shortest:  # also where the sides have crossed and the leg would run back
            break
        corners.append(nxt)
    if len(corners) < 4:
        raise ShapeError("gap", f"a spiral {gap} apart does not fit the box")
    return [corners]


def spiral_out(box, p):
    """The chain comes in at `middle` of the box's height to its middle and winds outwards: three
    sides of an inner ring below the entry lane, once round the outside, and down into the room
    left above the entry lane, where the hole is."""
    x0, y0, x1, y1 = box
    xc, ym = (x0 + x1) / 2, y0 + (y1 - y0) * p.get("middle", 0.5)
    a1, a2 = (x1 - x0) / 4, (x1 - x0) / 2
    below, above = ym - y0, y1 - ym
    if a1 < MIN_LANE_GAP or below < 2 * MIN_LANE_GAP or above < 2 * MIN_LANE_GAP:
        raise ShapeError("middle", f"leaves lanes closer than {MIN_LANE_GAP} in a {x1 - x0:.2f} by {y1 - y0:.2f} box")
    b1 = below / 2
    beside = min(LANE_GAP, b1 * 0.9)
    return [[(xc, ym), (xc + a1, ym), (xc + a1, ym - b1), (xc - a1, ym - b1), (xc - a1, ym - beside),
             (xc - a2, ym - beside), (xc - a2, y0), (xc + a2, y0), (xc + a2, y1), (xc, y1),
             (xc, y1 - max(LANE_GAP, above / 2))]]


def figure_eight(box, p):
    """Two loops one over the other in one stroke: along the top, down the right, back along the
    waist, down the left, along the bottom and up the right into the lower loop's middle. The
    upper loop stays open on the left, where the chain comes in."""
    x0, y0, x1, y1 = box
    gap = p.get("gap", LANE_GAP)
    waist = y0 + (y1 - y0) * p.get("waist", 0.55)
    if y1 - waist < gap or waist - y0 < 2 * gap or gap < MIN_LANE_GAP:
        raise ShapeError("waist", f"leaves the loops less than {gap} between lanes")
    inner = waist - gap
    return [[(x0, y1), (x1, y1), (x1, waist), (x0, waist), (x0, y0), (x1, y0), (x1, inner),
             (x0 + 2 * gap, inner)]]


def loop_round_cannon(box, p):
    """Once round the box's rim, then in along a row above the middle to the hole."""
    x0, y0, x1, y1 = box
    gap = p.get("gap", 0.8)
    if gap < MIN_LANE_GAP:
        raise ShapeError("gap", f"is {gap}; lanes closer than {MIN_LANE_GAP} run their grooves together")
    inner = y1 - gap
    return [[(x0, y1), (x1, y1), (x1, y0), (x0, y0), (x0, inner),
             _part_way((x0, inner), (x1, inner), p.get("end", 0.6))]]


def _twin_rows(box, p, room):
    """The upper one of two paths mirrored about the box's middle: rows from the box's top down to
    `room` above the middle, an odd number so that the last runs away from the side the chain
    came in by; it ends short of the far side and bends down towards the middle."""
    x0, y0, x1, y1 = box
    ym = (y0 + y1) / 2
    rows, gap = _lanes(y1 - ym - room, p.get("gap", MIN_LANE_GAP), p.get("rows"), "rows")
    if rows % 2 == 0:
        if "rows" in p:
            raise ShapeError("rows", f"is {rows}; the last row must run towards the hole, so it needs an odd number")
        rows, gap = _lanes(y1 - ym - room, gap, rows - 1, "rows")
    corners = []
    for i in range(rows):
        y = y1 - i * gap
        corners += [(x0, y), (x1, y)] if i % 2 == 0 else [(x1, y), (x0, y)]
    end = _part_way(corners[-2], corners[-1], 0.78)
    # a node just before the row's end keeps the bend to the hole off the row, where the
    # other path's last row runs close by
    corners[-1:] = [(end[0] - 0.2, end[1]), end]
    return corners, ym


def _twin_room(cannon_between):
    # with the cannon between the paths they keep a unit clear of it; above a sliding cannon
    # they only keep their lanes apart
    return CANNON_ROOM if cannon_between else LANE_GAP / 2


def twin_shared(box, p, cannon_between):
    """Two paths mirrored about the box's middle, meeting at one hole at the far side."""
    upper, ym = _twin_rows(box, p, _twin_room(cannon_between))
    hole = (box[2] - 0.25, ym)
    return [upper + [hole], _flip(upper, ym) + [hole]]


def twin_split(box, p, cannon_between):
    """Two paths mirrored about the box's middle, each ending at a hole of its own on its last
    row; the holes keep their rims apart whatever the cannon."""
    upper, ym = _twin_rows(box, p, max(_twin_room(cannon_between), SPLIT_ROOM))
    return [upper, _flip(upper, ym)]


def _part_way(a, b, f):
    return (a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1]))


def _flip(corners, ym):
    return [(x, 2 * ym - y) for x, y in corners]


def _mirror(corners, box):
    x0, _, x1, _ = box
    return [(x0 + x1 - x, y) for x, y in corners]


# name: (layout, parameters it takes, the cannon it puts where the recipe does not say)
FAMILIES = {
    "spiral_in": (spiral_in, {"gap", "laps", "shortest"}, "bottom"),
    "spiral_out": (spiral_out, {"middle"}, "bottom"),
    "serpentine": (serpentine, {"rows", "gap", "slant", "end"}, "bottom"),
    "columns": (columns, {"columns", "gap", "end"}, "bottom"),
    "zigzag": (zigzag, {"rows", "gap", "slant", "end"}, "bottom"),
    "figure_eight": (figure_eight, {"gap", "waist"}, "bottom"),
    "loop_round_cannon": (loop_round_cannon, {"gap", "end"}, "centre"),
    "twin_shared": (twin_shared, {"rows", "gap"}, "centre"),
    "twin_split": (twin_split, {"rows", "gap"}, "centre"),
}
COMMON = {"family", "entry", "box"}


TWINS = ("twin_shared", "twin_split")
# Two holes need the room between the paths that a sliding cannon would take.
NO_SLIDE = ("twin_split",)


def lay_out(family, box, params, entry, cannon_kind):
    """The node lists of a family's shape in `box`, the chain coming in from `entry` ("left" or
    "right"). With the cannon at the top the shape is turned upside down, so that it
    climbs towards the cannon."""
    layout = FAMILIES[family][0]
    if family in TWINS:
        corner_lists = layout(box, params, cannon_kind != "slide")
    else:
        corner_lists = layout(box, params)
    if cannon_kind == "top":
        corner_lists = [_flip(c, (box[1] + box[3]) / 2) for c in corner_lists]
    if entry == "right":
        corner_lists = [_mirror(c, box) for c in corner_lists]
    return [_nodes([_lead_in(corners[0], entry)] + corners) for corners in corner_lists]


def _lead_in(first, side):
    """The off-screen start: LEAD_IN out of sight straight out from the first corner."""
    x, y = first
    edge = -SCREEN_HALF_WIDTH if side == "left" else SCREEN_HALF_WIDTH
    return (edge + math.copysign(LEAD_IN, edge), y)


def _nodes(corners):
    """Nodes along the corner polyline: every corner cut, every straight split into equal steps
    of at most NODE_STEP."""
    points = [corners[0]]
    for i in range(1, len(corners)):
        a, b = points[-1], corners[i]
        last = i == len(corners) - 1
        cut_out = None
        if not last:
            c = corners[i + 1]
            ab, bc = math.dist(corners[i - 1], b), math.dist(b, c)
            turn = _turn(corners[i - 1], b, c)
            if turn > 1e-6:
                cut = min(CHAMFER, 0.45 * ab, 0.45 * bc)
                b, cut_out = _part_way(corners[i], corners[i - 1], cut / ab), _part_way(corners[i], c, cut / bc)
        steps = max(1, math.ceil(math.dist(a, b) / NODE_STEP - 1e-9))
        points += [_part_way(a, b, k / steps) for k in range(1, steps + 1)]
        if cut_out is not None:
            points.append(cut_out)
    return [[round3(x), round3(y)] for x, y in points]


def _turn(a, b, c):
    v = (b[0] - a[0], b[1] - a[1])
    w = (c[0] - b[0], c[1] - b[1])
    return abs(math.atan2(v[0] * w[1] - v[1] * w[0], v[0] * w[0] + v[1] * w[1]))


def round3(v):
    """A coordinate as the level files keep it: 3 decimals, and no negative zero."""
    r = round(v, 3)
    return 0.0 if r == 0 else r
