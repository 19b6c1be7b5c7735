"""The path as the game rolls it: the same uniform Catmull-Rom smoothing as the chains' paths,
so that points along it and distances from it mean what they will in play."""
import math

# What the camera shows at the design size; the shown part of a path is what lies in it.
SCREEN_HALF_WIDTH, SCREEN_HALF_HEIGHT = 1.8, 3.2


def smooth(nodes):
    """The waypoints of a node list: 5 x (n + 2) points of the curve, from 1/K of the way to
    the hole, with mirrored end controls (or, on a closed list, the neighbour across the seam)."""
    n = len(nodes)
    if n <= 1:
        return [tuple(p) for p in nodes]
    if tuple(nodes[0]) == tuple(nodes[-1]):
        control = [nodes[n - 2]] + list(nodes) + [nodes[1]]
    else:
        first = (2 * nodes[0][0] - nodes[1][0], 2 * nodes[0][1] - nodes[1][1])
        last = (2 * nodes[-1][0] - nodes[-2][0], 2 * nodes[-1][1] - nodes[-2][1])
        control = [first] + list(nodes) + [last]
    count = 5 * (n + 2)
    sections = n - 1
    points = []
    for k in range(1, count + 1):
        t = k / count
        s = min(int(math.floor(t * sections)), sections - 1)
        u = t * sections - s
        a, b, c, d = control[s:s + 4]
        points.append(tuple(
            0.5 * ((-a[i] + 3 * b[i] - 3 * c[i] + d[i]) * u ** 3 + (2 * a[i] - 5 * b[i] + 4 * c[i] - d[i]) * u ** 2
                   + (-a[i] + c[i]) * u + 2 * b[i]) for i in range(2)))
    return points


def on_screen(p):
    return abs(p[0]) <= SCREEN_HALF_WIDTH and abs(p[1]) <= SCREEN_HALF_HEIGHT


def shown_part(waypoints):
    """The waypoints from the first one on screen to the hole."""
    for i, p in enumerate(waypoints):
        if on_screen(p):
            return waypoints[i:]
    return waypoints[-1:]


def point_along(waypoints, fraction):
    """The point `fraction` (0 to 1) of the way along a polyline."""
    lengths = [math.dist(waypoints[i], waypoints[i + 1]) for i in range(len(waypoints) - 1)]
    goal = fraction * sum(lengths)
    for i, length in enumerate(lengths):
        if goal <= length and length > 0:
            f = goal / length
            a, b = waypoints[i], waypoints[i + 1]
            return (a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1]))
        goal -= length
    return waypoints[-1]


def distance_to(waypoints, p):
    """The least distance from `p` to the polyline."""
    best = math.inf
    for a, b in zip(waypoints, waypoints[1:]):
        dx, dy = b[0] - a[0], b[1] - a[1]
        span = dx * dx + dy * dy
        f = 0.0 if span == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / span))
        best = min(best, math.dist(p, (a[0] + f * dx, a[1] + f * dy)))
    return best
