"""Chapter 3: a green forest of giant kelp."""
from _sea.chapter import *


def build(atlas):
    stone, turf = "#7f9496", "#8fbf52"
    weed = grass(3, 260, "#4fae5a")
    chapter = ChapterAtlas(atlas, sand="#b9bd86")
    chapter.near(kelp=kelp(1, 720, "#5fae3f"), grass=weed, dulse=grass(8, 160, "#d9705f", 5), rocks=boulders(9, stone, turf),
                 anemone=anemone(2, "#b58ae0", "#f0e2ff"), conch=conch("#f0dcb9"))
    chapter.middle(haze=0.58, kelp=kelp(2, 1600, "#4f9f3f", 170), young=kelp(3, 1100, "#6fae3f", 150),
                   mound=rock_stack(3, 520, 380, stone, turf, [weed]))
    chapter.far(kelp=kelp(4, 1650, turf, 150), young=kelp(5, 1300, turf, 140), turtle=turtle())
