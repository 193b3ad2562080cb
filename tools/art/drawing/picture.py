"""A picture under construction, and the paints that it is filled with."""
import hashlib
from contextlib import contextmanager
from xml.sax.saxutils import escape

from .color import WHITE, darken, lighten, outline_of
from .shape import ellipse, rect


def _stops(stops):
    """A stop is "#rrggbb" (evenly spaced), (offset, colour) or (offset, colour, opacity)."""
    text = ""
    for i, stop in enumerate(stops):
        offset, color, opacity = (i / (len(stops) - 1), stop, 1) if isinstance(stop, str) else (*stop, 1)[:3]
        text += f'<stop offset="{offset:.3f}" stop-color="{color}" stop-opacity="{opacity}"/>'
    return text


def vertical(*stops):
    """A gradient from the top of whatever it fills to the bottom."""
    return ("linearGradient", 'x1="0" y1="0" x2="0" y2="1"', _stops(stops))


def linear(start, end, *stops):
    """A gradient between two points of the picture."""
    return ("linearGradient", 'gradientUnits="userSpaceOnUse" x1="%g" y1="%g" x2="%g" y2="%g"' % (*start, *end),
            _stops(stops))


def radial(*stops, at=(0.5, 0.5), reach=0.5):
    """A gradient outwards from `at`; both `at` and `reach` are shares of whatever it fills."""
    return ("radialGradient", f'cx="{at[0]}" cy="{at[1]}" r="{reach}"', _stops(stops))


class Picture:
    """An SVG drawing of `width` by `height` whose top left corner is at `origin`. Later strokes cover earlier ones.

    A paint is a colour or the result of `vertical`, `linear` or `radial`.
    """

    def __init__(self, width, height, origin=(0, 0)):
        self.width, self.height, self.origin = width, height, origin
        self._defs, self._body = {}, []

    @classmethod
    def centred(cls, width, height):
        return cls(width, height, (-width / 2, -height / 2))

    @classmethod
    def around(cls, shape, margin):
        """A picture just large enough for the shape."""
        left, top, right, bottom = shape.bounds()
        return cls(right - left + 2 * margin, bottom - top + 2 * margin, (left - margin, top - margin))

    def _define(self, tag, attributes, content):
        return "url(#%s)" % self._defs.setdefault((tag, attributes, content), _name_of(tag, attributes, content))

    def _paint(self, paint):
        return paint if isinstance(paint, str) else self._define(*paint)

    def raw(self, svg):
        self._body.append(svg)

    def fill(self, shape, paint, opacity=1, holes=False):
        """With `holes`, a contour inside another is cut out of it."""
        rule = ' fill-rule="evenodd"' if holes else ""
        self.raw(f'<path d="{shape.svg()}" fill="{self._paint(paint)}" fill-opacity="{opacity}"{rule}/>')

    def stroke(self, shape, paint, width, opacity=1):
        self.raw(f'<path d="{shape.svg()}" fill="none" stroke="{self._paint(paint)}" stroke-width="{width:.2f}" '
                 f'stroke-opacity="{opacity}" stroke-linecap="round" stroke-linejoin="round"/>')

    def text(self, x, y, words, size, paint, outline=None, outline_width=0, font="Quicksand"):
        """Bold text centred on x, with its baseline at y."""
        common = f'x="{x}" y="{y}" font-family="{font}" font-weight="bold" font-size="{size}" text-anchor="middle"'
        if outline:
            self.raw(f'<text {common} stroke="{outline}" stroke-width="{outline_width * 2}" '
                     f'stroke-linejoin="round">{escape(words)}</text>')
        self.raw(f'<text {common} fill="{self._paint(paint)}">{escape(words)}</text>')

    @contextmanager
    def _within(self, attributes):
        self.raw(f"<g {attributes}>")
        yield self
        self.raw("</g>")

    def clip(self, shape, holes=False):
        """`with picture.clip(shape):` keeps what is drawn inside the shape."""
        rule = ' clip-rule="evenodd"' if holes else ""
        return self._within('clip-path="%s"' % self._define("clipPath", "", f'<path d="{shape.svg()}"{rule}/>'))

    def mask(self, shape, paint):
        """`with picture.mask(shape, paint):` shows what is drawn as far as the paint is white and opaque."""
        content = f'<path d="{shape.svg()}" fill="{self._paint(paint)}"/>'
        return self._within('mask="%s"' % self._define("mask", _ANYWHERE, content))

    def group(self, at=(0, 0), degrees=0, scale=1, opacity=1):
        """`with picture.group(...):` scales (a number or a pair), turns, then moves what is drawn."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        return self._within(f'transform="translate({at[0]:.2f} {at[1]:.2f}) rotate({degrees:.2f}) '
                            f'scale({sx:.4f} {sy:.4f})" opacity="{opacity}"')

    def blur(self, radius):
        """`with picture.blur(radius):` softens what is drawn. The slowest thing here: gradients are cheaper."""
        attributes = 'x="-60%" y="-60%" width="220%" height="220%" color-interpolation-filters="sRGB"'
        return self._within('filter="%s"' % self._define("filter", attributes,
                                                         f'<feGaussianBlur stdDeviation="{radius:.2f}"/>'))

    def place(self, other, at=(0, 0), degrees=0, scale=1, opacity=1):
        """Draws another picture, with its point (0, 0) at `at`."""
        self._defs.update(other._defs)
        with self.group(at, degrees, scale, opacity):
            self._body += other._body

    def glow(self, cx, cy, rx, ry, color, opacity=1, degrees=0):
        """A soft spot that fades to nothing at its rim."""
        with self.group((cx, cy), degrees):
            self.fill(ellipse(0, 0, rx, ry), radial((0, color, 1), (0.45, color, 0.62), (0.8, color, 0.14),
                                                    (1, color, 0)), opacity)

    def rim(self, shape, dx, dy, paint, opacity=1):
        """Fills the crescent of the shape that a copy of it moved by (dx, dy) leaves uncovered."""
        left, top, right, bottom = shape.bounds()
        pad = abs(dx) + abs(dy) + 1
        around = rect(left - pad, top - pad, right - left + 2 * pad, bottom - top + 2 * pad)
        with self.clip(shape):
            self.fill(around + shape.moved(dx, dy), paint, opacity, holes=True)

    def solid(self, shape, color, line=3, paint=None, outline=None, shadow=0.3, shine=0.55, markings=None):
        """The house style in one call: own-hue outline, top-lit gradient, belly shadow and one highlight.

        `line` is the outline's width, outside the shape. `markings()` draws inside it, under the light and shade.
        """
        left, top, right, bottom = shape.bounds()
        width, height = right - left, bottom - top
        if line:
            self.stroke(shape, outline or outline_of(color), line * 2)
        self.fill(shape, paint or vertical(lighten(color, 0.28), color, darken(color, 0.12)))
        if markings:
            with self.clip(shape):
                markings()
        depth = min(width, height)
        if shadow:
            for reach in (0.08, 0.16):
                self.rim(shape, 0, -depth * reach, darken(color, 0.4), shadow / 2)
        if shine:
            with self.clip(shape):
                self.fill(ellipse(left + width * 0.42, top + height * 0.2, width * 0.26, height * 0.11, -8),
                          vertical((0, WHITE, 1), (1, WHITE, 0.1)), shine)

    def svg(self):
        defs = "".join(f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
                       for (tag, attributes, content), name in self._defs.items())
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="{2:g}" height="{3:g}" viewBox="{0:g} {1:g} {2:g} {3:g}">'
                .format(*self.origin, self.width, self.height) + f"<defs>{defs}</defs>{''.join(self._body)}</svg>")


_ANYWHERE = 'maskUnits="userSpaceOnUse" x="-5000" y="-5000" width="10000" height="10000"'


def _name_of(*definition):
    """An id that depends only on what it names, so that pictures can be placed in one another."""
    return "d" + hashlib.sha1(repr(definition).encode()).hexdigest()[:10]
