"""Size levels 3 and 5: the fish that are a threat at first and a meal later."""
from drawing import *

from .features import Eye, Fin, bar, between, scales, spots
from .fish import Fish


def butterflyfish():
    f = Fish("butterflyfish", 1.3, [(102, 12), (82, 1), (62, -24), (32, -50), (-10, -56), (-44, -38), (-60, -12), (-68, 0),
                                    (-60, 12), (-42, 40), (-6, 55), (36, 47), (66, 29), (86, 22), (99, 20)],
             ("#f4e9a8", "#fffdf0", "#e8f0f8"), [(102, 16), (82, 15), (62, 15)], Eye(42, -9, 14.5, "#3a5ab8"))
    f.ink = "#4a3f58"
    fin = dict(color="#f7d21f", tip="#fff07a")
    f.tail = Fin([(-56, -9), (-76, -20), (-96, -26, 0.3), (-99, 0), (-96, 26, 0.3), (-76, 20), (-56, 9)], band="#e8faff", **fin)

    def eyespot(p):
        p.fill(circle(-50, -50, 11), WHITE)
        p.fill(circle(-50, -50, 8), "#2c2a52")

    f.fins(Fin([(-10, -50), (-36, -72), (-66, -60), (-72, -34), (-56, -10)], marks=eyespot, **fin),
           Fin([(34, -44), (20, -68), (-8, -78), (-36, -72), (-30, -40)], rays=6, edge="spiny", **fin),
           Fin([(6, 48), (-26, 70), (-60, 62), (-70, 36), (-56, 10)], rays=5, **fin))
    f.pelvic = Fin([(34, 42), (26, 62), (8, 74, 0.2), (12, 46)], rays=2, **fin)
    f.pectoral = Fin([(18, 10), (0, 6), (-18, 14), (-6, 28), (18, 23)], "#f4ecc0", "#ffffff", 3)
    f.marks.glow(-62, 0, 56, 90, "#ffd81f")
    for x in (14, 0, -14, -28, -42):
        f.marks.stroke(polyline((x - 12, -54), (x + 6, -6), (x - 12, 50)), "#7a6f96", 2.2, 0.5)
    bar(f.marks, 44, -50, 48, 19, "#2c2a52", -3, taper=(0.7, 1.1, 0.5))
    return f.actor()


def mackerel():
    f = Fish("mackerel", 1.5, [(98, 2), (80, -15), (44, -27), (0, -27), (-42, -16), (-70, -5), (-78, 0), (-70, 5), (-40, 17),
                               (2, 27), (46, 26), (80, 16)], ("#0f9c96", "#9fe4dc", "#ffffff"),
             [(96, 6), (80, 11), (62, 10)], Eye(64, -7, 11.5, "#1a8f9c"))
    f.ink = "#12495e"
    fin = dict(color="#2a9cae", tip="#a8f0e4", rays=3)
    f.tail = Fin([(-68, -4), (-84, -20), (-110, -36, 0.1), (-100, -14), (-92, 0, 0.3), (-100, 14), (-110, 36, 0.1), (-84, 20),
                  (-68, 4)], **fin)
    f.fins(Fin([(36, -24), (24, -46, 0.2), (8, -38), (-2, -22)], **fin), Fin([(-16, -20), (-28, -35, 0.2), (-36, -14)], **fin),
           Fin([(-16, 20), (-28, 34, 0.2), (-36, 14)], **fin), *finlets((-42, -14), (-66, -4), 3, 9, "#2a9cae"))
    f.pelvic = Fin([(34, 22), (22, 38, 0.2), (16, 22)], **fin)
    f.pectoral = Fin([(40, 2), (24, 0), (6, 6, 0.2), (24, 14), (40, 13)], **fin)
    for x in range(-56, 44, 12):
        f.marks.fill(ribbon([(x + 4, -30), (x - 2, -20), (x + 3, -12), (x - 3, -2)], [6, 5, 4, 0.5]), "#123f66", 0.85)
    f.gill(48, -14, 20, -6)
    return f.actor()


def finlets(start, end, count, size, color):
    """The row of little fins before the tail of a fast swimmer, above and below."""
    places = [between(start, end, i / (count - 1)) for i in range(count)]
    return [Fin([(x + 4, y * side), (x - 5, (y - size) * side, 0.1), (x - 4, (y + 2) * side)], color, rays=0)
            for x, y in places for side in (1, -1)]


def flying_fish():
    f = Fish("flying_fish", 1.4, [(94, 2), (82, -16), (50, -26), (4, -24), (-40, -14), (-66, -5), (-74, 0), (-66, 6), (-38, 16),
                                  (6, 25), (52, 25), (82, 16)], ("#2a52c8", "#7fbcf8", "#ffffff"),
             [(92, 7), (80, 13), (66, 12)], Eye(63, -6, 13, "#2a52c8", "bright"), clips="flier")
    fin = dict(color="#4a7fe8", tip="#c8ecff", rays=3)
    f.tail = Fin([(-64, -4), (-80, -16), (-100, -28, 0.1), (-88, 0, 0.3), (-100, 20), (-112, 42, 0.1), (-82, 24), (-64, 5)], **fin)
    f.fins(Fin([(-26, -14), (-40, -30, 0.2), (-54, -6)], **fin))
    f.pelvic = Fin([(-6, 18), (-20, 40), (-44, 44, 0.2), (-28, 14)], **fin)
    rim = [(42, -6), (30, -44), (0, -76), (-44, -92, 0.1), (-50, -62), (-30, -30), (18, -2)]

    def wing(points, color):
        return Fin(points, color, "#f0fcff", 8, "frilled",
                   marks=lambda p: p.stroke(arc(30, -4, 66, 180, 290), "#b88af8", 12, 0.6))

    far = wing([(x * 0.7 + 24, y * 0.9 - 4, *rest) for x, y, *rest in rim], "#4a7fe8")
    far.draw(f.trimming("far_wing", "body", far.root(), far.outline()), f.line * 0.8)
    near = wing(rim, "#6fb4ff")
    near.draw(f.trimming("wing", "body", near.root(), near.outline(), in_front=True), f.line * 0.8)
    f.blush(54, 11, 7)
    return f.actor()


def lionfish():
    f = Fish("lionfish", 1.4, [(84, 8), (72, -14), (44, -34), (6, -38), (-30, -26), (-54, -10), (-64, 0), (-54, 11), (-26, 28),
                               (10, 37), (48, 35), (76, 24)], ("#6a1fb0", "#9a38d8", "#d8a8f0"),
             [(83, 14), (66, 14), (48, 21)], Eye(50, -9, 13.5, "#8fe010", "fierce", "#fbffc8"))
    venom = "#b8ff2a"
    f.tail = Fin([(-52, -8), (-72, -28), (-98, -26), (-106, 0), (-98, 26), (-72, 28), (-52, 8)], "#8a30c8", "#e0b8ff", 7,
                 "spiny", marks=lambda p: spots(p, (-98, -22, -68, 22), 8, (2, 3), venom))
    f.fins(Fin([(-8, 30), (-26, 54), (-52, 48), (-48, 10)], "#8a30c8", "#e0b8ff", 4, "spiny"))

    def quills(p, root, spread, tips):
        for i, tip in enumerate(tips):
            start = (root[0] - i * spread, root[1])
            bow = between(start, tip, 0.55)
            quill = ribbon([start, (bow[0] + 5, bow[1]), tip], [8, 11, 7, 0.5])
            p.stroke(quill, f.ink, f.line * 1.5)
            p.fill(quill, linear(start, tip, (0.3, "#7a25c0"), (0.32, "#f4e0ff"), (0.46, "#f4e0ff"), (0.48, "#7a25c0"),
                                 (0.64, "#7a25c0"), (0.66, venom)))

    mane = [(46, -78), (24, -92), (0, -96), (-24, -90), (-46, -76), (-62, -56)]
    quills(f.trimming("crest", "body", (6, -26), polygon([*mane, (-36, -14), (42, -14)])), (36, -20), 13, mane)
    fan = [(24, 76), (-2, 80), (-26, 70), (-42, 50), (-46, 26)]
    quills(f.trimming("pectoral", "body", (20, 14), polygon([*fan, (6, 6), (32, 6)]), in_front=True), (26, 14), 2.5, fan)
    for x in (24, 4, -16, -34, -50):
        bar(f.marks, x, -42, 42, 7, venom if x in (4, -34) else "#f4e0ff", -5, 0.9)
    f.upper_teeth, f.lower_teeth = (2, 6), (3, 6)
    return f.actor()


def parrotfish():
    f = Fish("parrotfish", 2.3, [(92, 6), (86, -16), (68, -40), (28, -47), (-20, -38), (-54, -17), (-70, 0), (-54, 17),
                                 (-20, 36), (24, 44), (62, 37), (85, 23)], ("#0a9c8c", "#2fd8a0", "#c8fbd8"),
             [(92, 9), (74, 14), (52, 12)], Eye(54, -15, 11.5, "#f08a1f", "sly"))
    fin = dict(color="#e85cb8", tip="#ffb0d8", band="#2fb8f0")
    f.tail = Fin([(-56, -13), (-80, -30), (-114, -38, 0.1), (-97, -18), (-96, 0), (-97, 18), (-114, 38, 0.1), (-80, 30),
                  (-56, 13)], rays=7, **fin)
    f.fins(Fin([(44, -40), (28, -57), (-14, -55), (-54, -40, 0.3), (-52, -14)], rays=9, **fin),
           Fin([(0, 36), (-16, 51), (-52, 38, 0.3), (-50, 14)], rays=5, **fin))
    f.pelvic = Fin([(36, 38), (26, 54), (8, 60, 0.2), (16, 38)], rays=3, **fin)
    f.pectoral = Fin([(26, 4), (6, -2), (-20, 2, 0.2), (-8, 19), (8, 24), (26, 18)], "#8a6cf0", "#ffe27a", 5)
    scales(f.marks, (-58, -40, 22, 40), 8.5, "#ff9ad0", 0.95, 2)
    for stripe in ([(80, -8), (62, -1), (38, -6)], [(70, -30), (56, -33), (38, -26)], [(72, 28), (54, 26), (40, 16)]):
        f.marks.fill(ribbon(stripe, [1, 5, 1]), "#ff86c8")
    f.gill(34, -22, 32)
    beak = ellipse(93, 10, 17, 16)
    f.marks.solid(beak, "#f4fbff", f.line, outline="#2a74a8", shine=0)
    f.marks.stroke(arc(93, 10, 20, 100, 260), "#2fb8f0", 3.5)
    return f.actor()


def triggerfish():
    f = Fish("triggerfish", 2.2, [(94, 10), (76, -12), (44, -40), (8, -52, 0.7), (-30, -38), (-58, -12), (-74, 0), (-58, 12),
                                  (-30, 38), (6, 56, 0.5), (44, 43), (80, 26)], ("#27305e", "#34407a", "#3f4c8c"),
             [(93, 15), (78, 17), (60, 19)], Eye(38, -20, 11.5, "#f5b81f", "fierce"))
    f.ink = "#141838"
    fin = dict(color="#8fb4e8", tip="#f0faff", rays=7, edge="frilled")
    f.tail = Fin([(-62, -8), (-80, -22), (-102, -28, 0.3), (-108, 0), (-102, 28, 0.3), (-80, 22), (-62, 8)], "#34407a",
                 "#4a58a0", 5, marks=lambda p: bar(p, -88, -30, 30, 13, "#ffe04a", -4, taper=(1, 1, 1)))
    f.fins(Fin([(-8, -44), (-22, -68), (-50, -52), (-64, -28), (-56, -10)], **fin),
           Fin([(-8, 44), (-24, 66), (-50, 52), (-64, 28), (-56, 10)], **fin))
    trigger = Fin([(32, -40), (24, -80, 0.1), (14, -62), (2, -62, 0.1), (-2, -44)], "#34407a", "#8fb4e8", 2)
    trigger.draw(f.trimming("crest", "body", trigger.root(), trigger.outline()), f.line)
    f.pectoral = Fin([(26, 0), (12, -6), (-4, -2), (-2, 15), (12, 17), (26, 12)], "#ffd84a", "#fffbd0", edge="frilled")
    f.marks.glow(-2, -36, 44, 26, "#ffe04a")
    spots(f.marks, (-30, -46, 20, -20), 16, (2, 3.2), "#27305e", seed=3)
    for x, y, r in ((44, 30, 8), (24, 28, 8.5), (4, 26, 8.5), (-16, 22, 8), (-35, 14, 7), (-51, 4, 5), (14, 45, 7),
                    (-6, 43, 6.5), (-18, 2, 6), (-34, -6, 5)):
        f.marks.fill(circle(x, y, r), "#f8fcff")
    f.marks.fill(ellipse(94, 16, 22, 24), "#ffb81f")
    f.marks.stroke(arc(94, 16, 27, 110, 250), "#f8fcff", 2.6)
    f.marks.fill(ribbon([(66, -24), (56, -10), (44, -3)], [7, 6, 1]), "#d8f070")
    f.upper_teeth, f.lower_teeth = (3, 6), (3, 6)
    return f.actor()


def salmon():
    f = Fish("salmon", 2.4, [(100, 4, 0.5), (92, -9), (66, -20), (36, -37), (2, -41), (-36, -25), (-64, -10), (-76, 0),
                             (-64, 10), (-32, 23), (10, 31), (54, 27), (84, 19), (97, 12)], ("#7a4a78", "#d8899c", "#fbe8e0"),
             [(99, 8), (86, 4), (70, 8), (52, 12)], Eye(60, -8, 9.5, "#e8b01f", "bold"))
    fin = dict(color="#4f7f78", tip="#a8ccb0")
    f.tail = Fin([(-64, -8), (-84, -22), (-110, -31, 0.2), (-101, 0), (-110, 31, 0.2), (-84, 22), (-64, 8)], rays=6,
                 marks=lambda p: spots(p, (-104, -24, -78, 24), 12, (1, 1.6), "#24403f"), **fin)
    f.fins(Fin([(12, -36), (-4, -59, 0.3), (-22, -50), (-26, -26)], **fin), Fin([(-44, -18), (-55, -26), (-58, -10)], rays=0, **fin),
           Fin([(-26, 20), (-42, 39, 0.3), (-52, 28), (-52, 10)], rays=3, **fin))
    f.pelvic = Fin([(6, 26), (-6, 44, 0.3), (-16, 38), (-12, 24)], rays=3, **fin)
    f.pectoral = Fin([(36, 10), (18, 12), (2, 26, 0.2), (20, 28), (38, 21)], **fin)
    f.marks.fill(ribbon([(36, 0), (-10, -1), (-68, 0)], [12, 17, 4]), "#e0507a", 0.55)
    f.marks.fill(smooth([(50, -40), (36, -2), (44, 34), (110, 30), (110, -30)]), vertical((0.2, "#3f7468"), (0.55, "#7fb08a"), (0.8, "#f0f4d8")))
    spots(f.marks, (-56, -34, 30, -10), 26, (1.1, 2), "#3f2a50", 0.8)
    f.gill(42, -26, 28, -6)
    f.upper_teeth, f.lower_teeth = (4, 4.5), (4, 5)
    return f.actor()


def anglerfish():
    f = Fish("anglerfish", 2.2, [(84, -6), (72, -32), (40, -54), (-2, -54), (-38, -32), (-60, -11), (-70, 0), (-60, 12),
                                 (-36, 36), (4, 57), (52, 55), (84, 32), (94, 4, 0.6)], ("#3a2f78", "#5f4fa8", "#a898d0"),
             [(91, -2), (66, 14), (40, 19), (16, 12)], Eye(42, -22, 13, "#2fe0c8", "fierce", "#f4ffd8"))
    fin = dict(color="#4a3f98", tip="#58c8d8", edge="spiny")
    f.tail = Fin([(-56, -9), (-76, -30), (-102, -28), (-110, 0), (-102, 28), (-76, 30), (-56, 9)], rays=7, **fin)
    f.fins(Fin([(6, -50), (-12, -72), (-44, -60), (-60, -36), (-50, -14)], rays=6, **fin),
           Fin([(-14, 42), (-34, 60), (-58, 42), (-50, 14)], **fin))
    f.pectoral = Fin([(-4, 6), (-20, -4), (-42, 4), (-40, 26), (-20, 30), (-4, 21)], rays=5, **fin)
    lamp = (90, -58)
    rod = f.trimming("crest", "body", (38, -50), circle(*lamp, 34) + circle(40, -64, 24))
    rod.glow(*lamp, 40, 40, "#b8fff0", 0.85)
    rod.solid(ribbon([(36, -46), (46, -76), (72, -84), (89, -66)], [7, 4, 3]), "#5f4fa8", f.line * 0.8, shine=0)
    rod.solid(circle(*lamp, 9.5), "#f4ff9a", f.line * 0.7, radial("#ffffff", "#f4ff9a"), "#58b89c", 0)
    spots(f.marks, (-48, -42, 18, -4), 14, (1.6, 3.6), "#2c2460", 0.5)
    for i in range(6):
        f.marks.glow(-46 + i * 11, 18 + i * 5, 4, 4, "#7ffff0")
    f.upper_teeth, f.fangs = (5, 12), (5, 19)
    actor = f.actor()
    actor.shape("lamp", lamp)
    return actor


MEDIUM_FISH = (butterflyfish, mackerel, flying_fish, lionfish, parrotfish, triggerfish, salmon, anglerfish)
