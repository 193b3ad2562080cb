"""Packs rectangles into one texture, lowest free place first."""
import math

import numpy

LARGEST_SIDE = 4096
USUAL_SIDE = 2048


def _pack_into(width, sizes):
    skyline = numpy.zeros(width, dtype=int)
    places = {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        steps = [0, *(numpy.flatnonzero(numpy.diff(skyline)) + 1)]
        y, x = min((int(skyline[x:x + w].max()), int(x)) for x in steps if x + w <= width)
        skyline[x:x + w] = y + h
        places[name] = (x, y)
    return (width, math.ceil(max(1, skyline.max()) / 4) * 4), places


def pack(sizes):
    """Takes {name: (width, height)} and returns ((width, height) of the texture, {name: (x, y)})."""
    widest = max((w for w, _ in sizes.values()), default=4)
    widths = {math.ceil(widest / 4) * 4, 256, 512, 768, 1024, 1280, 1536, 1792, USUAL_SIDE, 3072, LARGEST_SIDE}
    layouts = [_pack_into(width, sizes) for width in sorted(widths) if width >= widest]
    size, places = min(layouts, key=lambda layout: (max(*layout[0], USUAL_SIDE), math.prod(layout[0])))
    if max(size) > LARGEST_SIDE:
        raise ValueError(f"the sprites need {size[0]} x {size[1]} pixels: split the atlas or lower its resolution")
    return size, places
