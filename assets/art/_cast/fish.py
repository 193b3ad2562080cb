"""The common body plan: one drawing of a fish, cut into body, jaw, throat, tail, fins and eyelid."""
import math

from drawing import *

from .actor import Actor
from .features import BLUSH, THROAT, TONGUE, bearing, between, light_and_shade, teeth

FAR = 90  # drawing units: well outside any head
JAW_OVERLAP = 40  # degrees of the jaw that stay tucked behind the cheek


def _sector(centre, radius, from_degrees, to_degrees):
    return polygon([centre, *arc(*centre, radius, from_degrees, to_degrees).points(2)])


class Fish:
    """A fish some 200 units long that faces right, scaled to `length` world units by `actor()`.

    `outline` runs round the body. `colors` are its back, side and belly. `mouth` runs from the lips to the corner of
    the mouth, where the jaw hinges. A script then sets the fins, and draws on `marks` (inside the body, under its
    shading), `behind` and `face` (both unclipped).
    """

    def __init__(self, name, length, outline, colors, mouth, eye, clips="fish", line=None):
        self.name, self.length, self.clips, self.eye = name, length, clips, eye
        self.outline = smooth(outline)
        self.back, self.side, self.belly = colors
        self.ink = outline_of(mix(self.back, self.side, 0.3))
        self.line = line or 3.3 * length**-0.55  # small fish need bolder lines to be read at all
        lips = min(self.outline.points(24), key=lambda point: math.dist(point, mouth[0]))
        self.lip = curve(polar(*lips, self.line * 0.4, bearing(mouth[1], lips)), *mouth[1:])
        self.hinge = mouth[-1]
        self.marks, self.behind, self.face, self.chin = (Picture(0, 0) for _ in range(4))
        self.reach = self.outline  # grows by whatever is drawn behind or on the face
        self.tail = self.pectoral = self.pelvic = None
        self.upper_teeth = self.lower_teeth = self.fangs = None  # (count, size); fangs stand outside the upper lip
        self.lip_color = None
        self.gloss = 0.6
        self.trimmings = []

    def fins(self, *fins):
        """Fins that grow from the back or the belly, and bend with the body."""
        for fin in fins:
            fin.draw(self.behind, self.line * 0.9)
            self.reach += fin.outline()

    def gill(self, x, top, bottom, bow=-9):
        middle = (x + bow, (top + bottom) / 2)
        for shift, color, opacity in ((self.line * 0.8, WHITE, 0.3), (0, self.ink, 0.55)):
            stroke = ribbon([(x, top), middle, (x + 3, bottom)], [0.2, self.line * 1.15, 0.2])
            self.marks.fill(stroke.moved(shift, 0), color, opacity)

    def blush(self, x, y, radius, opacity=0.55):
        self.marks.glow(x, y, radius * 1.3, radius, BLUSH, opacity)

    def trimming(self, bone, parent, at, extent, in_front=False, hidden=False):
        """Returns the picture of one more moving part, on a bone of its own."""
        picture = Picture(0, 0)
        self.trimmings.append((bone, parent, at, extent, in_front, hidden, picture))
        return picture

    def actor(self):
        left, top, right, bottom = self.outline.bounds()
        tail_end, _, nose, _ = (self.reach + self.tail.outline()).bounds()
        actor = Actor(self.name, self.clips, self.length / (nose - tail_end), ((nose + tail_end) / 2, 0))
        waist, tail_root = (left + (right - left) * 0.52, 0), self.tail.root()
        actor.bone("body", "root", actor.centre)
        actor.bone("hip", "body", between(waist, tail_root, 0.3))
        actor.bone("jaw", "body", self.hinge)
        actor.bone("lid", "body", (self.eye.x, self.eye.y), hidden=True)

        self._add_trimmings(actor, in_front=False)
        self._add_fin(actor, "pelvic", "body", self.pelvic)
        self._add_fin(actor, "tail", "hip", self.tail)
        self._add_head_and_body(actor, bend=("hip", waist, (tail_root[0], 0)))
        self.eye.draw_shut(actor.part("lid", "lid", self.eye.outline()), self._skin_at_eye(), self.ink, self.line)
        self._add_fin(actor, "pectoral", "body", self.pectoral)
        self._add_trimmings(actor, in_front=True)

        width, height = right - left, bottom - top
        actor.shape("body", ((left + right) / 2, (top + bottom) / 2), (width, height * 0.86))
        bite = max(height * 0.62, width * 0.24)
        actor.shape("mouth", between(self.lip.at(0), self.hinge, 0.4), (bite, bite))
        actor.shape("head", (nose, 0))
        actor.shape("tail", (tail_end, 0))
        actor.shape("top", (actor.centre[0], top))
        return actor

    def _add_fin(self, actor, name, parent, fin):
        if fin:
            actor.bone(name, parent, fin.root())
            picture = actor.part(name, name, fin.outline())
            if name != "pectoral":
                fin.draw(picture, self.line * 0.9)
                return
            # The root of the side fin melts into the flank.
            root, tip = fin.root(), curve(*fin.points).at(0.5)
            fade = linear(between(root, tip, -0.02), between(root, tip, 0.26), (0, WHITE, 0), (1, WHITE, 1))
            with picture.mask(circle(*root, 2 * FAR), fade):
                fin.draw(picture, self.line * 0.75)

    def _add_trimmings(self, actor, in_front):
        for bone, parent, at, extent, front, hidden, picture in self.trimmings:
            if front == in_front:
                actor.bone(bone, parent, at, hidden)
                actor.part(bone, bone, extent).place(picture)

    def _skin_at_eye(self):
        return mix(self.back, self.side, 0.65)

    def _skin(self):
        skin = Picture(0, 0)
        skin.stroke(self.outline, self.ink, self.line * 2)
        skin.fill(self.outline, vertical((0.04, self.back), (0.42, self.side), (0.56, self.side), (0.86, self.belly)))
        with skin.clip(self.outline):
            skin.place(self.marks)
        light_and_shade(skin, self.outline, self.side, self.gloss)
        return skin

    def _wedge(self, degrees):
        """All that lies under the lip and before a cut from the hinge in that direction."""
        lip = self.lip.points()
        ahead = bearing(lip[2], lip[0])
        sweep = [polar(*self.hinge, FAR * 1.5, degrees + (ahead - degrees) * i / 4) for i in range(4)]
        return polygon([polar(*lip[0], FAR, ahead), *lip, *sweep])

    def _throat_point(self):
        """Where the cheek ends: the nearest point of the chin, so that the open jaw leaves no notch there."""
        gape = bearing(self.hinge, self.lip.at(0))
        chin = [point for point in self.outline.points(24) if gape + 52 < bearing(self.hinge, point) < 110]
        return min(chin, key=lambda point: math.dist(point, self.hinge))

    def _add_head_and_body(self, actor, bend):
        skin, hinge, lips, throat = self._skin(), self.hinge, self.lip.at(0), self._throat_point()
        cut, gape, depth = bearing(hinge, throat), bearing(hinge, lips), math.dist(hinge, lips)
        reach = max(depth, math.dist(hinge, throat)) * 1.25
        head = polygon([point for point in self.outline.points() if math.dist(point, hinge) < reach * 1.3] + [hinge])
        inside = self.outline.scaled(0.97, about=hinge)

        gullet = actor.part("throat", "body", head)
        with gullet.clip(inside):
            gullet.fill(_sector(hinge, depth * 0.86, gape - 15, gape + 60), THROAT)

        jaw = actor.part("jaw", "jaw", head)
        with jaw.clip(inside):
            jaw.fill(_sector(hinge, depth * 0.78, gape - 52, gape + 25), THROAT)
            jaw.solid(ellipse(*self.lip.at(0.48), depth * 0.34, depth * 0.17, gape), TONGUE, 0, shadow=0, shine=0.3)
            if self.lower_teeth:
                teeth(jaw, self.lip, *self.lower_teeth, self.line, upward=True, span=(0.12, 0.8))
        with jaw.clip(self._wedge(cut + JAW_OVERLAP)):
            jaw.place(skin)
            self._draw_lip(jaw, 1)
        jaw.stroke(self.lip, self.ink, self.line)
        jaw.place(self.chin)

        body = actor.part("body", "body", self.reach, bend)
        body.place(self.behind)
        if self.upper_teeth:
            teeth(body, self.lip, *self.upper_teeth, self.line, span=(0.12, 0.86))
        with body.clip(rect(-400, -400, 800, 800) + self._wedge(cut), holes=True):
            body.place(skin)
            self._draw_lip(body, -1)
        body.stroke(self.lip, self.ink, self.line * 1.1)
        dimple = bearing(self.lip.at(0.9), hinge)
        size = min(depth * 0.2, 3 + self.line)
        body.stroke(arc(*polar(*hinge, -size, dimple), size, dimple - 55, dimple + 55), self.ink, self.line * 0.85)
        self.eye.draw(body, self._skin_at_eye(), self.ink, self.line * 0.85)
        body.place(self.face)

        if self.fangs:
            fangs = actor.part("fangs", "jaw", head)
            teeth(fangs, self.lip, *self.fangs, self.line, upward=True, span=(0.07, 0.72))
            fangs.stroke(self.lip, self.ink, self.line)

    def _draw_lip(self, p, side):
        """A fleshy lip above (side -1) or below (1) the mouth."""
        if self.lip_color:
            width = math.dist(self.hinge, self.lip.at(0)) * 0.12 + 3
            spine = [self.lip.at(share) for share in (0.03, 0.35, 0.7, 1)]
            lip = ribbon(spine, [width * 2, width * 2, width * 1.6, width * 0.5]) + circle(*spine[0], width)
            p.stroke(lip, self.ink, self.line * 1.6)
            for contour in lip.contours:
                p.fill(Shape([contour]), lighten(self.lip_color, 0.15) if side < 0 else self.lip_color)
