#!/usr/bin/python3
"""Measures how well every enemy stands out on every floor it walks, plain and
with the hurt tint the game multiplies a hit enemy by (255, 128, 64).

For each pair it prints the luminance contrast ratio (1.0 = same brightness,
21 = black on white; the ratio of the lighter relative luminance + 0.05 to the
darker + 0.05) between the enemy's body and the floor tile, each taken as its
mean colour (the body without its dark outline, over every cell of the sheet;
the floor over its tile and its variants, the darkest-to-lightest pair that
comes closest). The outline is not counted: it helps, but a body that matches
its floor still reads as a hole in it.

usage: contrast.py [DATA_DIR]   (default: data/ of this project)
Exit status 1 when a pair falls below MINIMUM.
"""
import os
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "tiles"))
import make_tiles  # noqa: E402
from palette import PALETTE  # noqa: E402

MINIMUM = 30
TINT = (255, 128, 64)
OUTLINES = {PALETTE["ink"], PALETTE["violet_dark"], PALETTE["black"]}

# Enemy sheet -> (name, cell width, cell height, scale the game draws it at).
ENEMIES = {
    "rat": ("chip_rat.png", 20, 28),
    "pieces": ("chip_w_pawn.png", 20, 28),
    "knight": ("chip_w_knight.png", 20, 28),
    "king": ("chip_w_king.png", 20, 28),
    "beetle": ("chip_kanabun.png", 41, 36),
    "Kanabun beetle": ("chip_c_kanabun.png", 41, 36),
    "Gaugau": ("chip_gaugau.png", 61, 47),
    "butterfly": ("chip_butterfly.png", 12, 20),
    "Carabosse": ("chip_carabosse.png", 20, 28),
}

# Room -> (floors its enemies walk, enemies that walk them).
WALKS = [
    ("the great hall (1)", ["floor_stone", "carpet_red", "carpet_blue"], ["Carabosse"]),
    ("the dining room (2)", ["floor_parquet", "carpet_red"], ["rat"]),
    ("the chess room (3)", ["floor_slate", "chess_light", "chess_dark"], ["pieces", "knight", "king"]),
    ("the library (4)", ["floor_wood", "carpet_blue"], ["rat"]),
    ("the suite (5)", ["floor_marble", "carpet_red"], ["rat", "beetle"]),
    ("Gaugau's room (6)", ["floor_parquet_dark", "carpet_blue"], ["Gaugau"]),
    ("the garden (7)", ["grass", "grass2", "path"], ["beetle", "Kanabun beetle", "butterfly"]),
    ("the ending (10)", ["grass", "road"], ["butterfly"]),
]


def luminance(rgb):
    def channel(v):
        v /= 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def lab(rgb):
    def channel(v):
        v /= 255.0
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def distance(a, b):
    """CIE76 colour difference: hue and saturation count as well as brightness."""
    return sum((p - q) ** 2 for p, q in zip(lab(a), lab(b))) ** 0.5


def mean(pixels):
    n = max(1, len(pixels))
    return tuple(sum(p[i] for p in pixels) / n for i in range(3))


def tinted(rgb):
    return tuple(v * t / 255.0 for v, t in zip(rgb, TINT))


def body_colour(data, file):
    image = Image.open(os.path.join(data, "graph", file)).convert("RGB")
    pixels = [p for p in image.getdata() if p != (255, 255, 255) and p not in OUTLINES]
    return mean(pixels)


def floor_colours(data, floor):
    """The mean colour of the floor tile and of each of its variants."""
    numbers = {}
    for sheet, tiles in make_tiles.SHEETS:
        for i, (name, _) in enumerate(tiles):
            numbers[name] = (sheet, i)
    # A carpet's trimmed edge pieces are a thin band: its whole cell counts.
    names = [n for n in numbers if n == floor or n.startswith(floor + "_v")]
    colours = []
    for name in names:
        sheet, i = numbers[name]
        image = Image.open(os.path.join(data, "graph", "tiles", sheet + ".png")).convert("RGB")
        x, y = (i % make_tiles.COLUMNS) * 32, (i // make_tiles.COLUMNS) * 32
        colours.append(mean(list(image.crop((x, y, x + 32, y + 32)).getdata())))
    return colours


def main(argv):
    data = argv[1] if len(argv) > 1 else os.path.join(HERE, "..", "..", "data")
    print("| Room | Enemy | Floor | plain: ratio, ΔE | hurt: ratio, ΔE |")
    print("|---|---|---|---|---|")
    worst = 999.0
    for room, floors, enemies in WALKS:
        for enemy in enemies:
            body = body_colour(data, ENEMIES[enemy][0])
            for floor in floors:
                colours = floor_colours(data, floor)
                cells = []
                for colour in (body, tinted(body)):
                    close = min(colours, key=lambda c: distance(colour, c))
                    cells.append((min(ratio(colour, c) for c in colours), distance(colour, close)))
                worst = min(worst, cells[0][1], cells[1][1])
                flag = "" if min(cells[0][1], cells[1][1]) >= MINIMUM else " **too close**"
                print(f"| {room} | {enemy} | {floor} | {cells[0][0]:.2f}, {cells[0][1]:.0f} | "
                      f"{cells[1][0]:.2f}, {cells[1][1]:.0f}{flag} |")
    print(f"\nsmallest difference ΔE {worst:.0f}; minimum {MINIMUM}")
    return 0 if worst >= MINIMUM else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
