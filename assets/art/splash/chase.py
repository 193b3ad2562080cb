"""The game in one picture: Pip snaps at small fry while a hunter snaps at Pip. The hunter is a sprite of its own, since
it comes in from beyond the edge of the screen."""
from _cast.hunters import orca, shark
from _cast.players import pip
from _cast.small_fish import anthias, damselfish, hatchetfish, sardine
from _sticker.paint import *

WIDTH, HEIGHT = 1016, 1000
HERO_AT, HERO_SCALE, CLIMB = (520, 520), 2.9, -20
PREY_PLACES = ((892, 356, 0.82, -26), (800, 170, 0.66, -38), (936, 196, 0.52, -30), (930, 560, 0.56, -8),
               (660, 96, 0.44, -42))
BUBBLES = ((200, 420, 26), (128, 362, 15), (232, 310, 19), (168, 252, 10), (300, 222, 12), (820, 690, 20), (872, 752, 12),
           (772, 786, 9), (560, 120, 11))


def winter_hat():
    """In Pip's own coordinates."""
    felt = curve([(58, -52, 0), (40, -88), (4, -104), (-34, -92), (-44, -70, 0), (-18, -78), (-6, -58, 0)])
    brim = curve([(64, -44), (30, -58), (-10, -56)], 17, closed=False)
    fur = dict(line=2, depth=4, ink="#7d94c4", top=WHITE)
    return (solid(felt, "#ee2b3f", line=2.2, depth=6) + shine("M36 -80 Q22 -96 2 -97", 3, 0.6)
            + solid(brim, "#e9f3ff", **fur) + solid(oval(-46, -68, 11), "#e9f3ff", **fur))


def snowflake(x, y, radius):
    arms = [stroke(f"M0 0 L0 {-radius} M{-radius * 0.3} {-radius * 0.85} L0 {-radius * 0.55} L{radius * 0.3} {-radius * 0.85}",
                   radius * 0.16)]
    return "".join(place(flat(arms, WHITE), x, y, turn=turn + radius) for turn in range(0, 360, 60))


def chase(prey, hat="", mote=bubble):
    p = Picture(WIDTH, HEIGHT)
    p.raw(halo(*HERO_AT, 480, "#fffbd0", 1))
    hero = pip().still({"jaw": 34, "tail": 14})
    hero.raw(hat)
    p.place(hero, HERO_AT, CLIMB, HERO_SCALE)
    for i, (x, y, scale, tilt) in enumerate(PREY_PLACES):
        p.place(prey[i % len(prey)]().still({"tail": 16 if i % 2 else -16}), (x, y), tilt, scale)
    p.raw("".join(mote(*place_and_size) for place_and_size in BUBBLES))
    return p


def hunter(draw):
    p = Picture.centred(1500, 1100)
    p.place(draw().still({"jaw": 34, "tail": -10}), (0, 0), -24, 4.7)
    return p


def build(atlas):
    atlas.preview = True
    atlas.paged = True  # the first frame waits for the pictures of one theme, each decoded beside the others
    atlas.add("art_normal", chase((damselfish, anthias, sardine)))
    atlas.add("art_noel", chase((hatchetfish, sardine), winter_hat(), snowflake))
    atlas.add("hunter_normal", hunter(shark), trim=True, resolution=0.8)
    atlas.add("hunter_noel", hunter(orca), trim=True, resolution=0.8)
