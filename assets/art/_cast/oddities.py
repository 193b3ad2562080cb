"""The level 3 enemies that do not share the common body plan: pufferfish, cuttlefish and gull."""
from drawing import *

from .actor import Actor
from .features import BLUSH, THROAT, Eye, Fin, bar, light_and_shade, spots
from .fish import Fish

LINE = 2.8


def pufferfish():
    colors = ("#b08a2f", "#ecd070", "#fffbe8")
    f = Fish("pufferfish", 1.3, [(88, 6), (78, -24), (48, -45), (8, -46), (-30, -29), (-56, -10), (-68, 0), (-56, 11), (-30, 33),
                                 (8, 52), (52, 49), (80, 30)], colors,
             [(87, 13), (76, 18), (62, 17)], Eye(50, -15, 17.5, "#2fa86a", "worried"), clips="puffer")
    fin = dict(color="#58b8a8", tip="#d8fbe0", edge="frilled")
    f.tail = Fin([(-54, -8), (-74, -24), (-96, -22), (-102, 0), (-96, 22), (-74, 24), (-54, 8)], rays=5, **fin)
    f.fins(Fin([(-16, -32), (-28, -52), (-48, -42), (-42, -16)], rays=3, **fin),
           Fin([(-18, 34), (-30, 52), (-48, 42), (-42, 16)], rays=3, **fin))
    f.pectoral = Fin([(22, 2), (6, -5), (-12, 0), (-10, 19), (6, 22), (22, 15)], **fin)
    for degrees in (-72, -92, -112, 66, 88, 110):
        _spike(f.behind, (18, 2), 42, 58 if degrees < 0 else 61, degrees, 9, f.ink)
    spots(f.marks, (-46, -40, 28, -6), 14, (2.4, 4.6), "#6f4f22", 0.75, 2)
    spots(f.marks, (-14, 26, 60, 44), 9, (1.2, 1.8), "#c8a860")
    f.blush(46, 13, 10)
    f.lip_color = "#ffb890"
    actor = f.actor()

    centre, radius = (8, 0), 88
    actor.bone("puffed", "root", centre, hidden=True)
    p = actor.part("puffed", "puffed", circle(*centre, radius + 28))
    with p.group((-26, 0), scale=0.92):
        f.tail.draw(p, LINE)
    for i in range(20):
        _spike(p, centre, radius - 6, radius + 26, i * 18 + 9, 5.5, f.ink)
    ball = circle(*centre, radius)
    p.stroke(ball, f.ink, LINE * 2)
    p.fill(ball, vertical((0.03, colors[0]), (0.35, colors[1]), (0.5, colors[1]), (0.72, colors[2])))
    with p.clip(ball):
        spots(p, (-68, -78, 24, -18), 18, (3, 6), "#6f4f22", 0.75, 5)
    light_and_shade(p, ball, colors[1])
    for distance, degrees in ((62, 80), (64, 112), (62, 146), (62, 180), (62, 214), (60, 250), (32, 104), (30, 220), (64, 52)):
        base = polar(*centre, distance, degrees)
        _spike(p, polar(*base, -10, degrees), 10, 27, degrees, 28, f.ink)
    p.glow(52, 14, 20, 15, BLUSH, 0.7)
    Eye(52, -26, 20, "#2fa86a", "fierce").draw(p, colors[1], f.ink, LINE * 0.9)
    p.solid(ellipse(88, 10, 10, 12), "#ffb890", LINE * 0.8, shine=0)
    p.fill(ellipse(90, 10, 3.6, 5.5), THROAT)
    with p.group((-14, 2)):
        f.pectoral.draw(p, LINE * 0.75)
    actor.shape("spikes", centre, (2 * radius + 30,) * 2)
    return actor


def _spike(p, centre, inner, outer, degrees, half_angle, ink):
    base = [polar(*centre, inner, degrees + side * half_angle) for side in (-1, 1)]
    tip = polar(*centre, outer, degrees)
    p.stroke(polyline(base[0], tip, base[1]), ink, LINE * 1.5)
    p.fill(polygon([base[0], tip, base[1]]), linear(polar(*centre, inner, degrees), tip, "#ecd070", "#ffffff"))


def cuttlefish():
    actor = Actor("cuttlefish", "cuttlefish", 1.4 / 206, (-2, 0))
    skin, ink = "#c878b8", "#5a2468"
    actor.bone("body", "root", (-10, 0))
    actor.bone("skirt", "body", (-30, 0))
    actor.bone("arms", "body", (52, -2))
    actor.bone("jaw", "body", (52, 14))

    mantle = smooth([(24, -32, 0.4), (-6, -42), (-52, -35), (-84, -14), (-92, 2), (-80, 19), (-46, 36), (-4, 40), (22, 30, 0.4), (16, 0)])
    wave = [polar(0, 0, 1.06 if i % 2 else 0.95, i * 360 / 34) for i in range(34)]
    skirt = smooth(wave).scaled(68, 52).moved(-36, 0)
    p = actor.part("skirt", "skirt", skirt)
    p.stroke(skirt, "#6a48b0", LINE * 1.7)
    p.fill(skirt, radial((0.6, "#b088e8"), (0.88, "#e8d8ff"), (1, "#b8fff8")))

    for bone, arms in (("jaw", ([(46, 18), (68, 30), (84, 42), (96, 38)], [(48, 12), (74, 18), (92, 26), (102, 18)])),
                       ("arms", ([(48, 4), (76, 6), (94, 10), (104, 2)], [(46, -8), (72, -10), (90, -8), (98, -20)]))):
        shapes = [ribbon(arm, [22, 15, 9, 3]) for arm in arms]
        p = actor.part(bone, bone, sum(shapes))
        for shape, arm in zip(shapes, arms):
            p.solid(shape, "#e098c8", LINE * 0.85, outline=ink, shine=0)
            p.fill(sum(circle(*curve(*arm).at(share), 1.8).moved(0, 2.5) for share in (0.42, 0.56, 0.7)), "#fff0f8")

    head = smooth([(10, -26), (38, -33), (62, -18), (66, 8), (50, 28), (12, 28)])
    p = actor.part("body", "body", mantle + head)
    p.solid(head, "#dc8cc4", LINE, outline=ink, shine=0)
    p.stroke(mantle, ink, LINE * 2)
    p.fill(mantle, vertical((0, "#8f48a8"), (0.5, skin), (0.9, "#fbd8e8")))
    with p.clip(mantle):
        for x in range(-74, 16, 14):
            p.fill(ribbon([(x + 4, -44), (x - 3, -26), (x + 3, -12), (x - 2, 6), (x + 1, 16)], [6, 6, 4, 0.5]), "#fff0f8", 0.75)
    light_and_shade(p, mantle, skin)
    p.glow(44, 16, 11, 7, BLUSH, 0.6)
    Eye(42, -9, 15, "#e8b82f", "sleepy").draw(p, "#dc8cc4", ink, LINE * 0.85)

    actor.shape("body", (-8, 0), (164, 72))
    actor.shape("mouth", (76, 8), (54, 54))
    actor.shape("head", (102, 0))
    actor.shape("tail", (-104, 0))
    actor.shape("top", (0, -50))
    actor.shape("ink", (84, 14))
    return actor


def gull():
    actor = Actor("gull", "flier", 1.4 / 212, (0, 0))
    ink = "#46587c"
    actor.bone("body", "root", (0, 0))
    actor.bone("hip", "body", (-30, 4))
    actor.bone("tail", "hip", (-52, 2))
    actor.bone("far_wing", "body", (14, -4))
    actor.bone("wing", "body", (4, -2))
    actor.bone("jaw", "body", (68, -10))

    wing = smooth([corner(28, 0), (30, -34), (16, -62), (-24, -88), (-68, -98, 0.1), (-52, -82), corner(-46, -78), (-54, -73, 0.3),
                   corner(-34, -62), (-44, -54, 0.4), corner(-26, -46), (-36, -36, 0.4), corner(-22, -28), (-32, -17, 0.4), corner(-20, 0)])

    def draw_wing(name, shape, color, shift):
        p = actor.part(name, name, shape)

        def feathers():
            p.fill(circle(-62 + shift, -104, 44), "#2f3a5c")
            p.fill(circle(-50 + shift, -88, 3) + circle(-37 + shift, -80, 3), WHITE)
            p.stroke(curve((-8, -62), (0, -40), (-2, -14)).moved(shift / 2, 0), WHITE, 3, 0.6)

        p.solid(shape, color, LINE * 0.9, vertical(darken(color, 0.08), color, lighten(color, 0.75)), ink, 0, 0, feathers)

    draw_wing("far_wing", wing.scaled(0.85, 0.92).moved(26, -4), "#8c9cbc", 30)
    tail = smooth([corner(-44, -10), (-76, -10), (-104, -14, 0.2), corner(-94, -2), (-104, 3, 0.3), corner(-92, 8), (-98, 16, 0.3),
                   (-70, 16), corner(-42, 18)])
    p = actor.part("tail", "tail", tail)
    p.solid(tail, "#e8f0fc", LINE, outline=ink, shine=0, markings=lambda: bar(p, -96, -20, 22, 18, "#2f3a5c", 5, taper=(1, 1, 1)))

    lower = smooth([corner(64, -13), (84, -9), (101, -7, 0.2), (90, 1), corner(64, -1)])
    p = actor.part("jaw", "jaw", lower)
    p.solid(lower, "#ffb020", LINE * 0.8, shine=0, markings=lambda: p.fill(circle(91, -3, 3.4), "#e8382f"))

    body = smooth([(74, -14), (68, -34), (48, -42), (28, -30), (14, -15), (-20, -14), (-56, -8), (-64, 4), (-46, 20), (-6, 34),
                   (36, 28), (60, 8)])
    beak = smooth([corner(68, -24), (90, -22), (104, -15), (107, -4, 0.1), (98, -9), corner(66, -9)])
    feet = [smooth([corner(-14, 24), (-34, 34), (-54, 30, 0.2), corner(-50, 37), (-54, 45, 0.2), (-32, 40), corner(-8, 30)])]
    p = actor.part("body", "body", body + beak + feet[0])
    p.solid(feet[0], "#ff9a3a", LINE * 0.8, shine=0)
    p.stroke(body, ink, LINE * 2)
    p.fill(body, vertical("#ffffff", "#ffffff", "#e4eefc"))
    light_and_shade(p, body, "#b8cce8")
    p.solid(beak, "#ffcf2a", LINE * 0.8, shine=0.6)
    Eye(53, -21, 10.5, "#e8a01f", "bold").draw(p, "#e4eefc", ink, LINE * 0.8)
    draw_wing("wing", wing, "#aebcd8", 0)

    actor.shape("body", (4, 0), (150, 62))
    actor.shape("mouth", (88, -10), (50, 50))
    actor.shape("head", (106, -8))
    actor.shape("tail", (-104, 0))
    actor.shape("top", (0, -44))
    return actor


ODDITIES = (pufferfish, cuttlefish, gull)
