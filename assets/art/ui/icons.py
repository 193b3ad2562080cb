"""Coloured icons that levels and the lobby both show."""

from _sticker.emblems import *


def dash():
    streaks = [stroke(d, 8) for d in ("M12 38 L40 38", "M8 64 L22 64", "M14 90 L38 90")]
    return solid(streaks, "#d9f6ff", 3, 0, ink=NAVY) + at(little_fish(), 74, 64, 0.84) + at(bolt(), 58, 96, 0.42, 12)


def suck():
    spiral = curve([polar(64, 66, 3 + i * 2.35, i * 40) for i in range(21)], 12, closed=False)
    return solid(spiral, "#b8f4ff", 4.5, 4, ink="#14509a", top=WHITE) + at(little_fish(GOLD), 98, 100, 0.42, 25, flip=True)


def jump():
    wave = "M12 96 Q25 82 38 96 Q51 108 64 96 Q77 82 90 96 Q103 108 116 96 C112 124 16 124 12 96 Z"
    return (solid(wave, "#6fd8ff", 4, 5, ink="#14509a") + at(little_fish(), 68, 48, 0.76, -38)
            + solid([oval(18, 70, 5), oval(104, 76, 5), oval(114, 62, 3.5)], "#c9f3ff", 2.5, 0, ink="#14509a"))


def dash_forever():
    loop = stroke("M64 64 C46 30 14 40 14 64 C14 88 46 98 64 64 C82 30 114 40 114 64 C114 88 82 98 64 64 Z", 16)
    return at(bolt(), 62, 54, 0.92) + at(solid(loop, "#45d4ff", 7, 5), 84, 100, 0.62)


def video():
    holes = [box(x, y, 11, 8, 2.5) for x in (22, 46, 70, 94) for y in (27, 92)]
    return (solid(box(10, 20, 108, 88, 20), "#f2f8ff", 5, 6, flat(holes, "#8fb4dc"), ink="#14509a", top=WHITE)
            + solid(polygon([(53, 47), (81, 63), (53, 79)], 9), "#1f8ff0", 0, 3))


def hand():
    glove = [stroke("M52 18 L52 72", 22), stroke("M72 56 L72 76", 19), stroke("M88 60 L88 80", 18),
             stroke("M102 68 L102 84", 16), stroke("M24 68 L48 94", 20),
             Form("M42 66 L110 76 C110 96 102 106 96 110 L54 110 C46 100 42 90 42 66 Z")]
    creases = stroke("M63 54 L63 70 M81 56 L81 72 M96 63 L96 76 M41 62 L41 74", 2.6)
    return (solid(glove, "#eef4fc", 4.5, 6, ink=NAVY, top=WHITE) + flat(creases, "#7d9cc0")
            + solid(box(50, 106, 52, 15, 7), ORANGE, 4, 3, ink=NAVY))


def arrow(color):
    shape = polygon([(64, 16), (108, 64), (82, 64), (82, 110), (46, 110), (46, 64), (20, 64)], 12)
    return solid(shape, color, 5, 8) + shine("M38 54 L62 28", 6)


def warning():
    return (solid(polygon([(64, 22), (110, 104), (18, 104)], 20), GOLD, 5, 7, ink="#a3320f")
            + flat([Form("M58 44 L70 44 L67 76 L61 76 Z", 6), oval(64, 95, 7.5)], "#a3320f"))


def poison():
    drop = "M64 10 C80 38 106 56 106 80 C106 130 22 130 22 80 C22 56 48 38 64 10 Z"
    return solid(drop, "#8fdc2e", 5, 8) + at(skull(), 64, 80, 0.46) + shine("M44 50 L58 32")


def medal(metal, cloth):
    strap = Form("M26 8 L54 8 L76 52 L50 58 Z", 4)
    band = solid(strap, cloth, 3.5, 3, flat(stroke("M40 4 L64 56", 7), WHITE, 0.85))
    return (band + place(band, 128, flip=True) + solid(star(64, 80, 40, 36, 6, tips=14), metal, 4, 5)
            + graded(oval(64, 80, 29), [dark(metal, 0.25), metal])
            + solid(star(64, 81, 19, 9.5, 5), light(metal, 0.5), 2, 3, ink=dark(metal, 0.4)) + sparkle(94, 56, 11))


def trophy():
    cup = [Form("M32 14 L96 14 C98 56 86 74 70 78 L72 98 L56 98 L58 78 C42 74 30 56 32 14 Z", 3)]
    handles = stroke("M34 26 C4 18 8 62 44 64 M94 26 C124 18 120 62 84 64", 8)
    return (solid(handles, ORANGE, 4, 3) + solid(cup, GOLD, 4.5, 6) + solid(box(34, 96, 60, 23, 7), WOOD, 4, 4)
            + flat(box(50, 103, 28, 8, 3), GOLD) + flat(star(64, 43, 14, 7, 4), "#fff8d9") + shine("M41 24 Q41 44 46 54"))


def tick():
    return solid(stroke("M22 68 L52 96 L106 32", 26), GREEN, 5, 7)


def build(atlas):
    icons = {
        "coin": coin(),
        "coins_small": coin_stack(40, 92, 4) + at(coin(), 86, 82, 0.62) + sparkle(88, 30, 12),
        "starfish": starfish(),
        "life": heart(),
        "dash": dash(),
        "suck": suck(),
        "jump": jump(),
        "ad": video(),
        "clock": stopwatch(),
        "star": gold_star(),
        "star_empty": solid(star(64, 68, 48, 25, 16), "#b9c2cf", 5, 0, top="#98a4b5", ink="#66758c"),
        "arrow": arrow(GOLD),
        "arrow_danger": arrow(RED),
        "lock": padlock(),
        "warning": warning(),
        "skull": skull(),
        "poison": poison(),
        "trophy": trophy(),
        "tick": tick(),
        "cross": solid(stroke("M30 30 L98 98 M98 30 L30 98", 26), RED, 5, 7),
        "fish": little_fish("#4cc4f5"),
    }
    for name, drawing in icons.items():
        add(atlas, name, 128, 128, drawing)
    large = {
        "hand": hand(),
        "pre_x2fish": at(little_fish("#4cc4f5"), 72, 36, 0.62) + at(little_fish(), 54, 66, 0.8) + at(times_two(), 92, 96, 0.52),
        "pre_extra_life": at(heart(PINK), 82, 42, 0.62, 14) + at(heart(), 52, 66, 0.78, -10) + at(times_two(), 92, 96, 0.52),
        "pre_dash_forever": dash_forever(),
        "double_exp": at(arrow(GREEN), 92, 42, 0.56) + at(gold_star("#4cc4f5"), 52, 62, 0.8, -10) + at(times_two(PURPLE), 92, 96, 0.52),
        "medal_bronze": medal(METALS["bronze"], TEAL),
        "medal_silver": medal(METALS["silver"], BLUE),
        "medal_gold": medal(METALS["gold"], RED),
    }
    for name, drawing in large.items():
        add(atlas, name, 176, 176, place(drawing, scale=176 / 128))
