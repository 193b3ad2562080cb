"""A square picture of every fish and creature, for the book, the growth bar and the profile."""
from _cast.creatures import CREATURES, oyster, pearl
from _cast.hunters import HUNTERS
from _cast.medium_fish import MEDIUM_FISH
from _cast.oddities import ODDITIES
from _cast.players import PLAYERS
from _cast.small_fish import SMALL_FISH
from drawing import Picture

SIZE = 256
MARGIN = 3
STEEPEST_TILT = 32  # degrees: a long fish climbs across the square, which shows it larger


def avatar(actor, angles=None, shown=None, extra=None):
    still = actor.still(angles, shown)
    if extra:
        extra(still)
    swims = "tail" in actor.bones
    tilt = min(STEEPEST_TILT, max(6, (still.width / still.height - 1.15) * 42)) if swims else 0
    left, top, right, bottom = actor.extent(shown).rotated(-tilt).bounds()
    scale = (SIZE - 2 * MARGIN) / (max(right - left, bottom - top) + 8)
    picture = Picture.centred(SIZE, SIZE)
    picture.place(still, (-(left + right) / 2 * scale, -(top + bottom) / 2 * scale), -tilt, scale)
    return picture


def build(atlas):
    atlas.paged = True  # a screen shows a few of them
    for draw in SMALL_FISH + MEDIUM_FISH + ODDITIES + CREATURES:
        if draw is not oyster:
            atlas.add(draw.__name__, avatar(draw()))
    for draw in PLAYERS + HUNTERS:
        atlas.add(draw.__name__, avatar(draw(), {"jaw": 20}))
    atlas.add("oyster", avatar(oyster(), shown={"open": True, "shut": False},
                               extra=lambda p: p.place(pearl(black=False), (0, -72), scale=1.1)))
    for name, black in (("pearl_white", False), ("pearl_black", True)):
        picture = pearl(black)
        atlas.add(name, picture, unit=SIZE / picture.width, resolution=SIZE / picture.width * 0.75)
