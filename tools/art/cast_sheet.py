#!/usr/bin/python3
"""Draws the whole cast at its sizes in a level, smallest first, with the player between the size levels.

Usage: cast_sheet.py sheet.jpg
"""
import io
import subprocess
import sys
from pathlib import Path

from PIL import Image

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).resolve().parents[2] / "assets" / "art"))

from _cast.boosters import BOOSTERS, missile, pickup  # noqa: E402
from _cast.creatures import CREATURES, oyster, pearl  # noqa: E402
from _cast.hunters import HUNTERS  # noqa: E402
from _cast.medium_fish import MEDIUM_FISH  # noqa: E402
from _cast.oddities import ODDITIES  # noqa: E402
from _cast.players import PLAYERS  # noqa: E402
from _cast.small_fish import SMALL_FISH  # noqa: E402
from contact_sheet import lay_out  # noqa: E402

PIXELS_PER_UNIT = 90  # on a screen 1080 pixels wide
ITEM_UNIT = 0.01
PLAYER_LENGTHS = (1.0, 1.8, 2.85, 4.2, 1.0, 1.0)  # one for each of PLAYERS: the four growth stages, then the first again
WIDTH = 1600
WATER = "#2389b8"


def rasterise(picture, unit):
    command = ["rsvg-convert", "-z", str(unit * PIXELS_PER_UNIT)]
    png = subprocess.run(command, input=picture.svg().encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def actor_cell(draw, scale=1, shown=None):
    actor = draw()
    return actor.name, rasterise(actor.still(shown=shown), actor.unit * scale)


def main(output):
    fish = [actor_cell(draw) for draw in SMALL_FISH + MEDIUM_FISH + ODDITIES + HUNTERS]
    fish += [actor_cell(draw, length) for draw, length in zip(PLAYERS, PLAYER_LENGTHS)]
    creatures = [actor_cell(draw) for draw in CREATURES] + [actor_cell(oyster, shown={"open": True, "shut": False})]
    items = [(draw.__name__, pickup(draw, tint)) for draw, tint in BOOSTERS]
    items += [("missile", missile()), ("pearl_white", pearl(black=False)), ("pearl_black", pearl(black=True))]
    cells = sorted(fish, key=lambda cell: cell[1].width) + creatures
    cells += [(name, rasterise(picture, ITEM_UNIT)) for name, picture in items]
    lay_out(cells, WIDTH, WATER).save(output, quality=88)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
