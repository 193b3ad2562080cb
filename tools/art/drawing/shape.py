"""Outlines made of cubic curves, and the ways to build them."""
import math
import re

_CIRCLE_HANDLE = 0.5523  # a quarter circle as one cubic


def _lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def _line(a, b):
    return (a, _lerp(a, b, 1 / 3), _lerp(a, b, 2 / 3), b)


def _on_cubic(cubic, t):
    weights = ((1 - t)**3, 3 * t * (1 - t)**2, 3 * t * t * (1 - t), t**3)
    return tuple(sum(w * p[axis] for w, p in zip(weights, cubic)) for axis in (0, 1))


class Shape:
    """An immutable outline: a list of contours, each (cubics, closed). `a + b` holds the contours of both."""

    def __init__(self, contours=()):
        self.contours = list(contours)

    def __add__(self, other):
        return Shape(self.contours + other.contours)

    def __radd__(self, other):  # lets sum() join shapes
        return self

    def mapped(self, function):
        """The shape with `function(x, y)` applied to each control point."""
        return Shape(([tuple(function(*p) for p in cubic) for cubic in cubics], closed)
                     for cubics, closed in self.contours)

    def moved(self, dx, dy):
        return self.mapped(lambda x, y: (x + dx, y + dy))

    def scaled(self, sx, sy=None, about=(0, 0)):
        sy = sx if sy is None else sy
        return self.mapped(lambda x, y: (about[0] + (x - about[0]) * sx, about[1] + (y - about[1]) * sy))

    def rotated(self, degrees, about=(0, 0)):
        c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        ox, oy = about
        return self.mapped(lambda x, y: (ox + (x - ox) * c - (y - oy) * s, oy + (x - ox) * s + (y - oy) * c))

    def points(self, per_curve=8):
        """Points along the outline, in order."""
        result = []
        for cubics, closed in self.contours:
            result += [_on_cubic(cubic, i / per_curve) for cubic in cubics for i in range(per_curve)]
            if not closed:
                result.append(cubics[-1][3])
        return result

    def at(self, share):
        """The point `share` (0 to 1) of the way along the outline, by length."""
        points = self.points()
        steps = [math.dist(a, b) for a, b in zip(points, points[1:])]
        left = share * sum(steps)
        for a, b, step in zip(points, points[1:], steps):
            if 0 < step >= left:
                return _lerp(a, b, left / step)
            left -= step
        return points[-1]

    def bounds(self):
        """(left, top, right, bottom)"""
        xs, ys = zip(*self.points(6))
        return min(xs), min(ys), max(xs), max(ys)

    def svg(self):
        text = ""
        for cubics, closed in self.contours:
            text += "M%.2f %.2f" % cubics[0][0][:2]
            text += "".join("C%.2f %.2f %.2f %.2f %.2f %.2f" % (*b, *c, *d) for _, b, c, d in cubics)
            text += "Z" if closed else ""
        return text


def corner(x, y):
    """A point of `smooth` or `curve` where the line turns sharply. The same as (x, y, 0)."""
    return (x, y, 0)


def smooth(points, closed=True):
    """A smooth outline through the points. A point's optional third number is its roundness: 0 a corner, 1 usual."""
    count = len(points)

    def handle(index, towards):
        here = points[index % count]
        other = points[(index + towards) % count]
        if not closed and not 0 <= index - towards < count:
            return here[:2]
        behind = points[(index - towards) % count]
        ahead_gap = math.dist(here[:2], other[:2]) or 1e-9
        behind_gap = math.dist(here[:2], behind[:2]) or 1e-9
        # The tangent of the circle through the three points: uneven spacing then leaves no bumps.
        tangent = [(other[a] - here[a]) / ahead_gap * behind_gap**0.5 + (here[a] - behind[a]) / behind_gap *
                   ahead_gap**0.5 for a in (0, 1)]
        reach = (here[2] if len(here) > 2 else 1) * 0.36 * ahead_gap / (math.hypot(*tangent) or 1e-9)
        return (here[0] + tangent[0] * reach, here[1] + tangent[1] * reach)

    cubics = [(tuple(points[i][:2]), handle(i, 1), handle(i + 1, -1), tuple(points[(i + 1) % count][:2]))
              for i in range(count if closed else count - 1)]
    return Shape([(cubics, closed)])


def curve(*points):
    """An open smooth line through the points."""
    return smooth(points, closed=False)


def polyline(*points):
    return Shape([([_line(a, b) for a, b in zip(points, points[1:])], False)])


def polygon(points, radius=0):
    """Straight sides, with the corners rounded from `radius` before each."""
    turns = []
    for before, here, after in zip([points[-1], *points], points, [*points[1:], points[0]]):
        start, end = (_lerp(here, p, min(0.5, radius / (math.dist(here, p) or 1))) for p in (before, after))
        turns.append((start, _lerp(start, here, _CIRCLE_HANDLE), _lerp(end, here, _CIRCLE_HANDLE), end))
    cubics = []
    for turn, following in zip(turns, [*turns[1:], turns[0]]):
        cubics += [turn] * (radius > 0) + [_line(turn[3], following[0])]
    return Shape([(cubics, True)])


def rect(x, y, width, height, radius=0):
    corners = [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]
    return polygon(corners, min(radius, width / 2, height / 2))


def ellipse(cx, cy, rx, ry, degrees=0):
    return rect(-1, -1, 2, 2, 1).scaled(rx, ry).rotated(degrees).moved(cx, cy)


def circle(cx, cy, radius):
    return ellipse(cx, cy, radius, radius)


def polar(cx, cy, radius, degrees):
    """The point at that distance and bearing from a centre."""
    return (cx + radius * math.cos(math.radians(degrees)), cy + radius * math.sin(math.radians(degrees)))


def arc(cx, cy, radius, from_degrees, to_degrees):
    steps = max(4, round(abs(to_degrees - from_degrees) / 12))
    return curve(*(polar(cx, cy, radius, from_degrees + (to_degrees - from_degrees) * i / steps)
                   for i in range(steps + 1)))


def star(cx, cy, outer, inner, tips=5, radius=0, degrees=-90):
    return polygon([polar(cx, cy, inner if i % 2 else outer, degrees + i * 180 / tips) for i in range(tips * 2)],
                   radius)


def ribbon(points, widths):
    """A smooth band along the points whose width passes through `widths`: tentacles, leaves, brush strokes."""
    spine = curve(*points).points(5)
    last = len(spine) - 1
    left, right = [], []
    for i, (x, y) in enumerate(spine):
        place = i / last * (len(widths) - 1)
        k = min(int(place), len(widths) - 2)
        half = (widths[k] + (widths[k + 1] - widths[k]) * (place - k)) / 2
        (ax, ay), (bx, by) = spine[max(i - 1, 0)], spine[min(i + 1, last)]
        scale = half / (math.hypot(bx - ax, by - ay) or 1)
        left.append((x + (by - ay) * scale, y - (bx - ax) * scale))
        right.append((x - (by - ay) * scale, y + (bx - ax) * scale))
    return smooth(left + right[::-1])


def path(data):
    """A shape from SVG path data with the absolute commands M, L, H, V, Q, C and Z."""
    contours, here = [], (0, 0)
    for command, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        numbers = [float(n) for n in re.findall(r"-?\d*\.?\d+", text)]
        if command in "Zz":
            cubics = contours[-1][0]
            contours[-1] = (cubics + [_line(here, cubics[0][0])], True)
            continue
        if command not in "MLHVQC":
            raise ValueError(f"path command {command} is not supported")
        if command in "HV":
            numbers = [numbers[0], here[1]] if command == "H" else [here[0], numbers[0]]
        pairs = list(zip(numbers[::2], numbers[1::2]))
        if command == "M":
            contours.append(([], False))
            here = pairs.pop(0)
        stride = {"Q": 2, "C": 3}.get(command, 1)
        for i in range(0, len(pairs), stride):
            p = pairs[i:i + stride]
            if command == "Q":
                p = [_lerp(here, p[0], 2 / 3), _lerp(p[1], p[0], 2 / 3), p[1]]
            contours[-1][0].append((here, *p) if stride > 1 else _line(here, p[0]))
            here = p[-1]
    return Shape(contours)
