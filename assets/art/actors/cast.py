"""The rigs of everything in a level but the player."""
from _cast.creatures import CREATURES
from _cast.hunters import HUNTERS
from _cast.medium_fish import MEDIUM_FISH
from _cast.oddities import ODDITIES
from _cast.small_fish import SMALL_FISH

PIXELS_PER_UNIT = 108  # the level camera shows about 90 on a 1080-pixel screen
SMALL_PIXELS_PER_UNIT = 150  # small fish cost little, and some scenes enlarge them


def build(atlas):
    atlas.paged = True  # a level loads only the fish that swim in it
    for draw in SMALL_FISH:
        draw().add_to(atlas, SMALL_PIXELS_PER_UNIT)
    for draw in MEDIUM_FISH + ODDITIES + HUNTERS + CREATURES:
        draw().add_to(atlas, PIXELS_PER_UNIT)
