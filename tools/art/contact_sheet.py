#!/usr/bin/python3
"""Lays out the sprites of a built atlas with their names, to be looked at."""
import argparse
import fnmatch
import json
from pathlib import Path

from PIL import Image, ImageDraw

GAP = 14
LABEL_HEIGHT = 14
LETTER_WIDTH = 6


def load_sprites(assets, atlas):
    """{name: (image, entry)} of a built atlas."""
    table = json.loads((assets / "atlases" / f"{atlas}.json").read_text())
    pages = [Image.open(assets / "atlases" / page) for page in table.get("pages", [f"{atlas}.png"])]
    return {name: (pages[entry.get("page", 0)].crop((x, y, x + w, y + h)), entry)
            for name, entry in table["sprites"].items() for x, y, w, h in [entry["rect"]]}


def lay_out(cells, width, background):
    """A sheet of (label, image) cells, in rows."""
    rows, x = [[]], GAP
    for label, image in cells:
        room = max(image.width, len(label) * LETTER_WIDTH)
        if rows[-1] and x + room + GAP > width:
            rows.append([])
            x = GAP
        rows[-1].append((x, room, label, image))
        x += room + GAP
    heights = [max(cell[3].height for cell in row) for row in rows]
    sheet = Image.new("RGBA", (width, sum(heights) + len(rows) * (LABEL_HEIGHT + GAP) + GAP), background)
    pen, y = ImageDraw.Draw(sheet), GAP
    for row, height in zip(rows, heights):
        for x, room, label, image in row:
            sheet.alpha_composite(image, (x + (room - image.width) // 2, y + (height - image.height) // 2))
            pen.text((x + (room - len(label) * LETTER_WIDTH) // 2, y + height + 2), label, fill="white")
        y += height + LABEL_HEIGHT + GAP
    return sheet.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the built assets folder")
    parser.add_argument("atlas")
    parser.add_argument("output", type=Path)
    parser.add_argument("--only", nargs="+", default=["*"], help="name patterns")
    parser.add_argument("--scale", type=float, help="pixels per game unit (default: the texture's own pixels)")
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--background", default="#2389b8")
    args = parser.parse_args()
    cells = []
    for name, (image, entry) in load_sprites(args.assets, args.atlas).items():
        if any(fnmatch.fnmatch(name, pattern) for pattern in args.only):
            if args.scale:
                image = image.resize([max(1, round(side * args.scale)) for side in entry["size"]], Image.LANCZOS)
            cells.append((name, image))
    lay_out(cells, args.width, args.background).save(args.output)


if __name__ == "__main__":
    main()
