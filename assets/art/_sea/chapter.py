"""Fills a chapter's atlas: the pieces that every chapter has, and its own props at three distances."""
import json
from pathlib import Path

from .landmarks import *

SCENERY_FOLDER = Path(__file__).resolve().parents[2] / "scenery"
WORLD_UNIT = 0.01
NEAR_RESOLUTION, MIDDLE_RESOLUTION, FAR_RESOLUTION = 0.9, 0.48, 0.26
TILE_WIDTH = 600


def look_of(chapter):
    return json.loads((SCENERY_FOLDER / f"{chapter}.json").read_text())


def hazy(body, color, amount):
    """The drawing as seen through water of that colour."""
    functions = "".join(f'<feFunc{channel} type="linear" slope="{1 - amount:.3f}" intercept="{int(color[i:i + 2], 16) / 255 * amount:.3f}"/>'
                        for channel, i in zip("RGB", (1, 3, 5)))
    return filtered(body, f"<feComponentTransfer>{functions}</feComponentTransfer>")


def silhouette(body):
    """Nearly white, with a trace of the shading left, to be tinted by the game."""
    return hazy(filtered(body, '<feColorMatrix type="saturate" values="0"/>'), WHITE, 0.84)


def wavy_band(top, bottom, swell, waves, phase=0):
    """A band whose upper edge joins up when it is tiled."""
    crest = [(x, top + swell * math.sin(2 * math.pi * waves * x / TILE_WIDTH + phase)) for x in range(-60, TILE_WIDTH + 61, 15)]
    return curve([(-60, bottom, 0), *crest, (TILE_WIDTH + 60, bottom, 0)])


def ground(sand):
    rng = Random(7)
    ripples = [stroke(f"M{x} {y} Q{x + 28} {y - 10} {x + 56} {y} Q{x + 80} {y + 7} {x + 104} {y - 1}", 5)
               for x, y in ((30, 62), (250, 84), (440, 56), (120, 132), (380, 150))]
    pebbles = specks(rng, 20, 40, 560, 130, 16, 8)
    bank = wavy_band(14, 260, 4, 2)
    return (graded(bank, [light(sand, 0.2), sand, sand]) + edge(bank, light(sand, 0.55), 0, 10, 0.8)
            + flat(wavy_band(112, 260, 12, 1, 1), dark(sand, 0.3), 0.1) + flat(ripples, dark(sand, 0.3), 0.2)
            + place(flat(ripples, WHITE, 0.2), 0, -5) + flat(pebbles, dark(sand, 0.3), 0.3) + place(flat(pebbles, light(sand, 0.4), 0.8), -1, -3))


def wave(water):
    crest = wavy_band(30, 200, 15, 2)
    return (graded(crest, [(0, light(water, 0.55), 1), (0.25, light(water, 0.2), 1), (0.85, water, 0)]) + edge(crest, WHITE, 0, 10, 0.9)
            + flat([oval(x, y, w, 3.5) for x, y, w in ((210, 50, 30), (256, 62, 12), (505, 52, 26), (70, 80, 22), (380, 86, 30))], WHITE, 0.5))


def shimmer():
    """The surface seen from below: a net of light that thins with depth."""
    rng = Random(3)
    return "".join(flat(taper([(x - w, y), (x - w * 0.3, y + 7), (x + w * 0.4, y - 5), (x + w, y + 2)], [1, 17 - y / 22, 1]), WHITE, 1 - y / 280)
                   for y in range(20, 250, 36) for w in [rng.uniform(70, 130)] for x in (rng.uniform(w, 300), rng.uniform(340, 600 - w)))


def shaft():
    beam = polygon([(110, -40), (190, -40), (255, 1200), (45, 1200)])
    return masked(graded(box(0, 0, 300, 1200), [(0, WHITE, 0), (0.05, WHITE, 1), (0.45, WHITE, 0.5), (1, WHITE, 0)]), blurred(flat(beam, WHITE), 14))


class ChapterAtlas:
    """Props are given by keyword, and come out as `<name>`, `mid_<name>` and `far_<name>`."""

    def __init__(self, atlas, sand):
        self.atlas, self.water = atlas, look_of(atlas.name)["water"]
        atlas.unit = WORLD_UNIT
        add(atlas, "ground", TILE_WIDTH, 200, ground(sand), resolution=0.6)
        add(atlas, "ridge", TILE_WIDTH, 200, graded(wavy_band(16, 260, 6, 2), [WHITE, "#f0f0f0", "#f0f0f0"]), resolution=0.25)
        add(atlas, "wave", TILE_WIDTH, 180, wave(self.water[0]), anchor=(TILE_WIDTH / 2, 52), resolution=0.5)
        add(atlas, "shimmer", TILE_WIDTH, 260, shimmer(), pivot=(0.5, 1), resolution=0.3)
        add(atlas, "shaft", 300, 1200, shaft(), pivot=(0.5, 1), resolution=0.12)
        add(atlas, "mote", 24, 24, radial(12, 12, 11, [(0.25, WHITE, 1), (1, WHITE, 0)]))
        add(atlas, "bubble", 36, 36, bubble(18, 18, 15))
        self._add("", 0.36, {"cloud": cloud(1)})
        self._add("far_", 0.34, {"school": school(2)})

    def _add(self, prefix, resolution, props):
        for name, body in props.items():
            canvas = Picture(1800, 2600, origin=(-900, -1700)) if resolution < NEAR_RESOLUTION else Picture(600, 1000, (-300, -900))
            canvas.raw(body)
            self.atlas.add(prefix + name, canvas, anchor=(0, 0), trim=True, resolution=resolution)

    def near(self, haze=0.16, **props):
        self._add("", NEAR_RESOLUTION, {name: hazy(body, self.water[-2], haze) for name, body in props.items()})

    def middle(self, haze=0.62, **props):
        self._add("mid_", MIDDLE_RESOLUTION, {name: hazy(body, self.water[-2], haze) for name, body in props.items()})

    def far(self, **props):
        self._add("far_", FAR_RESOLUTION, {name: silhouette(body) for name, body in props.items()})

    def afloat(self, haze=0.22, **props):
        self._add("", MIDDLE_RESOLUTION, {name: hazy(body, self.water[0], haze) for name, body in props.items()})
