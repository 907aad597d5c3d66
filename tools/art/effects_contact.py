#!/usr/bin/python3
"""Renders effect sheets onto a castle-floor backdrop (keyed pixels made transparent)
so they can be looked at together.

Usage: /usr/bin/python3 tools/art/effects_contact.py [DATADIR] OUT.png [FILE ...] [--scale S]

DATADIR defaults to data; FILE names sheets in DATADIR/graph (default: all 39).
"""

import argparse
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_effects import SHEETS  # noqa: E402
from palette import PALETTE  # noqa: E402


def backdrop(width, height):
    """Stone floor tiles of 32 pixels, like the rooms the effects are drawn over."""
    y, x = np.mgrid[0:height, 0:width]
    checker = ((x // 32) + (y // 32)) % 2
    image = np.empty((height, width, 3), dtype=np.uint8)
    image[checker == 0] = PALETTE["stone"]
    image[checker == 1] = PALETTE["stone_dark"]
    grout = (x % 32 == 0) | (y % 32 == 0)
    image[grout] = PALETTE["shadow"]
    return image


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("paths", nargs="+", help="[DATADIR] OUT.png [FILE ...]")
    parser.add_argument("--scale", type=float, default=0.5)
    args = parser.parse_args()
    paths = args.paths
    datadir = "data"
    if len(paths) >= 2 and os.path.isdir(paths[0]):
        datadir, paths = paths[0], paths[1:]
    out, wanted = paths[0], paths[1:]
    table = {name: (cols, rows, cell, key) for name, cols, rows, cell, key, _ in SHEETS}
    names = wanted or [name for name, *_ in SHEETS]
    panels = []
    for name in names:
        cols, rows, cell, key = table[name]
        sheet = np.asarray(Image.open(os.path.join(datadir, "graph", name)).convert("RGB"))
        base = backdrop(sheet.shape[1], sheet.shape[0])
        keyed = np.all(sheet == np.array(key, dtype=np.uint8), axis=2)
        base[~keyed] = sheet[~keyed]
        image = Image.fromarray(base)
        draw = ImageDraw.Draw(image)
        for c in range(1, cols):
            draw.line([(c * cell, 0), (c * cell, rows * cell)], fill=PALETTE["black"])
        for r in range(1, rows):
            draw.line([(0, r * cell), (cols * cell, r * cell)], fill=PALETTE["black"])
        size = (max(1, int(image.width * args.scale)), max(1, int(image.height * args.scale)))
        panels.append((name, image.resize(size, Image.NEAREST)))
    width = max(p.width for _, p in panels)
    height = sum(p.height + 14 for _, p in panels)
    sheet = Image.new("RGB", (width, height), PALETTE["ink"])
    draw = ImageDraw.Draw(sheet)
    y = 0
    for name, panel in panels:
        draw.text((2, y + 1), name, fill=PALETTE["white"])
        sheet.paste(panel, (0, y + 14))
        y += panel.height + 14
    sheet.save(out)


if __name__ == "__main__":
    main()
