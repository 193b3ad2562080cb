"""The boosters' emblems, each drawn round (0, 0) within a radius of about 46, and the bubble that carries one."""
from drawing import *

from .features import Eye, Fin, sparkle
from .fish import Fish
from .small_fish import guardian
from .creatures import lure

LINE = 2.8
FITTED_SIZE = 91  # leaves room for the outline


def _emblem():
    return Picture.centred(100, 100)


def _starfish(color, dots):
    p = _emblem()
    body = smooth([(*polar(0, 3, 22 if i % 2 else 46, i * 36 - 96), 0.9 if i % 2 else 0.62) for i in range(10)])
    p.solid(body, color, LINE, shine=0)
    for arm in range(5):
        for distance, radius in ((24, 3), (33, 2.3), (40, 1.5)):
            p.fill(circle(*polar(0, 3, distance, arm * 72 - 96), radius), dots)
    for x in (-8, 8):
        p.fill(ellipse(x, 0, 3.6, 4.8), "#3a1430")
        p.fill(circle(x - 1, -1.8, 1.5), WHITE)
    p.stroke(curve((-5, 9), (0, 12), (5, 9)), "#3a1430", 2.2)
    return p


def starfish():
    return _starfish("#ff7a3a", "#ffe8b0")


def starfish_mermaid():
    p = _starfish("#ff6ab8", "#fff4fc")
    sparkle(p, 32, -32, 14)
    sparkle(p, -38, 22, 9)
    return p


def speed_boost():
    p = _emblem()
    for y, left, right in ((-18, -40, -18), (0, -46, -28), (18, -42, -22)):
        for color, width in (("#1668b8", 9), ("#c8f8ff", 5)):
            p.stroke(polyline((left + 2, y), (right, y)), color, width)
    p.solid(polygon([(30, -46), (-22, 8), (2, 8), (-10, 46), (42, -12), (16, -12)], 3), "#ffd81f", LINE, shine=0.5)
    return p


def shrink():
    """A violet inkcap, between arrows that press inwards."""
    p = _emblem()
    p.solid(smooth([(-7, 0), (7, 0), (9, 26), (14, 41, 0.5), (0, 44), (-13, 41, 0.5), (-7, 24)]), "#f8ecd8", LINE, outline="#7a5a78", shine=0)
    cap = smooth([(0, -45), (17, -36), (26, -10), (36, 8, 0.3), (20, 9), (10, 14), (0, 11), (-10, 14), (-20, 9), (-36, 8, 0.3), (-26, -10), (-17, -36)])

    def gills():
        for x in (-22, -8, 8, 22):
            p.fill(ribbon([(x * 0.3, -38), (x * 0.75, -12), (x * 1.1, 14)], [0.5, 3, 6]), "#f0c8ff", 0.65)

    p.solid(cap, "#a04ae8", LINE, markings=gills)
    for side in (-1, 1):
        arrow = polygon([(17, 29), (31, 17), (31, 24), (45, 24), (45, 34), (31, 34), (31, 41)], 1.5).scaled(side, 1)
        p.solid(arrow, "#7ff04a", LINE * 0.75, shine=0)
    return p


def lightbulb():
    p = _emblem()
    p.glow(0, -12, 48, 40, "#fff8a0", 0.9)
    for degrees in (-170, -130, -50, -10):
        for color, width in (("#c8780a", 7), ("#fff48a", 4)):
            p.stroke(polyline(polar(0, -11, 37, degrees), polar(0, -11, 44, degrees)), color, width)
    p.solid(rect(-12, 20, 24, 24, 8), "#9aa8c8", LINE, shine=0,
            markings=lambda: p.stroke(polyline((-13, 30), (13, 28)) + polyline((-13, 37), (13, 35)), "#4f5c84", 2.2))
    glass = smooth([(0, -42), (24, -29), (26, -4), (15, 12), (12, 22, 0.3), (-12, 22, 0.3), (-15, 12), (-26, -4), (-24, -29)])
    p.solid(glass, "#ffd83a", LINE, radial("#ffffff", "#fff07a", "#ffc928", at=(0.5, 0.4), reach=0.65), shadow=0, shine=0.9)
    p.stroke(curve((-4, 20), (-6, 2), (-11, -8, 0), (-4, -4, 0), (0, -11, 0), (4, -4, 0), (11, -8, 0), (6, 2), (4, 20)), "#f08a14", 2.6)
    return p


def lightbean():
    p = _emblem()
    p.glow(0, 4, 50, 46, "#d8ff8a", 0.9)
    p.solid(smooth([corner(10, -22), (14, -38), (36, -44, 0.1), (30, -27)]), "#3fc84a", LINE * 0.8, shine=0)
    bean = smooth([(18, -26), (34, -8), (26, 22), (-2, 39), (-28, 34), (-34, 14), (-18, 3), (-6, -6), (0, -22)])
    p.solid(bean, "#8fe02a", LINE, radial("#ffffff", "#e8ff7a", "#7fd82a", at=(0.58, 0.55), reach=0.6), shadow=0.2, shine=0)
    p.fill(ribbon([(4, -8), (9, -18), (20, -18)], [1, 5, 2]), WHITE, 0.9)
    sparkle(p, -26, -22, 14)
    return p


def _fitted(actor, degrees=0, angles=None):
    """The actor, turned and as large as an emblem can be."""
    left, top, right, bottom = actor.extent().rotated(degrees).bounds()
    scale = FITTED_SIZE / max(right - left, bottom - top)
    p = _emblem()
    p.place(actor.still(angles), (-(left + right) / 2 * scale, -(top + bottom) / 2 * scale), degrees, scale)
    return p


def first_fury():
    f = Fish("piranha", 1, [(78, -4), (64, -36), (28, -58), (-14, -52), (-42, -24), (-58, 0), (-42, 26), (-10, 54), (40, 58), (76, 36),
                            (88, 6, 0.6)], ("#3f4f78", "#7f8fb8", "#ff4a3a"),
             [(85, 1), (60, 12), (38, 16), (20, 12)], Eye(38, -22, 17, "#ff3020", "fierce", "#fff8c8"), line=4.6)
    fin = dict(color="#e8382f", tip="#ff9a4a", rays=3)
    f.tail = Fin([(-46, -10), (-64, -30), (-88, -38, 0.2), (-78, 0, 0.4), (-88, 38, 0.2), (-64, 30), (-46, 10)], **fin)
    f.fins(Fin([(20, -52), (-4, -80, 0.2), (-26, -64), (-34, -28)], **fin), Fin([(2, 50), (-24, 70, 0.2), (-38, 24)], **fin))
    f.pectoral = Fin([(0, 8), (-16, 6), (-32, 20, 0.3), (-14, 30), (0, 24)], **fin)
    f.marks.glow(40, 56, 70, 48, "#ff3828")
    f.upper_teeth, f.fangs = (4, 17), (4, 18)
    return _fitted(f.actor(), -8, {"jaw": 26})


def shield_fish():
    return _fitted(guardian(), -10)


def loony_lure():
    return _fitted(lure(), -38)


def extra_life():
    p = _emblem()
    heart = path("M0 -20 C10 -46 46 -38 43 -8 C41 14 16 30 0 42 C-16 30 -41 14 -43 -8 C-46 -38 -10 -46 0 -20 Z")
    p.solid(heart, "#ff3a5c", LINE, shine=0)
    p.fill(ribbon([(-34, -10), (-30, -24), (-16, -26)], [1, 7, 2]), WHITE, 0.8)
    plus = polyline((-11, 4), (11, 4)) + polyline((0, -7), (0, 15))
    p.stroke(plus, "#b01840", 13)
    p.stroke(plus, WHITE, 8.5)
    return p


def frenzy_bonus():
    p = _emblem()
    flame = smooth([(4, -47, 0.1), (16, -24), (22, -12, 0), (30, -24, 0.1), (36, 10), (24, 36), (0, 45), (-26, 35), (-35, 8), (-24, -22, 0.1),
                    (-16, -8, 0), (-10, -28)])
    p.solid(flame, "#ff4a1f", LINE, vertical("#ff9a1f", "#ff3a28"), shine=0, shadow=0)
    p.fill(flame.scaled(0.68, about=(0, 38)), vertical("#ffc928", "#fff48a"))
    for y in (12, 25):
        p.stroke(polyline((-10, y + 7), (0, y - 2), (10, y + 7)), "#e8381f", 5.5)
    return p


def stun():
    p = _emblem()
    p.solid(star(25, -27, 20, 10, 8, 1), "#ffe83a", LINE * 0.7, radial("#ffffff", "#ffd81f"), shadow=0, shine=0)
    p.stroke(curve((8, -16), (14, -27), (25, -28)), "#6a4422", 4.5)
    with p.group((-7, 11), 32):
        p.solid(rect(-9, -38, 18, 14, 3), "#b8c4e0", LINE, shine=0)
    p.solid(circle(-7, 11, 32), "#3a5ad8", LINE, shine=0.7)
    p.solid(star(-7, 13, 19, 8.5, radius=1.5), "#fff48a", 0, shadow=0, shine=0)
    return p


def time_bonus():
    p = _emblem()
    p.solid(rect(-4, -38, 8, 12), "#e8a81f", LINE * 0.8, shine=0)
    p.solid(rect(-11, -46, 22, 9, 4), "#ffd23a", LINE * 0.8, shine=0)
    p.solid(circle(0, 7, 36), "#1fb8c8", LINE, shine=0)
    p.solid(circle(0, 7, 27), "#f8fcff", 1.4, outline="#12708c", shadow=0.15, shine=0)
    p.fill(polygon([(0, 7), *arc(0, 7, 24, -90, 20).points(2)]), "#8ff07a")
    p.stroke(sum(polyline(polar(0, 7, 20, a), polar(0, 7, 23, a)) for a in range(0, 360, 45)), "#4f6a94", 2.2)
    p.stroke(polyline((0, -11), (0, 7), (13, 12)), "#27305e", 4.2)
    plus = polyline((22, 32), (42, 32)) + polyline((32, 22), (32, 42))
    p.stroke(plus, "#14702f", 13)
    p.stroke(plus, "#7ff04a", 8)
    return p


def _in_bubble(emblem, tint):
    p = Picture.centred(132, 132)
    bubble = circle(0, 0, 54)
    p.glow(0, 0, 66, 66, WHITE, 0.9)
    # Nearly opaque: a thin warm tint over blue water turns to mud.
    p.fill(bubble, radial((0, WHITE, 0.98), (0.5, lighten(tint, 0.55), 0.96), (0.86, tint, 0.94), (1, lighten(tint, 0.4), 1),
                          at=(0.5, 0.46), reach=0.54))
    p.rim(bubble, -2, -5, WHITE, 0.45)
    p.place(emblem, scale=0.86)
    p.stroke(circle(0, 0, 55.6), darken(tint, 0.35), 2.2, 0.8)
    p.stroke(circle(0, 0, 53.4), WHITE, 2.6)
    p.fill(ribbon([polar(0, 0, 45, a) for a in (200, 222, 246)], [1, 7, 2]), WHITE, 0.95)
    return p


def pickup(draw, tint):
    """The emblem as it rises through the water."""
    return _in_bubble(draw(), tint) if tint else draw()


def missile():
    """The shrink booster's dart, nose up."""
    p = Picture.centred(64, 100)
    p.fill(smooth([(-8, 24), (8, 24), (6, 37), corner(0, 49), (-6, 37)]), vertical("#ffffff", "#b8ff6a", "#4ad88a"))
    for side in (-1, 1):
        p.solid(smooth([corner(9, 2), (21, 14), (24, 33, 0.1), corner(8, 23)]).scaled(side, 1), "#7ff04a", 2, shine=0)
    p.solid(smooth([(-12, -16), (12, -16), (13, 6), (9, 26, 0.3), (-9, 26, 0.3), (-13, 6)]), "#f8ecd8", 2, outline="#7a5a78", shine=0)
    p.solid(smooth([(0, -45, 0.6), (13, -32), (21, -11, 0.3), (0, -9), (-21, -11, 0.3), (-13, -32)]), "#a04ae8", 2)
    p.solid(circle(0, 5, 5), "#c890ff", 1.4)
    return p


# Each emblem with the tint of its bubble. The mermaid throws her starfish bare.
BOOSTERS = ((starfish, "#ffd84a"), (speed_boost, "#38c8ff"), (shrink, "#e0a0ff"), (lightbulb, "#7f9cff"), (lightbean, "#4fe0b0"),
            (first_fury, "#ff8a7a"), (shield_fish, "#ffd070"), (extra_life, "#ffa0c8"), (frenzy_bonus, "#ffb84a"),
            (stun, "#f8f060"), (time_bonus, "#a0f070"), (loony_lure, "#60e0f0"), (starfish_mermaid, None))
