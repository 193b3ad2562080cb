"""The recipes of the synthesised effects; tools/sound/render.py plays them on the instruments of tools/sound/synth.py.

A recipe is named after its file and returns layers, each (start in seconds, level, signal). The more often a sound is
heard, the shorter, rounder and quieter it is. Chimes keep to C major, so those that overlap agree.
"""

from synth import (BELL, BLOCK, COIN, GLASS, WOOD, between, bite, bubbles, crackle, drop, note, puff, run, rush,
                   scatter, sparkle, voice, whistle)

# Loudness, in dB.
FREQUENT, NORMAL, EVENT = -21, -18, -16
# Reverberation: seconds and dB.
CLOSE, WATER, WIDE = (0.15, -20), (0.45, -13), (0.9, -9)

RECIPES = {}


def effect(loudness, room):
    def register(recipe):
        RECIPES[recipe.__name__] = (recipe, loudness, room)

    return register


# Controls


@effect(FREQUENT, CLOSE)
def click():
    return [(0, 1, drop(520, 1050, 0.09)), (0, 0.2, note(BLOCK, 1300, 0.025))]


@effect(FREQUENT, CLOSE)
def close():
    return [(0, 0.8, drop(760, 560, 0.07)), (0.055, 1, drop(520, 300, 0.12))]


@effect(FREQUENT, CLOSE)
def toggle():
    return [(0, 0.7, note(BLOCK, 700, 0.05)), (0.06, 1, note(BLOCK, 1050, 0.08))]


@effect(FREQUENT, CLOSE)
def tab():
    return [(0, 0.3, rush([900, 2200], 0.07, 0.7)), (0.03, 1, note(WOOD, "A4", 0.13))]


@effect(FREQUENT, CLOSE)
def select():
    return [(0, 0.8, drop("C5", "G5", 0.08)), (0.06, 1, drop("G5", "D6", 0.12))]


@effect(NORMAL, WATER)
def checkmark():
    return [(0, 0.8, note(WOOD, "G5", 0.1)), (0.075, 1, note(BELL, "E6", 0.3))]


@effect(FREQUENT, WATER)
def dialog_show():
    return [(0, 0.5, rush([300, 1100], 0.22, 0.6)),
            (0.02, 0.5, bubbles(4, 0.14, 350, 700)),
            (0.16, 1, drop(440, 880, 0.16))]


@effect(FREQUENT, WATER)
def question():
    return [(0, 0.8, note(WOOD, "E5", 0.16)), (0.11, 0.6, whistle(["D5", "D5", "A5", "B5"], 0.26, reedy=0.4))]


# Eating


@effect(FREQUENT, CLOSE)
def chomp():
    return [(0, 1, bite(430, 0.12)), (0.05, 0.35, drop(330, 560, 0.08))]


@effect(FREQUENT, CLOSE)
def chomp_bubble():
    return [(0, 1, bite(520, 0.09)), (0.04, 0.55, bubbles(3, 0.13, 550, 900))]


@effect(NORMAL, CLOSE)
def eat_gulp():
    return [(0, 0.8, drop(420, 170, 0.1, 0.008)), (0.1, 1, drop(210, 620, 0.15, 0.008))]


@effect(NORMAL, CLOSE)
def eat_slurp():
    return [(0, 0.6, rush([600, 900, 2200], 0.24, 0.7)),
            (0, 0.35, whistle([350, 900], 0.24, 0.14, 34, crest=0.7)),
            (0.23, 1, drop(600, 1100, 0.08))]


@effect(NORMAL, CLOSE)
def eat_chomp():
    return [(0, 0.6, voice("aom", [260, 230, 190], 0.16)), (0.1, 1, bite(340, 0.15))]


@effect(NORMAL, CLOSE)
def eat_munch():
    return [(0, 1, bite(380, 0.1)),
            (0.02, 0.4, voice("om", [240, 210], 0.1)),
            (0.14, 0.9, bite(320, 0.1)),
            (0.16, 0.4, voice("om", [215, 185], 0.12))]


@effect(NORMAL, CLOSE)
def eat_crunch():
    return [(0, 1, bite(300, 0.16)), (0.01, 0.8, crackle(9, 0.15, 800, 3200))]


@effect(NORMAL, WATER)
def eat_delicious():
    return [(0, 1, bite(360, 0.1)),
            (0.08, 0.6, voice("iuam", [290, 400, 440, 330], 0.34)),
            (0.32, 0.2, note(BELL, "G6", 0.25))]


@effect(EVENT, WATER)
def eat_crunchhh():
    return [(0, 1, bite(260, 0.2)),
            (0.01, 0.8, crackle(10, 0.16, 600, 2800)),
            (0.17, 0.8, bite(210, 0.25)),
            (0.18, 0.6, crackle(16, 0.32, 450, 2200))]


@effect(EVENT, WATER)
def eat_satisfying():
    return [(0, 1, bite(240, 0.18)),
            (0.1, 0.7, drop(160, 420, 0.16, 0.01)),
            (0.22, 0.5, voice("maao", [200, 262, 220, 165], 0.45)),
            (0.4, 0.2, bubbles(4, 0.25, 500, 900))]


@effect(EVENT, WATER)
def fish_bone():
    return [(0, 1, bite(200, 0.25)),
            (0.12, 0.7, run(BLOCK, "A5 F5 G5 D#5 D5 B4 G#4", 0.058, 0.08)),
            (0.56, 0.6, note(WOOD, "D4", 0.25))]


@effect(EVENT, WIDE)
def grow_up():
    return [(0, 0.4, whistle([130, 196, 392], 0.5, 0.04, 14, 1, 0.7)),
            (0, 0.35, bubbles(12, 0.5, 300, 1200)),
            (0.05, 0.8, run(WOOD, "C4 G4 C5 D5 E5 G5", 0.07, 0.3)),
            (0.48, 1, run(BELL, "C5 G5 C6", 0.012, 0.8))]


@effect(NORMAL, WIDE)
def reach_milestone():
    return [(0, 1, run(BELL, "D5 G5 D6", 0.09, 0.5)), (0, 0.4, drop(300, 600, 0.1))]


# Moves and hazards


@effect(FREQUENT, WATER)
def whoosh():
    return [(0, 1, rush([350, 1300, 700, 350], 0.38, 0.25)), (0.1, 0.25, bubbles(5, 0.25, 800, 500))]


@effect(NORMAL, WATER)
def suck():
    return [(0, 1, rush([250, 500, 1400], 0.6, 0.7)),
            (0, 0.3, whistle([140, 220, 520], 0.6, 0.12, 17, crest=0.7)),
            (0.1, 0.3, bubbles(10, 0.45, 300, 1000))]


@effect(NORMAL, WATER)
def water_jump():
    return [(0, 0.8, drop(180, 420, 0.14)),
            (0, 1, puff(500, 3800, 0.42, 0.015)),
            (0.08, 0.5, bubbles(14, 0.42, 1500, 800))]


@effect(NORMAL, WATER)
def stun():
    return [(0, 0.7, whistle([620, 380], 0.22, 0.3, 62, 2.2, 0.08)),
            (0, 0.4, crackle(7, 0.18, 1500, 4200)),
            (0.17, 0.5, whistle([1050, 780], 0.55, 0.09, 9))]


@effect(NORMAL, WATER)
def poisoned_cloud():
    return [(0, 0.5, puff(200, 1100, 0.7, 0.05)), (0.02, 1, bubbles(13, 0.7, 240, 150))]


@effect(NORMAL, WATER)
def poisoned_text():
    return [(0, 1, voice("iuou", [330, 300, 235, 200], 0.6, 0.2)), (0, 0.5, whistle([466, 277], 0.65, 0.07, 6.5, 0.8))]


@effect(NORMAL, WATER)
def ink():
    return [(0, 0.8, rush([1900, 600, 260], 0.35, 0.1)),
            (0.02, 1, drop(340, 110, 0.22, 0.008)),
            (0.14, 0.4, bubbles(6, 0.3, 330, 220))]


@effect(EVENT, WIDE)
def miner_explosion():
    return [(0, 1, drop(150, 42, 0.8, 0.005)),
            (0, 1, puff(70, 650, 1.1, 0.005)),
            (0, 0.6, puff(400, 2200, 0.22)),
            (0.18, 0.22, bubbles(24, 0.95, 250, 750))]


# Pickups


@effect(FREQUENT, WATER)
def get_starfish():
    return [(0, 0.5, drop(600, 1100, 0.06)), (0.02, 1, run(BELL, "A5 C6 G6", 0.045, 0.25))]


@effect(NORMAL, WATER)
def get_speed_up():
    return [(0, 0.6, whistle([300, 520, 1500], 0.34, 0.03, 28, 0.7, 0.7)),
            (0, 0.6, rush([500, 2600], 0.42, 0.6)),
            (0.28, 0.7, run(WOOD, "D6 G6", 0.05, 0.2))]


@effect(EVENT, WATER)
def get_fury_bonus():
    return [(0, 1, drop(190, 75, 0.22)),
            (0.12, 1, drop(220, 80, 0.28)),
            (0.1, 0.6, whistle([110, 165, 220], 0.5, 0.1, 31, 3, 0.5)),
            (0.32, 0.8, run(BELL, "A4 E5 A5", 0.05, 0.45))]


@effect(EVENT, WIDE)
def get_extra_life():
    return [(0, 0.9, drop(190, 110, 0.14, 0.008)),
            (0.14, 0.9, drop(230, 130, 0.16, 0.008)),
            (0.26, 1, run(BELL, "F5 A5 G5 C6", 0.095, 0.55))]


@effect(NORMAL, WATER)
def time_bonus():
    return [(0, 0.8, run(BLOCK, "B5 F5 B5 F5", 0.085, 0.05)), (0.34, 1, run(GLASS, "E6 E6", 0.06, 0.6))]


@effect(NORMAL, WIDE)
def get_feature():
    return [(0, 0.5, drop(350, 800, 0.1)),
            (0.03, 1, run(GLASS, "F5 A5 C6 E6", 0.055, 0.5)),
            (0.2, 0.2, sparkle(4, 0.25))]


@effect(FREQUENT, WATER)
def shrink_trail():
    return [(0, 1, whistle([1500, 900, 420], 0.5, 0.07, 19, crest=0.15)),
            (0, 0.4, rush([2200, 700], 0.45, 0.2)),
            (0.44, 0.6, drop(1100, 1800, 0.05))]


@effect(NORMAL, WATER)
def fishing():
    return [(0, 0.5, run(BLOCK, "E6 E6 D#6 D6 D6 C#6 C6 B5 A5", 0.036, 0.025)),
            (0, 0.3, rush([2400, 1000], 0.35)),
            (0.38, 1, drop(260, 720, 0.18)),
            (0.45, 0.3, bubbles(3, 0.18, 700, 1000))]


@effect(NORMAL, WATER)
def fish_shield_eaten():
    return [(0, 1, bite(330, 0.14)),
            (0.03, 0.7, run(GLASS, "E6 B5 G5 D5", 0.055, 0.3)),
            (0.03, 0.4, bubbles(8, 0.3, 1300, 500))]


@effect(NORMAL, WIDE)
def get_white_pearl():
    return [(0, 0.6, drop(480, 960, 0.07)), (0.04, 1, note(GLASS, "B5", 0.8)), (0.15, 0.6, note(GLASS, "G6", 0.8))]


# Rewards


@effect(FREQUENT, CLOSE)
def coin_collect():
    return [(0, 1, note(COIN, "E6", 0.13)), (0, 0.4, drop(660, 990, 0.05))]


@effect(NORMAL, WATER)
def coin_spend():
    return [(0, 1, scatter(7, 0.34, lambda at: note(COIN, 1750 - 750 * at, 0.13))), (0.36, 0.7, drop(420, 240, 0.13))]


@effect(NORMAL, WATER)
def collect_appear():
    return [(0, 1, bubbles(8, 0.26, 450, 1200)),
            (0.1, 0.45, scatter(5, 0.25, lambda at: note(COIN, 1200 + 800 * at, 0.12)))]


@effect(NORMAL, WATER)
def unlock():
    return [(0, 0.6, crackle(3, 0.09, 1200, 3500)),
            (0.13, 1, note(BLOCK, 420, 0.1)),
            (0.13, 0.4, note(COIN, 900, 0.12)),
            (0.25, 0.7, run(BELL, "G5 C6", 0.07, 0.45))]


@effect(EVENT, WIDE)
def treasure_appear():
    return [(0, 0.9, drop(170, 80, 0.22)),
            (0.08, 0.5, scatter(12, 0.3, lambda at: note(BLOCK, 260 + 240 * at, 0.04))),
            (0.38, 1, run(BELL, "C5 E5 G5 A5 D6 E6", 0.06, 0.9)),
            (0.6, 0.3, sparkle(12, 0.8))]


@effect(NORMAL, WIDE)
def firework():
    return [layer for start, pitch in [(0, 900), (0.55, 1100), (0.95, 780)] for layer in [
        (start, 0.12, whistle([pitch, pitch * 2], 0.36, 0.01, 25, crest=0.6)),
        (start + 0.38, 1, puff(90, pitch, 0.4)),
        (start + 0.48, 0.25, crackle(18, 0.6, 1800, 5000))]]


@effect(NORMAL, WIDE)
def applause():
    return [(between(0, 0.3), between(0.5, 1),
             scatter(12, between(1.7, 2.3), lambda _: puff(hands, hands * 2.2, 0.05, 0.001)))
            for hands in range(550, 1350, 50)]
