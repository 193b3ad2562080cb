"""Drawings that recur in the interface's atlases. Each fills a 128 pixel square."""

from _sticker.paint import *

CENTRE = (64, 64)


def at(drawing, x, y, scale=1, turn=0, **options):
    """Puts the centre of a 128 pixel drawing at (x, y)."""
    return place(drawing, x, y, scale, turn, CENTRE, **options)


def coin():
    shell = ("M64 88 L54 88 L52 80 C40 74 34 62 38 54 C38 46 44 43 48 44 C50 37 57 35 60 37 C62 33 66 33 68 37 "
             "C71 35 78 37 80 44 C84 43 90 46 90 54 C94 62 88 74 76 80 L74 88 Z")
    ribs = [stroke(d, 3) for d in ("M58 77 L48 48", "M62 76 L59 41", "M66 76 L69 41", "M70 77 L80 48")]
    return (solid(oval(64, 67, 54), "#ec9412", 5, 0, ink="#9a4d08") + solid(oval(64, 62, 54, 52), GOLD, 0, 6)
            + graded(oval(64, 62, 41, 40), ["#f29d12", "#ffc52e"]) + edge(oval(64, 62, 41, 40), "#d47a08", 0, 4)
            + solid(shell, "#ffe066", 2.5, 3, flat(ribs, "#eda21a"), ink="#cf7a0a")
            + flat(arc(64, 62, 47, -70, -25, 5), WHITE, 0.9))


def lying_coin(x, y):
    side = f"M{x - 26} {y} L{x - 26} {y + 8} C{x - 26} {y + 23} {x + 26} {y + 23} {x + 26} {y + 8} L{x + 26} {y} Z"
    return (solid([Form(side), oval(x, y, 26, 11)], "#ec9412", 3, 0, ink="#9a4d08")
            + solid(oval(x, y, 26, 11), GOLD, 0, 3) + flat(oval(x, y, 17, 6), "#f5a817"))


def coin_stack(x, y, count):
    return "".join(lying_coin(x + (i * 7 % 5) - 2, y - 11 * i) for i in range(count))


def heart(color=RED):
    shape = "M64 114 C40 98 10 76 10 46 C10 14 50 8 64 36 C78 8 118 14 118 46 C118 76 88 98 64 114 Z"
    return solid(shape, color, 5, 9) + shine("M24 46 C24 36 30 30 38 30", 8)


def gold_star(color=GOLD):
    facets = [polygon([(64, 68), polar(64, 68, 70, a), polar(64, 68, 40, a + 36)]) for a in range(0, 360, 72)]
    return (solid(star(64, 68, 48, 25, 16), color, 5, 7, flat(facets, dark(color, 0.2), 0.3))
            + shine("M55 42 L62 27", 6))


def starfish():
    body = curve([polar(64, 68, r, a + d) for a in range(8, 368, 72) for r, d in ((47, -11), (56, 1), (46, 11), (29, 36))])
    dots = [oval(*polar(64, 68, r, a), s) for a in range(8, 368, 72) for r, s in ((44, 2.8), (33, 3.8))]
    face = flat([oval(55, 64, 3.6, 5), oval(74, 66, 3.6, 5), stroke("M58 75 Q63 81 70 76", 3)], "#7a1c34")
    return (solid(body, "#ff6f7d", 5, 7, flat(dots, "#ffe9c9"), top="#ffb08a") + face
            + flat([oval(54, 62, 1.5), oval(73, 64, 1.5)], WHITE))


def little_fish(color=ORANGE):
    fins = [Form("M40 64 C28 44 16 38 8 40 C16 56 16 72 8 88 C16 90 28 84 40 64 Z", 3),
            Form("M52 42 C54 22 72 18 88 38 Z", 3), Form("M60 88 C58 102 70 106 80 90 Z", 3)]
    body = "M30 64 C42 28 108 22 120 64 C114 100 46 104 30 64 Z"
    return (solid(fins, dark(color, 0.08), 4, 4) + solid(body, color, 4, 7, flat(oval(84, 96, 42, 22), CREAM, 0.75))
            + solid(oval(95, 57, 11, 12), WHITE, 2, 0, ink=dark(color, 0.5)) + flat(oval(98, 58, 6, 7), NAVY)
            + flat(oval(96, 55, 2.4), WHITE) + flat(stroke("M100 77 Q109 80 115 72", 3), dark(color, 0.55))
            + solid("M72 68 C62 60 52 64 52 72 C56 80 68 78 72 68 Z", dark(color, 0.08), 2.5, 2)
            + shine("M56 48 Q66 40 78 40", 4))


def bolt():
    return solid(polygon([(76, 12), (28, 70), (58, 72), (48, 116), (100, 52), (68, 50)], 6), GOLD, 5, 6)


def times_two(color=GREEN):
    glyphs = [stroke("M18 62 L46 96 M46 62 L18 96", 16),
              stroke("M70 50 C72 24 112 26 108 54 C106 68 82 80 70 96 L110 96", 18)]
    return flat(glyphs, dark(color, 0.55), grow=7) + solid(glyphs, "#fff3b0", 0, 4, top=WHITE)


def padlock(shackle="M40 60 L40 42 C40 8 88 8 88 42 L88 60"):
    return (solid(stroke(shackle, 14), STEEL, 4.5, 4) + solid(box(20, 54, 88, 64, 18), GOLD, 5, 8)
            + flat([oval(64, 79, 9), polygon([(64, 80), (59, 99), (69, 99)], 3)], "#8a4608")
            + shine("M31 78 L31 72 Q31 65 38 65"))


def skull():
    head = [oval(64, 54, 48, 42), box(38, 70, 52, 46, 14)]
    holes = [Form("M30 52 L57 62 C56 84 26 80 30 52 Z", 3), Form("M98 52 L71 62 C72 84 102 80 98 52 Z", 3),
             polygon([(64, 80), (60, 88), (68, 88)], 3), stroke("M55 102 L55 115 M73 102 L73 115", 4)]
    return solid(head, "#efe6f5", 5, 7, ink="#4a2166", top=WHITE) + flat(holes, "#4a2166")


def stopwatch(color=BLUE):
    ticks = [oval(*polar(64, 72, 28, a), 2.6) for a in range(0, 360, 90)]
    return (solid([box(50, 8, 28, 12, 5), box(58, 14, 12, 16, 2), stroke("M96 38 L103 31", 11)], GOLD, 4, 3)
            + solid(oval(64, 72, 48), color, 5, 6) + solid(oval(64, 72, 35), "#e6f3ff", 2.5, 0, ink=dark(color, 0.35))
            + flat("M64 72 L64 41 C78 41 90 50 93 62 Z", RED, 0.3) + flat(ticks, STEEL)
            + flat(stroke("M64 50 L64 72 L80 66", 7), NAVY) + flat(oval(64, 72, 5.5), RED))


def crown():
    body = polygon([(24, 98), (14, 44), (44, 66), (64, 30), (84, 66), (114, 44), (104, 98)], 6)
    return (solid([body, oval(14, 42, 8), oval(64, 28, 9), oval(114, 42, 8)], GOLD, 4.5, 6)
            + solid(box(20, 90, 88, 16, 7), ORANGE, 4, 3) + solid(oval(64, 72, 8, 10), RED, 2.5, 3))


def gift():
    loop = Form("M64 38 C50 4 22 8 28 28 C32 40 50 40 64 38 Z")
    bow = solid(loop, GOLD, 4, 4) + flat("M58 35 C48 22 38 20 39 27 C41 33 50 35 58 35 Z", dark(GOLD, 0.3))
    band = flat(box(53, 30, 22, 92), GOLD)
    spots = flat([oval(x, y, 4) for x, y in ((34, 80), (43, 101), (92, 78), (86, 100))], WHITE, 0.55)
    return (solid(box(21, 54, 86, 64, 10), "#f0477d", 4.5, 6, band + spots + flat(box(0, 54, 128, 16), "#7a1040", 0.3))
            + bow + place(bow, 128, flip=True) + solid(box(13, 38, 102, 25, 8), "#ff5f93", 4, 4, band)
            + solid(oval(64, 35, 10, 8), GOLD, 3, 2))


METALS = {"bronze": "#dd8a4a", "silver": "#c3d2e4", "gold": GOLD, "platinum": "#7fe6e0", "champion": "#c07bff"}
