"""Drawings as values: each function returns a piece of SVG, and `+` lays one piece over another.

The interface and the scenery are built from a few emblems and props that are reused at many sizes, and from unions of
fills and pen strokes that share one outline. A `Form` is such a fill or stroke; `solid` paints a union in the house style.
"""
import colorsys
import hashlib

import drawing
from drawing import Picture, Shape, mix
from drawing.color import _hex, _rgb
from drawing.picture import _stops

WHITE, CREAM, NAVY = "#ffffff", "#fff3d6", "#17406b"
GREEN, ORANGE, BLUE, RED = "#58cc2e", "#ff9d1f", "#2aa5f5", "#f4504a"
GREY, PURPLE, GOLD, TEAL = "#a3b0bf", "#a463f2", "#ffc82e", "#1fc3cf"
PINK, WOOD, STEEL = "#ff7fa8", "#b9743a", "#b9c9da"


def light(color, t):
    return mix(color, WHITE, t)


def dark(color, t):
    """Darker and richer: yellows sink towards orange and the rest towards blue, never to mud."""
    h, s, v = colorsys.rgb_to_hsv(*_rgb(color))
    h += -0.11 * t * min(1, h / 0.12) if h < 0.18 else 0.06 * t if h < 0.62 else 0
    return _hex(colorsys.hsv_to_rgb(h, min(1, s + 0.45 * t), v * (1 - 0.85 * t)))


class Form:
    """A Shape, or path data, thickened by a round pen `width` wide."""

    def __init__(self, outline, width=0, filled=True):
        self.shape = outline if isinstance(outline, Shape) else drawing.path(outline)
        self.d, self.width, self.filled = self.shape.svg(), width, filled

    def bounds(self):
        (left, top, right, bottom), pen = self.shape.bounds(), self.width / 2
        return left - pen, top - pen, right + pen, bottom + pen


def stroke(outline, width):
    return Form(outline, width, filled=False)


def polygon(points, rounding=0):
    return Form(drawing.polygon(points), rounding)


def oval(x, y, rx, ry=None, turn=0):
    return Form(drawing.ellipse(x, y, rx, ry or rx, turn))


def hoop(x, y, radius, width):
    return stroke(oval(x, y, radius).d, width)


def box(x, y, w, h, radius=0):
    return Form(drawing.rect(x, y, w, h, radius))


def polar(x, y, radius, degrees):
    """The point `radius` from (x, y), `degrees` clockwise from straight up."""
    return drawing.polar(x, y, radius, degrees - 90)


def arc(x, y, radius, start, end, width):
    return stroke(drawing.arc(x, y, radius, start - 90, end - 90), width)


def star(x, y, outer, inner, rounding=0, tips=5):
    return Form(drawing.star(x, y, outer, inner, tips), rounding)


def curve(points, width=0, closed=True):
    """A smooth curve through `points`: a filled blob, or a pen stroke when it is not closed."""
    return Form(drawing.smooth(points, closed), width, closed)


def taper(points, widths):
    return Form(drawing.ribbon(points, widths))


def _forms(forms):
    if isinstance(forms, (Form, Shape, str)):
        forms = [forms]
    return [f if isinstance(f, Form) else Form(f) for f in forms]


def _define(tag, attributes, body):
    """A definition named after its content, and the paint or reference that uses it."""
    name = "s" + hashlib.md5((tag + attributes + body).encode()).hexdigest()[:10]
    return f'<defs><{tag} id="{name}" {attributes}>{body}</{tag}></defs>', f"url(#{name})"


def place(body, x=0, y=0, scale=1, turn=0, about=(0, 0), opacity=1, flip=False):
    """Moves the point `about` of a drawing to (x, y), scaling and turning around it."""
    return (f'<g opacity="{opacity}" transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) '
            f'scale({-scale if flip else scale:.4f} {scale:.4f}) translate({-about[0]} {-about[1]})">{body}</g>')


def flat(forms, paint, opacity=1, grow=0):
    text = ""
    for form in _forms(forms):
        pen = form.width + 2 * grow
        text += (f'<path d="{form.d}" fill="{paint if form.filled else "none"}" fill-rule="evenodd"'
                 + (f' stroke="{paint}" stroke-width="{pen:.2f}"' if pen > 0 else "") + "/>")
    return f'<g opacity="{opacity}" stroke-linecap="round" stroke-linejoin="round">{text}</g>'


def graded(forms, stops, opacity=1, across=False):
    """Fills forms with one gradient, top to bottom or left to right."""
    left, top, right, bottom = zip(*(form.bounds() for form in _forms(forms)))
    line = (f'x1="{min(left)}" x2="{max(right)}" y1="0" y2="0"' if across
            else f'x1="0" x2="0" y1="{min(top)}" y2="{max(bottom)}"')
    defs, paint = _define("linearGradient", f'gradientUnits="userSpaceOnUse" {line}', _stops(stops))
    return defs + flat(forms, paint, opacity)


def radial(x, y, radius, stops, forms=None):
    defs, paint = _define("radialGradient", f'gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" r="{radius}"',
                          _stops(stops))
    return defs + flat(forms or oval(x, y, radius), paint)


def halo(x, y, radius, color, opacity=1):
    return radial(x, y, radius, [(i / 8, color, round(opacity * (1 - i / 8) ** 2, 3)) for i in range(9)])


def filtered(body, primitives, margin=25):
    defs, use = _define("filter", f'x="-{margin}%" y="-{margin}%" width="{100 + 2 * margin}%" '
                        f'height="{100 + 2 * margin}%" color-interpolation-filters="sRGB"', primitives)
    return f'{defs}<g filter="{use}">{body}</g>'


def blurred(body, radius):
    return filtered(body, f'<feGaussianBlur stdDeviation="{radius}"/>', margin=100)


def masked(mask, body):
    """`body` where the drawing `mask` is white."""
    defs, use = _define("mask", 'maskUnits="userSpaceOnUse" x="-2000" y="-2000" width="6000" height="6000"', mask)
    return f'{defs}<g mask="{use}">{body}</g>'


def within(forms, body):
    forms = _forms(forms)
    if len(forms) > 1 or forms[0].width:
        return masked(flat(forms, WHITE), body)
    defs, use = _define("clipPath", "", f'<path d="{forms[0].d}" clip-rule="evenodd"/>')  # much faster than a mask
    return f'{defs}<g clip-path="{use}">{body}</g>'


def edge(forms, color, dx, dy, opacity=1):
    """The crescent of a shape that stays uncovered when a copy is moved by (dx, dy)."""
    forms = _forms(forms)
    if len(forms) > 1 or forms[0].width:
        return masked(flat(forms, WHITE) + place(flat(forms, "#000000"), dx, dy), flat(forms, color, opacity, grow=1))
    outside = box(-3000, -3000, 6000, 6000).d + forms[0].shape.moved(dx, dy).svg()
    return within(forms, f'<path d="{outside}" fill="{color}" fill-opacity="{opacity}" fill-rule="evenodd"/>')


def solid(forms, color, line=4, depth=6, inside="", ink=None, top=None):
    """`inside` is drawn on the shape, under its shading; `top` is the gradient's upper colour."""
    return ((flat(forms, ink or dark(color, 0.55), grow=line) if line else "")
            + graded(forms, [top or drawing.lighten(color, 0.3), color])
            + (within(forms, inside) if inside else "")
            + (edge(forms, dark(color, 0.3), -depth * 0.25, -depth, 0.6)
               + edge(forms, WHITE, depth * 0.12, depth * 0.5, 0.55) if depth else ""))


def shine(d, width=5, opacity=0.8):
    return flat(stroke(d, width), WHITE, opacity)


def sparkle(x, y, size, color=WHITE):
    s, w = size, size * 0.14
    return flat(f"M{x} {y - s} Q{x + w} {y - w} {x + s} {y} Q{x + w} {y + w} {x} {y + s} "
                f"Q{x - w} {y + w} {x - s} {y} Q{x - w} {y - w} {x} {y - s} Z", color)


def bubble(x, y, radius, opacity=1):
    return place(radial(x, y, radius, [(0.55, WHITE, 0.08), (1, WHITE, 0.5)])
                 + flat(hoop(x, y, radius, max(1.5, radius * 0.09)), WHITE, 0.85)
                 + flat(arc(x, y, radius * 0.64, -75, -25, radius * 0.18), WHITE, 0.95), opacity=opacity)


def picture(width, height, body):
    result = Picture(width, height)
    result.raw(body)
    return result


def add(atlas, name, width, height, body, border=None, **options):
    """Adds a drawing to the atlas. One number as `border` serves all four sides."""
    atlas.add(name, picture(width, height, body), border=(border,) * 4 if isinstance(border, int) else border, **options)
