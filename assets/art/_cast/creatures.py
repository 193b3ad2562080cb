"""What a level holds besides fish. All are drawn at 100 units to the world unit."""
import math

from drawing import *

from .actor import Actor
from .features import Eye, Fin, between, light_and_shade, scales, sparkle, spots

LINE = 2.4


def jellyfish():
    actor = Actor("jellyfish", "jellyfish")
    ink = "#8a2f9c"
    actor.bone("bell", "root", (0, -30))
    actor.bone("stingers", "root", (0, -20))
    actor.bone("stinger_ends", "stingers", (0, 10))
    actor.bone("arms", "root", (0, -20))
    actor.bone("arm_ends", "arms", (0, 10))
    actor.bone("sparks", "root", (0, 40))

    def wavy(x, length, sway, phase, flare=0.0):
        return [(x * (1 + flare * i / 7) + math.sin(i * 1.25 + phase) * sway * min(1, i / 2), -24 + length * i / 7) for i in range(8)]

    p = actor.part("stingers", "stingers", rect(-58, -26, 116, 126), ("stinger_ends", (0, -15), (0, 90)))
    for x, length, phase in ((-38, 98, 0), (-24, 118, 2), (24, 114, 1), (38, 100, 3.2)):
        line = wavy(x, length, 4, phase, 0.2)
        p.stroke(curve(*line), ink, 5.4, 0.7)
        p.stroke(curve(*line), "#d8f8ff", 2.8)
        p.glow(*line[-1], 8, 8, "#fff56a")
        p.fill(circle(*line[-1], 3), "#fffbd0")
    p = actor.part("arms", "arms", rect(-30, -26, 60, 116), ("arm_ends", (0, -15), (0, 80)))
    for x, length, phase, color in ((-13, 88, 0.5, "#e070d8"), (13, 84, 3.4, "#e070d8"), (0, 108, 2, "#ffa8e8")):
        p.solid(ribbon(wavy(x, length, 5, phase), [12, 15, 11, 12, 2]), color, LINE * 0.75, outline=ink, shine=0, shadow=0)

    hem = [(50 - i * 100 / 12, -26 + 7 * math.sin(i / 12 * math.pi) + (6 if i % 2 else 0), 1 if i % 2 else 0) for i in range(13)]
    bell = smooth([(-53, -42), (-40, -76), (0, -93), (40, -76), (53, -42), *hem])
    p = actor.part("bell", "bell", circle(0, -52, 64))
    p.glow(0, -52, 70, 62, "#ffb8f8", 0.55)
    p.stroke(bell, ink, LINE * 2, 0.9)
    p.fill(bell, vertical((0, "#ffd8fa", 0.96), (0.5, "#f58ae4", 0.94), (1, "#c060e8", 0.96)))
    with p.clip(bell):
        p.stroke(curve((-56, -38), (0, -25), (56, -38)), "#ffe8ff", 3, 0.7)
        p.fill(circle(26, -72, 5) + circle(37, -59, 3.4) + circle(13, -81, 3), WHITE, 0.5)
    p.fill(ribbon([(-40, -58), (-29, -76), (-8, -85)], [1, 8, 3]), WHITE, 0.8)
    for side in (-1, 1):
        with p.group(scale=(-side, 1)):
            Eye(-16, -50, 9, "#7a3ad8", "bold").draw(p, "#f58ae4", ink, LINE * 0.7)
    p.stroke(curve((-5, -36), (1, -33.5), (7, -37)), ink, 2.2)

    p = actor.part("sparks", "sparks", rect(-62, 0, 124, 70))
    for at, degrees in (((-54, 20), -20), ((54, 44), 25), ((-12, 58), 10)):
        with p.group(at, degrees):
            p.solid(polygon([(2, -13), (-6, 2), (-1, 2), (-3, 13), (6, -3), (1, -3)]), "#fff04a", 1.1, shadow=0, shine=0)
    actor.shape("body", (0, -6), (92, 166))
    return actor


def mine():
    actor = Actor("mine", "mine")
    actor.bone("lamp", "root", (0, 0))
    p = actor.part("shell", "root", circle(0, 0, 70))
    ink = "#1a2238"
    for i in range(8):
        with p.group(degrees=i * 45 + 22.5):
            p.solid(polygon([(-7, -50), (-4, -66), (4, -66), (7, -50)], 1), "#9aa8c0", LINE * 0.8, outline=ink, shine=0)
            p.solid(circle(0, -65, 5.4), "#ff4438", LINE * 0.8, shadow=0, shine=0.9)
            p.solid(rect(-11, -54, 22, 10, 3), "#56648a", LINE * 0.8, outline=ink, shine=0)
    ball = circle(0, 0, 48)
    p.stroke(ball, ink, LINE * 2)
    p.fill(ball, radial("#7f8fb4", "#46527a", "#262e4e", at=(0.38, 0.28), reach=0.8))
    with p.clip(ball):
        belt = ribbon([(-54, -3), (0, 4), (54, -3)], [22, 22])
        p.stroke(belt, ink, 3)
        p.fill(belt, "#ffc928")
        with p.clip(belt):
            p.fill(sum(polygon([(x, 18), (x + 9, 18), (x + 25, -18), (x + 16, -18)]) for x in range(-72, 50, 18)), "#262e4e")
        spots(p, (-34, 20, 34, 42), 6, (2, 4.5), "#b0602f", 0.6, 4)
        for x, y in ((-34, -20), (34, -20), (-30, 24), (30, 24), (0, 32)):
            p.solid(circle(x, y, 2.6), "#aab8d4", 0.8, outline=ink, shine=0)
    light_and_shade(p, ball, "#46527a")
    p.solid(circle(0, 2, 17), "#8896b8", LINE, outline=ink, shine=0)
    p.solid(circle(0, 2, 11.5), "#c01828", 1.4, shine=0.8)
    p = actor.part("lamp", "lamp", circle(0, 2, 30))
    p.glow(0, 2, 36, 36, "#ff3828", 0.9)
    p.fill(circle(0, 2, 11), radial("#fff8d8", "#ff6a3a"))
    actor.shape("body", (0, 0), (116, 116))
    return actor


def pearl(black):
    p = Picture.centred(84, 84)
    glow, colors = (("#c890ff", ("#c8b8f8", "#4a3f80", "#1c1838")) if black else ("#ffffff", ("#ffffff", "#fdeef4", "#c8bce8")))
    p.glow(0, 0, 42, 42, glow, 0.85)
    ball = circle(0, 0, 25)
    p.stroke(ball, "#16122e" if black else "#9884c0", 3.6)
    p.fill(ball, radial(*colors, at=(0.38, 0.3), reach=0.75))
    p.rim(ball, -2, -4, "#5ff0d8" if black else "#c8f8ff", 0.7)
    p.fill(ellipse(-8, -11, 8, 5, -35), WHITE, 0.95)
    sparkle(p, 19, -19, 12)
    return p


def oyster():
    actor = Actor("oyster", "oyster")
    shell, ink, hinge = "#9a7ad8", "#40287c", -46
    actor.bone("body", "root", (0, 0))
    actor.bone("open", "body", (0, hinge), hidden=True)
    actor.bone("shut", "body", (0, hinge))
    actor.bone("pearl", "body", (0, -66))

    def lip(lift=0):
        """The wavy line where the two halves meet, from left to right."""
        return [(-98 + i * 14, hinge + lift + 13 * math.sin(i / 14 * math.pi) + (5 if i % 2 else -4) * (0 < i < 14), 0.4 if i in (0, 14) else 1)
                for i in range(15)]

    def ribs(p, centre, ends, color, opacity):
        for end in ends:
            bow = ((centre[0] + end[0] * 2.1) / 3, (centre[1] + end[1]) / 2)
            p.fill(ribbon([centre, bow, end[:2]], [1, 3.5, 5]), color, opacity)

    crown = [(math.cos(math.radians(a)) * (100 if i % 2 else 92), hinge - 22 + math.sin(math.radians(a)) * (96 if i % 2 else 87), i % 2)
             for i, a in enumerate(range(180, 361, 10))]
    fan = smooth([(-72, hinge + 4), *crown, (72, hinge + 4)])
    p = actor.part("open", "open", fan)
    p.solid(fan, shell, LINE, outline=ink, shine=0, shadow=0)
    nacre = fan.scaled(0.88, about=(0, hinge - 14))
    p.fill(nacre, radial((0, "#e078b0"), (0.45, "#ffd0e8"), (0.8, "#f4f0ff"), (1, "#c0f4f8"), at=(0.5, 0.95), reach=0.95))
    with p.clip(nacre):
        ribs(p, (0, hinge), crown[2:-1:2], "#c890d8", 0.4)

    bowl = smooth([*lip(), (84, -22), (46, -4), (0, 1), (-46, -4), (-84, -22)])
    p = actor.part("bowl", "body", bowl + rect(-90, -72, 180, 10))
    p.solid(ellipse(0, hinge - 2, 92, 16), "#f0d8f8", LINE, outline=ink, shine=0)
    p.solid(smooth([(-72, -40), (-58, -60), (-26, -62), (0, -56), (26, -62), (58, -60), (72, -40), (0, -26)]), "#ff7fa8", 1.6, shine=0.5)
    p.solid(bowl, darken(shell, 0.08), LINE, outline=ink, shine=0,
            markings=lambda: (ribs(p, (0, 14), lip()[1::2], ink, 0.35), p.stroke(curve(*lip(2)), "#f0e0ff", 7)))

    # Shut, it stays ajar just enough to glare out: it bites.
    raised_lip = [(x, y - 27 * abs(math.sin(i / 14 * math.pi))**0.8, soft) for i, (x, y, soft) in enumerate(lip(-1))]
    lid = smooth([*raised_lip, (88, -78), (50, -106), (0, -114), (-50, -106), (-88, -78)])
    p = actor.part("shut", "shut", lid + rect(-90, -50, 180, 24))
    gap = smooth([*lip(-3), (80, -70), (0, -84), (-80, -70)])
    p.fill(gap, vertical("#1c0c38", "#4a1c58"))
    with p.clip(gap):
        for side in (-1, 1):
            with p.group(scale=(-side, 1)):
                Eye(-21, -47, 11.5, "#ff7a2a", "fierce", "#fff8c8").draw(p, "#2c1448", "#1c0c38", 1.4)

    def lid_markings():
        ribs(p, (0, -124), lip(-14)[2:-1:2], ink, 0.35)
        ribs(p, (0, -124), lip(-14)[1::2], WHITE, 0.28)
        p.stroke(curve(*raised_lip), "#f0e0ff", 11)

    p.solid(lid, shell, LINE, vertical("#d0b4f8", shell, "#8a68d0"), ink, 0, 0.5, lid_markings)
    for x, y, r in ((52, -90, 6), (65, -82, 4)):
        p.solid(circle(x, y, r), "#e8f0e0", 1.4, shine=0)
        p.fill(circle(x, y - 0.5, r * 0.4), "#5a6a70")
    actor.shape("body", (0, -50), (190, 100))
    actor.shape("mouth", (0, -70), (150, 150))
    actor.shape("pearl", (0, -66), (55, 55))
    return actor


def lure():
    actor = Actor("lure", "lure")
    actor.bone("body", "root", (40, 0))
    actor.bone("tail", "body", (-30, 0))
    actor.bone("hook", "body", (6, 18))
    steel = "#44506f"
    hook = curve((6, 16), (6, 36), (1, 46), (-9, 45), (-12, 34)) + curve((6, 36), (11, 46), (21, 45), (24, 34))
    p = actor.part("hook", "hook", hook)
    p.stroke(hook, steel, 6)
    p.stroke(hook, "#e8f0fc", 2.8)
    feathers = [(ribbon([(-26, 0), (-46, y * 0.45), (-66 + abs(y) * 0.3, y)], [3, 13, 1]), color)
                for y, color in ((-22, "#2fe0c8"), (22, "#2fe0c8"), (-10, "#ffe03a"), (10, "#ffe03a"), (0, "#ff5aa8"))]
    p = actor.part("tail", "tail", sum(shape for shape, _ in feathers))
    for shape, color in feathers:
        p.solid(shape, color, 1.5, shine=0, shadow=0)
    body = smooth([(54, 0), (44, -17), (18, -22), (-16, -13), (-34, 0), (-16, 13), (18, 21), (44, 16)])
    p = actor.part("body", "body", body + circle(59, 0, 7))
    p.stroke(circle(58, 0, 6), steel, 5.5)
    p.stroke(circle(58, 0, 6), "#e8f0fc", 2.4)

    def paint():
        p.fill(ellipse(50, 0, 32, 40), "#ff3848")
        p.fill(sum(ribbon([(x, -24), (x - 4, -10), (x, 4)], [7, 5, 0.5]) for x in (8, -4, -16)), "#2fb84a")

    p.solid(body, "#fff6c0", LINE, outline="#8a2438", shine=0.8, markings=paint)
    p.solid(circle(34, -4, 10), WHITE, 1.6, outline="#8a2438", shadow=0, shine=0)
    p.stroke(curve(*(polar(34, -4, 0.5 + i * 0.42, i * 42) for i in range(18))), "#2c2a52", 1.8)
    actor.shape("head", (64, 0))
    actor.shape("tail", (-66, 0))
    return actor


def _curl(x, y, radius, start):
    """A line that winds clockwise and inwards from the bearing `start`."""
    return [polar(x, y, radius * (1 - 0.085 * i), start + i * 42) for i in range(10)]


def ink_cloud():
    actor = Actor("ink_cloud", "ink_cloud")
    actor.bone("outer", "root", (0, 0))
    p = actor.part("outer", "outer", circle(0, 0, 140))
    p.glow(0, 0, 146, 140, "#2a1858", 0.8)
    wisp = ribbon([(20, 10), (58, -12), *_curl(102, 0, 27, -118)[:9]], [60, 30, 17, 10, 2])
    for i, size in enumerate((1, 0.84, 0.97, 0.8, 1.02, 0.88, 0.93)):
        with p.group(degrees=i * 360 / 7, scale=size):
            p.fill(wisp, linear((50, 0), (130, 0), "#1c1040", "#4f30a0"), 0.94)
            p.fill(circle(*polar(0, 0, 126, 22), 4 + i % 3 * 1.5), "#35206c", 0.85)

    actor.bone("inner", "root", (0, 0))
    p = actor.part("inner", "inner", circle(0, 0, 92))
    billows = ((-36, -30, 42), (24, -42, 36), (52, 4, 34), (18, 40, 42), (-44, 28, 34), (0, 0, 46))
    with p.blur(4):
        p.fill(sum(circle(*billow) for billow in billows), radial("#0e0828", "#241552"))
    for (x, y, r), start in zip(billows[:5], (150, 230, 310, 20, 90)):
        p.fill(ribbon(_curl(x, y, r * 0.72, start), [0.5, 6, 4, 0.5]), "#7f5fd0", 0.5)
    actor.shape("body", (0, 0), (230, 230))
    return actor


def mermaid():
    """Marisol: she swims to the right with her head up, one arm out to scatter starfish."""
    actor = Actor("mermaid", "mermaid")
    skin, skin_ink, hair, gold = "#c8824f", "#6a3420", "#3a2a78", "#ffb82a"
    for name, parent, at in (("body", "root", (50, 10)), ("hip", "body", (-10, 34)), ("tail", "hip", (-112, 20)),
                             ("head", "body", (92, -44)), ("hair", "head", (84, -90)), ("hair_ends", "hair", (40, -80)),
                             ("arm", "body", (88, -22)), ("far_arm", "body", (70, -26))):
        actor.bone(name, parent, at)

    mane = smooth([(128, -112), (100, -136), (60, -130), (28, -108), (-6, -112), (-34, -98), (-58, -104, 0.1), (-44, -80), (-22, -76, 0),
                   (-42, -62), (-64, -60, 0.1), (-32, -44), (0, -52, 0), (-12, -34, 0.1), (26, -32), (60, -38), (100, -50)])
    p = actor.part("hair", "hair", mane, ("hair_ends", (60, -80), (-50, -80)))

    def strands():
        for line in ([(84, -122), (50, -112), (20, -94), (-24, -92)], [(64, -92), (36, -80), (6, -68), (-34, -56)],
                     [(62, -62), (40, -50), (10, -42)]):
            p.fill(ribbon(line, [1, 7, 5, 0.5]), "#8f7af0", 0.6)

    p.solid(mane, hair, LINE, linear((110, -110), (-60, -70), hair, "#5238a8", "#2fa8c8"), "#1c1448", shine=0, markings=strands)

    far_arm = ribbon([(72, -26), (52, -25), (32, -17), (14, -9)], [15, 12, 10, 7.5]) + ellipse(7, -7, 9.5, 5, -12) + ellipse(11, -2, 5.5, 2.4, -50)
    _limb(actor.part("far_arm", "far_arm", far_arm), far_arm, darken(skin, 0.1), skin_ink)

    fluke = Fin([(-104, 12), (-124, -14), (-152, -34), (-182, -36, 0.1), (-166, -8), (-144, 16, 0.2), (-164, 40), (-176, 70, 0.1),
                 (-146, 62), (-122, 44), (-104, 28)], "#ff7a6a", "#ffe8a0", 9)
    fluke.draw(actor.part("tail", "tail", fluke.outline()), LINE)

    torso = smooth([(84, -48, 0.3), (80, -36), (66, -30), (54, -10), (36, 6), (30, 30), (62, 30), (80, 14), (100, -2), (102, -22), (98, -36),
                    (100, -48, 0.3)])
    tail = smooth([(40, 0, 0.2), (8, 8), (-30, 24), (-70, 22), (-104, 11), (-118, 19), (-106, 31), (-70, 54), (-20, 70), (34, 60),
                   (70, 26, 0.2), (48, 20, 0.2)])
    p = actor.part("body", "body", torso + tail, ("hip", (20, 0), (-110, 0)))
    p.solid(torso, skin, LINE, outline=skin_ink, shine=0, shadow=0.15)
    top = smooth([(60, -22, 0.2), (78, -18), (102, -22, 0.3), (103, -4), (88, 10), (78, 17, 0.2), (62, 8), (49, -5, 0.2)])
    p.solid(top, "#22c8b8", LINE * 0.8, shine=0.4, markings=lambda: scales(p, (50, -20, 104, 16), 5, WHITE, 0.6, 1.1))
    p.stroke(tail, "#9a3a1c", LINE * 2)
    p.fill(tail, linear((50, 20), (-110, 30), "#ffd23a", "#ff9a3a", "#ff6a6a"))
    with p.clip(tail):
        scales(p, (-110, 0, 52, 72), 7.5, "#fff6c8", 0.9, 1.6)
    light_and_shade(p, tail, gold, 0)
    for share in range(7):
        p.solid(circle(*curve((39, 1), (47, 19), (69, 27)).at(share / 6), 4.2), "#fff4f8", 1.1, outline="#9884c0", shine=0)

    _draw_mermaid_head(actor, skin, skin_ink, hair)
    arm = ribbon([(86, -24), (104, -4), (126, 1), (150, -13)], [16, 13, 11, 8]) + ellipse(156, -17, 8.5, 6.4, -30)
    for tip in ((153, -31), (168, -31), (172, -25), (172, -19)):
        arm += ribbon([(155, -17), between((155, -17), tip, 0.6), tip], [5, 4.2, 3.4]) + circle(*tip, 1.7)
    p = actor.part("arm", "arm", arm + circle(86, -24, 8))
    _limb(p, arm + circle(86, -24, 7.6), skin, skin_ink)
    p.stroke(polyline((140, -12), (145, -4)), gold, 4.5)
    actor.shape("body", (0, 0), (320, 120))
    actor.shape("hand", (164, -30))
    return actor


def _limb(p, shape, color, ink):
    p.stroke(shape, ink, LINE * 1.8)
    for contour in shape.contours:
        p.fill(Shape([contour]), lighten(color, 0.06))


def _draw_mermaid_head(actor, skin, ink, hair):
    face = smooth([(68, -88), (80, -114), (108, -118), (130, -100), (133, -76), (126, -56), (108, -44), (84, -50), (70, -66)])
    fringe = smooth([(62, -66, 0.3), (58, -98), (78, -128), (112, -130), (134, -112), (138, -88, 0.1), (126, -102), (114, -110, 0),
                     (100, -96), (78, -88, 0.2), (74, -76)])
    p = actor.part("head", "head", face + fringe + circle(70, -112, 18))
    p.solid(face, skin, LINE, vertical(lighten(skin, 0.2), lighten(skin, 0.08)), ink, 0.12, 0)
    with p.clip(face):
        p.glow(88, -64, 11, 8, "#ff6a6a", 0.6)
        p.glow(130, -66, 8, 7, "#ff6a6a", 0.6)
    for x, width, side in ((95, 1, -1), (121, 0.82, 1)):
        with p.group((x, -80), scale=(width, 1)):
            Eye(0, 0, 9.2, "#19a8a0").draw(p, lighten(skin, 0.3), "#3a1c20", 0.9)
            p.fill(ribbon([(-side * 8, -4), (0, -9.5), (side * 8, -6), (side * 13, -9)], [1, 3.2, 3, 0.4]), "#2a1430")
    p.stroke(curve((110, -70), (113, -67), (110, -65.5)), ink, 1.5, 0.8)
    p.stroke(curve((87, -94), (94, -97), (101, -95)) + curve((116, -95), (122, -97), (128, -94)), "#2a1430", 1.7)
    smile = smooth([corner(100, -61), (109, -59), corner(118, -61.5), (109.5, -52)])
    p.solid(smile, "#c83858", 1, shadow=0, shine=0, markings=lambda: p.fill(ellipse(109, -60.5, 9, 3.2), WHITE))
    p.solid(fringe, hair, LINE, vertical("#5238a8", hair), "#1c1448", 0, 0)
    p.fill(ribbon([(72, -104), (86, -119), (106, -122)], [0.5, 5, 1]), "#a898ff", 0.7)
    for i in range(5):
        p.solid(ellipse(*polar(68, -102, 9, i * 72 - 20), 8, 6.4, i * 72 - 20), "#fff0f4", 1.2, outline="#d0608c", shine=0)
    p.solid(circle(68, -102, 4.4), "#ffc928", 1, shine=0)


def bite_marker():
    p = Picture.centred(100, 100)
    p.glow(0, 0, 50, 50, "#ff3848", 0.55)
    rings = circle(0, 0, 32) + sum(polyline(polar(0, 0, 24, a), polar(0, 0, 42, a)) for a in range(0, 360, 90))
    for color, width in (("#8a1028", 12), (WHITE, 8.5), ("#ff3848", 4.5)):
        p.stroke(rings, color, width)
    p.solid(circle(0, 0, 9), "#ff3848", 2.4, outline=WHITE, shadow=0)
    return p


CREATURES = (jellyfish, mine, oyster, lure, ink_cloud, mermaid)
