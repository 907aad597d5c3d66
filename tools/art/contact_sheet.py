#!/usr/bin/python3
"""Renders every picture under data/graph/ onto one review sheet.

usage: contact_sheet.py [--data DIR] [OUTPUT.png]   (default: build-art/contact_sheet.png)

Colour-keyed pixels are shown as a grey checkerboard, so what the game will
draw transparent is plain to see. Small pictures are doubled, big sheets are
shrunk to fit a column. The sheet is for review only; it is not game data.
"""
import glob
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

TILE_KEY = (0, 117, 117)
WHITE_KEY = (255, 255, 255)
COLUMN_WIDTH = 600
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def known_keys():
    """File name (under graph/) -> colour key, from the generators' own tables."""
    keys = {}
    import make_art
    for rel, _, _, key in make_art.PICTURES:
        keys[rel[len("graph/"):]] = tuple(key)
    try:
        import make_effects
        for entry in make_effects.SHEETS:
            keys[entry[0]] = tuple(entry[4])
    except Exception as error:  # the effects generator is optional here
        print(f"contact_sheet: effect keys unknown ({error}); assuming white", file=sys.stderr)
    return keys


def checkered(img, key):
    img = img.convert("RGB")
    px = img.load()
    for y in range(img.height):
        for x in range(img.width):
            if px[x, y] == key:
                px[x, y] = (92, 92, 100) if ((x // 8) + (y // 8)) % 2 else (120, 120, 130)
    return img


def fitted(img):
    if img.width <= 160 and img.height <= 200:
        return img.resize((img.width * 2, img.height * 2), Image.NEAREST)
    if img.width > COLUMN_WIDTH:
        scale = COLUMN_WIDTH / img.width
        return img.resize((COLUMN_WIDTH, max(1, int(img.height * scale))), Image.NEAREST)
    return img


def main(argv):
    if "--help" in argv or "-h" in argv:
        print(__doc__.strip())
        return 0
    data = os.path.join(ROOT, "data")
    if "--data" in argv:
        data = argv[argv.index("--data") + 1]
        argv = [a for i, a in enumerate(argv) if a != "--data" and (i == 0 or argv[i - 1] != "--data")]
    args = [a for a in argv if not a.startswith("-")]
    out = args[0] if args else os.path.join(ROOT, "build-art", "contact_sheet.png")
    keys = known_keys()
    files = sorted(glob.glob(os.path.join(data, "graph", "**", "*.*"), recursive=True))
    files = [f for f in files if f.endswith((".png", ".bmp"))]
    font = ImageFont.truetype(LABEL_FONT, 12) if os.path.exists(LABEL_FONT) else ImageFont.load_default()
    tiles = []
    for path in files:
        rel = os.path.relpath(path, os.path.join(data, "graph")).replace(os.sep, "/")
        key = TILE_KEY if rel.startswith("tiles/") else keys.get(rel, WHITE_KEY)
        with Image.open(path) as img:
            shown = fitted(checkered(img, key))
            tiles.append((f"{rel}  {img.width}x{img.height}  key {key}", shown))
    # pack into columns of fixed width, shortest column first
    columns = 4
    heights = [0] * columns
    placed = []
    for label, img in tiles:
        col = heights.index(min(heights))
        placed.append((col, heights[col], label, img))
        heights[col] += img.height + 24
    sheet = Image.new("RGB", (columns * (COLUMN_WIDTH + 16), max(heights) + 8), (40, 40, 48))
    draw = ImageDraw.Draw(sheet)
    for col, y, label, img in placed:
        x = col * (COLUMN_WIDTH + 16) + 8
        draw.text((x, y + 4), label, fill=(230, 230, 230), font=font)
        sheet.paste(img, (x, y + 20))
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    sheet.save(out)
    print(f"{len(tiles)} pictures -> {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
