#!/usr/bin/python3
"""Makes the castle's tile sheets in data/graph/tiles/.

Every tile is drawn on a 16 x 16 grid of art pixels and blown up twice to a
32 x 32 cell, so the rooms share the chunky pixel size of the sprites. Cells
are laid out eight to a row; the background of a transparent tile is the tile
colour key (0, 117, 117). The order of SHEETS and of the tiles in each sheet is
the numbering the map builder uses (tools/maps/build_maps.py): append new tiles
at the end of a sheet to keep existing maps valid.

Usage: make_tiles.py [OUTPUT_DIR]   (default: data/graph/tiles)
"""
import hashlib
import os
import sys

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from palette import PALETTE, KEY_TILES  # noqa: E402

ART = 16
SCALE = 2
COLUMNS = 8
P = PALETTE


def mix(a, b, t):
    a, b = P.get(a, a), P.get(b, b)
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Tile:
    def __init__(self, name):
        self.name = name
        self.px = [[KEY_TILES] * ART for _ in range(ART)]

    def noise(self, x, y, salt=""):
        h = hashlib.md5(f"{self.name}{salt}{x},{y}".encode()).digest()
        return h[0] / 255.0

    def put(self, x, y, c):
        if 0 <= x < ART and 0 <= y < ART:
            self.px[y][x] = P.get(c, c) if isinstance(c, str) else c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.put(x, y0, c)
            self.put(x, y1, c)
        for y in range(y0, y1 + 1):
            self.put(x0, y, c)
            self.put(x1, y, c)

    def speckle(self, x0, y0, x1, y1, base, dots, amount=0.15, salt=""):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                n = self.noise(x, y, salt)
                self.put(x, y, dots if n < amount else base)

    def disc(self, cx, cy, r, c):
        for y in range(ART):
            for x in range(ART):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def ring(self, cx, cy, r0, r1, c):
        for y in range(ART):
            for x in range(ART):
                d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
                if r0 <= d <= r1:
                    self.put(x, y, c)

    def outline(self):
        """Rings the drawn shape with a one-pixel ink line on the transparent
        background, as the characters are ringed. A shape that runs to the edge
        of the cell goes on in the next cell of the same object, so nothing is
        drawn there and the seams between cells stay open."""
        ink = P["ink"]
        marks = []
        for y in range(ART):
            for x in range(ART):
                if self.px[y][x] != KEY_TILES:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < ART and 0 <= ny < ART and self.px[ny][nx] not in (KEY_TILES, ink):
                        marks.append((x, y))
                        break
        for x, y in marks:
            self.px[y][x] = ink

    def image(self):
        img = Image.new("RGB", (ART, ART))
        img.putdata([p for row in self.px for p in row])
        return img.resize((ART * SCALE, ART * SCALE), Image.NEAREST)


# ---------------------------------------------------------------- floors
def stone_floor(variant=0):
    """Big square flagstones, four to a tile, in a warm pale stone laid on a
    square grid: lighter, warmer and larger in grain than the cool ashlar of the
    walls, so a hall's floor never reads as a wall. Each stone catches the light
    on its upper left edge; the variants add a crack or a worn stone."""
    base = mix("stone_light", "wood_light", 0.3)
    joint = mix(base, "stone_dark", 0.6)

    def draw(t):
        for sy in (0, 8):
            for sx in (0, 8):
                n = t.noise(sx, sy, f"tone{variant}")
                tone = mix(base, "stone", 0.18) if n < 0.3 else mix(base, "mist", 0.12) if n > 0.75 else base
                if variant == 2 and (sx, sy) == (8, 8):
                    tone = mix(base, "mist", 0.3)
                t.speckle(sx, sy, sx + 6, sy + 6, tone, mix(tone, "stone", 0.35), 0.06, salt=f"v{variant}{sx}{sy}")
                t.rect(sx, sy, sx + 6, sy, mix(tone, "mist", 0.35))
                t.rect(sx, sy, sx, sy + 6, mix(tone, "mist", 0.2))
                t.rect(sx + 7, sy, sx + 7, sy + 7, joint)
                t.rect(sx, sy + 7, sx + 7, sy + 7, joint)
        if variant == 1:
            for x, y in ((2, 2), (3, 3), (3, 4), (4, 5), (5, 5)):
                t.put(x, y, mix(base, joint, 0.55))
    return draw


OAK = mix("wood_light", "flame", 0.15)
OAK_SEAM = mix(OAK, "wood", 0.55)


def wood_floor(variant=0):
    """Long light oak boards running across the room, four art pixels wide: the
    seams between boards are only a shade darker than the wood, each board has
    its own tone and a streak of grain, and a butt joint falls in only some of
    the boards of a tile, at places the variants move, so the floor reads as
    boards and never as courses of bricks. Light enough that the dark rats,
    plain or hurt, stand out on it."""
    tones = [OAK, mix(OAK, "wood_light", 0.5), mix(OAK, "gold", 0.12), mix(OAK, "wood", 0.15)]
    joints = {0: {1: 5, 3: 12}, 1: {0: 10, 2: 3}, 2: {2: 13}}[variant]

    def draw(t):
        for plank in range(4):
            y0 = plank * 4
            tone = tones[(plank + variant) % 4]
            t.rect(0, y0, 15, y0 + 2, tone)
            gy = y0 + int(t.noise(plank, variant, "gy") * 3)
            gx = int(t.noise(plank, variant, "gx") * 10)
            t.rect(gx, gy, gx + 4, gy, mix(tone, "wood", 0.3))
            t.rect(0, y0 + 3, 15, y0 + 3, OAK_SEAM)
            if plank in joints:
                t.rect(joints[plank], y0, joints[plank], y0 + 2, OAK_SEAM)
                t.put(joints[plank] + 1, y0, mix(tone, "white", 0.15))
    return draw


def slab_floor(light, dark, variant=0):
    """Polished slabs: soft joints, a small inlaid diamond where four slabs meet
    and a faint vein that wanders differently in each variant."""
    joint = mix(light, dark, 0.45)
    vein = mix(light, dark, 0.25)

    def draw(t):
        t.rect(0, 0, 15, 15, light)
        y = 3 + variant * 4
        for x in range(1, 15):
            t.put(x, y, vein)
            if t.noise(x, variant, "vein") < 0.35:
                y = min(13, y + 1) if t.noise(x, variant, "dir") < 0.5 else max(2, y - 1)
        t.rect(0, 15, 15, 15, joint)
        t.rect(15, 0, 15, 15, joint)
        for x, y in ((0, 0), (15, 0), (0, 15), (15, 15), (1, 0), (0, 1), (14, 15), (15, 14),
                     (14, 0), (15, 1), (0, 14), (1, 15)):
            t.put(x, y, dark)
    return draw


def floor_set(name, make):
    """The floor tile and its two variants (the map builder mixes them in)."""
    return [(name, make(0)), (f"{name}_v1", make(1)), (f"{name}_v2", make(2))]


def parquet(light, dark):
    """Basket-weave parquet: blocks of two boards, turned a quarter from block
    to block, in close shades so a large floor stays calm."""
    def draw(t):
        seam, edge = mix(light, dark, 0.45), mix(light, dark, 0.7)
        for by in range(2):
            for bx in range(2):
                across = (bx + by) % 2 == 0
                x0, y0 = bx * 8, by * 8
                t.rect(x0, y0, x0 + 7, y0 + 7, mix(light, "white", 0.1) if across else light)
                if across:
                    t.rect(x0, y0 + 3, x0 + 7, y0 + 3, seam)
                else:
                    t.rect(x0 + 3, y0, x0 + 3, y0 + 7, seam)
                t.rect(x0, y0 + 7, x0 + 7, y0 + 7, edge)
                t.rect(x0 + 7, y0, x0 + 7, y0 + 7, edge)
                n = t.noise(bx, by, "grain")
                gx, gy = x0 + 1 + int(n * 5), y0 + 1 + int(t.noise(by, bx, "g2") * 5)
                t.put(gx, gy, mix(light, dark, 0.25))
    return draw


# The dining room's parquet is light oak, under its dark rats; Gaugau's room has
# a dark walnut one, under the golden dog.
parquet_floor = parquet(OAK, "wood")
parquet_dark = parquet(mix("wood", "wood_dark", 0.55), "ink")


def board_frame(part):
    """The dark wooden frame with a gold inlay around the great chess board;
    part names the sides it runs along (t, b, l, r)."""
    def draw(t):
        t.rect(0, 0, 15, 15, "wood_dark")
        for y in range(16):
            for x in range(16):
                if t.noise(x // 3, y, "grain") < 0.12:
                    t.put(x, y, mix("wood_dark", "wood", 0.5))
        inner = {"t": (None, 11), "b": (None, 4), "l": (11, None), "r": (4, None)}
        for side in part if len(part) == 1 else "":
            ix, iy = inner[side]
            if iy is not None:
                t.rect(0, iy, 15, iy, "gold_dark")
                t.rect(0, 15 if side == "t" else 0, 15, 15 if side == "t" else 0, "ink")
            else:
                t.rect(ix, 0, ix, 15, "gold_dark")
                t.rect(15 if side == "l" else 0, 0, 15 if side == "l" else 0, 15, "ink")
        if len(part) == 2:
            ix = 11 if "l" in part else 4
            iy = 11 if "t" in part else 4
            x0, x1 = (ix, 15) if "l" in part else (0, ix)
            y0, y1 = (iy, 15) if "t" in part else (0, iy)
            t.rect(x0, y0, x1, y1, "wood_dark")
            t.rect(x0, iy, x1, iy, "gold_dark")
            t.rect(ix, y0, ix, y1, "gold_dark")
            t.disc(8, 8, 2.2, "gold")
            t.disc(8, 8, 1, "gold_light")
    return draw


def chess_square(light):
    def draw(t):
        # Rose marble and ebony: the ivory pieces stand out on the light squares
        # too, plain and hurt.
        rose = mix("wood_light", "rose", 0.4)
        base, edge = (rose, mix(rose, "wood", 0.3)) if light else ("ink", "shadow")
        t.speckle(0, 0, 15, 15, base, edge, 0.1)
        t.frame(0, 0, 15, 15, edge)
    return draw


# Sides of a carpet piece that get the trim: the sides where the carpet ends.
EDGE_UP, EDGE_RIGHT, EDGE_DOWN, EDGE_LEFT = 1, 2, 4, 8


def carpet_piece(colour, dark, trim, edges):
    """One cell of a runner or rug: a pile with a diamond lattice of period 8,
    so neighbouring cells join without a seam, and a gold trim only on the
    sides in edges (EDGE_* bits), where the carpet meets the floor."""
    lattice = mix(colour, dark, 0.55)

    def draw(t):
        t.rect(0, 0, 15, 15, colour)
        for y in range(16):
            for x in range(16):
                if (x + y) % 8 == 0 or (x - y) % 8 == 0:
                    t.put(x, y, lattice)
                elif x % 8 == 4 and y % 8 == 0 or x % 8 == 0 and y % 8 == 4:
                    t.put(x, y, mix(colour, trim, 0.45))
        # Border, fringe of trim, a line of pile and a thin inner line, drawn as
        # frames by the distance to the nearest trimmed side so corners join.
        bands = [dark, trim, colour, mix(trim, dark, 0.4)]
        for y in range(16):
            for x in range(16):
                distances = [d for bit, d in ((EDGE_UP, y), (EDGE_DOWN, 15 - y),
                                              (EDGE_LEFT, x), (EDGE_RIGHT, 15 - x)) if edges & bit]
                if distances and min(distances) < len(bands):
                    t.put(x, y, bands[min(distances)])
    return draw


# The castle's carpets: a raspberry red and a bright royal blue, light enough
# that the black rats stand out on them, and far enough from the rusty red the
# hurt tint turns a rat or Carabosse into (tools/art/contrast.py measures it).
CARPET_RED = (200, 44, 98)
CARPET_BLUE = (60, 84, 180)


def carpet_pieces(name, colour, dark, trim):
    return [(f"{name}_e{edges}", carpet_piece(colour, dark, trim, edges)) for edges in range(16)]


def carpet_plain(colour, dark):
    def draw(t):
        t.speckle(0, 0, 15, 15, colour, dark, 0.12)
    return draw


# ---------------------------------------------------------------- walls
def wall_cap(t):
    """The dark top of a wall seen from above, ending in a stone coping whose
    lip catches the light over the wall face below."""
    t.speckle(0, 0, 15, 15, "shadow", "stone_dark", 0.1)
    t.rect(0, 13, 15, 13, "stone_dark")
    t.rect(0, 14, 15, 14, "stone")
    t.rect(0, 15, 15, 15, "ink")


def wall_face(base="stone", mortar="stone_dark", low=False, top=True,
              skirting=("wood_light", "wood", "wood_dark")):
    """Ashlar blocks with a lit upper edge. The upper face (top) lies in the
    shadow of the coping above it; the lower face (low) ends in a skirting
    board on the floor, so every room's back wall reads the same way."""
    light = mix(base, "mist", 0.35)

    def draw(t):
        t.rect(0, 0, 15, 15, base)
        for row in range(4):
            y0 = row * 4
            off = 0 if row % 2 else 4
            for block in range(-1, 3):
                x0 = off + block * 8
                tone = mix(base, mortar, 0.18) if t.noise(block + 3, row, "tone") < 0.35 else base
                t.rect(max(0, x0 + 1), y0, min(15, x0 + 7), y0 + 2, tone)
                t.rect(max(0, x0 + 1), y0, min(15, x0 + 7), y0, light)
                if 0 <= x0 <= 15:
                    t.rect(x0, y0, x0, y0 + 2, mortar)
            t.rect(0, y0 + 3, 15, y0 + 3, mortar)
        if top:
            t.rect(0, 0, 15, 0, mix(base, "black", 0.6))
            t.rect(0, 1, 15, 1, mix(base, "black", 0.35))
            t.rect(0, 2, 15, 2, mix(base, "black", 0.15))
        if low:
            t.rect(0, 11, 15, 11, mix(base, "black", 0.3))
            t.rect(0, 12, 15, 12, skirting[0])
            t.rect(0, 13, 15, 14, skirting[1])
            t.rect(0, 15, 15, 15, skirting[2])
    return draw


def wall_face_torch(t):
    wall_face()(t)
    t.rect(7, 8, 8, 12, "wood_dark")
    t.rect(6, 7, 9, 7, "gold_dark")
    t.disc(7.9, 4.5, 2.6, "orange")
    t.disc(7.9, 5, 1.4, "flame")


def wall_face_banner(colour):
    def draw(t):
        wall_face()(t)
        t.rect(4, 0, 11, 12, colour)
        t.rect(4, 0, 11, 0, "gold")
        for x in range(4, 12):
            if x % 2 == 0:
                t.put(x, 13, colour)
        t.disc(8, 6, 2, "gold")
    return draw


def wall_face_window(t):
    wall_face()(t)
    t.rect(4, 2, 11, 13, "stone_dark")
    t.rect(5, 3, 10, 12, "sky")
    t.rect(5, 3, 10, 4, "ice")
    t.rect(7, 3, 8, 12, "stone_dark")
    t.rect(5, 8, 10, 8, "stone_dark")


def side_wall(t):
    t.speckle(0, 0, 15, 15, "shadow", "stone_dark", 0.1)
    t.rect(0, 0, 0, 15, "ink")
    t.rect(15, 0, 15, 15, "ink")


def door_arch(t):
    wall_face()(t)
    t.rect(3, 4, 12, 15, "black")
    t.rect(5, 2, 10, 3, "black")
    t.rect(2, 4, 2, 15, "stone_light")
    t.rect(13, 4, 13, 15, "stone_light")
    t.rect(4, 2, 4, 3, "stone_light")
    t.rect(11, 2, 11, 3, "stone_light")
    t.rect(5, 1, 10, 1, "stone_light")


def doorway(t):
    t.rect(0, 0, 15, 15, "black")
    t.rect(0, 0, 1, 15, "stone_light")
    t.rect(14, 0, 15, 15, "stone_light")
    for y in range(0, 16, 3):
        t.rect(2, y, 13, y, "ink")


def stairs(up):
    def draw(t):
        for step in range(4):
            y0 = step * 4
            shade = mix("stone_light", "ink", (3 - step) / 3.0 if up else step / 3.0)
            t.rect(0, y0, 15, y0 + 3, shade)
            t.rect(0, y0 + 3, 15, y0 + 3, "stone_dark")
        t.rect(0, 0, 0, 15, "stone_dark")
        t.rect(15, 0, 15, 15, "stone_dark")
    return draw


def door_closed(t):
    t.rect(0, 0, 15, 15, "wood")
    for x in (3, 7, 11):
        t.rect(x, 0, x, 15, "wood_dark")
    t.rect(0, 4, 15, 4, "stone_dark")
    t.rect(0, 11, 15, 11, "stone_dark")
    t.disc(12.5, 8.5, 1.2, "gold")
    t.frame(0, 0, 15, 15, "wood_dark")


def pillar_base(t):
    t.rect(3, 0, 12, 12, "stone_light")
    t.rect(3, 0, 4, 12, "mist")
    t.rect(11, 0, 12, 12, "stone")
    t.rect(1, 12, 14, 15, "stone")
    t.rect(1, 12, 14, 12, "stone_light")
    t.rect(1, 15, 14, 15, "stone_dark")


def pillar_top(t):
    t.rect(3, 4, 12, 15, "stone_light")
    t.rect(3, 4, 4, 15, "mist")
    t.rect(11, 4, 12, 15, "stone")
    t.rect(1, 0, 14, 3, "stone")
    t.rect(1, 0, 14, 0, "mist")
    t.rect(1, 3, 14, 3, "stone_dark")


def statue_top(t):
    """The upper half of a stone knight on a plinth: helmeted head, shoulders
    and chest, both hands on the hilt of a sword held point down; lit from the
    upper left like everything in the castle."""
    shape = ["......##........",
             ".....####.......",
             ".....####.......",
             "....######......",
             ".....####.......",
             "...##########...",
             "..############..",
             "..############..",
             "..###########...",
             "...##########...",
             "...##########...",
             "...##########...",
             "....########....",
             "....########....",
             "....########....",
             "....########...."]
    for y, line in enumerate(shape):
        for x, ch in enumerate(line):
            if ch == "#":
                t.put(x, y, "stone_light" if x < 9 else "stone")
        first = line.index("#")
        t.put(first, y, "mist")
    t.rect(6, 3, 8, 3, "stone_dark")                   # the visor's slit
    t.rect(5, 9, 10, 9, "stone_dark")                  # the cross-guard
    t.rect(7, 7, 8, 8, mix("stone_light", "mist", 0.5))  # the hands on the hilt
    t.rect(7, 10, 8, 15, "mist")                       # the blade
    t.rect(8, 10, 8, 15, "stone_light")
    t.rect(3, 12, 3, 15, "stone")                      # a fold of the cloak


def statue_base(t):
    """The lower half: the cloak falling to the feet, the sword's point, and a
    square plinth with a lit top edge."""
    t.rect(4, 0, 11, 5, "stone_light")
    t.rect(9, 0, 11, 5, "stone")
    t.rect(4, 0, 4, 5, "mist")
    t.rect(7, 0, 8, 3, "mist")
    t.put(8, 4, "mist")
    t.rect(6, 0, 6, 5, "stone")                        # folds
    t.rect(3, 5, 12, 6, "stone_dark")                  # the feet's shadow
    t.rect(1, 7, 14, 15, "stone")
    t.rect(1, 7, 14, 8, "stone_light")
    t.rect(1, 7, 1, 15, "stone_light")
    t.rect(2, 10, 13, 13, mix("stone", "stone_dark", 0.4))  # a carved panel
    t.rect(2, 10, 13, 10, "stone_dark")
    t.rect(1, 15, 14, 15, "stone_dark")


def balustrade(t):
    """A waist-high stone rail on balusters: a barrier the eye sees over, with
    the floor showing between the balusters."""
    for x in (1, 5, 9, 13):
        t.rect(x, 5, x + 1, 11, "stone_light")
        t.rect(x + 1, 5, x + 1, 11, "stone")
        t.rect(x - 1 if x > 0 else 0, 7, x + 2, 8, "stone_light")
        t.rect(x + 2, 7, x + 2, 8, "stone")
    t.rect(0, 1, 15, 4, "stone_light")
    t.rect(0, 1, 15, 1, "mist")
    t.rect(0, 4, 15, 4, "stone")
    t.rect(0, 5, 15, 5, "shadow")
    t.rect(0, 12, 15, 14, "stone")
    t.rect(0, 12, 15, 12, "stone_light")
    t.rect(0, 15, 15, 15, "stone_dark")


def plant(t):
    t.disc(8, 6, 5.5, "moss")
    t.disc(6, 5, 2.5, "leaf")
    t.disc(10, 7, 2, "leaf")
    t.rect(5, 11, 11, 15, "red_dark")
    t.rect(5, 11, 11, 11, "orange")


# ---------------------------------------------------------------- furniture
def table(part):
    def draw(t):
        top, edge, cloth = "wood_light", "wood_dark", "white"
        t.rect(0, 0, 15, 15, top)
        if "t" in part:
            t.rect(0, 0, 15, 1, edge)
        if "b" in part:
            t.rect(0, 12, 15, 15, edge)
            t.rect(0, 12, 15, 12, "wood")
        if "l" in part:
            t.rect(0, 0, 1, 15, edge)
        if "r" in part:
            t.rect(14, 0, 15, 15, edge)
        if part in ("c", "t", "b"):
            t.rect(0, 3, 15, 9, cloth)
            t.rect(0, 9, 15, 9, "mist")
    return draw


def plate_on(t):
    t.disc(8, 7, 4.5, "mist")
    t.disc(8, 7, 3, "white")
    t.disc(8, 7, 1.6, "orange")
    t.rect(14, 4, 14, 10, "stone_light")


def goblet(t):
    t.rect(7, 6, 8, 12, "gold_dark")
    t.disc(7.9, 5, 3, "gold")
    t.disc(7.9, 4.5, 1.8, "wine")
    t.rect(5, 12, 10, 13, "gold")


def chair(facing_up):
    def draw(t):
        t.rect(3, 4, 12, 12, "wood")
        t.rect(3, 4, 12, 4, "wood_light")
        back = (3, 12, 12, 14) if facing_up else (3, 1, 12, 3)
        t.rect(*back, "wood_dark")
        t.rect(5, 6, 10, 10, "red_dark")
    return draw


def sideboard(t):
    t.rect(0, 2, 15, 15, "wood")
    t.rect(0, 2, 15, 3, "wood_light")
    t.rect(1, 6, 7, 14, "wood_dark")
    t.rect(8, 6, 14, 14, "wood_dark")
    t.put(6, 10, "gold")
    t.put(9, 10, "gold")


def _fireplace():
    """One fireplace two tiles wide and two high (the wall face and the low wall
    below it), as a 32 x 32 art grid of colours (None where the wall shows): a
    stone surround with an outline, one mantel shelf across both tiles, one
    arched opening centred on the seam and one fire on a pair of logs."""
    grid = [[None] * 32 for _ in range(32)]

    def put(x, y, c):
        if 0 <= x < 32 and 0 <= y < 32:
            grid[y][x] = P.get(c, c) if isinstance(c, str) else c

    def rect(x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                put(x, y, c)

    rect(3, 6, 28, 31, "stone_light")               # the chimney breast
    for y in range(7, 32, 4):                        # its courses
        rect(4, y, 27, y, mix("stone_light", "stone", 0.45))
    rect(1, 9, 30, 11, "wood")                       # the mantel shelf
    rect(1, 9, 30, 9, "wood_light")
    rect(1, 12, 30, 12, "wood_dark")
    for x, y in ((6, 8), (7, 8), (24, 8), (25, 8)):  # two brass candlesticks
        put(x, y, "gold")
    put(6, 7, "flame")
    put(25, 7, "flame")
    # The opening: a round arch, a sooty back with brick courses.
    for y in range(15, 32):
        for x in range(8, 24):
            dy = max(0, 19 - y)
            if (x - 15.5) ** 2 / 64 + dy * dy / 16 <= 1:
                put(x, y, "black" if y > 26 or abs(x - 15.5) > 5 else "ink")
    for y in (20, 24):
        rect(11, y, 20, y, "shadow")
    rect(14, 13, 17, 14, mix("stone_light", "mist", 0.5))  # keystone
    # The fire on two logs.
    rect(9, 29, 22, 30, "wood_dark")
    rect(10, 29, 21, 29, "wood")
    for x, h in ((11, 5), (12, 7), (13, 9), (14, 8), (15, 11), (16, 10), (17, 8), (18, 9), (19, 6), (20, 4)):
        rect(x, 29 - h, x, 28, "red" if h < 6 else "orange")
    for x, h in ((13, 5), (14, 6), (15, 8), (16, 7), (17, 5), (18, 4)):
        rect(x, 29 - h, x, 28, "flame")
    rect(15, 25, 16, 28, "gold_light")
    rect(6, 31, 25, 31, "stone")                     # the hearthstone
    # The outline, where the surround meets the wall.
    inside = [[c is not None for c in row] for row in grid]
    for y in range(32):
        for x in range(1, 31):
            if inside[y][x] and not (inside[y][x - 1] and inside[y][x + 1] and (y == 0 or inside[y - 1][x])):
                grid[y][x] = P["ink"]
    return grid


FIREPLACE = _fireplace()


def hearth(part):
    """A quarter of the fireplace: part is top or bottom (the wall face or the
    low wall), with _r for the right-hand tile."""
    row, right = part.split("_")[0], part.endswith("_r")

    def draw(t):
        wall_face(low=row != "top", top=row == "top")(t)
        x0, y0 = (16 if right else 0), (0 if row == "top" else 16)
        for y in range(16):
            for x in range(16):
                c = FIREPLACE[y0 + y][x0 + x]
                if c is not None:
                    t.put(x, y, c)
    return draw


def shelf(part):
    def draw(t):
        t.rect(0, 0, 15, 15, "wood_dark")
        t.rect(1, 0, 14, 15, "wood")
        rows = (1, 8) if part == "top" else (0, 7)
        colours = ["red_dark", "blue_dark", "moss", "gold_dark", "violet", "wine", "teal_dark"]
        for r in rows:
            for x in range(1, 15):
                c = colours[int(t.noise(x, r) * 7) % 7]
                h = 5 + int(t.noise(x, r, "h") * 2)
                t.rect(x, r + 6 - h, x, r + 5, c)
            t.rect(1, r + 6, 14, r + 6, "wood_light")
        if part == "bottom":
            t.rect(0, 14, 15, 15, "wood_dark")
    return draw


def shelf_side(t):
    t.rect(2, 0, 13, 15, "wood")
    t.rect(2, 0, 3, 15, "wood_light")
    t.rect(12, 0, 13, 15, "wood_dark")
    for y in (3, 8, 13):
        t.rect(4, y, 11, y + 1, "blue_dark")


def reading_table(t):
    t.rect(1, 2, 14, 12, "wood")
    t.rect(1, 2, 14, 3, "wood_light")
    t.rect(1, 12, 14, 13, "wood_dark")
    t.rect(4, 5, 9, 9, "white")
    t.rect(6, 5, 7, 9, "mist")


def globe(t):
    t.rect(7, 11, 8, 14, "wood_dark")
    t.rect(4, 14, 11, 15, "wood_dark")
    t.disc(8, 7, 5, "sky")
    t.disc(7, 6, 2.2, "leaf")
    t.disc(10, 9, 1.5, "leaf")
    t.ring(8, 7, 5, 6, "gold_dark")


def bed(part):
    def draw(t):
        if part == "head":
            t.rect(1, 0, 14, 4, "wood_dark")
            t.rect(1, 4, 14, 15, "white")
            t.rect(3, 6, 12, 10, "mist")
            t.rect(1, 12, 14, 15, "blue")
        else:
            t.rect(1, 0, 14, 12, "blue")
            t.rect(1, 0, 14, 1, "sky")
            t.rect(1, 12, 14, 15, "wood_dark")
    return draw


def royal_bed(part):
    """The suite's great bed, two tiles wide and three long: one carved and
    gilded headboard across both, two pillows side by side, one wine-red quilt
    with a gold border and a footboard. Each tile draws its half in the pair's
    coordinates (the right tile starts at 16), so no edge runs down the middle."""
    shift = 0 if part[1] == "l" else -16

    def draw(t):
        def rect(x0, y0, x1, y1, c):
            t.rect(x0 + shift, y0, x1 + shift, y1, c)

        if part[0] == "t":
            rect(1, 0, 30, 5, "wood_dark")
            rect(3, 1, 28, 4, "wood")
            rect(12, 0, 19, 1, "gold")  # the crest over the middle
            t.disc(16 + shift, 2, 2.2, "gold_light")
            rect(3, 4, 28, 4, "gold")
            rect(1, 6, 30, 15, "white")
            for x0 in (3, 17):  # two pillows
                rect(x0, 7, x0 + 11, 11, "mist")
                rect(x0 + 1, 7, x0 + 10, 9, "white")
            rect(1, 13, 30, 15, "red_dark")
            rect(1, 13, 30, 13, "gold")
        elif part[0] == "m":
            rect(1, 0, 30, 15, "red_dark")
            rect(1, 0, 30, 1, "white")
            rect(1, 2, 30, 2, "gold")
            for y in (6, 12):  # a gold lozenge pattern across the quilt
                for x in range(4, 30, 6):
                    t.put(x + shift, y, "gold")
                    t.put(x + 3 + shift, y + 3 if y + 3 < 16 else y - 3, "gold_dark")
            rect(3, 2, 3, 15, "gold_dark")
            rect(28, 2, 28, 15, "gold_dark")
        else:
            rect(1, 0, 30, 8, "red_dark")
            rect(3, 0, 3, 8, "gold_dark")
            rect(28, 0, 28, 8, "gold_dark")
            rect(1, 8, 30, 8, "gold")
            rect(1, 9, 30, 15, "wood_dark")
            rect(3, 10, 28, 13, "wood")
            rect(3, 11, 28, 11, "gold")
        side = 0 if part[1] == "l" else 15
        t.rect(side, 0, side, 15, "wood_dark")  # the bed's posts and frame
        if part[0] in "tb":
            t.rect(side, 0 if part[0] == "t" else 9, side, 15 if part[0] == "b" else 5, "gold_dark")
    return draw


def nightstand(t):
    """A small bedside table with a lit candle in a gold stick."""
    t.rect(3, 7, 12, 15, "wood")
    t.rect(3, 7, 12, 8, "wood_light")
    t.rect(3, 14, 12, 15, "wood_dark")
    t.rect(6, 10, 9, 11, "wood_dark")
    t.rect(7, 3, 8, 6, "white")
    t.rect(6, 6, 9, 6, "gold")
    t.put(7, 1, "orange")
    t.put(7, 2, "flame")
    t.put(8, 2, "flame")


def armchair(cloth, dark):
    """An upholstered armchair seen from the front, with wooden feet."""
    def draw(t):
        t.rect(3, 2, 12, 9, cloth)
        t.rect(3, 2, 12, 2, mix(cloth, "white", 0.3))
        t.rect(2, 7, 4, 13, dark)
        t.rect(11, 7, 13, 13, dark)
        t.rect(4, 9, 11, 12, cloth)
        t.rect(4, 9, 11, 9, mix(cloth, "white", 0.3))
        t.rect(3, 14, 3, 15, "wood_dark")
        t.rect(12, 14, 12, 15, "wood_dark")
    return draw


def chest(t):
    """A wooden chest with gold bands and a lock."""
    t.rect(1, 5, 14, 15, "wood")
    t.rect(1, 5, 14, 7, "wood_light")
    t.rect(1, 8, 14, 8, "wood_dark")
    for x in (3, 12):
        t.rect(x, 5, x, 15, "gold_dark")
    t.rect(7, 8, 8, 10, "gold")
    t.rect(1, 15, 14, 15, "wood_dark")


def wardrobe(part):
    def draw(t):
        t.rect(1, 0, 14, 15, "wood")
        t.rect(7, 0, 8, 15, "wood_dark")
        if part == "top":
            t.rect(0, 0, 15, 2, "wood_dark")
        else:
            t.rect(1, 13, 14, 15, "wood_dark")
            t.put(6, 3, "gold")
            t.put(9, 3, "gold")
    return draw


def dresser(t):
    t.rect(1, 4, 14, 15, "wood_light")
    t.rect(1, 4, 14, 5, "wood")
    for y in (7, 11):
        t.rect(2, y, 13, y + 2, "wood")
        t.put(8, y + 1, "gold")
    t.disc(8, 2, 2.5, "ice")


def dog_bed(t):
    t.disc(8, 8.5, 7, "red_dark")
    t.disc(8, 8.5, 5, "orange")
    t.disc(8, 9, 3.5, "flame")


def bowl(t):
    t.disc(8, 9, 5, "blue")
    t.disc(8, 8.5, 3.5, "wood_light")
    t.disc(7, 8, 1.2, "wood")


def ball(t):
    t.disc(8, 8, 4, "red")
    t.rect(4, 8, 12, 8, "white")
    t.disc(6.5, 6.5, 1, "white")


def bone(t):
    t.rect(4, 7, 11, 8, "white")
    for cx in (4, 11):
        t.disc(cx, 6.5, 1.4, "white")
        t.disc(cx, 9.5, 1.4, "white")


def crate(t):
    t.rect(2, 3, 13, 14, "wood_light")
    t.frame(2, 3, 13, 14, "wood_dark")
    for i in range(10):
        t.put(3 + i, 4 + i, "wood_dark")


def chess_statue(part):
    def draw(t):
        if part == "top":
            t.rect(6, 2, 9, 3, "mist")
            t.rect(7, 0, 8, 5, "mist")
            t.disc(8, 9, 4, "mist")
            t.rect(5, 12, 10, 15, "mist")
            t.rect(5, 9, 6, 15, "stone_light")
        else:
            t.rect(4, 0, 11, 7, "mist")
            t.rect(2, 8, 13, 15, "stone_light")
            t.rect(2, 15, 13, 15, "stone")
    return draw


# ---------------------------------------------------------------- the dining room
CLOTH, CLOTH_SHADE, CLOTH_FOLD = "white", "mist", "stone_light"


def banquet_table(part):
    """A long table under a tablecloth: t, m and b are its back, middle and
    front rows, l and r its ends. The cloth hangs over the front and the ends
    with a gold hem; a red runner lies down the middle row."""
    def draw(t):
        row, end = part[0], part[1:]
        x0 = 3 if end == "l" else 0
        x1 = 12 if end == "r" else 15
        y0 = 3 if row == "t" else 0
        t.rect(x0, y0, x1, 15, CLOTH)
        if row == "t":
            t.rect(x0, y0, x1, y0, CLOTH_SHADE)
        for x in range(x0, x1 + 1):
            if t.noise(x, 0, "fold") < 0.12 and row != "b":
                t.rect(x, y0 + 1, x, 15, mix(CLOTH, CLOTH_SHADE, 0.4))
        if row == "m":
            t.rect(x0, 5, x1, 10, "red_dark")
            t.rect(x0, 5, x1, 5, "gold")
            t.rect(x0, 10, x1, 10, "gold")
            for x in range(x0, x1 + 1):
                if x % 4 == 1:
                    t.put(x, 7, "gold_dark")
                    t.put(x + 2, 8, "gold_dark")
        if row == "b":
            # The front drop of the cloth, in the table's shadow, with folds.
            t.rect(x0, 7, x1, 7, CLOTH_SHADE)
            t.rect(x0, 8, x1, 13, mix(CLOTH, CLOTH_SHADE, 0.6))
            for x in range(x0, x1 + 1):
                if x % 4 == 2:
                    t.rect(x, 9, x, 13, CLOTH_FOLD)
            t.rect(x0, 13, x1, 13, "gold")
            for x in range(x0, x1 + 1, 2):
                t.put(x, 14, "gold_dark")
        if end:
            # The cloth drops over the end of the table too.
            side = x0 if end == "l" else x1
            inner = side + (1 if end == "l" else -1)
            t.rect(side, y0, side, 13, mix(CLOTH, CLOTH_SHADE, 0.6))
            t.rect(side - (1 if end == "l" else -1), y0 + 1, side - (1 if end == "l" else -1), 13, "gold")
            t.rect(inner, y0, inner, 13 if row == "b" else 15, CLOTH_SHADE)
            if row == "m":
                t.rect(inner, 5, inner, 10, "gold")
    return draw


def place_setting(near):
    """A plate with a fork and a knife: near for the front row of the table,
    where the cloth's drop takes the lower half of the cell."""
    def draw(t):
        cy = 3.5 if near else 9.5
        t.disc(8, cy, 3.6, CLOTH_FOLD)
        t.disc(8, cy - 0.3, 3.2, "white")
        t.ring(8, cy - 0.3, 1.7, 2.4, "sky")
        yt, yb = int(cy - 3), int(cy + 2)
        t.rect(3, yt, 3, yb, "stone_light")
        t.rect(2, yt, 4, yt, "stone_light")
        t.rect(13, yt, 13, yb, "stone_light")
        t.put(12, yt, "stone")
        if not near:
            t.rect(11, yt - 2, 12, yt - 1, "wine")
            t.put(11, yt - 2, "red")
    return draw


def candelabra(t):
    t.disc(8, 13, 2.5, "gold_dark")
    t.rect(7, 6, 8, 13, "gold")
    t.rect(3, 7, 12, 7, "gold")
    t.rect(3, 5, 4, 7, "gold_dark")
    t.rect(11, 5, 12, 7, "gold_dark")
    for x in (3, 7, 11):
        t.rect(x, 2, x + 1, 5, "white")
        t.put(x, 0, "flame")
        t.put(x + 1, 1, "orange")
        t.put(x, 1, "flame")


def fruit_bowl(t):
    t.disc(8, 10, 5, "stone_light")
    t.disc(8, 9.5, 4.3, "mist")
    t.disc(6, 8, 2, "red")
    t.disc(10, 8, 2, "leaf")
    t.disc(8, 6.5, 2, "gold")
    t.disc(8, 10, 1.8, "violet")
    t.put(6, 7, "orange")
    t.put(8, 5, "gold_light")


def roast(t):
    t.disc(8, 9, 6, "stone_light")
    t.disc(8, 8.8, 5.2, "mist")
    t.disc(8, 8.5, 3.8, "wood")
    t.disc(7, 7.5, 2, "orange")
    t.rect(11, 5, 13, 6, "white")
    t.put(5, 12, "leaf")
    t.put(11, 12, "leaf")


def dining_chair(facing):
    """A high-backed chair with a red seat. facing is where its sitter looks:
    down (the chair stands above the table), up (below it, seen from behind),
    left or right (at the ends)."""
    def draw(t):
        if facing == "down":
            t.rect(3, 1, 12, 6, "wood_dark")
            t.rect(4, 0, 11, 0, "wood_dark")
            t.rect(4, 2, 11, 5, "wood")
            t.rect(7, 2, 8, 5, "wood_dark")
            t.rect(3, 7, 12, 12, "red_dark")
            t.rect(4, 7, 11, 8, "red")
            t.rect(3, 13, 12, 13, "wood_dark")
            t.rect(3, 14, 4, 15, "wood_dark")
            t.rect(11, 14, 12, 15, "wood_dark")
        elif facing == "up":
            t.rect(3, 1, 12, 4, "red_dark")
            t.rect(4, 1, 11, 1, "red")
            t.rect(3, 5, 12, 13, "wood_dark")
            t.rect(4, 4, 11, 4, "wood_dark")
            t.rect(4, 6, 11, 12, "wood")
            t.rect(4, 6, 11, 6, "wood_light")
            t.rect(7, 7, 8, 12, "wood_dark")
            t.rect(3, 14, 4, 15, "wood_dark")
            t.rect(11, 14, 12, 15, "wood_dark")
        else:
            back = 2 if facing == "right" else 13
            seat = (5, 13) if facing == "right" else (2, 10)
            t.rect(seat[0], 5, seat[1], 12, "red_dark")
            t.rect(seat[0], 5, seat[1], 6, "red")
            t.rect(back - 1, 0, back + 1, 13, "wood_dark")
            t.rect(back, 1, back, 12, "wood")
            t.rect(seat[0], 13, seat[0] + 1, 15, "wood_dark")
            t.rect(seat[1] - 1, 13, seat[1], 15, "wood_dark")
    return draw


def long_sideboard(part):
    """A sideboard three cells long: l, m, r."""
    def draw(t):
        x0 = 1 if part == "l" else 0
        x1 = 14 if part == "r" else 15
        t.rect(x0, 4, x1, 14, "wood")
        t.rect(x0, 3, x1, 5, "wood_light")
        t.rect(x0, 6, x1, 6, "wood_dark")
        t.rect(x0 + 1, 8, x1 - 1, 13, "wood_dark")
        t.rect(x0 + 2, 9, x1 - 2, 12, mix("wood", "wood_dark", 0.35))
        t.put(8, 10, "gold")
        t.rect(x0, 14, x1, 14, "wood_dark")
        if part == "l":
            t.rect(1, 15, 2, 15, "wood_dark")
        if part == "r":
            t.rect(13, 15, 14, 15, "wood_dark")
        if part == "m":
            t.disc(8, 2.5, 2.4, "stone_light")
        if part == "r":
            t.rect(6, 0, 9, 3, "gold")
            t.rect(7, 0, 8, 0, "gold_light")
    return draw


def painting(kind):
    """A framed picture hung on the upper wall face."""
    def draw(t):
        wall_face()(t)
        t.rect(2, 3, 13, 13, "gold_dark")
        t.rect(2, 3, 13, 3, "gold")
        t.rect(2, 3, 2, 13, "gold")
        if kind == "landscape":
            t.rect(4, 5, 11, 11, "sky")
            t.rect(4, 5, 11, 6, "ice")
            t.rect(4, 9, 11, 11, "leaf")
            t.rect(6, 8, 9, 9, "moss")
            t.disc(10, 6.5, 1, "gold_light")
        else:
            t.rect(4, 5, 11, 11, "wine")
            t.disc(8, 7.5, 1.8, "skin")
            t.rect(6, 9, 10, 11, "blue_dark")
            t.rect(6, 5, 10, 6, "gold")
    return draw


def piece_statue(kind, part, dark):
    """A chess piece carved as a statue two cells tall: the top is drawn over
    the characters, the base with its plinth stands in the way."""
    fill, shade, light = ("shadow", "ink", "stone_dark") if dark else ("mist", "stone_light", "white")

    def draw(t):
        if part == "base":
            if kind == "knight":
                t.rect(5, 0, 12, 3, fill)
            else:
                t.rect(4, 0, 11, 3, fill)
            t.rect(3, 4, 12, 7, fill)
            t.rect(3, 4, 12, 4, light)
            t.rect(10, 0, 12, 7, shade)
            t.rect(1, 9, 14, 15, "stone")
            t.rect(1, 9, 14, 9, "stone_light")
            t.rect(1, 15, 14, 15, "stone_dark")
            t.rect(2, 8, 13, 8, "stone_dark")
            return
        if kind == "knight":
            head = ["......##........", ".....####.......", "....######......",
                    "...########.....", "..##########....", ".###########....",
                    "####.#######....", "####..######....", ".##....######...",
                    "........#####...", ".......######...", "......#######...",
                    ".....########...", ".....########..."]
            for y, line in enumerate(head):
                for x, ch in enumerate(line):
                    if ch == "#":
                        t.put(x, y + 2, fill)
                for x in range(15, -1, -1):
                    if line[x] == "#":
                        t.put(x, y + 2, shade)
                        break
            t.put(4, 6, "ink" if not dark else "stone_light")
            t.rect(5, 4, 6, 4, light)
        else:
            for x in (4, 7, 10):
                t.rect(x, 3, x + 1, 5, fill)
            t.rect(4, 6, 11, 15, fill)
            t.rect(4, 3, 11, 3, light)
            t.rect(10, 6, 11, 15, shade)
            t.rect(4, 9, 11, 9, shade)
            t.rect(6, 11, 7, 13, "ink" if not dark else "stone_dark")
    return draw


# ---------------------------------------------------------------- garden
def grass(variant):
    def draw(t):
        t.speckle(0, 0, 15, 15, "leaf", "moss", 0.15, salt=str(variant))
        for i in range(5):
            x = int(t.noise(i, 0, "x" + str(variant)) * 16)
            y = int(t.noise(i, 1, "y" + str(variant)) * 15)
            t.put(x, y, "leaf_light")
            t.put(x, y + 1, "moss")
    return draw


def grass_flowers(t):
    grass(2)(t)
    for i in range(4):
        x = 2 + int(t.noise(i, 0) * 12)
        y = 2 + int(t.noise(i, 1) * 12)
        c = ("rose", "white", "gold_light", "lilac")[i]
        t.put(x, y, c)
        t.put(x + 1, y, c)
        t.put(x, y + 1, c)


def path(t):
    t.speckle(0, 0, 15, 15, "mist", "stone_light", 0.25)
    for i in range(6):
        t.put(int(t.noise(i, 2) * 16), int(t.noise(i, 3) * 16), "stone")


def road(t):
    t.speckle(0, 0, 15, 15, "wood_light", "skin_dark", 0.2)
    for i in range(6):
        t.put(int(t.noise(i, 2) * 16), int(t.noise(i, 3) * 16), "wood")


def hedge(t):
    """A clipped hedge seen from above: the flat top in lit leaves, the face
    toward the viewer a shade darker, with a shadow at its foot."""
    t.speckle(0, 0, 15, 10, "leaf", "moss", 0.3)
    for i in range(6):
        t.put(int(t.noise(i, 4) * 16), int(t.noise(i, 5) * 10), "leaf_light")
    t.speckle(0, 11, 15, 14, "moss", "moss_dark", 0.3)
    t.rect(0, 11, 15, 11, mix("leaf", "moss", 0.5))
    t.rect(0, 15, 15, 15, "moss_dark")


def tree_top(t):
    t.disc(8, 9, 7.5, "moss_dark")
    t.disc(8, 8, 6.5, "moss")
    t.disc(6, 6, 3, "leaf")
    t.disc(10, 9, 2, "leaf")
    t.disc(5, 5, 1, "leaf_light")


def tree_trunk(t):
    t.disc(8, 2, 7, "moss_dark")
    t.disc(8, 1, 6, "moss")
    t.rect(6, 5, 9, 14, "wood")
    t.rect(6, 5, 6, 14, "wood_light")
    t.rect(4, 14, 11, 15, "wood_dark")


def water(t):
    t.speckle(0, 0, 15, 15, "blue", "blue_dark", 0.1)
    for y in (3, 9, 13):
        x0 = int(t.noise(0, y) * 8)
        t.rect(x0, y, x0 + 4, y, "sky")


def water_edge(t):
    water(t)
    t.rect(0, 0, 15, 3, "stone_light")
    t.rect(0, 3, 15, 3, "stone")


def flowerbed(t, flowers=False):
    """A raised bed of dark earth in an edging of small stones, with rows of
    young leaves; with flowers, the planted beds around the butterfly's own."""
    t.speckle(0, 0, 15, 15, "wood_dark", mix("wood_dark", "wood", 0.5), 0.25)
    for y in range(3, 14, 4):
        for x in range(3, 14, 4):
            dx = (y // 4) % 2 * 2
            t.put(x + dx - 1, y, "leaf")
            t.put(x + dx, y - 1, "leaf_light")
            t.put(x + dx + 1, y, "moss")
            if flowers:
                c = ("rose", "white", "gold_light", "lilac")[(x + y // 4) % 4]
                t.put(x + dx, y, c)
                t.put(x + dx, y - 2, c)
    t.frame(0, 0, 15, 15, "stone_light")
    for i in range(0, 16, 4):
        t.put(i, 0, "stone")
        t.put(i, 15, "stone")
        t.put(0, i, "stone")
        t.put(15, i, "stone")
    t.rect(1, 1, 14, 1, mix("wood_dark", "ink", 0.4))


def flowerbed_flowers(t):
    flowerbed(t, True)


def bush(t):
    grass(3)(t)
    t.disc(8, 9, 6.5, "moss_dark")
    t.disc(8, 8, 5.5, "moss")
    t.disc(6, 6, 2, "leaf")
    for p in ((5, 9), (10, 6), (9, 11)):
        t.put(*p, "rose")


def edge_distance(x, y, edges, rounded=4.0):
    """The distance of art pixel (x, y) from the nearest side in edges (EDGE_*
    bits), with the corner where two such sides meet rounded off."""
    distances = [d for bit, d in ((EDGE_UP, y), (EDGE_DOWN, 15 - y), (EDGE_LEFT, x), (EDGE_RIGHT, 15 - x))
                 if edges & bit]
    if not distances:
        return 99
    for vertical, horizontal in ((EDGE_UP, EDGE_LEFT), (EDGE_UP, EDGE_RIGHT), (EDGE_DOWN, EDGE_LEFT),
                                 (EDGE_DOWN, EDGE_RIGHT)):
        if edges & vertical and edges & horizontal:
            cy = y if vertical == EDGE_UP else 15 - y
            cx = x if horizontal == EDGE_LEFT else 15 - x
            if cx < rounded and cy < rounded:
                return max(0.0, rounded - ((rounded - cx) ** 2 + (rounded - cy) ** 2) ** 0.5)
    return min(distances)


def gravel(t, salt=""):
    t.speckle(0, 0, 15, 15, mix("mist", "wood_light", 0.15), "stone_light", 0.25, salt=salt)
    for i in range(5):
        t.put(int(t.noise(i, 2, salt) * 16), int(t.noise(i, 3, salt) * 16), "stone")


def path_piece(edges):
    """A gravel path in a kerb of dressed stones wherever it meets the lawn;
    the map builder picks the piece from the cell's neighbours."""
    def draw(t):
        gravel(t)
        for y in range(16):
            for x in range(16):
                d = edge_distance(x, y, edges, 3.0)
                if d < 1:
                    t.put(x, y, "moss")
                elif d < 2:
                    t.put(x, y, "stone" if (x + y) % 5 == 0 else "stone_light")
                elif d < 3:
                    t.put(x, y, "stone")
    return draw


def pond_piece(edges):
    """Water with a bank where the pond meets the lawn: a lip of grass, a band
    of earth set with grey stones, a dark line where the water deepens."""
    def draw(t):
        t.speckle(0, 0, 15, 15, "blue", mix("blue", "blue_dark", 0.5), 0.12)
        for y in (3, 8, 12):
            x0 = int(t.noise(edges, y, "ripple") * 9)
            t.rect(x0, y, x0 + 3, y, "sky")
        if edges == 0 and t.noise(1, 1, "pad") < 0.5:      # a lily pad
            t.disc(6, 10, 2.2, "leaf")
            t.put(6, 10, "moss")
            t.put(7, 9, "rose")
        for y in range(16):
            for x in range(16):
                d = edge_distance(x, y, edges, 5.0)
                if d < 1:
                    t.put(x, y, "leaf")
                elif d < 4:
                    # rounded stones three pixels across, set in dark earth
                    n = t.noise(x // 3, y // 3, "stones")
                    rim = x % 3 == 2 or y % 3 == 2
                    t.put(x, y, mix("wood", "wood_dark", 0.5) if rim or n > 0.75
                          else "mist" if (x % 3, y % 3) == (0, 0) else "stone_light" if n < 0.45 else "stone")
                elif d < 5:
                    t.put(x, y, "blue_dark")
    return draw


def cypress(part):
    """A slim dark cypress, two cells tall: the top is drawn over characters."""
    def draw(t):
        if part == "top":
            for y in range(2, 16):
                half = 1 + (y - 2) * 4.5 / 14
                t.rect(int(8 - half), y, int(7 + half), y, "moss")
            for y in range(3, 16, 3):
                t.rect(int(8 - (y - 2) * 0.25), y, 8, y, "leaf")
            t.rect(7, 1, 8, 2, "moss")
        else:
            for y in range(0, 8):
                half = 5.5 - y * 0.2
                t.rect(int(8 - half), y, int(7 + half), y, "moss")
            t.rect(5, 0, 7, 6, mix("moss", "leaf", 0.5))
            t.rect(7, 8, 8, 13, "wood")
            t.rect(5, 14, 10, 15, "moss_dark")
    return draw


def blossom_top(t):
    """An apple tree in blossom: pink and white flowers all over the crown."""
    t.disc(8, 9, 7.5, "moss")
    t.disc(8, 8, 6.5, "leaf")
    for i in range(18):
        x, y = 2 + int(t.noise(i, 0, "b") * 11), 3 + int(t.noise(i, 1, "b") * 10)
        c = "rose" if i % 3 else "white"
        t.put(x, y, c)
        t.put(x + 1, y, c)
    t.disc(5, 5, 1, "leaf_light")


def blossom_trunk(t):
    t.disc(8, 2, 7, "moss")
    t.disc(8, 1, 6, "leaf")
    for i in range(6):
        t.put(3 + int(t.noise(i, 0, "bt") * 10), int(t.noise(i, 1, "bt") * 5), "rose")
    t.rect(7, 5, 9, 14, "wood")
    t.rect(7, 5, 7, 14, "wood_light")
    t.rect(5, 14, 11, 15, "moss_dark")


def hedge_piece(edges):
    """A clipped hedge seen from above, one piece of a run: the flat top in
    dark leaves with light sprigs, a lit lip where the run ends at the back,
    a darker clipped face only at its front end and a shade along its sides."""
    def draw(t):
        t.speckle(0, 0, 15, 15, "moss", "moss_dark", 0.35, salt=str(edges))
        for i in range(7):
            t.put(int(t.noise(i, 4) * 16), int(t.noise(i, 5) * 16), "leaf")
        if edges & EDGE_UP:
            t.rect(0, 0, 15, 0, "leaf")
        if edges & EDGE_LEFT:
            t.rect(0, 0, 0, 15, "moss_dark")
        if edges & EDGE_RIGHT:
            t.rect(15, 0, 15, 15, "moss_dark")
        if edges & EDGE_DOWN:
            t.speckle(0, 11, 15, 14, "moss_dark", mix("moss_dark", "ink", 0.4), 0.3, salt="face")
            t.rect(0, 11, 15, 11, "leaf")
            t.rect(0, 15, 15, 15, "ink")
    return draw


def topiary(t):
    """A box bush clipped into a ball."""
    t.disc(8, 8.5, 6.5, "moss")
    t.disc(7, 7.5, 5, "leaf")
    t.disc(6, 6, 2, "leaf_light")
    t.rect(4, 14, 12, 15, "moss_dark")


def fountain(part):
    def draw(t):
        path(t)
        cx = {"l": 16, "c": 8, "r": 0}[part[1]]
        cy = {"t": 16, "m": 8, "b": 0}[part[0]]
        t.disc(cx, cy, 15, "stone_light")
        t.disc(cx, cy, 13, "blue")
        t.disc(cx, cy, 4, "stone_light")
        t.disc(cx, cy, 2, "ice")
    return draw


def fence(t):
    grass(4)(t)
    t.rect(0, 5, 15, 6, "wood_light")
    t.rect(0, 10, 15, 11, "wood_light")
    for x in (2, 9):
        t.rect(x, 2, x + 1, 14, "wood")


def rock(t):
    grass(5)(t)
    t.disc(8, 9, 5, "stone")
    t.disc(7, 8, 3, "stone_light")


def gate(part):
    def draw(t):
        if part == "top":
            wall_face()(t)
            t.rect(2, 6, 13, 15, "black")
            t.rect(4, 4, 11, 5, "black")
        else:
            t.rect(0, 0, 15, 15, "black")
            t.rect(2, 0, 3, 15, "gold_dark")
            t.rect(12, 0, 13, 15, "gold_dark")
            for y in range(1, 16, 4):
                t.rect(2, y, 13, y, "gold_dark")
    return draw


# ---------------------------------------------------------------- rooms
def starry(base, star):
    def draw(t):
        t.speckle(0, 0, 15, 15, base, mix(base, "black", 0.3), 0.1)
        t.frame(0, 0, 15, 15, mix(base, "black", 0.35))
        for i in range(2):
            x = 3 + int(t.noise(i, 7) * 10)
            y = 3 + int(t.noise(i, 8) * 10)
            t.put(x, y, star)
            t.put(x - 1, y, star)
            t.put(x + 1, y, star)
            t.put(x, y - 1, star)
            t.put(x, y + 1, star)
    return draw


def wall_fairy(t):
    wall_face("violet", "violet_dark")(t)
    t.disc(8, 7, 1.4, "gold_light")


PRINCESS_STONE = mix("rose", "white", 0.3)
PRINCESS_MORTAR = mix("rose", "wine", 0.35)


def princess_wall(low):
    """The princess's back wall: rose blocks built like every other room's,
    with a deep rose skirting under a gilded rail."""
    return wall_face(PRINCESS_STONE, PRINCESS_MORTAR, low=low, top=not low,
                     skirting=("gold_light", "rose", PRINCESS_MORTAR))


def desk(t):
    t.rect(0, 3, 15, 13, "wood_dark")
    t.rect(0, 3, 15, 4, "wood")
    t.rect(2, 13, 3, 15, "wood_dark")
    t.rect(12, 13, 13, 15, "wood_dark")
    t.rect(10, 5, 13, 8, "white")
    t.disc(4, 6, 1.5, "ink")
    t.rect(5, 5, 5, 8, "white")


def cauldron(t):
    t.disc(8, 10, 6, "ink")
    t.disc(8, 7.5, 5, "shadow")
    t.disc(8, 7.5, 4, "leaf_light")
    t.disc(6, 6, 1, "white")
    t.disc(10, 8, 0.8, "white")
    t.rect(3, 14, 5, 15, "ink")
    t.rect(11, 14, 13, 15, "ink")


def star_rug(part):
    def draw(t):
        cx = 16 if part[1] == "l" else 0
        cy = 16 if part[0] == "t" else 0
        t.disc(cx, cy, 16, "night")
        t.ring(cx, cy, 13, 14.5, "gold_dark")
        t.ring(cx, cy, 6, 7, "lilac")
    return draw


def window_side(wall):
    def draw(t):
        wall(t)
        t.rect(4, 2, 11, 13, "stone_dark")
        t.rect(5, 3, 10, 12, "night")
        t.disc(7, 5, 1, "gold_light")
        t.rect(5, 8, 10, 8, "stone_dark")
    return draw


def canopy_bed(part):
    def draw(t):
        if part in ("tl", "tr"):
            t.rect(0, 0, 15, 15, "white")
            t.rect(0, 0, 15, 3, "gold")
            t.rect(0, 4, 15, 5, "rose")
            # One sleeping face centred on the seam of the two head tiles: each
            # tile draws its own half, drawn in the pair's coordinates (the
            # right tile starts at 16).
            shift = 0 if part == "tl" else -16
            t.disc(16 + shift, 12, 4.6, "skin")
            for x in (10, 11, 20, 21):  # hair framing the face on the pillow
                t.rect(x + shift, 9, x + shift, 15, "gold")
            t.rect(11 + shift, 7, 20 + shift, 9, "gold_light")
            t.rect(12 + shift, 8, 19 + shift, 8, "gold")
            for x in (13, 14, 17, 18):  # closed eyes
                t.put(x + shift, 12, "skin_dark")
            t.put(15 + shift, 15, "rose")
            t.put(16 + shift, 15, "rose")
        elif part in ("ml", "mr"):
            t.rect(0, 0, 15, 15, "rose")
            t.rect(0, 0, 15, 2, "white")
            for y in range(4, 16, 4):
                t.rect(0, y, 15, y, mix("rose", "wine", 0.3))
        else:
            t.rect(0, 0, 15, 10, "rose")
            t.rect(0, 10, 15, 15, "gold_dark")
            t.rect(0, 10, 15, 10, "gold")
        side = 0 if part[1] == "l" else 15
        t.rect(side, 0, side, 15, "gold_dark")
    return draw


def canopy(part):
    def draw(t):
        t.rect(0, 6, 15, 15, "lilac")
        t.rect(0, 6, 15, 7, "white")
        for x in range(0, 16, 3):
            t.rect(x, 8, x, 15, "violet")
        side = 0 if part == "l" else 15
        t.rect(side, 0, side, 15, "gold")
    return draw


def vanity(t):
    t.rect(1, 7, 14, 15, "white")
    t.rect(1, 7, 14, 8, "gold")
    t.disc(8, 4, 4, "gold")
    t.disc(8, 4, 3, "ice")
    t.put(4, 10, "rose")
    t.put(11, 10, "rose")


def vase(t):
    t.rect(6, 8, 9, 14, "sky")
    t.rect(5, 14, 10, 15, "blue")
    for p, c in (((5, 4), "rose"), ((8, 2), "white"), ((11, 5), "rose"), ((7, 6), "leaf")):
        t.disc(p[0], p[1], 1.6, c)


def rug_pink(part):
    def draw(t):
        t.rect(0, 0, 15, 15, "rose")
        for y in range(2, 16, 5):
            for x in range(2, 16, 5):
                t.put(x, y, "white")
        if "t" in part:
            t.rect(0, 0, 15, 1, "gold")
        if "b" in part:
            t.rect(0, 14, 15, 15, "gold")
    return draw


# ---------------------------------------------------------------- objects
def seal(colour, glow, part="c"):
    def draw(t):
        t.ring(8, 8, 5, 7.5, colour)
        t.ring(8, 8, 2, 3, glow)
        for i in range(8):
            import math
            a = i * math.pi / 4
            t.put(int(8 + 6 * math.cos(a)), int(8 + 6 * math.sin(a)), glow)
        if part in ("l", "r"):
            x = 15 if part == "l" else 0
            t.rect(x, 0, x, 15, glow)
    return draw


def cask(t):
    t.disc(8, 8.5, 6.5, "wood")
    t.rect(2, 3, 13, 14, "wood")
    for y in (4, 12):
        t.rect(2, y, 13, y, "stone_dark")
    t.rect(2, 3, 13, 3, "wood_light")
    t.disc(8, 8.5, 1.5, "wood_dark")
    t.put(8, 8, "gold")


def hook(t):
    t.rect(7, 1, 8, 15, "stone_dark")
    t.rect(4, 14, 11, 15, "stone")
    t.rect(8, 3, 12, 4, "stone_light")
    t.rect(12, 4, 12, 7, "stone_light")
    t.rect(10, 7, 12, 7, "stone_light")


def tome(cover, sign):
    def draw(t):
        t.rect(3, 10, 12, 15, "wood")
        t.rect(5, 10, 10, 13, "wood_dark")
        t.rect(3, 2, 12, 10, cover)
        t.rect(3, 2, 12, 2, mix(cover, "white", 0.4))
        t.rect(12, 3, 12, 10, "white")
        t.disc(7.5, 6, 2, sign)
    return draw


def candle_stand(t):
    t.rect(6, 0, 9, 12, "gold")
    t.rect(6, 0, 6, 12, "gold_light")
    t.rect(9, 0, 9, 12, "gold_dark")
    t.rect(3, 12, 12, 15, "gold_dark")
    t.rect(3, 12, 12, 12, "gold")


def fire_plate(t):
    t.rect(1, 1, 14, 14, "red_dark")
    t.frame(1, 1, 14, 14, "stone_dark")
    t.disc(8, 8, 3.5, "orange")
    t.disc(8, 8, 1.5, "flame")


def barrier(t):
    for x in range(0, 16, 2):
        t.put(x, 7, "lilac")
        t.put(x + 1, 8, "violet")
    for x in (3, 11):
        t.disc(x + 0.5, 8, 1.5, "lilac")


def diary(t):
    t.rect(2, 5, 13, 12, "wood_dark")
    t.rect(3, 4, 12, 11, "rose")
    t.rect(3, 4, 3, 11, "wine")
    t.disc(8, 7.5, 1.5, "gold")


def toybox(t):
    t.rect(1, 4, 14, 15, "red")
    t.rect(1, 4, 14, 6, "red_dark")
    t.rect(1, 9, 14, 10, "gold")
    t.disc(5, 3, 2, "blue")
    t.disc(10, 2.5, 2, "leaf")
    t.rect(7, 0, 8, 3, "wood_light")


def fairy_bed(part):
    def draw(t):
        if part == "head":
            t.rect(1, 0, 14, 4, "violet_dark")
            t.rect(1, 4, 14, 15, "white")
            t.rect(3, 6, 12, 10, "lilac")
            t.rect(1, 12, 14, 15, "violet")
        else:
            t.rect(1, 0, 14, 12, "violet")
            t.disc(8, 6, 1.2, "gold_light")
            t.rect(1, 12, 14, 15, "violet_dark")
    return draw


def castle_model(part):
    def draw(t):
        t.rect(0, 0, 15, 15, "wood")
        t.frame(0, 0, 15, 15, "wood_dark")
        if part[0] == "t":
            t.rect(3, 4, 12, 15, "stone_light")
            for x in (3, 7, 11):
                t.rect(x, 1, x + 1, 4, "stone_light")
                t.put(x, 0, "red")
        else:
            t.rect(3, 0, 12, 10, "stone_light")
            t.rect(6, 5, 9, 10, "ink")
        if part[1] == "r":
            t.rect(0, 0, 2, 15, "wood")
        else:
            t.rect(13, 0, 15, 15, "wood")
    return draw


def bottle(t):
    t.rect(6, 2, 9, 5, "teal_dark")
    t.rect(4, 6, 11, 14, "teal")
    t.rect(5, 8, 10, 13, "aqua")
    t.rect(6, 0, 9, 1, "wood")
    t.put(5, 7, "ice")


def lock(t):
    t.rect(0, 0, 15, 15, "gold_dark")
    t.frame(0, 0, 15, 15, "wood_dark")
    for x in (4, 11):
        t.rect(x, 0, x, 15, "stone_dark")
    t.rect(0, 7, 15, 8, "stone_dark")
    t.ring(8, 6, 2, 3, "stone_light")
    t.rect(5, 7, 11, 12, "gold")
    t.rect(7, 9, 8, 10, "ink")


def staff(t):
    for i in range(14):
        t.put(1 + i, 14 - i, "wood_dark")
        t.put(2 + i, 14 - i, "wood_light")
        t.put(1 + i, 1 + i, "wood_dark")
        t.put(2 + i, 1 + i, "wood")
    t.disc(14, 2, 1.6, "lilac")
    t.disc(14, 14, 1.6, "aqua")


def book(t):
    t.rect(3, 4, 12, 12, "blue_dark")
    t.rect(4, 5, 12, 11, "blue")
    t.rect(12, 5, 12, 11, "white")
    t.rect(5, 7, 10, 7, "gold")


def notice_board(t):
    t.rect(1, 1, 14, 12, "wood")
    t.frame(1, 1, 14, 12, "wood_dark")
    t.rect(3, 3, 7, 8, "white")
    t.rect(9, 4, 12, 10, "white")
    t.rect(4, 5, 6, 5, "stone")
    t.rect(10, 6, 11, 6, "stone")
    t.rect(3, 12, 4, 15, "wood_dark")
    t.rect(11, 12, 12, 15, "wood_dark")


def rose_flower(t):
    t.rect(7, 8, 8, 14, "moss")
    t.rect(9, 10, 10, 11, "leaf")
    t.disc(8, 6, 3.5, "red")
    t.disc(8, 5.5, 2, "rose")
    t.put(8, 5, "red_dark")


def light_circle(part):
    def draw(t):
        cx = {"l": 24, "c": 8, "r": -8}[part[1]]
        cy = {"t": 24, "m": 8, "b": -8}[part[0]]
        t.ring(cx, cy, 20, 22, "gold_light")
        t.ring(cx, cy, 14, 15, "gold")
        t.ring(cx, cy, 4, 5, "gold_light")
        for i in range(16):
            x, y = int(t.noise(i, 9) * 16), int(t.noise(i, 10) * 16)
            if ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 < 20 and t.noise(i, 11) < 0.6:
                t.put(x, y, "white")
    return draw


def broken_window(wall, part):
    def draw(t):
        wall(t)
        if part == "top":
            t.rect(4, 2, 11, 15, "stone_dark")
            t.rect(5, 3, 10, 15, "sky")
            t.put(5, 3, "ice")
            t.put(10, 5, "ice")
        else:
            t.rect(4, 0, 11, 13, "stone_dark")
            t.rect(5, 0, 10, 12, "sky")
            t.put(6, 11, "ice")
            t.put(9, 10, "ice")
        for i in range(5):
            t.put(3 + int(t.noise(i, 12) * 10), 15 - int(t.noise(i, 13) * 3), "ice")
    return draw


# ---------------------------------------------------------------- Gaugau's room
def kennel(part):
    """A dog's kennel two cells wide and two high: a red roof over a plank
    house with a round door."""
    def draw(t):
        right = part[1] == "r"
        if part[0] == "t":
            for y in range(4, 16):
                reach = min(15, 2 + (y - 4) * 2)
                x0, x1 = (0, reach) if right else (15 - reach, 15)
                t.rect(x0, y, x1, y, "red_dark" if y % 3 else "wine")
            ridge = 0 if right else 15
            t.rect(ridge - (0 if right else 1), 3, ridge + (1 if right else 0), 15, "wine")
            if not right:
                t.disc(15.5, 14, 0.1, "gold")
        else:
            x0, x1 = (0, 13) if right else (2, 15)
            t.rect(x0, 0, x1, 13, "wood")
            for y in range(0, 14, 3):
                t.rect(x0, y, x1, y, "wood_dark")
            t.rect(x0, 0, x1, 1, "wine")
            door_x = 0 if right else 15
            t.disc(door_x + 0.5, 9, 4.5, "black")
            t.rect(door_x - 4, 9, door_x + 4, 13, "black")
            t.rect(x0, 14, x1, 15, "wood_dark")
            if not right:
                t.rect(5, 5, 9, 7, "white")
                t.rect(6, 6, 8, 6, "red")
    return draw


def dog_cushion(part):
    """A big round cushion two cells wide, dented where the dog sleeps."""
    def draw(t):
        cx = 16 if part == "l" else 0
        for y in range(16):
            for x in range(16):
                d = (((x + 0.5 - cx) / 14.5) ** 2 + ((y + 0.5 - 8.5) / 7) ** 2) ** 0.5
                if d <= 1:
                    t.put(x, y, "red_dark" if d > 0.72 else "orange" if d > 0.62 else "flame")
                if 0.82 < d <= 0.9:
                    t.put(x, y, "red")
        t.put(6 if part == "l" else 9, 8, "gold_dark")
    return draw


def rope_toy(t):
    for i in range(10):
        c = "red" if (i // 2) % 2 else "white"
        t.rect(3 + i, 6 + i // 3, 3 + i, 7 + i // 3, c)
    t.disc(3, 6.5, 1.6, "red")
    t.disc(13, 10, 1.6, "white")


def duck_toy(t):
    t.disc(8, 10, 4, "gold")
    t.disc(10, 6, 2.6, "gold")
    t.rect(12, 6, 13, 7, "orange")
    t.put(10, 5, "ink")
    t.rect(5, 9, 7, 10, "gold_dark")


def bone_pile(t):
    for (y, x0, x1) in ((11, 3, 11), (8, 5, 13), (12, 7, 14)):
        t.rect(x0, y, x1, y, "white")
        t.disc(x0, y - 0.5, 1.3, "white")
        t.disc(x0, y + 1.5, 1.3, "white")
        t.disc(x1 + 1, y - 0.5, 1.3, "white")
        t.disc(x1 + 1, y + 1.5, 1.3, "white")
        t.rect(x0 + 1, y + 1, x1, y + 1, "mist")


def toy_basket(t):
    t.disc(5, 6, 2.5, "red")
    t.disc(10, 5, 2.5, "blue")
    t.disc(8, 3.5, 2, "leaf")
    t.rect(2, 7, 13, 14, "wood_light")
    for x in range(2, 14, 2):
        t.rect(x, 7, x, 14, "wood")
    t.rect(2, 7, 13, 7, "wood_dark")
    t.rect(2, 14, 13, 14, "wood_dark")


def paw_rug(t):
    """The play mat: a soft blue pile with a paw print."""
    t.speckle(0, 0, 15, 15, "blue", mix("blue", "blue_dark", 0.4), 0.12)
    t.disc(8, 10, 2.6, "sky")
    for x, y in ((4.5, 6), (7, 4.5), (9.5, 4.5), (12, 6)):
        t.disc(x, y, 1.3, "sky")


# ---------------------------------------------------------------- the fairy's room
def fairy_floor(variant):
    """Dark violet flagstones; a few hold an inlaid star."""
    def draw(t):
        base = "violet_dark"
        t.speckle(0, 0, 15, 15, base, mix(base, "black", 0.2), 0.08, salt=f"v{variant}")
        t.rect(0, 15, 15, 15, mix(base, "black", 0.45))
        t.rect(15, 0, 15, 15, mix(base, "black", 0.45))
        t.rect(0, 0, 14, 0, mix(base, "violet", 0.3))
        if variant == 1:
            x, y = 7, 7
            for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1)):
                t.put(x + dx, y + dy, "gold_light")
        elif variant == 2:
            t.put(4, 11, mix("violet_dark", "lilac", 0.5))
    return draw


def fairy_wall(low, sconce=False):
    def draw(t):
        wall_face("violet", "violet_dark", low=low, top=not low)(t)
        if sconce:
            t.rect(7, 9, 8, 12, "gold_dark")
            t.disc(8, 6, 1.6, "gold_light")
            t.put(8, 3, "white")
    return draw


def crystal_ball(t):
    t.rect(5, 12, 10, 15, "gold_dark")
    t.rect(6, 11, 9, 11, "gold")
    t.disc(8, 7, 4.5, "lilac")
    t.disc(8, 7, 3.5, "violet")
    t.disc(7, 6, 1.8, "lilac")
    t.put(6, 5, "white")


def potion_shelf(t):
    t.rect(0, 1, 15, 15, "wood_dark")
    t.rect(1, 2, 14, 14, mix("wood_dark", "black", 0.35))
    for y0 in (2, 9):
        t.rect(0, y0 + 5, 15, y0 + 5, "wood")
        for i, (x, c) in enumerate(((2, "leaf_light"), (6, "rose"), (10, "aqua"), (13, "gold"))):
            if t.noise(i, y0, "pot") < 0.8:
                t.rect(x, y0 + 2, x + 1, y0 + 4, c)
                t.put(x, y0 + 1, "wood_light")


def tall_candle(t):
    t.rect(5, 13, 10, 15, "gold_dark")
    t.rect(7, 4, 8, 13, "white")
    t.rect(8, 4, 8, 13, "mist")
    t.disc(7.9, 2, 1.5, "orange")
    t.put(7, 1, "flame")
    t.put(8, 2, "flame")


# ---------------------------------------------------------------- the ending
def outer_wall(t):
    """The castle's outer wall in the morning light: big pale blocks."""
    wall_face("stone_light", "stone", top=False)(t)


def roof(t):
    """Slate shingles of the castle's roofs seen from above."""
    slate = mix("stone_dark", "blue_dark", 0.25)
    t.rect(0, 0, 15, 15, slate)
    for row in range(4):
        y = row * 4
        off = 0 if row % 2 else 2
        t.rect(0, y + 3, 15, y + 3, "ink")
        for x in range(off, 16, 4):
            t.rect(x, y, x, y + 2, "ink")
        t.rect(0, y, 15, y, mix(slate, "stone_light", 0.35))


def road_edge(up):
    """The road's verge: the beaten earth frays into the grass."""
    def draw(t):
        road(t)
        for x in range(16):
            depth = 1 + int(t.noise(x, 0, "verge") * 3)
            for d in range(depth):
                t.put(x, d if up else 15 - d, "leaf" if t.noise(x, d, "g") < 0.6 else "moss")
    return draw


def milestone(t):
    grass(6)(t)
    t.rect(5, 4, 10, 14, "stone_light")
    t.disc(7.9, 4.5, 2.6, "stone_light")
    t.rect(9, 4, 10, 14, "stone")
    t.rect(6, 7, 8, 7, "stone_dark")
    t.rect(4, 14, 11, 15, "moss")


def digit_tile(n):
    font = {
        "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
        "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
        "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
        "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
        "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
    }

    def draw(t):
        hue = ["red_dark", "blue_dark", "moss", "violet_dark"][n // 8]
        t.rect(1, 1, 14, 14, hue)
        t.frame(0, 0, 15, 15, "black")
        text = str(n)
        width = len(text) * 4 - 1
        x0 = (16 - width) // 2
        for i, ch in enumerate(text):
            for y, row in enumerate(font[ch]):
                for x, bit in enumerate(row):
                    if bit == "1":
                        t.put(x0 + i * 4 + x, 5 + y, "white")
    return draw


SHEETS = [
    ("numbers", [(f"n{n}", digit_tile(n)) for n in range(32)]),
    ("castle", [
        ("floor_stone", stone_floor()), ("floor_wood", wood_floor()),
        ("floor_marble", slab_floor("mist", "stone_light")), ("floor_slate", slab_floor("stone", "stone_dark")),
        ("chess_light", chess_square(True)), ("chess_dark", chess_square(False)),
        ("carpet_red", carpet_piece(CARPET_RED, "wine", "gold", 0)),
        ("carpet_blue", carpet_piece(CARPET_BLUE, "blue_dark", "gold", 0)),
        ("carpet_red_plain", carpet_plain("red_dark", "wine")), ("carpet_purple", carpet_plain("violet", "violet_dark")),
        ("wall_cap", wall_cap), ("wall_face", wall_face()), ("wall_face_low", wall_face(low=True, top=False)),
        ("wall_torch", wall_face_torch), ("wall_banner_red", wall_face_banner("red_dark")),
        ("wall_banner_blue", wall_face_banner("blue_dark")), ("wall_window", wall_face_window),
        ("side_wall", side_wall), ("door_arch", door_arch), ("doorway", doorway),
        ("stairs_up", stairs(True)), ("stairs_down", stairs(False)), ("door_closed", door_closed),
        ("pillar_base", pillar_base), ("pillar_top", pillar_top), ("statue_top", statue_top),
        ("statue_base", statue_base), ("plant", plant),
    ] + carpet_pieces("carpet_red", CARPET_RED, "wine", "gold")
      + carpet_pieces("carpet_blue", CARPET_BLUE, "blue_dark", "gold")
      + floor_set("floor_stone", stone_floor)[1:] + floor_set("floor_wood", wood_floor)[1:]
      + floor_set("floor_marble", lambda v: slab_floor("mist", "stone_light", v))[1:]
      + floor_set("floor_slate", lambda v: slab_floor("stone", "stone_dark", v))[1:]
      + [("floor_parquet", parquet_floor)]
      + [(f"board_frame_{part}", board_frame(part)) for part in ("t", "b", "l", "r", "tl", "tr", "bl", "br")]
      + [("balustrade", balustrade), ("floor_parquet_dark", parquet_dark)]),
    ("furniture", [
        ("table_tl", table("tl")), ("table_t", table("t")), ("table_tr", table("tr")),
        ("table_l", table("l")), ("table_c", table("c")), ("table_r", table("r")),
        ("table_bl", table("bl")), ("table_b", table("b")), ("table_br", table("br")),
        ("plate", plate_on), ("goblet", goblet), ("chair_up", chair(True)), ("chair_down", chair(False)),
        ("sideboard", sideboard), ("hearth_top", hearth("top")), ("hearth_bottom", hearth("bottom")),
        ("shelf_top", shelf("top")), ("shelf_bottom", shelf("bottom")), ("shelf_side", shelf_side),
        ("reading_table", reading_table), ("globe", globe), ("bed_head", bed("head")), ("bed_foot", bed("foot")),
        ("wardrobe_top", wardrobe("top")), ("wardrobe_bottom", wardrobe("bottom")), ("dresser", dresser),
        ("dog_bed", dog_bed), ("bowl", bowl), ("ball", ball), ("bone", bone), ("crate", crate),
        ("chess_statue_top", chess_statue("top")), ("chess_statue_base", chess_statue("base")),
    ] + [(f"banquet_{row}{end}", banquet_table(row + end)) for row in "tmb" for end in ("l", "", "r")] + [
        ("place_far", place_setting(False)), ("place_near", place_setting(True)), ("candelabra", candelabra),
        ("fruit_bowl", fruit_bowl), ("roast", roast),
        ("dining_chair_down", dining_chair("down")), ("dining_chair_up", dining_chair("up")),
        ("dining_chair_left", dining_chair("left")), ("dining_chair_right", dining_chair("right")),
        ("sideboard_l", long_sideboard("l")), ("sideboard_m", long_sideboard("m")),
        ("sideboard_r", long_sideboard("r")),
        ("painting_landscape", painting("landscape")), ("painting_portrait", painting("portrait")),
    ] + [(f"statue_{kind}_{'dark' if dark else 'white'}_{part}", piece_statue(kind, part, dark))
         for kind in ("knight", "rook") for dark in (False, True) for part in ("top", "base")] + [
        ("kennel_tl", kennel("tl")), ("kennel_tr", kennel("tr")),
        ("kennel_bl", kennel("bl")), ("kennel_br", kennel("br")),
        ("dog_cushion_l", dog_cushion("l")), ("dog_cushion_r", dog_cushion("r")),
        ("rope_toy", rope_toy), ("duck_toy", duck_toy), ("bone_pile", bone_pile), ("toy_basket", toy_basket),
        ("paw_rug", paw_rug),
    ] + [(f"royal_bed_{part}", royal_bed(part)) for part in ("tl", "tr", "ml", "mr", "bl", "br")]
      + [("nightstand", nightstand), ("armchair_blue", armchair("blue", "blue_dark")),
         ("armchair_rose", armchair("rose", mix("rose", "wine", 0.4))), ("chest", chest),
         ("hearth_top_r", hearth("top_r")), ("hearth_bottom_r", hearth("bottom_r"))]),
    ("garden", [
        ("grass", grass(0)), ("grass2", grass(1)), ("grass_flowers", grass_flowers), ("path", path),
        ("road", road), ("hedge", hedge), ("tree_top", tree_top), ("tree_trunk", tree_trunk),
        ("water", water), ("water_edge", water_edge), ("flowerbed", flowerbed), ("bush", bush),
        ("fountain_tl", fountain("tl")), ("fountain_tc", fountain("tc")), ("fountain_tr", fountain("tr")),
        ("fountain_ml", fountain("ml")), ("fountain_mc", fountain("mc")), ("fountain_mr", fountain("mr")),
        ("fountain_bl", fountain("bl")), ("fountain_bc", fountain("bc")), ("fountain_br", fountain("br")),
        ("fence", fence), ("rock", rock), ("gate_top", gate("top")), ("gate_bottom", gate("bottom")),
        ("outer_wall", outer_wall), ("roof", roof), ("road_edge_up", road_edge(True)),
        ("road_edge_down", road_edge(False)), ("milestone", milestone),
        ("flowerbed_flowers", flowerbed_flowers), ("cypress_top", cypress("top")),
        ("cypress_trunk", cypress("trunk")), ("blossom_top", blossom_top), ("blossom_trunk", blossom_trunk),
        ("topiary", topiary),
    ] + [(f"path_e{edges}", path_piece(edges)) for edges in range(16)]
      + [(f"hedge_e{edges}", hedge_piece(edges)) for edges in range(16)]
      + [(f"water_e{edges}", pond_piece(edges)) for edges in range(16)]),
    ("rooms", [
        ("floor_fairy", starry("violet_dark", "gold_light")), ("wall_fairy", wall_fairy),
        ("desk", desk), ("cauldron", cauldron),
        ("star_rug_tl", star_rug("tl")), ("star_rug_tr", star_rug("tr")),
        ("star_rug_bl", star_rug("bl")), ("star_rug_br", star_rug("br")),
        ("window_side_fairy", window_side(side_wall)),
        ("floor_princess", slab_floor("white", "rose")), ("wall_princess", princess_wall(False)),
        ("canopy_bed_tl", canopy_bed("tl")), ("canopy_bed_tr", canopy_bed("tr")),
        ("canopy_bed_ml", canopy_bed("ml")), ("canopy_bed_mr", canopy_bed("mr")),
        ("canopy_bed_bl", canopy_bed("bl")), ("canopy_bed_br", canopy_bed("br")),
        ("canopy_l", canopy("l")), ("canopy_r", canopy("r")),
        ("vanity", vanity), ("vase", vase),
        ("rug_pink_t", rug_pink("t")), ("rug_pink_m", rug_pink("m")), ("rug_pink_b", rug_pink("b")),
    ] + floor_set("floor_princess", lambda v: slab_floor("white", "rose", v))[1:] + [
        ("floor_fairy_stone", fairy_floor(0)), ("floor_fairy_stone_v1", fairy_floor(1)),
        ("floor_fairy_stone_v2", fairy_floor(2)), ("wall_fairy_upper", fairy_wall(False)),
        ("wall_fairy_low", fairy_wall(True)), ("crystal_ball", crystal_ball), ("potion_shelf", potion_shelf),
        ("tall_candle", tall_candle), ("wall_fairy_sconce", fairy_wall(False, True)),
        ("wall_princess_low", princess_wall(True)),
    ]),
    ("objects", [
        ("seal_green_l", seal("leaf", "leaf_light", "l")), ("seal_green", seal("leaf", "leaf_light")),
        ("seal_green_r", seal("leaf", "leaf_light", "r")),
        ("seal_orange", seal("orange", "flame")), ("seal_white", seal("mist", "white")),
        ("seal_yellow", seal("gold", "gold_light")), ("seal_red", seal("red", "orange")),
        ("seal_blue", seal("blue", "sky")), ("seal_black", seal("ink", "violet")),
        ("cask", cask), ("hook", hook), ("tome_storm", tome("teal", "aqua")),
        ("tome_dark", tome("violet_dark", "lilac")), ("tome_ice", tome("blue", "ice")),
        ("candle_stand", candle_stand), ("fire_plate", fire_plate), ("barrier", barrier),
        ("diary", diary), ("toybox", toybox), ("fairy_bed_head", fairy_bed("head")),
        ("fairy_bed_foot", fairy_bed("foot")), ("window_fairy", window_side(side_wall)),
        ("castle_tl", castle_model("tl")), ("castle_tr", castle_model("tr")),
        ("castle_bl", castle_model("bl")), ("castle_br", castle_model("br")),
        ("bottle", bottle), ("lock", lock), ("staff", staff), ("book", book), ("board", notice_board),
        ("rose", rose_flower),
        ("circle_tl", light_circle("tl")), ("circle_tc", light_circle("tc")), ("circle_tr", light_circle("tr")),
        ("circle_ml", light_circle("ml")), ("circle_mc", light_circle("mc")), ("circle_mr", light_circle("mr")),
        ("circle_bl", light_circle("bl")), ("circle_bc", light_circle("bc")), ("circle_br", light_circle("br")),
        ("broken_window_top", broken_window(side_wall, "top")),
        ("broken_window_bottom", broken_window(side_wall, "bottom")),
        ("broken_window_pink_top", broken_window(side_wall, "top")),
        ("broken_window_pink_bottom", broken_window(side_wall, "bottom")),
    ]),
]


def sheet_size(count):
    rows = (count + COLUMNS - 1) // COLUMNS
    return COLUMNS * ART * SCALE, rows * ART * SCALE


# One outline rule: every object a player can bump into (furniture, statues,
# pillars, plants, trees, the room objects) gets the ink outline the characters
# have. Left without: what lies flat or sits on a table and is walked over or
# never bumped (floor decals, table settings, the toys on the floor, the rune
# barrier, the circle of light, the digits).
NO_OUTLINE = ("n", "circle_", "barrier", "fire_plate", "plate", "goblet", "place_", "candelabra", "fruit_bowl",
              "roast", "ball", "bone", "rope_toy", "duck_toy", "paw_rug")


def outlined(name):
    return not any(name == p or (p.endswith("_") and name.startswith(p)) for p in NO_OUTLINE) \
        and not (name[:1] == "n" and name[1:].isdigit())


def render_sheet(tiles):
    width, height = sheet_size(len(tiles))
    sheet = Image.new("RGB", (width, height), KEY_TILES)
    for i, (name, draw) in enumerate(tiles):
        tile = Tile(name)
        draw(tile)
        if outlined(name):
            tile.outline()
        sheet.paste(tile.image(), ((i % COLUMNS) * ART * SCALE, (i // COLUMNS) * ART * SCALE))
    return sheet


def main(argv):
    if len(argv) > 1 and argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0
    out = argv[1] if len(argv) > 1 else "data/graph/tiles"
    os.makedirs(out, exist_ok=True)
    for name, tiles in SHEETS:
        render_sheet(tiles).save(os.path.join(out, name + ".png"), optimize=False)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
