"""Chapter 7: the dark deep, lit by what lives there."""
from _sea.chapter import *


def build(atlas):
    stone, crust, cyan, magenta = "#453f85", "#5f55ad", "#5ff0e6", "#f07fe6"
    lanterns, caps = lantern_plant(1, "#4a5fb0", cyan), glow_caps("#7a6fc4", magenta)
    chapter = ChapterAtlas(atlas, sand="#38356f")
    chapter.near(lanterns=lanterns, caps=caps, crystals=crystals("#8a7ff0"), rocks=boulders(21, stone, crust),
                 anemone=anemone(5, "#4a6fd0", cyan), grass=grass(11, 220, "#3a5fa8", 5))
    chapter.middle(haze=0.45, vent=vent(1, stone, "#ff9a6b"), stack=rock_stack(17, 440, 940, stone, crust, [lanterns, caps]),
                   bones=rib_cage("#8f92c4"))
    chapter.far(stack=rock_stack(19, 500, 1250, stone, crust), arch=rock_arch(8, stone, crust), whale=whale())
