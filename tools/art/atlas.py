"""Collects the sprites and rigs of one folder of assets/art/ and writes the files that the game loads."""
import hashlib
import importlib.util
import io
import json
import math
import os
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import numpy
from PIL import Image

from packing import pack

PADDING = 2  # texture pixels round each sprite, filled with copies of its edge
BLEED_STEPS = 4  # how far colour spreads into transparent pixels


@dataclass
class Sprite:
    svg: str
    origin: tuple  # of the drawing's top left corner, in drawing units
    extent: tuple  # of the drawing, in drawing units
    resolution: float
    unit: float
    pivot: tuple  # in drawing units
    border: tuple
    trim: bool
    image: Image.Image = None


class Atlas:
    """What a drawing script's `build(atlas)` receives.

    A script may set the defaults `resolution` (texture pixels per drawing unit) and `unit` (game units per drawing
    unit: 1 for interface art, 0.01 for world art drawn at 100 to the world unit); both are 1 again for the next script.

    A script may also set `paged`: then each group of sprites, the part of their names before the first ".", gets a
    texture of its own, so that a screen loads only the groups that it shows (one fish's parts, one avatar).

    And a script may set `preview`: then each texture also gets a copy at half its size, <texture>.small.png, which the
    game's first screen draws from while the texture itself is still being read.
    """

    def __init__(self, name):
        self.name = name
        self.resolution = self.unit = 1
        self.paged = False
        self.preview = False
        self.sprites, self.rig_files, self.png_files = {}, {}, {}

    def add(self, name, picture, pivot=(0.5, 0.5), anchor=None, border=None, trim=False, resolution=None, unit=None):
        """Adds a Picture as the sprite "<atlas>/<name>", and returns that name.

        pivot:  0 to 1 from the bottom left; or give `anchor`, the same as a point of the drawing.
        border: nine-slice margins (left, bottom, right, top) in drawing units.
        trim:   cut away empty margins; the pivot stays on the same point of the drawing.
        """
        if name in self.sprites:
            raise ValueError(f"the sprite {self.name}/{name} is drawn twice")
        (left, top), extent = picture.origin, (picture.width, picture.height)
        anchor = anchor or (left + pivot[0] * extent[0], top + (1 - pivot[1]) * extent[1])
        self.sprites[name] = Sprite(picture.svg(), (left, top), extent, resolution or self.resolution,
                                    unit or self.unit, anchor, border, trim)
        return f"{self.name}/{name}"

    def add_rig_file(self, name, data):
        """Has `data` written as rigs/<name>.json."""
        self.rig_files[name] = data

    def add_png_file(self, path, picture):
        """Has a Picture written outside the atlas, as a file of its own at `path` from the assets folder."""
        self.png_files[path] = Sprite(picture.svg(), picture.origin, (picture.width, picture.height), self.resolution,
                                      self.unit, picture.origin, None, False)

    def load_folder(self, folder):
        """Runs each script (a leading underscore marks a helper module) and takes each plain SVG file as it is."""
        sys.path[:0] = [str(folder), str(folder.parent)]
        for file in sorted(folder.iterdir()):
            self.resolution = self.unit = 1
            if file.suffix == ".svg":
                self.add(file.stem, _SvgFile(file))
            elif file.suffix == ".py" and not file.name.startswith("_"):
                spec = importlib.util.spec_from_file_location(f"{self.name}_{file.stem}", file)
                module = importlib.util.module_from_spec(spec)
                spec.loader.exec_module(module)
                module.build(self)

    def write(self, assets, cache):
        cache.mkdir(parents=True, exist_ok=True)
        with ThreadPoolExecutor(min(4, os.cpu_count() or 1)) as pool:
            list(pool.map(lambda sprite: _rasterise(sprite, cache), [*self.sprites.values(), *self.png_files.values()]))
        groups = {}
        for name in self.sprites:
            groups.setdefault(name.split(".")[0] if self.paged else self.name, []).append(name)
        folder = assets / "atlases"
        shutil.rmtree(folder / self.name, ignore_errors=True)  # pages of an earlier build
        (folder / f"{self.name}.png").unlink(missing_ok=True)
        (folder / f"{self.name}.small.png").unlink(missing_ok=True)
        entries, pages, total = {}, [], 0
        for group, names in sorted(groups.items()):
            sizes = {name: (self.sprites[name].image.width + 2 * PADDING, self.sprites[name].image.height + 2 * PADDING)
                     for name in names}
            size, places = pack(sizes)
            sheet = Image.new("RGBA", size)
            for name in names:
                x, y = places[name]
                sheet.paste(_padded(self.sprites[name].image), (x, y))
                entries[name] = _entry(self.sprites[name], x + PADDING, y + PADDING)
                if self.paged:
                    entries[name]["page"] = len(pages)
            file = f"{self.name}/{group}.png" if self.paged else f"{self.name}.png"
            (folder / file).parent.mkdir(parents=True, exist_ok=True)
            sheet.save(folder / file, compress_level=3)
            if self.preview:
                _halved(sheet).save(folder / file.replace(".png", ".small.png"), compress_level=3)
            pages.append(file)
            total += math.prod(size)
        for path, sprite in self.png_files.items():
            file = (assets / path).resolve()
            file.parent.mkdir(parents=True, exist_ok=True)
            _padded(sprite.image).crop((PADDING, PADDING, *(side + PADDING for side in sprite.image.size))).save(file)
        for name, data in self.rig_files.items():
            _write_json(assets / "rigs" / f"{name}.json", data)
        _write_json(folder / f"{self.name}.json", {"pages": pages, "sprites": entries} if self.paged else {"sprites": entries})
        files = [*self.png_files, *(f"rigs/{name}.json" for name in self.rig_files)]
        _forget_earlier_files(assets, cache / f"{self.name}.files", files)
        return len(pages), total


class _SvgFile:
    """A hand-written SVG file, in the guise of a Picture."""

    def __init__(self, file):
        self._text = file.read_text()
        left, top, self.width, self.height = map(float, re.search(r'viewBox="([^"]+)"', self._text)[1].split())
        self.origin = (left, top)

    def svg(self):
        return self._text


def _forget_earlier_files(assets, record, files):
    """Removes what the last build of the atlas wrote outside its pages and this one does not, such as the rig of a
    drawing since taken out, for the game reads every document in the assets; then notes the files of this build. A
    file that another atlas has taken over stays."""
    if record.exists():
        others = [other.read_text().splitlines() for other in record.parent.glob("*.files") if other != record]
        for stale in set(record.read_text().splitlines()).difference(files, *others):
            (assets / stale).unlink(missing_ok=True)
    record.write_text("".join(f"{file}\n" for file in files))


def _write_json(file, data):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(data, separators=(",", ":")) + "\n")


def _rasterise(sprite, cache):
    width, height = (max(1, math.ceil(side * sprite.resolution - 1e-6)) for side in sprite.extent)
    cached = cache / (hashlib.sha1(f"{width} {height} {sprite.svg}".encode()).hexdigest() + ".png")
    if cached.exists():
        png = cached.read_bytes()
    else:
        png = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height)], input=sprite.svg.encode(),
                             stdout=subprocess.PIPE, check=True).stdout
        partial = cached.with_suffix(f".{os.getpid()}-{id(sprite)}")
        partial.write_bytes(png)
        partial.replace(cached)
    sprite.image = Image.open(io.BytesIO(png)).convert("RGBA")
    box = sprite.image.getchannel("A").getbbox()
    if sprite.trim and box:
        # One clear pixel stays all round, so that the edge is filtered like any other.
        left, top, right, bottom = box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1
        sx, sy = sprite.extent[0] / width, sprite.extent[1] / height
        sprite.image = sprite.image.crop((left, top, right, bottom))
        sprite.origin = (sprite.origin[0] + left * sx, sprite.origin[1] + top * sy)
        sprite.extent = ((right - left) * sx, (bottom - top) * sy)


def _padded(image):
    """The image with its edge repeated outwards and its colours spread under the transparent pixels next to them."""
    pixels = numpy.pad(numpy.asarray(image), ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), mode="edge")
    known = pixels[..., 3] > 3  # fainter pixels have lost their colour to rounding
    colors = pixels[..., :3]
    ahead, behind, whole = slice(1, None), slice(None, -1), slice(None)
    for _ in range(BLEED_STEPS):
        for to, source in (((ahead, whole), (behind, whole)), ((behind, whole), (ahead, whole)),
                           ((whole, ahead), (whole, behind)), ((whole, behind), (whole, ahead))):
            reached = numpy.nonzero(known[source] & ~known[to])
            colors[to][reached] = colors[source][reached]
            known[to][reached] = True
    if known.any():
        colors[~known] = colors[known][::16].mean(axis=0)
    return Image.fromarray(pixels)


def _halved(sheet):
    """The sheet at half its size, with colours under its transparent pixels as the whole sheet has them. Reducing it
    alone leaves black there, which filtering drew as dark steps along every edge that is shown enlarged."""
    small = numpy.array(sheet.reduce(2))
    colors = numpy.asarray(sheet.convert("RGB").reduce(2))
    faint = small[..., 3] <= 3
    small[..., :3][faint] = colors[faint]
    return Image.fromarray(small)


def _entry(sprite, x, y):
    (left, top), (width, height) = sprite.origin, sprite.extent
    entry = {
        "rect": [x, y, *sprite.image.size],
        "size": [round(width * sprite.unit, 4), round(height * sprite.unit, 4)],
        "pivot": [round((sprite.pivot[0] - left) / width, 4), round(1 - (sprite.pivot[1] - top) / height, 4)],
    }
    if sprite.border:
        entry["border"] = [round(margin * sprite.unit, 4) for margin in sprite.border]
    return entry
