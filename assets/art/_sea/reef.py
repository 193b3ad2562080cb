"""Rocks, plants and corals. Each stands on (0, 0) and grows upwards, at 100 drawing units to the world unit."""
import math
from random import Random

from _sticker.paint import *


def matte(forms, color, inside="", depth=10, line=3.5, top=None):
    """Like `solid`, but with a faint outline and no gloss: scenery must not compete with the fish."""
    top = top or drawing.lighten(color, 0.25)
    return (flat(forms, mix(color, dark(color, 0.5), 0.62), grow=line) + graded(forms, [top, color, dark(color, 0.14)])
            + (within(forms, inside) if inside else "")
            + edge(forms, dark(color, 0.35), -depth, -depth * 0.5, 0.32) + edge(forms, light(top, 0.5), depth * 0.2, depth * 0.45, 0.5))


def specks(rng, left, top, width, height, count, size):
    return [oval(left + rng.random() * width, top + rng.random() * height, s, s * 0.7)
            for _ in range(count) for s in [size * rng.uniform(0.5, 1.2)]]


def moss(rng, left, right, y, color, drip):
    """A cap with a dripping lower edge, to be clipped by what it grows on."""
    count = max(5, round((right - left) / drip / 1.1))
    hem = [(left + (right - left) * i / count, y + drip * (i % 2) * rng.uniform(0.5, 1.1)) for i in range(count + 1)]
    cap = curve([(left, y - 400, 0), *hem, (right, y - 400, 0)])
    return place(flat(cap, NAVY, 0.14), 0, drip * 0.3) + flat(cap, color)


def boulder(seed, width, height, color, cap=None):
    rng = Random(seed)
    w = width / 2
    outline = [(-w, 0, 0.4), (-w * 0.94, -height * 0.45), (-w * rng.uniform(0.5, 0.7), -height * 0.9, 0.6),
               (w * rng.uniform(0, 0.3), -height, 0.7), (w * rng.uniform(0.65, 0.8), -height * 0.72, 0.6), (w, 0, 0.4), (0, 12)]
    facet = curve([(w * 0.35, -height), (w * 0.42, -height * 0.55, 0.4), (w * 0.2, 20, 0), (w * 1.2, 20, 0), (w * 1.2, -height, 0)])
    inside = (flat(facet, dark(color, 0.3), 0.25) + flat(specks(rng, -w * 0.8, -height * 0.65, w * 1.3, height * 0.55, 7, width / 26),
                                                        dark(color, 0.3), 0.3)
              + (moss(rng, -w * 1.1, w * 1.1, -height * 0.74, cap, height * 0.14) if cap else ""))
    return matte(curve(outline), color, inside, depth=width / 18)


def boulders(seed, color, cap=None):
    return (place(boulder(seed, 210, 150, color, cap), -20) + place(boulder(seed + 1, 120, 78, color, cap), 88, 8)
            + place(boulder(seed + 2, 70, 40, color), -108, 12))


def grass(seed, height, color, blades=7):
    rng = Random(seed)
    text = ""
    for i in sorted(range(blades), key=lambda i: i % 2):
        side, h = (i - (blades - 1) / 2) / blades, height * rng.uniform(0.75, 1)
        h *= (1 - abs(side) * 0.7) * (0.72 if i % 2 else 1)
        bend = rng.choice((-1, 1)) * height * 0.045
        spine = [(side * 60, 0), (side * 110 + bend, -h * 0.35), (side * 150 - bend, -h * 0.7), (side * 200 + bend, -h)]
        shade = color if i % 2 else dark(color, 0.14)
        text += matte(taper(spine, [12, 23, 21, 3]), shade, flat(curve(spine, 2.5, False), light(shade, 0.4), 0.5), 4, 2.5)
    return text


def kelp(seed, height, color, leaf=130):
    rng = Random(seed)
    phase, count = rng.uniform(0, 6), round(height / leaf * 2.1)
    stalk = [(math.sin(phase + i * 0.7) * leaf * 0.14, -(height - leaf) * i / count) for i in range(count + 1)]
    text, floats = "", []
    for i, (x, y) in reversed(list(enumerate(stalk))[1:]):
        side, reach = (1 if i % 2 else -1) * (0.3 if i == count else 1), leaf * rng.uniform(0.85, 1.15)
        spine = [(x, y), (x + side * reach * 0.36, y - reach * 0.26), (x + side * reach * 0.5, y - reach * 0.68),
                 (x + side * reach * 0.72, y - reach)]
        shade = mix(color, "#d8d85a", 0.3 * i / count + rng.uniform(0, 0.1))
        text += matte(taper(spine, [5, leaf * 0.33, leaf * 0.28, 2]), shade, flat(curve(spine, 3, False), light(shade, 0.4), 0.5), 5, 2.5)
        floats.append(oval(x + side * leaf * 0.08, y - leaf * 0.05, leaf * 0.065))
    return text + matte([curve(stalk, leaf * 0.075, False), *floats], mix(color, "#b9a23c", 0.45), depth=3, line=2.5)


def branches(rng, x, y, angle, length, width, levels, spread=30):
    end = polar(x, y, length, angle)
    forms = [curve([(x, y), polar(x, y, length * 0.55, angle * 1.35), end], width, False)]
    if levels:
        for turn in (-spread, spread):
            forms += branches(rng, *end, angle * 0.72 + turn + rng.uniform(-9, 9), length * rng.uniform(0.62, 0.98),
                              width * 0.84, levels - 1, spread)
    return forms


def staghorn(seed, color):
    rng = Random(seed)
    forms = [form for angle, length in ((-42, 66), (3, 92), (44, 62)) for form in branches(rng, 0, 0, angle, length, 27, 2)]
    return matte(forms, color, flat(specks(rng, -120, -220, 240, 210, 110, 3.4), light(color, 0.6), 0.6), 6, top=light(color, 0.5))


def sea_fan(seed, color):
    rng = Random(seed)
    rim = [polar(0, -112, rng.uniform(104, 116) + 12 * (i % 2), -112 + i * 16) for i in range(15)]
    veins = [form for angle in (-42, 0, 42) for form in branches(rng, 0, -20, angle, 66, 7, 3, 23)]
    web = curve([(0, -22, 0), *rim])
    return (matte(web, color, flat(veins, dark(color, 0.25), 0.7), 6, top=light(color, 0.4))
            + matte(taper([(0, 4), (2, -16), (0, -40)], [24, 13, 9]), dark(color, 0.2), depth=3, line=2))


def brain_coral(color):
    dome = "M-86 0 C-100 -130 100 -130 86 0 Q0 16 -86 0 Z"
    grooves = [curve([polar(0, 6, r + 6.5 * math.sin(i * math.pi / 2 + r), -95 + i * 190 / n) for i in range(n + 1)], 6, False)
               for r, n in ((24, 8), (46, 16), (68, 24), (90, 30))]
    return matte(dome, color, flat(grooves, dark(color, 0.25), 0.55), 10)


def sponges(seed, color):
    rng = Random(seed)
    text = ""
    for x, height, lean in ((-8, 190, -3), (30, 145, 15), (-38, 122, -19), (6, 84, 5)):
        tube = f"M-14 0 C-30 {-height * 0.4} -20 {-height * 0.7} -27 {-height} C-24 {-height - 16} 24 {-height - 16} 27 {-height} " \
               f"C20 {-height * 0.7} 30 {-height * 0.4} 14 0 Z"
        pores = flat(specks(rng, -16, -height + 22, 30, height - 30, 8, 4), dark(color, 0.3), 0.4)
        text += place(matte(tube, color, pores, 8) + flat(oval(0, -height, 22, 9), light(color, 0.5))
                      + flat(oval(0, -height + 1, 16, 6), dark(color, 0.42)), x, 0, turn=lean)
    return text


def plate_coral(color):
    text = ""
    for x, y, r in ((10, -128, 70), (-42, -84, 72), (46, -48, 66)):
        bowl = f"M{x - r} {y} Q{x - 16} {y + 22} -12 0 L12 0 Q{x + 16} {y + 22} {x + r} {y} Z"
        rings = flat([stroke(oval(x, y - 1, r * k, 15 * k).d, 2.5) for k in (0.35, 0.68)], dark(color, 0.2), 0.45)
        text += matte(bowl, dark(color, 0.2), depth=5) + matte(oval(x, y, r, 17), light(color, 0.15), rings, 4, 2.5)
    return text


def anemone(seed, color, tips):
    rng = Random(seed)
    text = matte("M-36 0 Q-24 -24 -38 -48 L38 -48 Q24 -24 36 0 Q0 10 -36 0 Z", dark(color, 0.2), depth=6)
    for length, count, shade in ((92, 9, dark(color, 0.1)), (62, 8, color)):
        for i in range(count):
            angle = -78 + 156 * i / (count - 1) + rng.uniform(-5, 5)
            root = (angle * 0.36, -44)
            end = polar(*root, length * rng.uniform(0.85, 1.1), angle * 0.8)
            arm = curve([root, polar(*root, length * 0.55, angle * 1.1), end], 14, False)
            text += flat(arm, dark(shade, 0.25), grow=2) + flat(arm, shade) + flat(oval(*end, 8), tips)
    return text


def scallop(color):
    lobes = [oval(*polar(0, -6, 44, a), 13) for a in range(-66, 67, 22)]
    ribs = flat([stroke(drawing.polyline((0, 0), polar(0, -6, 58, a)), 2.5) for a in range(-55, 56, 22)], dark(color, 0.25), 0.5)
    return matte([polygon([(0, 2), polar(0, -6, 46, -78), (0, -50), polar(0, -6, 46, 78)]), box(-17, -12, 34, 16, 5), *lobes],
                 color, ribs, 4, 2.5)


def conch(color):
    whorls = "".join(matte(oval(x, -26 - x * 0.1, r * 0.8, r, 14), color, depth=4, line=2.5) for x, r in ((62, 8), (48, 15), (28, 23)))
    return (whorls + matte("M-62 -6 C-40 -20 -34 -62 4 -60 C30 -54 30 -4 6 2 Q-24 6 -62 -6 Z", color, depth=5, line=2.5)
            + flat("M-48 -7 C-30 -16 -20 -36 0 -30 C12 -20 6 -4 -4 -3 Z", "#f58f9a"))


def crystals(color):
    text = ""
    for x, height, lean in ((-4, 210, -5), (30, 150, 21), (-34, 128, -27), (52, 76, 46), (2, 84, 6)):
        w = 15 + height * 0.075
        prism = polygon([(-w * 0.7, 0), (-w, -height + w * 1.3), (0, -height), (w, -height + w * 1.3), (w * 0.7, 0)], 3)
        faces = (flat(box(w * 0.25, -height, w, height + 9), dark(color, 0.3), 0.3)
                 + flat(polygon([(-w, -height + w * 1.3), (0, -height), (w * 0.25, -height + w * 1.6)]), WHITE, 0.5))
        text += place(matte(prism, color, faces, 3, 2.5, top=light(color, 0.6)), x, 4, turn=lean)
    return text


def lantern_plant(seed, stem, glow):
    rng = Random(seed)
    text = ""
    for x, height in ((-8, 280), (56, 205), (-66, 165), (22, 110)):
        tip = (x + rng.uniform(-8, 8), -height)
        text += (halo(*tip, 62, glow, 0.7) + matte(taper([(x * 0.2, 0), (x * 0.4 - 12, -height * 0.4), (x + 10, -height * 0.75), tip],
                                                         [15, 10, 6]), stem, depth=3, line=2)
                 + radial(tip[0] - 2, tip[1] - 3, 20, [WHITE, glow], oval(*tip, 14, 18)))
    return text


def glow_caps(stem, glow):
    text = ""
    for x, height, r, lean in ((-10, 130, 60, -7), (36, 76, 42, 20), (-44, 44, 28, -24)):
        cap = f"M{-r} {-height} C{-r} {-height - r} {r} {-height - r} {r} {-height} Q0 {-height + r * 0.35} {-r} {-height} Z"
        spots = flat([oval(r * u, -height - r * v, r * 0.11, r * 0.08) for u, v in ((-0.5, 0.2), (0, 0.48), (0.45, 0.22))], WHITE, 0.7)
        text += place(halo(0, -height - r * 0.2, r * 1.7, glow, 0.55) + matte(taper([(0, 0), (5, -height / 2), (0, -height)],
                      [r * 0.45, r * 0.26, r * 0.3]), stem, depth=4, line=2) + matte(cap, glow, spots, 5, 2), x, 0, turn=lean)
    return text


def rock_stack(seed, width, height, color, cap, growth=()):
    """A tower of weathered slabs; the drawings in `growth` take turns on its ledges."""
    rng = Random(seed)
    count = max(2, round(height / 190))
    text, plants = "", list(growth)
    for i in reversed(range(count)):
        w = width / 2 * (1 - 0.56 * i / (count - 1)) * rng.uniform(0.92, 1.06)
        x, top = (1 if i % 2 else -1) * width * 0.055, -height * (i + 1) / count
        foot = top + height / count * 1.3
        slab = curve([(x - w * 0.86, foot, 0.3), (x - w * 0.9, top + 130), (x - w, top + 44, 0.8), (x - w * 0.62, top + 2),
                      (x + w * 0.55, top - 4), (x + w, top + 50, 0.8), (x + w * 0.88, top + 140), (x + w * 0.86, foot, 0.3)])
        strata = [curve([(x - w, y), (x - w * 0.3, y + rng.uniform(6, 18)), (x + w * rng.uniform(0, 0.6), y + 4)], 6, False)
                  for y in (top + 104, top + 150)]
        inside = (flat(strata + specks(rng, x - w, top + 70, w * 2, 120, 8, 11), dark(color, 0.3), 0.25)
                  + moss(rng, x - w * 1.1, x + w * 1.1, top + 30, cap, 30))
        spots = (-0.35, 0.35) if i == count - 1 else (0.74 if i % 2 else -0.74,)
        for k, spot in enumerate(spots if plants else ()):
            plants.append(plants.pop(0))
            text += place(plants[-1], x + w * spot, top + 20, rng.uniform(0.7, 0.9) - 0.15 * k, spot * 20)
        text += matte(slab, color, inside, 26, 4)
    return text


def rock_arch(seed, color, cap, growth=()):
    rng = Random(seed)
    span = curve([(-400, 30, 0), (-370, -220), (-345, -430), (-240, -620), (-40, -690), (190, -660), (330, -500), (360, -270), (420, 30, 0),
                  (190, 30, 0), (200, -200), (150, -400), (0, -480), (-150, -400), (-190, -190), (-170, 30, 0)])
    inside = flat(specks(rng, -400, -600, 800, 600, 60, 15), dark(color, 0.3), 0.25) + moss(rng, -420, 420, -590, cap, 44)
    plants = "".join(place(plant, x, y, 0.8, x / 12) for plant, (x, y) in zip(growth, ((-190, -635), (10, -675), (190, -640))))
    return plants + matte(span, color, inside, 30, 4)


def pillar_coral(seed, height, color):
    """A clump of upright fingers, furred with polyps and rounded at the tips, on a low mound of their own rubble."""
    rng = Random(seed)
    fingers = [(-150, 0.5, 44), (-88, 0.8, 52), (-10, 1, 60), (70, 0.72, 54), (136, 0.46, 42), (-46, 0.36, 40), (104, 0.28, 36)]
    text = ""
    for x, share, w in sorted(fingers, key=lambda finger: -finger[1]):
        h, lean = height * share * rng.uniform(0.94, 1.04), x * 0.1 + rng.uniform(-10, 10)
        spine = [(x * 0.7, 20), (x * 0.86 + lean * 0.3, -h * 0.45), (x + lean, -h + w)]
        finger = [taper(spine, [w * 2.3, w * 2, w * 1.9]), oval(x + lean, -h + w, w * 0.95, w)]
        shade = mix(color, dark(color, 0.2), rng.uniform(0, 0.6))
        polyps = (flat(specks(rng, x - w * 1.4, -h, w * 2.8, h, round(h / 9), 7), light(shade, 0.55), 0.55)
                  + flat(specks(rng, x - w * 1.4, -h, w * 2.8, h, round(h / 16), 6), dark(shade, 0.3), 0.3))
        text += matte(finger, shade, polyps, 9, top=light(shade, 0.35))
    return text + matte("M-230 20 Q-200 -40 -110 -46 Q0 -70 120 -44 Q210 -36 240 20 Z", dark(color, 0.25), depth=8)


def table_coral(seed, width, color):
    """A stout stem that fans out into a broad flat table, seen a little from above, its rim fringed with branch tips."""
    rng = Random(seed)
    w, h = width / 2, width * 0.42
    rim = w * 0.16
    stem = f"M{-w * 0.14} 0 C{-w * 0.1} {-h * 0.45} {-w * 0.3} {-h * 0.8} {-w * 0.62} {-h} L{w * 0.62} {-h} C{w * 0.3} {-h * 0.8} " \
           f"{w * 0.1} {-h * 0.45} {w * 0.14} 0 Z"
    fringe = [oval(w * u, -h + rim * 0.55 * math.sqrt(max(0, 1 - u * u)) + rng.uniform(2, 7), w * 0.045, w * 0.06)
              for u in [i / 13 - 1 for i in range(27)]]
    rings = flat([stroke(oval(0, -h - 2, w * k, rim * k).d, 3) for k in (0.3, 0.58, 0.84)], dark(color, 0.2), 0.4)
    buds = flat(specks(rng, -w * 0.9, -h - rim * 0.8, w * 1.8, rim * 1.5, 40, 4), light(color, 0.6), 0.7)
    return (matte(stem, dark(color, 0.25), flat(specks(rng, -w * 0.5, -h, w, h, 16, 6), dark(color, 0.45), 0.35), 8)
            + matte([oval(0, -h + rim * 0.25, w, rim), *fringe], dark(color, 0.15), depth=6)
            + matte(oval(0, -h - 2, w * 0.97, rim * 0.9), light(color, 0.1), rings + buds, 5, top=light(color, 0.45)))


def coral_head(seed, width, height, domes_colors, corals):
    """A rounded knoll of brain corals, crowned with other living coral."""
    rng = Random(seed)
    w = width / 2
    domes = [(-w * 0.52, height * 0.6, w * 0.52), (w * 0.48, height * 0.7, w * 0.56), (-w * 0.02, height, w * 0.7)]
    text = ""
    for i, (x, top, r) in enumerate(domes):
        outline = curve([(x - r * 1.06, 20, 0), (x - r * 0.96, -top * 0.45), (x - r * 0.72, -top * 0.82), (x - r * 0.36, -top * 0.98),
                         (x + r * 0.1, -top), (x + r * 0.5, -top * 0.94), (x + r * 0.84, -top * 0.7), (x + r * 1.06, 20, 0)])
        # The meandering valleys of a brain coral, in rings that follow the dome.
        grooves = [curve([(x + r * k * math.cos(a) * 1.02, -top * k * math.sin(a) + 3 * math.sin(a * 9 + k * 5) * (2 + k * 4) + 10)
                          for a in (math.pi * j / 24 for j in range(1, 24))], 6, False) for k in (0.34, 0.58, 0.82)]
        shade = domes_colors[i % len(domes_colors)]
        inside = (flat(grooves, dark(shade, 0.35), 0.4) + flat(specks(rng, x - r, -top, r * 2, top, 16, 8), light(shade, 0.5), 0.4)
                  + moss(rng, x - r * 1.1, x + r * 1.1, -top * 0.9, light(shade, 0.45), 22))
        text += matte(outline, shade, inside, 24, 4)
    crown = "".join(place(body, x, -top + 14, rng.uniform(0.8, 1), x / w * 14) for body, (x, top, _) in zip(corals, domes))
    return crown + text


def table_knoll(seed, stone, color, other):
    """Tables of coral at three heights, rising from a boulder."""
    return (place(table_coral(seed, 560, color), 60, -130) + place(table_coral(seed + 1, 380, other), -170, -40)
            + place(table_coral(seed + 2, 260, color), 230, 0) + place(boulder(seed, 480, 190, stone), -20, 10))
