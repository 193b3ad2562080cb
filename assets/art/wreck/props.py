"""Chapter 5: sunken ships and their cargo in murky water."""
from _sea.chapter import *


def build(atlas):
    stone, turf = "#74888f", "#6fa878"
    weed = grass(7, 270, "#5aa868")
    chapter = ChapterAtlas(atlas, sand="#a9a585")
    chapter.near(anchor=anchor(), barrel=barrel(), helm=helm(), amphora=amphora(), grass=weed, rocks=boulders(15, stone, turf))
    chapter.middle(haze=0.5, ship=shipwreck(), mast=broken_mast())
    chapter.far(ship=shipwreck(), stack=rock_stack(12, 480, 1150, stone, turf, [weed]))
