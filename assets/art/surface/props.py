"""Chapter 4: the open sea under a wide sky. Its rocks stay low, so that the water reads as open."""
from _sea.chapter import *


def build(atlas):
    stone, turf = "#8fa0c0", "#7fd0b0"
    weed, fan = grass(6, 260, "#3fbf9a"), sea_fan(3, "#ff9f8a")
    chapter = ChapterAtlas(atlas, sand="#cfd3c0")
    chapter.near(grass=weed, rocks=boulders(12, stone, turf), fan=fan, sponges=sponges(5, "#a99af5"), scallop=scallop("#ffe0c4"))
    chapter.middle(stack=rock_stack(9, 560, 440, stone, turf, [weed, fan]), mound=rock_stack(11, 680, 240, stone, turf, [fan, weed]))
    chapter.far(stack=rock_stack(7, 960, 520, stone, turf, [weed]), whale=whale(), manta=manta())
    chapter.afloat(haze=0.12, island=island(place(lighthouse(), -50, -70) + place(palm(), 110, -40, 0.6)), boat=sailboat(), buoy=buoy(),
                   sun=halo(0, 0, 260, "#fff6c4") + radial(0, 0, 74, [(0.6, "#fffbe0"), (1, "#ffec94")]))
