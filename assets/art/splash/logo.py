"""The title, lettered with one fat round pen: "Tide" is water, and "gulp" is the hero's orange with a bite taken out."""
import drawing
from _sticker.paint import *

WIDTH, HEIGHT = 1000, 420
PEN = 50
INK = "#0b2f66"
WATER = ("#f2feff", "#7fe9ff", "#1fa9f0")
FLAME = ("#fff6a0", "#ffbe1f", "#ff6a10")
MINT = ("#ffffff", "#c9f6ff", "#66c8f5")
BERRY = ("#ffb3a0", "#ff5a4f", "#d81e3c")

BOWL = drawing.ellipse(0, -68, 45, 66).svg()
# Each letter's pen strokes round its own foot, where it stands, and its tilt.
LETTERS = (
    ("M-66 -196 C-30 -232 22 -184 70 -214 M0 -206 L0 0", (72, 2), -5),
    ("M0 -128 L0 0", (166, 4), 3),
    (BOWL + "M46 -216 L46 0", (274, -4), -3),
    ("M-42 -64 C-10 -58 46 -60 44 -96 C42 -148 -46 -148 -46 -66 C-46 8 16 10 42 -12", (430, -8), 2),
    (BOWL + "M46 -132 L46 26 C46 92 -16 92 -42 66", (580, -14), -3),
    ("M-42 -130 L-42 -52 C-42 18 42 14 42 -52 M42 -130 L42 0", (732, -6), 3),
    ("M0 -216 L0 0", (838, -2), -1),
    (BOWL + "M-46 -132 L-46 84", (948, 0), 4),
)
BITE = [oval(1024, -104, 23), oval(1002, -134, 24), oval(970, -160, 22)]
DOT = (182, -196)


def letter_forms():
    return [stroke(drawing.path(d).rotated(tilt).moved(*foot), PEN) for d, foot, tilt in LETTERS]


def letter(form, colors, snowy):
    top, middle, bottom = colors
    _, upper, _, _ = form.bounds()
    face = (flat(form, dark(bottom, 0.5), grow=5) + graded(form, [(0, top), (0.42, middle), (1, bottom)])
            + edge(form, dark(bottom, 0.25), -2, -11, 0.75)
            + masked(flat(form, WHITE, grow=-7) + place(flat(form, "#000000", grow=-7), 4, 10), flat(form, WHITE, 0.85)))
    if snowy:
        left, _, right, _ = form.bounds()
        drips = [oval(x, upper + 14 + 8 * (x // 22 % 2), 17) for x in range(int(left), int(right), 22)]
        cap = [box(left - 9, upper - 12, right - left + 18, 30), *drips]
        face += masked(place(flat(form, WHITE, grow=8), 0, -3), place(flat(cap, "#8fbde8"), 0, 4) + flat(cap, WHITE))
    return face


def swell(color):
    """The wave that carries the word."""
    body = taper([(10, 62), (130, 84), (290, 58), (420, 66), (500, 92)], [4, 26, 30, 20, 4])
    trail = taper([(670, 78), (750, 56), (850, 62)], [4, 24, 4])
    return [body, trail], solid([body, trail], color, line=0, depth=6, top=WHITE)


def logo(cool, warm, snowy=False):
    forms = letter_forms()
    wave_forms, wave = swell(cool[2])
    whole = [*forms, *wave_forms, oval(*DOT, 28), box(60, -110, 900, 160), box(80, -200, 100, 100)]
    faces = "".join(letter(form, cool if i < 4 else warm, snowy) for i, form in enumerate(forms))
    bitten = masked(flat(box(-100, -400, 1300, 700), WHITE) + flat(BITE, "#000000"),
                    faces + within(forms[-1], flat(BITE, dark(warm[2], 0.5), grow=5)))
    dot = solid(oval(*DOT, 27), cool[2], line=4, depth=5, top=WHITE) + flat(arc(*DOT, 16, -80, -10, 7), WHITE)
    plate = (place(blurred(flat(whole, INK, 0.45, grow=26), 9), 0, 24)
             + place(flat(whole, "#bfe9ff", grow=27), 0, 12) + flat(whole, WHITE, grow=27)
             + place(flat(whole, dark(INK, 0.3), grow=19), 0, 10) + flat(whole, INK, grow=19))
    extras = (bubble(240, -284, 13) + bubble(1040, -214, 18) + bubble(1002, -252, 10) + sparkle(606, -236, 24)
              + sparkle(650, -262, 12))
    return place(plate + wave + bitten + dot + extras, WIDTH / 2, 268, 0.87, about=(502, 0))


def build(atlas):
    atlas.preview = True
    atlas.paged = True  # as in chase.py
    add(atlas, "logo", WIDTH, HEIGHT, logo(WATER, FLAME))
    add(atlas, "logo_noel", WIDTH, HEIGHT, logo(MINT, BERRY, snowy=True))
