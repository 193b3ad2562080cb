"""The rigs of the playable fish and of the tutorial's guide."""
from _cast.players import PLAYERS

PIXELS_PER_UNIT = 400  # they are 1 unit long, and grow to 4.2


def build(atlas):
    atlas.paged = True  # a level shows one of them
    for draw in PLAYERS:
        draw().add_to(atlas, PIXELS_PER_UNIT)
