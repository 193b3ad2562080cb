"""The boosters' icons for buttons, the shop and the inventory."""
from _cast.boosters import BOOSTERS

SIZE = 192


def build(atlas):
    atlas.paged = True  # a screen shows a few of them
    for draw, _ in BOOSTERS:
        emblem = draw()
        atlas.add(draw.__name__, emblem, unit=SIZE / emblem.width, resolution=SIZE / emblem.width)
