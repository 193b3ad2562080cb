"""The lobby's feature buttons, rewards and prompts."""

from _sticker.emblems import *


def shop():
    scallops = [oval(22 + 21 * i, 50, 10.5, 11) for i in range(5)]
    awning = [polygon([(27, 16), (101, 16), (115, 48), (13, 48)], 4)] + scallops
    stripes = [polygon([(26 + 15.2 * i, 10), (41.2 + 15.2 * i, 10), (32.5 + 21 * i, 48), (32.5 + 21 * i, 64),
                        (11.5 + 21 * i, 64), (11.5 + 21 * i, 48)]) for i in (1, 3)]
    return (solid(box(22, 44, 84, 64, 6), WOOD, 4, 0) + flat(box(31, 50, 66, 42, 3), "#5d3320")
            + at(coin(), 52, 80, 0.28) + at(starfish(), 78, 78, 0.3)
            + solid(box(16, 90, 96, 28, 7), "#dd9b52", 4, 4, flat(stroke("M16 104 L112 104", 2), WOOD))
            + solid(awning, RED, 4, 4, flat(stripes, WHITE)))


def book():
    cover = box(20, 10, 88, 94, 12)
    return place(solid(box(20, 30, 88, 88, 12), "#1b6fc4", 4.5, 0) + solid(box(27, 96, 79, 16, 6), CREAM, 0, 0)
                 + flat(stroke("M34 108 L104 108", 1.5), "#d9bd8a")
                 + solid(polygon([(78, 100), (92, 100), (92, 123), (85, 117), (78, 123)]), RED, 2, 0)
                 + solid(cover, BLUE, 3, 5, flat(box(18, 8, 17, 100), "#1b6fc4")
                         + flat([box(18, 24, 17, 5), box(18, 84, 17, 5)], GOLD))
                 + solid(oval(71, 56, 27), "#c9f1ff", 3.5, 0, ink=GOLD) + at(little_fish(), 71, 56, 0.42),
                 64, 64, 0.96, -7, CENTRE)


def backpack():
    leather = "#e98b36"
    return (solid(stroke("M48 26 C48 4 80 4 80 26", 7), WOOD, 3.5, 2)
            + solid([box(9, 70, 24, 40, 10), box(95, 70, 24, 40, 10)], WOOD, 4, 4)
            + solid(box(22, 22, 84, 97, 26), leather, 4.5, 7) + solid(box(38, 84, 52, 27, 9), "#f6b35c", 3, 3)
            + flat(stroke("M45 93 L83 93", 2.5), WOOD)
            + solid("M22 48 C22 12 106 12 106 48 C106 82 22 82 22 48 Z", TEAL, 4, 5)
            + solid(box(57, 52, 14, 30, 5), WOOD, 2.5, 2) + solid(stroke(box(54, 62, 20, 15, 4).d, 5), GOLD, 2, 0)
            + shine("M33 44 Q36 33 48 30"))


def settings():
    teeth = [polar(64, 64, r, a + d) for a in range(0, 360, 45) for r, d in ((39, -15), (52, -8), (52, 8), (39, 15))]
    return (solid(Form(polygon(teeth).d + oval(64, 64, 21).d, 8), "#a9c4e2", 4.5, 6, ink="#2c4f7c")
            + solid(hoop(64, 64, 21, 8), GOLD, 2.5, 2))


def sea_chart():
    sheet = polygon([(12, 28), (46, 17), (82, 28), (116, 17), (116, 100), (82, 111), (46, 100), (12, 111)], 4)
    water = polygon([(18, 33), (46, 24), (82, 35), (110, 26), (110, 95), (82, 104), (46, 93), (18, 102)])
    islands = [curve([(24, 78), (36, 68), (52, 76), (44, 90), (28, 92)]), curve([(76, 52), (92, 42), (106, 54), (98, 72), (82, 68)])]
    inside = (flat(water, "#5fd0ee") + flat(islands, "#ffe9a8", grow=3) + flat(islands, "#7ed24a")
              + flat([oval(x, y, 2.6) for x, y in ((38, 78), (46, 70), (53, 64), (62, 65), (70, 70), (79, 69), (87, 64))], RED)
              + flat(box(46, 0, 36, 128), NAVY, 0.14))
    pin = "M92 58 C84 46 77 38 77 27 C77 7 107 7 107 27 C107 38 100 46 92 58 Z"
    return solid(sheet, "#ffe7b0", 4, 3, inside, ink="#8a5522") + solid(pin, RED, 3, 3) + flat(oval(92, 27, 6), WHITE)


def bell():
    body = Form("M18 96 C36 82 24 24 64 22 C104 24 92 82 110 96 C90 104 38 104 18 96 Z", 5)
    return (at(solid([oval(64, 106, 13), hoop(64, 17, 6, 6)], ORANGE, 4, 3) + solid(body, GOLD, 4.5, 7)
               + shine("M43 62 Q43 40 55 34", 6), 62, 66, 0.92, -12) + solid(oval(98, 32, 15), RED, 4, 3, ink=WHITE))


def no_internet():
    waves = [arc(60, 98, r, -43, 43, 14) for r in (26, 49, 72)] + [oval(60, 98, 10)]
    return (solid(waves, "#8fc4ec", 4, 4, ink=NAVY) + solid(oval(96, 94, 24), RED, 4, 4)
            + flat(stroke("M87 85 L105 103 M105 85 L87 103", 7), WHITE))


def food_saver():
    return at(little_fish(), 62, 62, 0.7) + bubble(62, 62, 55) + at(heart(), 100, 100, 0.38, 10)


def treasure_chest(lid_open):
    def bands(top, height):
        return solid([box(24, top, 13, height), box(91, top, 13, height)], GOLD, 2, 0)

    planks = flat(stroke("M0 88 L128 88 M0 102 L128 102", 2), dark(WOOD, 0.3))
    body = (solid(polygon([(16, 70), (112, 70), (107, 115), (21, 115)], 8), WOOD, 4, 6, planks + bands(60, 64))
            + solid(box(10, 65, 108, 11, 5), GOLD, 3, 2))
    clasp = solid(box(53, 62, 22, 28, 8), GOLD, 3, 3) + flat([oval(64, 73, 3.6), stroke("M64 74 L64 82", 3.4)], "#7a3d0a")
    if not lid_open:
        dome = "M12 68 C10 36 22 24 38 24 L90 24 C106 24 118 36 116 68 Z"
        seams = flat(stroke("M0 39 L128 39 M0 53 L128 53", 2), dark(WOOD, 0.3))
        return solid(dome, "#cd8642", 4, 5, seams + bands(10, 64)) + body + clasp + shine("M44 32 L70 32", 4, 0.6)
    lid = Form("M20 66 L12 26 C12 14 22 10 34 10 L94 10 C106 10 116 14 116 26 L108 66 Z")
    heap = "".join(at(coin(), x, y, 0.21, x * 7) for x, y in
                   ((56, 44), (74, 46), (42, 53), (88, 54), (64, 54), (28, 62), (48, 63), (80, 63), (100, 62)))
    return (solid(lid, GOLD, 4, 0) + graded(polygon([(27, 66), (21, 22), (107, 22), (101, 66)], 4), ["#5d3320", "#a8642c"])
            + halo(64, 52, 50, "#fff3a0") + heap + body + clasp + sparkle(34, 34, 9) + sparkle(98, 40, 7))


def coin_bag():
    sack = curve([(48, 42), (22, 72), (20, 106), (64, 118), (108, 106), (106, 72), (80, 42)])
    neck = Form("M50 42 L36 16 Q48 20 54 11 Q64 20 74 11 Q80 20 92 16 L78 42 Z", 4)
    return (solid([sack, neck], "#d99a55", 4, 7) + solid(box(43, 36, 42, 10, 5), RED, 3, 2) + at(coin(), 62, 82, 0.4)
            + place(coin_stack(0, 0, 3), 102, 108, 0.72) + sparkle(106, 42, 10))


def build(atlas):
    icons = {
        "shop": shop(),
        "book": book(),
        "inventory": backpack(),
        "gift": gift(),
        "settings": settings(),
        "map": sea_chart(),
        "crown": crown(),
        "coins_medium": (coin_stack(64, 80, 6) + coin_stack(34, 98, 4) + coin_stack(94, 96, 3) + at(coin(), 68, 98, 0.44)
                         + sparkle(104, 40, 11)),
        "coins_large": coin_bag(),
    }
    for name, emblem in icons.items():
        add(atlas, name, 192, 192, place(emblem, scale=1.5))
    for name, emblem in (("bell", bell()), ("no_internet", no_internet()), ("food_saver", food_saver()),
                         ("chest", treasure_chest(False)), ("chest_open", treasure_chest(True))):
        add(atlas, name, 320, 320, place(emblem, scale=2.5))
