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
COLUMN_WIDTH = 640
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


def cell(path, index, columns, w, h, key, scale=1):
    """One cell of a sheet with its key made transparent, scaled as the game draws it."""
    with Image.open(path) as img:
        img = img.convert("RGB")
        box = ((index % columns) * w, (index // columns) * h)
        part = img.crop((box[0], box[1], box[0] + w, box[1] + h)).convert("RGBA")
    px = part.load()
    for y in range(h):
        for x in range(w):
            if px[x, y][:3] == key:
                px[x, y] = (0, 0, 0, 0)
    return part.resize((w * scale, h * scale), Image.NEAREST)


def sample_room(data):
    """A 640 x 480 mock room with every character at the size the game draws it."""
    graph = os.path.join(data, "graph")
    room = Image.new("RGBA", (640, 480), (30, 26, 42, 255))
    castle = os.path.join(graph, "tiles", "castle.png")
    if os.path.exists(castle):
        floor = cell(castle, 0, 8, 32, 32, TILE_KEY)
        carpet = cell(castle, 6, 8, 32, 32, TILE_KEY)
        wall = cell(castle, 11, 8, 32, 32, TILE_KEY)
        for ty in range(15):
            for tx in range(20):
                tile = wall if ty < 3 else (carpet if ty in (8, 9) else floor)
                room.alpha_composite(tile, (tx * 32, ty * 32))

    def put(name, index, columns, w, h, scale, x, y, key=WHITE_KEY):
        path = os.path.join(graph, name)
        if os.path.exists(path):
            room.alpha_composite(cell(path, index, columns, w, h, key, scale), (x, y))

    walkers = ["chip_player_m.png", "chip_player_f.png", "chip_carabosse.png", "chip_w_king.png",
               "chip_w_queen.png", "chip_w_bishop.png", "chip_w_rook.png", "chip_w_knight.png",
               "chip_w_pawn.png", "chip_rat.png"]
    for n, name in enumerate(walkers):
        for k, facing_cell in enumerate((1, 7, 19, 10)):
            put(name, facing_cell, 6, 20, 28, 2, 16 + n * 62, 104 + k * 60 if k < 2 else 304 + (k - 2) * 60)
    for k, index in enumerate((1, 10, 4, 16, 31, 34)):
        put("chip_gaugau.png", index, 9, 61, 47, 1, 40 + k * 70, 236)
    for k, index in enumerate((1, 4, 10)):
        put("chip_c_kanabun.png", index, 3, 41, 36, 1, 470 + k * 50, 240)
    put("chip_kanabun.png", 4, 3, 41, 36, 1, 470, 420)
    for k, index in enumerate((0, 1, 2)):
        put("chip_butterfly.png", index, 6, 12, 20, 2, 530 + k * 30, 420)
    put("candle1.png", 1, 2, 16, 16, 2, 40, 430)
    put("button.bmp", 0, 3, 16, 16, 2, 90, 430, TILE_KEY)
    put("button2.bmp", 2, 3, 16, 16, 2, 130, 430, TILE_KEY)
    put("dragon1.bmp", 1, 2, 16, 16, 2, 170, 430, TILE_KEY)
    put("dragon2.bmp", 0, 2, 16, 16, 2, 210, 430, TILE_KEY)
    return room.convert("RGB")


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
    tiles = [("sample room: characters at the size the game draws them", sample_room(data))]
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
