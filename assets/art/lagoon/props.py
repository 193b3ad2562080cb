"""Chapter 1: a sunlit lagoon of white sand and sea grass."""
from _sea.chapter import *


def build(atlas):
    atlas.preview = True  # the splash of the Normal theme stands in its water
    stone, turf = "#a9a9b8", "#7fd07a"
    weed, pink, yellow = grass(1, 290, "#46c46e"), staghorn(2, "#ff93a8"), sponges(3, "#ffc95c")
    chapter = ChapterAtlas(atlas, sand="#f3dfa8")
    chapter.near(grass=weed, tuft=grass(5, 150, "#8ad65a", 5), rocks=boulders(1, stone, turf), coral=pink, sponges=yellow,
                 scallop=place(scallop("#ffc4b8"), turn=-12), conch=conch("#ffe9cf"))
    chapter.middle(stack=rock_stack(1, 460, 800, stone, turf, [weed, pink, weed, yellow]), arch=rock_arch(2, stone, turf, [weed, yellow, pink]))
    chapter.far(stack=rock_stack(4, 520, 1150, stone, turf, [weed, pink]), arch=rock_arch(5, stone, turf, [pink, weed]), turtle=turtle())
    chapter.afloat(island=island(place(palm(), -60, -40) + place(palm(), 90, -40, 0.75, flip=True)))
