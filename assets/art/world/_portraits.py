"""What stands for each chapter in a small picture: its colours, one landmark and a few lesser props."""
from collections import namedtuple

from _sea.chapter import *

Portrait = namedtuple("Portrait", "sand stone landmark props")


def _group(*members):
    return "".join(place(body, x, 0, scale) for body, x, scale in members)


# A landmark is about 400 units high, a prop about 250.
PORTRAITS = {
    "lagoon": Portrait("#f9e6ad", "#b9a5a0",
                       _group((palm(), -50, 1.3), (place(palm(), flip=True), 110, 0.9), (boulder(1, 170, 80, "#b5b2c0", "#7fd07a"), 20, 1)),
                       [grass(1, 260, "#46c46e"), staghorn(2, "#ff93a8"), place(scallop("#ffc4b8"), scale=1.8), sponges(3, "#ffc95c")]),
    "coral": Portrait("#fbd9c9", "#9a86c9",
                      _group((sea_fan(1, "#d78df5"), 80, 1.45), (staghorn(4, "#ff7f96"), -70, 1.45), (brain_coral("#f5d060"), 50, 1)),
                      [sponges(2, "#ffab5c"), plate_coral("#5fe0c0"), anemone(1, "#f582c8", "#ffe9f5"), sea_fan(2, "#ff8f7a")]),
    "kelp": Portrait("#d5d99a", "#7f9496",
                     _group((kelp(1, 340, "#6fc43f", 100), -110, 1), (kelp(5, 310, "#6fc43f", 100), 115, 1), (kelp(2, 420, "#8fd43f", 115), 0, 1)),
                     [kelp(3, 320, "#7fc93f", 100), boulders(9, "#8fa4a6", "#8fbf52"), kelp(4, 340, "#9fcf4f", 100), grass(8, 180, "#e9806f", 5)]),
    "surface": Portrait("#6fd5f8", "#2f9be0", _group((lighthouse(), 0, 1.45), (boulders(12, "#9fb0d0"), 10, 0.6)),
                        [place(sailboat(), 0, -6), boulders(14, "#9fb0d0"), place(island(place(palm(), 0, -40, 1.5)), scale=0.45)]),
    "wreck": Portrait("#cfc59a", "#74888f", place(shipwreck(), -20, -6, 0.39), [anchor(), barrel(), grass(7, 250, "#6ab878"), helm(), amphora()]),
    "ice": Portrait("#f0f9ff", "#8ab5e0", _group((crystals("#a5e6fb"), 0, 1.75), (boulder(2, 150, 70, "#9ab2d9", SNOW), 110, 1)),
                    [boulders(18, "#9ab2d9", SNOW), crystals(ICE), staghorn(6, "#d5c2fb")]),
    "deep": Portrait("#6a62b5", "#3a3578",
                     _group((lantern_plant(1, "#5a7fd0", "#5ff0e6"), -50, 1.3), (glow_caps("#9a8fe4", "#f07fe6"), 80, 1.25)),
                     [crystals("#9a8ff5"), glow_caps("#9a8fe4", "#5ff0e6"), place(vent(1, "#5a54a5", "#ff9a6b"), scale=0.32),
                      anemone(5, "#5a7fe0", "#5ff0e6")]),
}


def backdrop(chapter):
    """The water, or the sky for the chapters whose landmarks stand in the air."""
    look = look_of(chapter)
    return [*look["sky"], look["water"][1]] if chapter in ("lagoon", "surface") else look["water"][:3]
