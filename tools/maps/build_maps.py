#!/usr/bin/python3
"""Builds the eleven room maps data/tmx/MAP_*.txt from tools/maps/rooms/*.txt.

A room file holds, line by line:
  name MAP_FALL            the map file to write (data/tmx/<name>.txt)
  size W H                 the room in tiles
  floor TILE               the floor drawn under every grid cell that names none
  legend C layer=TILE ...  what grid character C draws (layers floor, obs, under,
                           top; "none" leaves the layer empty); overrides LEGEND
  grid                     then H lines of W characters, ended by "end"
  exit DIR COL ROW COUNT TO   an exit run: mapOut DIR and mapNum TO on COUNT cells,
                           along the row for DIR 0 (up) and 1 (down), down the
                           column for 2 (left) and 3 (right)
  npc KIND COL ROW ANGLE   a character's cell with its mapAngle
  enemy KIND COL ROW ANGLE an enemy's cell with its mapAngle
  gimmick NUMBER COL ROW [TILE]   a gimmick cell, drawn with TILE (mapGimmickDraw)
  event SCENE COL ROW [W H]       event cells, a W x H block (default 1 x 1)
  tile LAYER COL ROW TILE  one more drawn tile
'#' starts a comment outside the grid.

The tile sheets and their order come from tools/art/tiles/make_tiles.py: every
map embeds all of them, the numbers sheet first, so value n of a number layer is
editor tile n + 1. Output is CR LF text in the line layout the game's reader
expects; the same input always gives the same bytes.

Usage: build_maps.py [ROOMS_DIR [OUTPUT_DIR]]
"""
import glob
import hashlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "art", "tiles"))
import make_tiles  # noqa: E402

LAYERS = ["mapFloor", "mapObs", "mapUnder", "mapTop", "mapOut", "mapNum", "mapNpc", "mapEnemy",
          "mapAngle", "mapEvent", "mapGimmick", "mapGimmickDraw"]
DRAWN = {"floor": "mapFloor", "obs": "mapObs", "under": "mapUnder", "top": "mapTop"}
OWN_IMAGES = {8, 11, 12, 13}

# Grid characters every room understands; "floor" absent means the room's floor.
LEGEND = {
    " ": {"floor": "none"},
    ".": {},
    "#": {"floor": "none", "obs": "wall_cap"},
    "W": {"floor": "none", "obs": "wall_face"},
    "w": {"floor": "none", "obs": "wall_face_low"},
    "T": {"floor": "none", "obs": "wall_torch"},
    "R": {"floor": "none", "obs": "wall_banner_red"},
    "U": {"floor": "none", "obs": "wall_banner_blue"},
    "O": {"floor": "none", "obs": "wall_window"},
    "|": {"floor": "none", "obs": "side_wall"},
    "A": {"floor": "none", "obs": "door_arch"},
    "D": {"floor": "doorway"},
    "^": {"floor": "stairs_up"},
    "v": {"floor": "stairs_down"},
    "X": {"floor": "none", "obs": "door_closed"},
    "=": {"floor": "carpet_red"},
    "~": {"floor": "carpet_blue"},
    "_": {"floor": "floor_wood"},
    "m": {"floor": "floor_marble"},
    "P": {"obs": "pillar_base"},
    "p": {"top": "pillar_top"},
    "S": {"obs": "statue_base"},
    "s": {"top": "statue_top"},
    "o": {"obs": "plant"},
}


class Room:
    def __init__(self, path):
        self.path = path
        self.name = None
        self.width = self.height = 0
        self.floor = "floor_stone"
        self.legend = dict(LEGEND)
        self.grid = []
        self.cells = {}  # (layer, col, row) -> file value

    def fail(self, line_number, message):
        raise SystemExit(f"{self.path}:{line_number}: {message}")


def tile_numbers():
    numbers, first = {}, 1
    sheets = []
    for sheet, tiles in make_tiles.SHEETS:
        # The reader cuts every cell of the image, empty ones too, so a sheet
        # takes up columns x rows numbers.
        width, height = make_tiles.sheet_size(len(tiles))
        count = (width // 32) * (height // 32)
        sheets.append((sheet, first, count, width, height))
        for i, (name, _) in enumerate(tiles):
            numbers[name] = first + i
        first += count
    return numbers, sheets


TILES, SHEET_LIST = tile_numbers()


def parse_room(path):
    room = Room(path)
    lines = open(path, encoding="ascii").read().split("\n")
    i = 0
    while i < len(lines):
        raw = lines[i]
        number = i + 1
        i += 1
        text = raw.split("#", 1)[0].strip() if not raw.startswith("legend #") else raw.strip()
        if not text:
            continue
        words = text.split()
        key = words[0]
        if key == "name":
            room.name = words[1]
        elif key == "size":
            room.width, room.height = int(words[1]), int(words[2])
        elif key == "floor":
            room.floor = words[1]
        elif key == "legend":
            char = raw.strip()[7]
            entry = {}
            for pair in raw.strip()[9:].split("#", 1)[0].split():
                layer, tile = pair.split("=")
                if layer not in DRAWN or (tile != "none" and tile not in TILES):
                    room.fail(number, f"unknown layer or tile '{pair}'")
                entry[layer] = tile
            room.legend[char] = entry
        elif key == "grid":
            while lines[i].rstrip() != "end":
                row = lines[i].rstrip("\n")
                if len(row) != room.width:
                    room.fail(i + 1, f"grid row has {len(row)} characters, the room is {room.width} wide")
                room.grid.append(row)
                i += 1
            i += 1
            if len(room.grid) != room.height:
                room.fail(i, f"grid has {len(room.grid)} rows, the room is {room.height} high")
        else:
            apply_line(room, number, words)
    if not room.name or not room.grid:
        room.fail(len(lines), "room needs a name, a size and a grid")
    paint_grid(room)
    join_wall_corners(room)
    join_carpets(room)
    vary_floors(room)
    return room


def put(room, number, layer, col, row, value):
    if not (0 <= col < room.width and 0 <= row < room.height):
        room.fail(number, f"cell ({col}, {row}) lies outside the {room.width} x {room.height} room")
    key = (layer, col, row)
    if key in room.cells and room.cells[key] != value:
        room.fail(number, f"{layer} cell ({col}, {row}) is set twice")
    room.cells[key] = value


def drawn(room, number, tile):
    if tile not in TILES:
        room.fail(number, f"unknown tile '{tile}'")
    return TILES[tile]


def apply_line(room, number, words):
    key, args = words[0], words[1:]
    nums = [int(a) for a in args if a.lstrip("-").isdigit()]
    if key == "exit":
        direction, col, row, count, target = nums
        for k in range(count):
            c, r = (col + k, row) if direction in (0, 1) else (col, row + k)
            put(room, number, "mapOut", c, r, direction + 1)
            put(room, number, "mapNum", c, r, target + 1)
    elif key in ("npc", "enemy"):
        kind, col, row, angle = nums
        put(room, number, "mapNpc" if key == "npc" else "mapEnemy", col, row, kind + 1)
        put(room, number, "mapAngle", col, row, angle + 1)
    elif key == "gimmick":
        gimmick, col, row = nums[:3]
        put(room, number, "mapGimmick", col, row, gimmick + 1)
        if len(args) > 3:
            if gimmick in OWN_IMAGES:
                room.fail(number, f"gimmick {gimmick} has pictures of its own and takes no tile")
            put(room, number, "mapGimmickDraw", col, row, drawn(room, number, args[3]))
    elif key == "event":
        scene, col, row = nums[:3]
        w, h = (nums[3], nums[4]) if len(nums) == 5 else (1, 1)
        for r in range(row, row + h):
            for c in range(col, col + w):
                put(room, number, "mapEvent", c, r, scene + 1)
    elif key == "tile":
        layer = args[0]
        if layer not in DRAWN:
            room.fail(number, f"unknown layer '{layer}'")
        room.cells[(DRAWN[layer], int(args[1]), int(args[2]))] = drawn(room, number, args[3])
    else:
        room.fail(number, f"unknown line '{key}'")


def paint_grid(room):
    for row, text in enumerate(room.grid):
        for col, char in enumerate(text):
            if char not in room.legend:
                room.fail(0, f"grid character '{char}' at ({col}, {row}) has no legend")
            entry = room.legend[char]
            for layer in ("floor", "obs", "under", "top"):
                tile = entry.get(layer, room.floor if layer == "floor" else "none")
                if tile != "none" and (DRAWN[layer], col, row) not in room.cells:
                    room.cells[(DRAWN[layer], col, row)] = TILES[tile]


# A wall top with more wall below it is the top of a side wall: it takes the
# side wall's tile, so the coping's ledge runs only along the wall faces and
# turns down at the corners instead of stacking up into a notch.
def join_wall_corners(room):
    cap, side = TILES["wall_cap"], TILES["side_wall"]
    obs = {(col, row): value for (layer, col, row), value in room.cells.items() if layer == "mapObs"}
    for (col, row), value in obs.items():
        if value == cap and obs.get((col, row + 1)) in (cap, side):
            room.cells[("mapObs", col, row)] = side


# Carpets, garden paths, ponds and hedges laid on the grid become pieces with a
# trim (a carpet's border, a path's kerb, a pond's bank, a hedge's clipped face)
# only where they end, so a runner, a path, a pond or a hedge reads as one piece. A pond is solid: its cells hold
# the same piece on the obstacle layer as on the floor.
JOINED = ("carpet_red", "carpet_blue", "path", "water", "hedge")
EDGE_BITS = ((0, -1, make_tiles.EDGE_UP), (1, 0, make_tiles.EDGE_RIGHT),
             (0, 1, make_tiles.EDGE_DOWN), (-1, 0, make_tiles.EDGE_LEFT))


def join_carpets(room):
    for layer in ("mapFloor", "mapObs"):
        cells = {(col, row): value for (name, col, row), value in room.cells.items() if name == layer}
        for name in JOINED:
            whole = TILES[name]
            for (col, row), value in cells.items():
                if value != whole:
                    continue
                edges = 0
                for dx, dy, bit in EDGE_BITS:
                    if cells.get((col + dx, row + dy)) != whole:
                        edges |= bit
                piece = TILES[f"{name}_e{edges}"]
                room.cells[(layer, col, row)] = piece
                if layer == "mapFloor" and room.cells.get(("mapObs", col, row)) == whole:
                    room.cells[("mapObs", col, row)] = piece


# Plain floors mix in their variants, chosen by the cell, so a large floor does
# not repeat one tile; half the cells keep the plain tile.
VARIED_FLOORS = ("floor_stone", "floor_wood", "floor_marble", "floor_slate", "floor_princess", "floor_fairy_stone")


def vary_floors(room):
    for floor in VARIED_FLOORS:
        plain = TILES[floor]
        for (layer, col, row), value in sorted(room.cells.items()):
            if layer != "mapFloor" or value != plain:
                continue
            pick = hashlib.md5(f"{room.name} {col} {row}".encode()).digest()[0] % 4
            if pick >= 2:
                room.cells[(layer, col, row)] = TILES[f"{floor}_v{pick - 1}"]


def render(room):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
           f'width="{room.width}" height="{room.height}" tilewidth="32" tileheight="32" infinite="0" '
           f'nextlayerid="{len(LAYERS) + 1}" nextobjectid="1">']
    for sheet, first, count, width, height in SHEET_LIST:
        out.append(f' <tileset firstgid="{first}" name="{sheet}" tilewidth="32" tileheight="32" '
                   f'tilecount="{count}" columns="{make_tiles.COLUMNS}">')
        out.append(f'  <image source="../graph/tiles/{sheet}.png" trans="007575" width="{width}" height="{height}"/>')
        out.append(' </tileset>')
    for index, layer in enumerate(LAYERS):
        # The logic layers hold number tiles that would hide the art in the map
        # editor; they start hidden there (the game's reader ignores the flag).
        hidden = ' visible="0"' if layer not in DRAWN.values() else ""
        out.append(f' <layer id="{index + 1}" name="{layer}" width="{room.width}" height="{room.height}"{hidden}>')
        out.append('  <data encoding="csv">')
        for row in range(room.height):
            values = ",".join(str(room.cells.get((layer, col, row), 0)) for col in range(room.width))
            out.append(values + ("," if row < room.height - 1 else ""))
        out.append('</data>')
        out.append(' </layer>')
    out.append('</map>')
    return "\r\n".join(out) + "\r\n"


def main(argv):
    if len(argv) > 1 and argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0
    rooms_dir = argv[1] if len(argv) > 1 else os.path.join(HERE, "rooms")
    out_dir = argv[2] if len(argv) > 2 else "data/tmx"
    os.makedirs(out_dir, exist_ok=True)
    for path in sorted(glob.glob(os.path.join(rooms_dir, "*.txt"))):
        room = parse_room(path)
        with open(os.path.join(out_dir, room.name + ".txt"), "wb") as f:
            f.write(render(room).encode("ascii"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
