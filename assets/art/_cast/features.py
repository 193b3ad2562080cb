"""Eyes, fins, teeth and skin patterns that the whole cast shares."""
import math
import random
from dataclasses import dataclass

from drawing import *

PUPIL = "#141a3c"
THROAT = "#5c0f33"
TONGUE = "#f0647f"
BLUSH = "#ff5f7e"


def between(a, b, share):
    return (a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)


def bearing(start, end):
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


@dataclass
class Eye:
    """An eye that looks to the right. `mood` is a key of LIDS."""
    x: float
    y: float
    radius: float
    iris: str = "#2a6fc9"
    mood: str = "mild"
    white: str = WHITE

    # How far the upper lid comes down at the back and at the front, in radii from the eye's middle.
    LIDS = {"mild": None, "bright": None, "worried": None, "sleepy": (-0.3, -0.42), "bold": (-1.05, -0.55),
            "sly": (-0.6, -0.22), "fierce": (-0.98, -0.08)}

    def outline(self):
        return ellipse(self.x, self.y, self.radius, self.radius * 1.08)

    def draw(self, p, skin, ink, line):
        x, y, r = self.x, self.y, self.radius
        lid = self.LIDS[self.mood]
        p.glow(x, y + r * 0.15, r * 1.55, r * 1.6, darken(skin, 0.3), 0.5)
        back, front = ((x - r * 1.25, y + r * lid[0]), (x + r * 1.25, y + r * lid[1])) if lid else (None, None)
        opening = polygon([back, front, (x + 2 * r, y + 2 * r), (x - 2 * r, y + 2 * r)]) if lid else circle(x, y, 2 * r)
        if self.mood in ("sleepy", "sly"):
            p.stroke(self.outline(), ink, line * 1.3)
            p.fill(self.outline(), vertical(lighten(skin, 0.25), darken(skin, 0.2)))
        with p.clip(opening):
            p.stroke(self.outline(), ink, line * 1.5)
            p.fill(self.outline(), vertical((0, mix(self.white, "#8fa6d8", 0.45)), (0.35, self.white), (1, self.white)))
            with p.clip(self.outline()):
                self._draw_iris(p, 0.56 if self.mood == "fierce" else 0.72, 0.12 if lid else 0.02)
        if self.mood in ("sleepy", "sly"):
            p.stroke(polyline(between(back, front, 0.08), between(back, front, 0.92)), ink, line * 1.3)
        elif lid:
            arch = between(back, front, 0.5)
            p.fill(ribbon([(back[0] - r * 0.1, back[1] - r * 0.02), (arch[0], arch[1] - r * 0.12), front],
                          [r * 0.08, r * 0.4, r * 0.42, r * 0.16]), ink)
        elif self.mood != "mild":
            tilt = 0.28 if self.mood == "worried" else 0
            p.fill(ribbon([(x - r * 0.75, y - r * (1.3 - tilt * 0.3)), (x - r * 0.05, y - r * 1.52),
                           (x + r * 0.55, y - r * (1.4 + tilt * 1.4))], [r * 0.05, r * 0.22, r * 0.08]), ink)

    def _draw_iris(self, p, size, drop):
        r = self.radius * size
        x, y = self.x + self.radius * 0.22, self.y + self.radius * drop
        p.fill(ellipse(x, y, r, r * 1.08), darken(self.iris, 0.5))
        p.fill(ellipse(x, y, r * 0.9, r * 0.98), vertical(darken(self.iris, 0.45), self.iris, lighten(self.iris, 0.4)))
        p.fill(ellipse(x + r * 0.04, y - r * 0.03, r * 0.62, r * 0.68), PUPIL)
        p.fill(circle(x - r * 0.3, y - r * 0.38, r * 0.33), WHITE)
        p.fill(circle(x + r * 0.38, y + r * 0.36, r * 0.15), WHITE, 0.9)

    def draw_shut(self, p, skin, ink, line):
        """A closed, contented eye that covers the open one."""
        x, y, r = self.x, self.y, self.radius
        p.stroke(self.outline(), vertical(lighten(skin, 0.12), skin), line * 1.5 + 1)
        p.fill(self.outline(), vertical(lighten(skin, 0.12), skin))
        p.stroke(curve((x - r * 0.85, y + r * 0.3), (x, y - r * 0.25), (x + r * 0.85, y + r * 0.3)), ink, line * 1.6)


@dataclass
class Fin:
    """A fin whose rim runs through `points`; the first and the last lie inside the body, and are its root.

    `edge` is "smooth", "frilled" or "spiny". `band` is a colour along the rim. `marks(p)` draws inside the fin.
    """
    points: list
    color: str
    tip: str = None
    rays: int = 4
    edge: str = "smooth"
    band: str = None
    marks: object = None
    opacity: float = 1

    def root(self):
        return between(self.points[0], self.points[-1], 0.5)

    def _ray(self, share):
        along = 0.14 + 0.72 * share
        return between(self.points[0], self.points[-1], share), curve(*self.points).at(along)

    def _rays(self):
        return [self._ray(i / max(1, self.rays - 1)) for i in range(self.rays)]

    def outline(self):
        if self.edge == "smooth":
            return smooth([corner(*self.points[0][:2]), *self.points[1:-1], corner(*self.points[-1][:2])])
        rim, points = curve(*self.points), [corner(*self.points[0][:2])]
        if self.edge == "frilled":
            points.append(rim.at(0.07))
        rays = self._rays()
        for i, (_, tip) in enumerate(rays):
            points.append(corner(*tip))
            if i + 1 < len(rays):
                root, middle = self._ray((i + 0.5) / (self.rays - 1))
                gap = math.dist(tip, rays[i + 1][1]) * (0.2 if self.edge == "frilled" else -0.42)
                points.append(polar(*middle, gap, bearing(root, middle)))
        if self.edge == "frilled":
            points.append(rim.at(0.93))
        return smooth([*points, corner(*self.points[-1][:2])])

    def draw(self, p, line, ink=None):
        outline, root = self.outline(), self.root()
        tip = self.tip or lighten(self.color, 0.35)
        reach = max(math.dist(root, point[:2]) for point in self.points)
        paint = ("radialGradient", 'gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g"' % (*root, reach),
                 vertical((0.1, darken(self.color, 0.1)), (0.45, self.color), (0.95, tip))[2])
        with p.group(opacity=self.opacity):
            p.stroke(outline, ink or outline_of(self.color), line * 2)
            p.fill(outline, paint)
            with p.clip(outline):
                if self.marks:
                    self.marks(p)
                for start, end in self._rays():
                    p.fill(ribbon([start, between(start, end, 0.5), end], [line * 0.2, line * 0.75, line * 0.6]),
                           darken(self.color, 0.35), 0.42)
                if self.band:
                    p.stroke(outline, self.band, line * 1.2 + 4)
            p.rim(outline, 0.6, 1.2 + line * 0.4, WHITE, 0.35)


def teeth(p, lip, count, size, line, upward=False, span=(0.06, 0.82)):
    """A row of pointed teeth along a lip, smaller towards the corner of the mouth."""
    for i in range(count):
        share = i / max(1, count - 1)
        along = span[0] + (span[1] - span[0]) * share
        half = (span[1] - span[0]) / max(2, count) * 0.5
        a, b, middle = lip.at(max(0, along - half)), lip.at(along + half), lip.at(along)
        tip = polar(*middle, size * (1 - 0.4 * share) * (0.8 if i % 2 else 1), bearing(a, b) + (98 if upward else -82))
        tooth = smooth([corner(*a), (*tip, 0.25), corner(*b)])
        p.stroke(tooth, "#4a4f78", line * 0.9)
        p.fill(tooth, WHITE)


def scales(p, box, size, color, opacity, width=1):
    """Rows of scales over (left, top, right, bottom), fading towards the tail."""
    left, top, right, bottom = box
    for column in range(int((right - left) / size / 1.15) + 1):
        x = right - column * size * 1.15
        rows = range(int((bottom - top) / size / 1.7) + 1)
        arcs = sum(arc(x, top + (row + column % 2 / 2) * size * 1.7, size, 122, 238) for row in rows)
        p.stroke(arcs, color, width, round(opacity * (0.45 + 0.55 * (x - left) / (right - left)), 2))


def spots(p, box, count, radii, color, opacity=1, seed=1):
    """Spots scattered over (left, top, right, bottom), none touching another."""
    chance, placed = random.Random(seed), []
    for _ in range(count * 30):
        x, y, r = chance.uniform(box[0], box[2]), chance.uniform(box[1], box[3]), chance.uniform(*radii)
        if len(placed) < count and all(math.dist((x, y), (a, b)) > (r + c) * 1.7 for a, b, c in placed):
            placed.append((x, y, r))
    p.fill(sum(circle(*spot) for spot in placed), color, opacity)


def bar(p, x, top, bottom, width, color, bow=-6, opacity=1, taper=(0.9, 1, 0.6)):
    """A bar across the flank, bowed to follow the body's roundness."""
    p.fill(ribbon([(x, top), (x + bow, (top + bottom) / 2), (x, bottom)], [width * t for t in taper]), color, opacity)


def sparkle(p, x, y, size, color=WHITE):
    p.fill(star(x, y, size, size * 0.24, 4, size * 0.12), color)


def light_and_shade(p, outline, color, gloss=0.6):
    """Rounds a body: a soft belly shadow, light reflected under it, a lit back and one highlight."""
    left, top, right, bottom = outline.bounds()
    width, height = right - left, bottom - top
    depth = min(width, height)
    around = rect(left - 12, top - 12, width + 24, height + 24)
    with p.clip(outline):
        with p.blur(depth * 0.045):
            p.fill(around + outline.moved(depth * 0.03, -depth * 0.13), darken(color, 0.45), 0.34, holes=True)
        p.fill(around + outline.moved(0, -depth * 0.025), "#bff4ff", 0.3, holes=True)
        p.fill(around + outline.moved(0, depth * 0.035), WHITE, 0.26, holes=True)
    back = [point for point in outline.points(14) if point[1] < top + height * 0.45]
    crest = min(back, key=lambda point: point[1])[0]
    streak = [min(back, key=lambda point: abs(point[0] - crest - width * share)) for share in (-0.14, -0.02, 0.1, 0.18)]
    p.fill(ribbon([(x, y + depth * 0.115) for x, y in streak], [0.3, depth * 0.05, depth * 0.075, depth * 0.03]),
           WHITE, gloss)
