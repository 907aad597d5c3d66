#!/usr/bin/python3
"""Draws every character, interface, object, item and skill-icon picture of
the game into OUTDIR (default: data/ beside this tool's project root).

usage: make_art.py [--list] [OUTDIR]

The pictures are drawn from code alone: the same code always gives the same
bytes. Effect sheets and tile sheets have generators of their own.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import beasts  # noqa: E402
import faces  # noqa: E402
import humans  # noqa: E402
import interface  # noqa: E402
import pieces  # noqa: E402
import props  # noqa: E402
import skill_icons  # noqa: E402
from palette import KEY_TILES, KEY_WHITE, PALETTE  # noqa: E402
from pixelart import save, sheet  # noqa: E402


def walk_sheet(cells, cw=20, ch=28):
    return sheet(cells, 6, cw, ch, KEY_WHITE)


# (file under data/, how to draw it, (cells, columns, rows, cell width, cell height) or None, colour key)
PICTURES = [
    # interface images
    ("graph/letter.bmp", interface.letter, None, interface.LETTER_KEY),
    ("graph/book.bmp", interface.diary, None, interface.BOOK_KEY),
    ("graph/screen.png", interface.screen, None, KEY_WHITE),
    ("graph/movie.png", interface.movie_bar, None, KEY_WHITE),
    ("graph/end_font.png", interface.end_caption, None, KEY_WHITE),
    ("graph/gameover_font.png", interface.gameover_caption, None, KEY_WHITE),
    # the player
    ("graph/chip_player_m.png", lambda: walk_sheet(humans.human_cells(humans.MALE)), (24, 6, 4, 20, 28), KEY_WHITE),
    ("graph/chip_player_f.png", lambda: walk_sheet(humans.human_cells(humans.FEMALE)), (24, 6, 4, 20, 28), KEY_WHITE),
    ("graph/face_player_m.bmp", faces.face_male, None, faces.PLAYER_FACE_KEY),
    ("graph/face_player_f.bmp", faces.face_female, None, faces.PLAYER_FACE_KEY),
    ("graph/face_carabosse.bmp", faces.face_carabosse, None, faces.CARABOSSE_FACE_KEY),
    # the twelve character sheets, in kind order
    ("graph/chip_carabosse.png", lambda: walk_sheet(humans.human_cells(humans.FAIRY)), (24, 6, 4, 20, 28), KEY_WHITE),
    ("graph/chip_gaugau.png", lambda: sheet(beasts.gaugau_cells(), 9, 61, 47, KEY_WHITE), (36, 9, 4, 61, 47), KEY_WHITE),
    ("graph/chip_rat.png", lambda: walk_sheet(pieces.rat_cells()), (24, 6, 4, 20, 28), KEY_WHITE),
    ("graph/chip_c_kanabun.png", lambda: sheet(beasts.beetle_cells(beasts.KANABUN), 3, 41, 36, KEY_WHITE), (12, 3, 4, 41, 36), KEY_WHITE),
    ("graph/chip_kanabun.png", lambda: sheet(beasts.beetle_cells(beasts.GREEN_BEETLE), 3, 41, 36, KEY_WHITE), (12, 3, 4, 41, 36), KEY_WHITE),
    ("graph/chip_w_king.png", lambda: walk_sheet(pieces.piece_cells("king")), (24, 6, 4, 20, 28), KEY_WHITE),
    ("graph/chip_w_queen.png", lambda: walk_sheet(pieces.piece_cells("queen")), (24, 6, 4, 20, 28), KEY_WHITE),
    ("graph/chip_w_bishop.png", lambda: walk_sheet(pieces.piece_cells("bishop")), (24, 6, 4, 20, 28), KEY_WHITE),
    ("graph/chip_w_rook.png", lambda: walk_sheet(pieces.piece_cells("rook")), (24, 6, 4, 20, 28), KEY_WHITE),
    ("graph/chip_w_knight.png", lambda: walk_sheet(pieces.piece_cells("knight")), (24, 6, 4, 20, 28), KEY_WHITE),
    ("graph/chip_w_pawn.png", lambda: walk_sheet(pieces.piece_cells("pawn")), (24, 6, 4, 20, 28), KEY_WHITE),
    ("graph/chip_butterfly.png", lambda: sheet(pieces.butterfly_cells(), 6, 12, 20, KEY_WHITE), (24, 6, 4, 12, 20), KEY_WHITE),
    # room objects
    ("graph/candle1.png", props.candles, (2, 2, 1, 16, 16), KEY_WHITE),
    ("graph/button.bmp", lambda: props.buttons(False), (3, 3, 1, 16, 16), KEY_TILES),
    ("graph/button2.bmp", lambda: props.buttons(True), (3, 3, 1, 16, 16), KEY_TILES),
    ("graph/dragon1.bmp", lambda: props.dragons(False), (2, 2, 1, 16, 16), KEY_TILES),
    ("graph/dragon2.bmp", lambda: props.dragons(True), (2, 2, 1, 16, 16), KEY_TILES),
    # items
    ("graph/item_bottle_e.png", lambda: props.bottle(False), None, KEY_WHITE),
    ("graph/item_bottle_f.png", lambda: props.bottle(True), None, KEY_WHITE),
    ("graph/item_candle.png", props.item_candle, None, KEY_WHITE),
    ("graph/item_book.bmp", props.item_book, None, props.ITEM_BOOK_KEY),
    # skill icons
    ("graph/menu/icon_fire.png", skill_icons.icon_fire, None, KEY_WHITE),
    ("graph/menu/icon_flame.png", skill_icons.icon_flame, None, KEY_WHITE),
    ("graph/menu/icon_storm.png", skill_icons.icon_storm, None, KEY_WHITE),
    ("graph/menu/icon_darkslash.png", skill_icons.icon_dark, None, KEY_WHITE),
    ("graph/menu/icon_iceblock.png", skill_icons.icon_ice, None, KEY_WHITE),
]


def main(argv):
    if "--help" in argv or "-h" in argv:
        print(__doc__.strip())
        return 0
    if "--list" in argv:
        for rel, _, grid, key in PICTURES:
            print(rel, grid, key)
        return 0
    keys = {tuple(key) for _, _, _, key in PICTURES}
    clashes = [name for name, rgb in PALETTE.items() if tuple(rgb) in keys]
    if clashes:
        print(f"palette colours equal a colour key and would turn transparent: {clashes}", file=sys.stderr)
        return 1
    args = [a for a in argv if not a.startswith("-")]
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    outdir = args[0] if args else os.path.join(root, "data")
    for rel, draw, grid, key in PICTURES:
        picture = draw()
        if grid:
            total, cols, rows, cw, ch = grid
            if (picture.width, picture.height) != (cols * cw, rows * ch):
                print(f"{rel}: drawn {picture.width} x {picture.height}, "
                      f"the grid needs {cols * cw} x {rows * ch}", file=sys.stderr)
                return 1
        if picture.key != tuple(key):
            print(f"{rel}: background {picture.key} is not its colour key {key}", file=sys.stderr)
            return 1
        save(picture, outdir, rel)
    print(f"wrote {len(PICTURES)} pictures into {outdir}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
