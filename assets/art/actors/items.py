"""The pickups and the other things of a level that need no rig."""
from _cast.boosters import BOOSTERS, missile, pickup
from _cast.creatures import bite_marker, pearl


def build(atlas):
    atlas.unit, atlas.resolution = 0.01, 1.1
    for draw, tint in BOOSTERS:
        atlas.add(f"pickup_{draw.__name__}", pickup(draw, tint))
    atlas.add("pearl_white", pearl(black=False))
    atlas.add("pearl_black", pearl(black=True))
    atlas.add("bite_marker", bite_marker())
    atlas.add("missile", missile())
