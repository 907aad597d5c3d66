#!/usr/bin/python3
"""Makes the game's 39 effect sheets: seals and their breaking, cast circles, skills,
enemy spells, sparkles and bursts.

Usage: /usr/bin/python3 tools/art/make_effects.py [OUTDIR] [--only NAME ...]

Writes OUTDIR/graph/<file> for every sheet (OUTDIR defaults to data/). The output is
the same bytes on every run: all randomness comes from fixed seeds, and PNG and BMP
files carry no time stamps.
"""

import argparse
import os
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from effects import dark, fire, frost, orbs, sigils, wind  # noqa: E402
from effects.fxlib import build_sheet  # noqa: E402
from palette import KEY_WHITE, PALETTE  # noqa: E402

GREEN_KEY = (0, 255, 0)
BLACK_KEY = (0, 0, 0)
SWORD_KEY = (45, 139, 89)

SEALS = ["green", "orange", "white", "yellow", "red", "blue", "black"]

# (file, columns, rows, cell size, colour key, cell drawer), in the game's sheet order.
SHEETS = (
    [(f"seal_{c}.png", 5, 2, 120, KEY_WHITE, sigils.draw_seal_touch(c)) for c in SEALS]
    + [(f"break_{c}.png", 10, 1, 120, KEY_WHITE, sigils.draw_seal_break(c)) for c in SEALS]
    + [
        ("cast_fire.png", 5, 6, 192, KEY_WHITE, sigils.draw_cast("fire", 25, loop=(6, 9))),
        ("cast_wind.png", 5, 6, 192, KEY_WHITE, sigils.draw_cast("wind", 30)),
        ("cast_ice.png", 5, 7, 192, KEY_WHITE, sigils.draw_cast("ice", 35)),
        ("fire.png", 8, 1, 120, KEY_WHITE, fire.draw_fireball),
        ("flame.png", 5, 5, 192, KEY_WHITE, fire.draw_flame),
        ("dark.png", 5, 6, 192, KEY_WHITE, dark.draw_dark),
        ("slash.bmp", 5, 5, 96, GREEN_KEY, dark.draw_dark_burst),
        ("storm.png", 5, 6, 192, KEY_WHITE, wind.draw_storm),
        ("iceblock.png", 5, 6, 192, KEY_WHITE, frost.draw_iceblock),
        ("wrath.png", 5, 8, 192, KEY_WHITE, fire.draw_wrath),
        ("red.bmp", 5, 5, 96, BLACK_KEY, orbs.draw_red_shot),
        ("sword.bmp", 5, 5, 96, SWORD_KEY, orbs.draw_sword),
        ("devileye.png", 10, 1, 240, KEY_WHITE, dark.draw_devil_eye),
        ("kirakira.bmp", 5, 5, 96, BLACK_KEY, orbs.draw_kirakira),
        ("break_aqua.png", 10, 1, 120, KEY_WHITE, sigils.draw_seal_break("aqua")),
        ("kirakira2.bmp", 5, 5, 96, BLACK_KEY, orbs.draw_kirakira2),
        ("bfly_bubble.bmp", 5, 5, 96, BLACK_KEY, orbs.draw_bfly_bubble),
        ("cast_sword.png", 5, 3, 48, KEY_WHITE, sigils.draw_sword_cast(15)),
        ("cast_red.png", 5, 7, 192, KEY_WHITE, sigils.draw_cast("red", 33)),
        ("green.bmp", 5, 5, 96, BLACK_KEY, orbs.draw_green_shot),
        ("cast_green.png", 5, 7, 192, KEY_WHITE, sigils.draw_cast("green", 33)),
        ("bubble.bmp", 5, 5, 96, BLACK_KEY, orbs.draw_bubble),
        ("freeze.png", 5, 6, 192, KEY_WHITE, frost.draw_freeze),
        ("slasher1.bmp", 5, 5, 96, BLACK_KEY, dark.draw_slasher),
        ("rosefire.png", 8, 1, 240, KEY_WHITE, fire.draw_rosefire),
    ]
)


def check_keys():
    """No palette colour may equal a key, or it would turn transparent."""
    keys = {KEY_WHITE, GREEN_KEY, BLACK_KEY, SWORD_KEY}
    clashes = [name for name, colour in PALETTE.items() if tuple(colour) in keys]
    if clashes:
        sys.exit(f"make_effects: palette colours equal a colour key: {', '.join(clashes)}")


def indexed(image, name):
    """The same pixels as an 8-bit palette image: a quarter of the size on disk, and the
    kit converts every image to true colour when it loads it."""
    pixels = np.asarray(image)
    colours, inverse = np.unique(pixels.reshape(-1, 3), axis=0, return_inverse=True)
    if len(colours) > 256:
        sys.exit(f"make_effects: {name} uses {len(colours)} colours, more than 256")
    result = Image.fromarray(inverse.reshape(pixels.shape[:2]).astype(np.uint8), "P")
    palette = np.zeros((256, 3), dtype=np.uint8)
    palette[:len(colours)] = colours
    result.putpalette(palette.reshape(-1).tolist())
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("outdir", nargs="?", default="data",
                        help="folder that receives graph/<sheet files> (default: data)")
    parser.add_argument("--only", nargs="*", default=None,
                        help="make only these files (for example flame.png)")
    args = parser.parse_args()
    check_keys()
    graph = os.path.join(args.outdir, "graph")
    os.makedirs(graph, exist_ok=True)
    for name, columns, rows, cell, key, drawer in SHEETS:
        if args.only and name not in args.only:
            continue
        image = indexed(build_sheet(columns, rows, cell, key, drawer), name)
        path = os.path.join(graph, name)
        if name.endswith(".bmp"):
            image.save(path, "BMP")
        else:
            image.save(path, "PNG", optimize=False, compress_level=9)
        print(f"{path}: {columns} x {rows} cells of {cell}")


if __name__ == "__main__":
    main()
