"""The particles of assets/effects/. Most are white, for the presets to tint; all are sized by the presets."""
import math

from _sticker.emblems import coin as shell_coin
from _sticker.paint import picture as sticker_picture, place as sticker_place
from drawing import *

GOLD = "#ffcf33"
SHADE = "#c4cbe0"  # what a tinted particle's shadow side is multiplied by


def glow():
    p = Picture.centred(96, 96)
    p.glow(0, 0, 47, 47, WHITE)
    return p


def ring():
    p = Picture.centred(256, 256)
    p.fill(circle(0, 0, 126), radial((0.55, WHITE, 0), (0.84, WHITE, 0.22), (0.93, WHITE, 0.55), (0.95, WHITE, 1),
                                     (0.98, WHITE, 1), (1, WHITE, 0)))
    return p


def rays():
    p = Picture.centred(256, 256)
    with p.mask(circle(0, 0, 126), radial((0, WHITE, 1), (0.35, WHITE, 0.8), (1, WHITE, 0))):
        for i in range(12):
            half = 8 if i % 2 else 4.5
            p.fill(polygon([(0, 0), polar(0, 0, 128, i * 30 - half), polar(0, 0, 128, i * 30 + half)]), WHITE)
    p.glow(0, 0, 56, 56, WHITE)
    return p


def bubble():
    p = Picture.centred(64, 64)
    p.fill(circle(0, 0, 28), radial((0.4, "#d9f6ff", 0.08), (0.85, "#d9f6ff", 0.35), (1, WHITE, 0.7)))
    p.stroke(circle(0, 0, 28), WHITE, 3, 0.9)
    p.fill(ellipse(-10, -13, 8.5, 5, -38), WHITE)
    p.stroke(arc(0, 0, 20, 15, 70), WHITE, 3, 0.6)
    return p


def dome():
    p = Picture.centred(256, 256)
    p.fill(circle(0, 0, 120), radial((0.5, WHITE, 0.04), (0.82, WHITE, 0.25), (1, WHITE, 0.75)))
    p.stroke(circle(0, 0, 120), WHITE, 5)
    p.fill(ribbon([polar(0, 0, 101, angle) for angle in (200, 222, 244)], (3, 14, 5)), WHITE, 0.9)
    p.fill(circle(*polar(0, 0, 101, 256), 5.5), WHITE, 0.9)
    p.stroke(arc(0, 0, 105, 20, 65), WHITE, 5, 0.5)
    return p


def sparkle():
    p = Picture.centred(80, 80)
    p.glow(0, 0, 26, 26, WHITE, 0.55)
    p.fill(path("M0 -38Q4 -4 38 0Q4 4 0 38Q-4 4 -38 0Q-4 -4 0 -38Z"), WHITE)
    return p


def dot():
    p = Picture.centred(32, 32)
    p.fill(circle(0, 0, 15), radial((0.55, WHITE, 1), (0.7, WHITE, 0.5), (1, WHITE, 0)))
    return p


def streak():
    p = Picture.centred(128, 24)
    p.fill(path("M-62 0L52 -9Q62 -9 62 0Q62 9 52 9Z"), linear((-62, 0), (62, 0), (0, WHITE, 0), (0.7, WHITE, 1)))
    return p


def wave():
    p = Picture.centred(64, 192)
    p.fill(path("M-26 -92Q84 0 -26 92Q52 0 -26 -92Z"), vertical((0, WHITE, 0.1), (0.5, WHITE, 1), (1, WHITE, 0.1)))
    return p


def puff():
    p = Picture.centred(128, 128)
    lobes = [(0, 2, 38), (-28, -14, 27), (4, -29, 28), (31, -9, 26), (25, 25, 26), (-8, 33, 24), (-34, 17, 23)]
    for x, y, radius in lobes:
        p.fill(circle(x, y, radius), SHADE)
    for x, y, radius in lobes:
        p.fill(circle(x - 2, y - 4, radius - 5), linear((0, -55), (0, 60), WHITE, WHITE, "#dfe3f0"))
    return p


def drop():
    p = Picture.centred(64, 44)
    p.fill(path("M-30 0C-14 -4 -2 -17 12 -17C34 -17 34 17 12 17C-2 17 -14 4 -30 0Z"), vertical(WHITE, SHADE))
    p.fill(ellipse(13, -7, 8, 4), WHITE)
    return p


def pop():
    p = Picture.centred(160, 160)
    reach = (76, 36, 60, 34, 72, 38, 56, 33, 75, 37, 62, 35, 70, 34, 58, 37)
    p.fill(polygon([polar(0, 0, r, i * 22.5) for i, r in enumerate(reach)], 5), WHITE)
    return p


def flame():
    p = Picture.centred(64, 96)
    p.fill(path("M4 -45C8 -24 28 -8 28 16C28 52 -28 52 -28 16C-28 0 -18 -6 -15 -20C-6 -18 -6 -34 4 -45Z"),
           vertical((0, "#ff3b2e", 0.85), (0.55, "#ff7a1f", 1), (1, "#ffb21f", 0.75)))
    p.fill(path("M1 -8C4 4 15 10 15 23C15 42 -15 42 -15 23C-15 10 -4 6 1 -8Z"), "#ffe969")
    return p


def swirl():
    p = Picture.centred(96, 96)
    p.fill(ribbon([polar(0, 0, 3 + 1.5 * step, step * 32) for step in range(26)], (4, 8, 9, 3)), WHITE)
    return p


def chevron():
    p = Picture.centred(64, 56)
    p.fill(polygon([(0, -25), (29, 4), (29, 25), (0, -2), (-29, 25), (-29, 4)], 5), vertical(WHITE, SHADE))
    return p


def confetti():
    p = Picture.centred(32, 48)
    p.fill(path("M-13 -21Q0 -17 13 -21Q9 0 13 21Q0 17 -13 21Q-9 0 -13 -21Z"), vertical(WHITE, "#dfe3f0"))
    return p


def gold_star():
    p = Picture.centred(80, 80)
    p.solid(star(0, 2, 38, 19, radius=7), GOLD, outline="#c9720d")
    return p


def coin():
    """The gold coin of the interface, so that the coins that fly up are the ones that the counter shows."""
    return sticker_picture(80, 80, sticker_place(shell_coin(), scale=80 / 128))


def question():
    p = Picture.centred(64, 88)
    hook = curve((-16, -17), (-10, -28), (3, -31), (16, -21), (11, -7), (1, 3), (0, 11))
    for paint, width in (("#5b1f9c", 20), (linear((0, -36), (0, 36), "#f6d4ff", "#c46bff"), 12)):
        p.stroke(hook, paint, width)
        p.fill(circle(0, 32, width / 2 + 1), paint)
    return p


def skull():
    p = Picture.centred(72, 72)
    p.solid(path("M0 -29C36 -29 38 10 17 16L16 25Q0 33 -16 25L-17 16C-38 10 -36 -29 0 -29Z"), "#c6f55a",
            outline="#3d6b12", shine=0.4)
    for side in (-1, 1):
        p.fill(ellipse(12 * side, -2, 7.5, 8.5), "#3f1a66")
        p.stroke(polyline((5 * side, 21), (5 * side, 28)), "#3d6b12", 2.5)
    p.fill(polygon([(0, 7), (4, 15), (-4, 15)], 2), "#3f1a66")
    return p


def bolt():
    p = Picture.centred(56, 88)
    p.solid(polygon([(12, -41), (6, -9), (24, -9), (-12, 41), (-5, 7), (-24, 7)], 2), "#fff04d", line=2.5,
            outline="#e08a0c", shadow=0, shine=0)
    return p


def fishbone():
    p = Picture.centred(112, 64)
    bones = polyline((-34, 0), (20, 0)) + sum(curve((x - 5, -h), (x, 0), (x - 5, h)) for x, h in ((8, 19), (-6, 16),
                                                                                                  (-19, 11)))
    ends = path("M20 -21Q46 -18 52 0Q46 18 20 21Q26 0 20 -21Z") + path("M-33 0L-51 -16Q-46 0 -51 16Z")
    for paint, extra in (("#7f9bb8", 5), ("#fffaf0", 0)):
        p.stroke(bones, paint, 5.5 + extra)
        p.stroke(ends, paint, 2 + extra)
        p.fill(ends, paint)
    p.fill(circle(35, -5, 4), "#56708f")
    return p


def blot():
    p = Picture.centred(96, 96)
    p.fill(smooth([polar(0, 0, 33 + 9 * math.sin(i * 2.4) * (1 if i % 2 else -0.6), i * 30) for i in range(12)]),
           vertical(WHITE, SHADE))
    return p


def build(atlas):
    atlas.unit = 0.01
    for draw in (glow, ring, rays, bubble, dome, sparkle, dot, streak, wave, puff, drop, pop, flame, swirl, chevron,
                 confetti, gold_star, coin, question, skull, bolt, fishbone, blot):
        atlas.add(draw.__name__, draw())
