"""Chapter 6: cold clear water under an ice shelf."""
from _sea.chapter import *


def build(atlas):
    atlas.preview = True  # the splash of the Noel theme stands in its water
    stone, shards = "#8aa2c9", crystals(ICE)
    chapter = ChapterAtlas(atlas, sand="#d5e9f7")
    chapter.near(crystals=shards, rocks=boulders(18, stone, SNOW), grass=grass(9, 230, "#7fc9d0"), coral=staghorn(6, "#c9b5f5"),
                 anemone=anemone(4, "#f5b5cf", WHITE))
    chapter.middle(haze=0.56, seracs=seracs(14, 720), crystals=place(shards, scale=2.3))
    chapter.far(shelf=ice_shelf(15, 1300, 900), seracs=seracs(16, 1100), berg=iceberg(3, 800, 760), whale=whale())
    chapter.afloat(haze=0.3, berg=iceberg(1, 700, 520), floe=iceberg(2, 520, 280))
