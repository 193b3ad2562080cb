#!/usr/bin/python3
"""Turns one folder of assets/art/ into <assets>/atlases/<folder>.png and .json, and its rigs into <assets>/rigs/.

Usage: build_atlas.py assets/art/<folder> <assets>
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from atlas import Atlas  # noqa: E402


def main(folder, assets):
    if folder.name.startswith("_"):  # modules that several atlases share
        return
    atlas = Atlas(folder.name)
    atlas.load_folder(folder)
    pages, pixels = atlas.write(assets, cache=assets.parent / "art-cache")
    print(f"{atlas.name}: {len(atlas.sprites)} sprites, {pages} page(s), {pixels * 4 / 2**20:.1f} MiB")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve())
