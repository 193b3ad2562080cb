"""Wreckage, ice, islands and far-off animals. Units and footing are those of `reef`."""
from .reef import *

TIMBER, IRON, SNOW, ICE = "#94683f", "#66808f", "#f4fcff", "#9fdcf5"


def shipwreck():
    hull = "M-520 -430 L-290 -410 L-280 -320 Q0 -270 290 -330 L300 -390 L560 -450 C500 -250 440 -40 300 40 L-400 40 C-480 -80 -500 -260 -520 -430 Z"
    planks = [stroke(f"M-560 {y - 70} Q0 {y + 50} 580 {y - 100}", 5) for y in range(-320, 80, 46)]
    breach = polygon([(40, 40), (20, -70), (80, -90), (60, -150), (140, -130), (170, -190), (200, -110), (260, -100), (220, 40)])
    ports = [(-330, -240), (-190, -212), (-50, -204), (330, -262)]
    inside = (flat(planks, dark(TIMBER, 0.35), 0.55) + flat(stroke("M-560 -350 Q0 -200 580 -380", 22), "#c9a04e")
              + flat(breach, "#2c2a33") + flat([stroke(f"M{x} 40 L{x + 8} -130", 14) for x in (100, 170)], dark(TIMBER, 0.25))
              + flat([oval(x, y + 30, 31) for x, y in ports], "#c9a04e") + flat([oval(x, y + 30, 21) for x, y in ports], "#25384a")
              + flat([box(x, -392, 38, 46, 12) for x in (-470, -416, -362)], "#25384a"))
    sail = ("M-190 -850 L170 -870 C200 -760 190 -660 160 -590 L120 -650 L84 -570 L40 -680 L-10 -600 L-60 -640 L-110 -550 L-140 -630 "
            "L-190 -580 C-160 -680 -160 -760 -190 -850 Z")
    seams = flat([stroke(f"M{x} -870 Q{x + 30} -720 {x} -560", 4) for x in (-110, -20, 70)], "#a89f80", 0.6)
    spars = [stroke("M0 -280 L-14 -1040", 30), stroke("M520 -430 L740 -540", 20), taper([(-370, -400), (-376, -540), (-384, -660)], [28, 26, 18]),
             box(-66, -975, 106, 50, 12)]
    rigging = flat(stroke("M-12 -930 Q300 -620 720 -530 M-12 -930 Q-180 -700 -380 -630 M-380 -630 L-500 -430", 5), dark(TIMBER, 0.3))
    rail = [stroke("M-280 -370 Q0 -320 290 -380", 10)] + [stroke(f"M{x} -290 L{x} {-347 - (x / 56) ** 2}", 9) for x in range(-240, 280, 60)]
    weeds = "".join(place(grass(x, 190, "#4f9f66", 5), x, y) for x, y in ((-440, -410), (400, -400)))
    return place(rigging + matte(spars + rail, dark(TIMBER, 0.1), depth=7) + matte(sail, "#d9d2b0", seams, 16)
                 + matte(stroke("M-220 -848 L200 -872", 20), TIMBER, depth=5) + weeds + matte(hull, TIMBER, inside, 26, 5), turn=-7)


def broken_mast():
    rag = "M-150 -640 L150 -690 L160 -520 L110 -570 L70 -470 L20 -560 L-50 -490 L-80 -570 L-140 -510 Z"
    return place(flat(stroke("M0 -800 Q-120 -400 -260 0 M0 -800 Q90 -400 170 0", 5), dark(TIMBER, 0.3))
                 + matte([stroke("M0 30 L0 -880", 34), box(-56, -830, 112, 56, 12)], TIMBER, depth=9) + matte(rag, "#d9d2b0", depth=14)
                 + matte(stroke("M-180 -636 L180 -694", 20), TIMBER, depth=5), turn=11)


def anchor():
    iron = [stroke("M0 -14 L0 -210", 22), stroke("M-56 -178 L56 -178", 19), hoop(0, -238, 24, 13), stroke("M-92 -84 C-76 10 76 10 92 -84", 22),
            polygon([(-98, -122), (-116, -66), (-62, -82)], 6), polygon([(98, -122), (116, -66), (62, -82)], 6)]
    return place(matte(iron, IRON, flat(specks(Random(4), -110, -260, 220, 260, 60, 10), "#b9713f", 0.6), 6), 0, 12, turn=16)


def barrel():
    staves = flat([stroke(f"M{x} 6 Q{x * 1.5} -70 {x} -146", 3) for x in (-30, -10, 10, 30)], dark(TIMBER, 0.35), 0.6)
    hoops = flat(stroke("M-70 -36 Q0 -20 70 -36 M-70 -110 Q0 -94 70 -110", 13), IRON)
    return place(matte("M-46 0 Q-76 -70 -46 -140 Q0 -152 46 -140 Q76 -70 46 0 Q0 12 -46 0 Z", "#ad7c48", staves + hoops)
                 + matte(oval(0, -139, 44, 10), dark(TIMBER, 0.15), depth=3, line=2), 0, 8, turn=-14)


def helm():
    spokes = [stroke(drawing.polyline(polar(0, -70, 98, a), polar(0, -70, 98, a + 180)), 11) for a in range(10, 190, 45)]
    knobs = [oval(*polar(0, -70, 100, a), 10) for a in range(10, 370, 45)]
    return (matte(spokes + knobs, TIMBER, depth=3) + matte(hoop(0, -70, 66, 18), "#ad7c48", depth=4)
            + matte(oval(0, -70, 18), "#d9b04e", depth=4) + place(boulder(3, 190, 44, "#6f8a92"), 0, 34))


def amphora():
    clay = "#c97f55"
    jar = "M-18 0 C-70 -50 -66 -110 -20 -126 L-18 -150 L-30 -164 L30 -164 L18 -150 L20 -126 C66 -110 70 -50 18 0 Z"
    zigzag = drawing.polyline(*((-60 + 12 * i, -84 + 12 * (i % 2)) for i in range(11)))
    return place(matte(stroke("M-20 -146 C-62 -156 -60 -120 -42 -110 M20 -146 C62 -156 60 -120 42 -110", 9), clay, depth=2)
                 + matte(jar, clay, flat(stroke(zigzag, 5), CREAM, 0.7)), 0, 10, turn=24)


def iceberg(seed, width, depth):
    """Floats with (0, 0) on the water line."""
    rng, w = Random(seed), width / 2
    keel = [(w * u + rng.uniform(-0.05, 0.05) * w, depth * v) for u, v in
            ((1, 0), (0.92, 0.3), (0.7, 0.38), (0.56, 0.72), (0.36, 0.6), (0.06, 1), (-0.22, 0.68), (-0.42, 0.8), (-0.62, 0.42),
             (-0.86, 0.4), (-1, 0))]
    facets = "".join(flat(polygon([keel[i], keel[i + 1], (keel[i][0] * 0.7, -20)]), WHITE if i % 2 else "#3f9fd8", 0.24)
                     for i in range(len(keel) - 1))
    peak = drawing.polygon([(-w, 10), (-w * 0.8, -70), (-w * 0.45, -90), (-w * 0.2, -depth * 0.36), (w * 0.12, -depth * 0.26),
                            (w * 0.35, -100), (w * 0.82, -76), (w, 10)], 18)
    shade = flat(polygon([(-w * 0.2, -depth * 0.4), (w * 1.1, -depth * 0.2), (w * 1.1, 20), (w * 0.1, 20), (-w * 0.1, -70)]), ICE, 0.5)
    return matte(drawing.polygon(keel, 16), ICE, facets, 14, top="#e2f8ff") + matte(peak, "#dff4fd", shade, 10, top=WHITE)


def vent(seed, color, glow):
    rng = Random(seed)
    text = ""
    for x, height, w in ((0, 820, 130), (150, 480, 100), (-140, 330, 90)):
        sides = [(w * (1 - 0.66 * i / 6) * rng.uniform(0.85, 1.15), -height * i / 6) for i in range(7)]
        cone = curve([(x - u, y, 0.6) for u, y in sides] + [(x + u, y, 0.6) for u, y in reversed(sides)])
        crack = curve([(x + rng.uniform(-0.2, 0.2) * w, -height * (1 - i * 0.11), 0.3) for i in range(6)], 7, False)
        text += (halo(x, -height - 20, 130, glow, 0.6) + matte(cone, color, flat(crack, glow, 0.6), 20)
                 + flat(oval(x, -height + 4, w * 0.26, 9), light(glow, 0.4)))
    return text


def rib_cage(color):
    ribs = [taper([(x, 10), (x - h * 0.3, -h * 0.45), (x - h * 0.16, -h * 0.85), (x + h * 0.12, -h)], [40, 34, 24, 8])
            for x, h in ((-250, 300), (-130, 420), (0, 470), (130, 420), (250, 330), (350, 220))]
    return "".join(matte(rib, color, depth=9) for rib in ribs) + matte([oval(x, 0, 42, 32) for x in range(-300, 420, 70)], color)


def palm():
    fronds = [taper([(30, -210), polar(30, -232, 62, a), polar(30, -190, 118, a * 1.15)], [8, 36, 2]) for a in (-82, 82, -45, 45, 0)]
    return (matte(taper([(0, 0), (8, -110), (30, -210)], [26, 18, 14]), "#b9854f", depth=4)
            + "".join(matte(frond, "#4fbf5a", depth=5, line=2.5) for frond in fronds) + flat([oval(22, -198, 10), oval(40, -196, 10)], "#7a4f2a"))


def lighthouse():
    bands = flat([box(-60, -y, 120, 36) for y in (70, 145)], RED)
    return (matte(polygon([(-42, 0), (-26, -190), (26, -190), (42, 0)]), "#f5f0e8", bands, 10) + halo(0, -214, 80, "#fff3a0")
            + matte(box(-20, -232, 40, 40), "#ffe36b", depth=2) + matte([polygon([(-30, -232), (0, -262), (30, -232)], 4),
                                                                       box(-36, -198, 72, 11, 4)], RED, depth=3))


def island(topping):
    return (matte("M-230 -10 C-190 -130 -90 -150 -20 -100 C40 -130 150 -90 200 -10 Z", "#63c46a", depth=14) + topping
            + matte("M-330 6 Q-200 -56 0 -46 Q220 -54 330 6 Z", "#f7e2a6", depth=6))


def sailboat():
    return (matte(stroke("M0 -20 L0 -250", 7), TIMBER, depth=1, line=1.5)
            + matte("M10 -240 Q110 -150 110 -56 L10 -56 Z", "#fff6e6", flat(box(0, -130, 130, 30), RED), 7, 2.5)
            + matte("M-10 -210 Q-50 -120 -100 -56 L-10 -56 Z", "#ffe08a", depth=6, line=2.5)
            + matte("M-120 -40 L126 -40 Q106 16 70 20 L-70 20 Q-106 10 -120 -40 Z", "#e8654f", flat(box(-130, -32, 260, 9), WHITE), 7))


def buoy():
    """Floats with (0, 0) on the water line; its chain fades into the depths."""
    links = [stroke(oval(0, y, 11, 21).d, 6) if i % 2 else stroke(f"M0 {y - 18} L0 {y + 18}", 8) for i, y in enumerate(range(60, 760, 32))]
    return (graded(links, [(0, "#3f7fa8", 0.9), (1, "#3f7fa8", 0)]) + matte(stroke("M-32 -30 L0 -150 L32 -30 M-18 -84 L18 -84", 9), RED, depth=2)
            + matte(oval(0, -156, 16), GOLD, depth=4) + matte("M-62 -36 L62 -36 C70 66 -70 66 -62 -36 Z", RED, flat(box(-80, -18, 160, 20), WHITE)))


def cloud(seed):
    rng = Random(seed)
    puffs = [oval(x + rng.uniform(-14, 14), -r * 0.92, r * 1.12, r) for x, r in ((-160, 46), (-76, 82), (34, rng.uniform(70, 104)), (144, 58))]
    forms = [*puffs, box(-230, -50, 460, 56, 28)]
    return graded(forms, [WHITE, WHITE, "#e0f1fd"]) + edge(forms, "#c6e3f8", -8, -16, 0.7)


def school(seed):
    rng = Random(seed)
    fish = flat("M26 0 Q6 -15 -14 -2 L-27 -10 Q-22 0 -27 10 L-14 2 Q6 15 26 0 Z", WHITE)
    spots = [(column * 68 + row % 2 * 34, row * 36) for row in range(-2, 3) for column in range(-3 + abs(row), 3 - abs(row) // 2)]
    return "".join(place(fish, x + rng.uniform(-14, 14), y + rng.uniform(-9, 9) - 22 * math.sin(x / 110), rng.uniform(0.6, 0.9), rng.uniform(-14, 4))
                   for x, y in spots)


def whale():
    return flat(["M380 -10 C380 -110 180 -130 20 -96 C-120 -66 -220 -10 -310 -50 C-330 -96 -380 -124 -430 -118 C-400 -90 -384 -66 -376 -44 "
                 "C-404 -30 -424 0 -436 30 C-380 30 -340 10 -316 -8 C-200 70 -60 110 120 104 C280 98 380 60 380 -10 Z",
                 "M150 70 C130 150 50 200 -10 206 C20 160 40 110 50 70 Z", "M-60 -74 Q-100 -110 -130 -108 L-126 -46 Z"], WHITE)


def turtle():
    return flat(["M-96 10 C-80 -80 70 -84 92 0 C50 40 -50 44 -96 10 Z", "M80 -12 C110 -44 160 -36 158 -12 C150 10 110 10 80 16 Z",
                 "M66 10 C70 70 10 116 -30 120 C-4 84 16 54 20 16 Z", "M-56 20 C-80 56 -120 64 -140 56 C-118 42 -104 26 -92 4 Z"], WHITE)


def manta():
    return flat([Form("M130 -22 L100 -24 C70 -70 0 -140 -70 -150 C-30 -90 -40 -40 -90 -4 C-40 30 -40 70 -84 116 C-10 110 66 60 100 20 L130 18 "
                      "L112 6 L112 -10 Z", 6), taper([(-80, -4), (-170, -14), (-270, 6)], [14, 7, 3])], WHITE)


def seracs(seed, height, color=ICE):
    """Pinnacles of old blue ice that narrow as they rise and end in broken points, lit on the left and shaded on the
    right, with snow on their tips."""
    rng = Random(seed)
    text = ""
    for x, share, w, lean in ((-170, 0.56, 84, -40), (130, 0.74, 92, 36), (-20, 1, 116, -10), (230, 0.36, 64, 50),
                              (-260, 0.3, 60, -44)):
        h = height * share * rng.uniform(0.95, 1.05)
        top = x + lean
        points = [(x - w, 16), (x - w * 0.9 + lean * 0.3, -h * 0.4), (top - w * 0.46, -h * 0.8), (top - w * 0.3, -h * 0.86),
                  (top - w * 0.12, -h * rng.uniform(0.96, 1)), (top + w * 0.06, -h * 0.9), (top + w * 0.2, -h * rng.uniform(0.93, 0.98)),
                  (top + w * 0.4, -h * 0.78), (x + w * 0.86 + lean * 0.3, -h * 0.42), (x + w, 16)]
        ridge = [(x + w * 0.14, 16), (x + w * 0.1 + lean * 0.45, -h * 0.45), (top + w * 0.06, -h * 0.9)]
        shade = polygon([*ridge, (top + w * 0.2, -h * 0.95), (top + w * 0.4, -h * 0.78), (x + w * 0.86 + lean * 0.3, -h * 0.42),
                         (x + w, 16)])
        glint = polygon([(x - w * 0.7, 0), (x - w * 0.62 + lean * 0.3, -h * 0.4), (top - w * 0.3, -h * 0.8),
                         (x - w * 0.4 + lean * 0.3, -h * 0.4), (x - w * 0.45, 0)])
        cracks = [curve([(x + w * u + lean * 0.4, -h * 0.7), (x + w * u * 1.1 + lean * 0.2, -h * 0.35), (x + w * u, 10)], 4, False)
                  for u in (-0.3, 0.5)]
        snow = moss(rng, top - w * 0.8, top + w * 0.8, -h * 0.84, SNOW, 14)
        inside = flat(shade, "#2a6fb8", 0.3) + flat(glint, WHITE, 0.4) + flat(cracks, WHITE, 0.5) + snow
        text += matte(drawing.polygon(points, 12), color, inside, 16, top="#e6f8ff")
    return text + matte("M-330 20 Q-280 -34 -160 -40 Q0 -60 180 -38 Q290 -28 330 20 Z", SNOW, depth=8, top=WHITE)


def ice_shelf(seed, width, height, color=ICE):
    """The foot of a glacier: a wide wall of ice in steps, split by crevasses, with a drift of snow on top."""
    rng = Random(seed)
    w = width / 2
    count = 7
    skyline = []
    for i in range(count + 1):
        x = -w + width * i / count
        y = -height * (0.55 + 0.45 * math.sin(math.pi * i / count)) * rng.uniform(0.86, 1.04)
        skyline += [(x - width / count * 0.18, y + rng.uniform(-20, 30)), (x + width / count * 0.2, y)]
    outline = [(-w * 1.02, 20), *skyline[1:-1], (w * 1.02, 20)]
    crevasses = [taper([(x, skyline[min(len(skyline) - 1, 2 * i)][1] + 30), (x + rng.uniform(-16, 16), -height * 0.3), (x, 10)],
                       [14, 8, 2]) for i, x in enumerate(-w + width * (k + 0.5) / count for k in range(count))]
    bands = [curve([(-w, -height * k), (0, -height * k + 22), (w, -height * k)], 6, False) for k in (0.22, 0.4)]
    inside = (flat(crevasses, "#2f7fc0", 0.3) + flat(bands, WHITE, 0.3) + moss(rng, -w * 1.1, w * 1.1, -height * 0.5, SNOW, 26))
    return matte(drawing.polygon(outline, 14), color, inside, 22, 4, top="#e6f8ff")
