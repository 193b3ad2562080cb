"""The rock under the lobby's fish. It is written beside the assets, for the build to encrypt."""
from _sea.reef import *

WIDTH, HEIGHT = 840, 460
STONE, SAND = "#9c9fbd", "#ffe9b0"


def stand():
    """Round the middle of its top face."""
    rng = Random(5)
    rock = curve([(-318, 0, 0.5), (-326, 70), (-292, 128), (-300, 180, 0.5), (-150, 212), (60, 218), (286, 184, 0.5), (284, 124),
                  (326, 62), (318, 0, 0.5), (0, -40)])
    cracks = [stroke(d, 5) for d in ("M-292 126 Q-200 160 -96 150", "M20 160 Q160 166 282 122", "M-96 150 L-70 204",
                                     "M150 76 L128 152", "M-190 66 L-204 146")]
    marks = flat(cracks, dark(STONE, 0.4), 0.45) + flat(specks(rng, -270, 100, 540, 80, 14, 11), dark(STONE, 0.3), 0.3)
    top = oval(0, 0, 322, 66)
    ripples = flat([stroke(f"M{x} {y} Q{x + 45} {y - 12} {x + 90} {y}", 5) for x, y in ((-240, 8), (-70, 36), (130, 14), (-30, -26))],
                   dark(SAND, 0.3), 0.25)
    return (place(grass(3, 200, "#46c46e"), -296, 10, 0.8) + place(staghorn(2, "#ff93a8"), 286, 10, 0.62)
            + solid(rock, STONE, line=5, depth=22, inside=marks + flat(oval(0, 26, 330, 72), NAVY, 0.2))
            + solid(top, SAND, line=4, depth=10, inside=ripples, ink=dark(SAND, 0.42))
            + place(sponges(3, "#ffc95c"), -318, 206, 0.55) + place(boulder(4, 130, 76, STONE), 300, 208)
            + place(scallop("#ffc4b8"), 214, 40, 0.7, turn=14))


def build(atlas):
    atlas.add_png_file("../pictures/lobby_stand.png", picture(WIDTH, HEIGHT, place(stand(), WIDTH / 2, HEIGHT / 2)))
