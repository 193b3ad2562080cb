"""The icons of the window and of notifications, which are files of their own."""
from _cast.players import pip
from _sticker.paint import *

SIZE = 256


def app_icon():
    tile = box(8, 8, SIZE - 16, SIZE - 16, 56)
    shafts = flat([polygon([(x, 0), (x + 34, 0), (x - 20, SIZE), (x - 90, SIZE)]) for x in (90, 190)], WHITE, 0.14)
    p = picture(SIZE, SIZE, solid(tile, "#1680d8", line=4, depth=8, top="#5fe6ea",
                                  inside=shafts + halo(140, 130, 150, "#fffbd0", 0.8)))
    with p.clip(tile.shape):
        p.place(pip().still({"jaw": 32, "tail": 12}), (116, 142), -16, 1.16)
    p.raw(bubble(214, 54, 13) + bubble(186, 32, 7))
    return p


def status_icon():
    """A white silhouette, which is all that a status bar shows."""
    fish = [Form("M92 48 C80 14 40 14 26 42 C16 28 8 26 4 28 C10 42 10 54 4 68 C8 70 16 68 26 54 C40 82 78 82 90 58 L70 52 Z")]
    return picture(96, 96, masked(flat(fish, WHITE) + flat(oval(68, 38, 5.5), "#000000"), flat(box(0, 0, 96, 96), WHITE)))


def build(atlas):
    atlas.add_png_file("icons/app.png", app_icon())
    atlas.add_png_file("icons/icon_0.png", app_icon())
    atlas.add_png_file("icons/icon_1.png", status_icon())
