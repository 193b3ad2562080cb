"""Chapter 2: a garden of corals in pink, violet and amber."""
from _sea.chapter import *


def build(atlas):
    stone, crust = "#9a86c9", "#f59ac0"
    antlers, fan, tubes = staghorn(4, "#ff7f96"), sea_fan(1, "#c77df0"), sponges(2, "#ffab5c")
    plates, brain = plate_coral("#5fe0c0"), brain_coral("#f5d060")
    chapter = ChapterAtlas(atlas, sand="#efcdbd")
    chapter.near(staghorn=antlers, fan=fan, sponges=tubes, plates=plates, brain=brain, anemone=anemone(1, "#f582c8", "#ffe9f5"),
                 rocks=boulders(5, stone, crust), tuft=grass(2, 170, "#4fd0a0", 5))
    chapter.middle(haze=0.56, pillars=pillar_coral(3, 900, "#ff92b8"), table=table_knoll(2, stone, "#5fd8c4", "#e58fd0"),
                   head=coral_head(6, 760, 380, ["#c98fe8", "#ff9cc0", "#f5b2d8"], [antlers, fan, tubes]))
    chapter.far(pillars=pillar_coral(8, 1150, "#ff92b8"), table=place(table_knoll(9, stone, "#5fd8c4", "#e58fd0"), scale=1.5),
                arch=rock_arch(3, stone, crust, [fan, antlers, tubes]), manta=manta())
