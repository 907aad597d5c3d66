"""Room objects with their own pictures (candles, floor buttons, dragon
statues) and the item pictures."""

from palette import KEY_TILES, KEY_WHITE
from pixelart import Canvas, sheet

ITEM_BOOK_KEY = (50, 201, 196)


def _flame(c, x, y, tall):
    c.ellipse(x, y, 1.6, tall, "orange")
    c.ellipse(x, y + 0.5, 0.9, tall - 1, "flame")
    c.put(int(x), int(y + tall - 1), "gold_light")


def candle_cell(lit):
    c = Canvas(16, 16, KEY_WHITE)
    c.rect(3, 13, 12, 14, "gold_dark")
    c.rect(6, 12, 9, 12, "gold")
    c.rect(6, 6, 9, 11, "white")
    c.vline(9, 6, 11, "mist")
    c.put(7, 5, "ink")
    if lit:
        _flame(c, 7.5, 2.5, 2.5)
    c.outline("ink")
    return c


def candles():
    return sheet([candle_cell(False), candle_cell(True)], 2, 16, 16, KEY_WHITE)


BUTTON_UP, BUTTON_PRESSED, BUTTON_HALF = 0, 1, 2


def button_cell(state, cap, cap_dark):
    """A floor button in its stone frame: up, its cap raised with a gleam;
    pressed, sunk flat into the frame; half pressed (something only partly on
    it), tilted, one side down and the other still up, so it reads as not yet
    down."""
    c = Canvas(16, 16, KEY_TILES)
    c.rect(1, 2, 14, 14, "stone_dark")
    c.rect(2, 3, 13, 13, "stone")
    c.hline(2, 13, 3, "stone_light")
    if state == BUTTON_PRESSED:
        c.ellipse(7.5, 8.5, 4, 3.5, cap_dark)
        c.hline(5, 10, 11, "shadow")
    elif state == BUTTON_HALF:
        c.ellipse(7.5, 9.5, 4, 3, cap_dark)
        # The raised left half of the cap over its sunk right half.
        for y in range(5, 11):
            for x in range(4, 12):
                dx, dy = (x - 7.5) / 4, (y - (8.5 - (8 - x) * 0.25)) / 2.6
                if dx * dx + dy * dy <= 1 and x <= 8:
                    c.put(x, y, cap)
        c.hline(9, 11, 11, "shadow")
        c.put(5, 6, "white")
    else:
        c.ellipse(7.5, 10, 4, 3, cap_dark)
        c.ellipse(7.5, 7.5, 4, 3, cap)
        c.put(6, 6, "white")
    c.outline("ink")
    return c


def buttons(spring):
    """Up, pressed and half pressed; the blue ones spring back, the red ones stay down."""
    cap, dark = ("sky", "blue_dark") if spring else ("red", "red_dark")
    cells = [button_cell(state, cap, dark) for state in (BUTTON_UP, BUTTON_PRESSED, BUTTON_HALF)]
    return sheet(cells, 3, 16, 16, KEY_TILES)


# A horned dragon's head and neck rising from a plinth, facing right: swept-back
# horns, a spiked crest down the neck, a brow over the eye, a long snout with a
# nostril and a jaw of teeth. Breathing, the jaw drops and a cone of flame
# leaves the mouth. Verdigris bronze, so it reads as a statue and not a beast.
_DRAGON_HEAD = [
    "..h.........",
    "..hh.h......",
    "...hhhh.....",
    "..cbbbbb....",
    ".cbbLLbbb...",
    "cbbbeLbbbbb.",
    ".cbbbbbbbbLn",
    "cbbbbbbbbbbb",
]
_DRAGON_JAW_SHUT = [
    ".cbbbbwbwbw.",
    "cbbbbbddddd.",
    ".bbbbdd.....",
]
_DRAGON_JAW_OPEN = [
    ".cbbbbrrrrr.",
    "cbbbbbwbwbw.",
    ".bbbbbddddd.",
]
_DRAGON_NECK = [
    "cbbbbbd.....",
    ".bbbbd......",
]
# The cone of flame leaving the open jaw, widening to the right.
_DRAGON_FLAME = [
    "....O.",
    "..oOfO",
    ".offfo",
    "rfffff",
    ".offfo",
    "..oOfO",
    "....O.",
]
_DRAGON_COLOURS = {
    "b": "teal_dark", "L": "teal", "c": "aqua", "d": "ink", "h": "mist", "n": "ink",
    "w": "white", "r": "red_dark", "f": "flame", "o": "orange", "O": "red",
}


def dragon_cell(breathing):
    """A bronze dragon head on a plinth, looking right; breathing, it opens its
    jaw on a cone of flame."""
    c = Canvas(16, 16, KEY_TILES)
    c.rect(2, 13, 13, 15, "stone_dark")
    c.hline(2, 13, 13, "stone")
    c.hline(3, 12, 15, "shadow")
    colours = dict(_DRAGON_COLOURS, e="red" if breathing else "gold_light")
    c.grid(0, 0, _DRAGON_HEAD, colours)
    c.grid(0, 8, _DRAGON_JAW_OPEN if breathing else _DRAGON_JAW_SHUT, colours)
    c.grid(1, 11, _DRAGON_NECK, colours)
    c.outline("ink")
    if breathing:
        c.grid(10, 5, _DRAGON_FLAME, colours)
    return c


def dragons(mirror):
    cells = [dragon_cell(False), dragon_cell(True)]
    if mirror:
        cells = [cl.mirrored() for cl in cells]
    return sheet(cells, 2, 16, 16, KEY_TILES)


# -- items: 16 x 16 art shown in 32 x 32 boxes --------------------------------

def bottle(full):
    c = Canvas(16, 16, KEY_WHITE)
    c.rect(6, 1, 9, 2, "wood")
    c.rect(6, 3, 9, 5, "ice")
    c.ellipse(7.5, 10, 5, 5, "ice")
    if full:
        c.ellipse(7.5, 11, 4, 3.5, "rose")
        c.hline(4, 11, 9, "red")
        c.put(5, 12, "white")
    c.put(5, 7, "white")
    c.vline(4, 8, 9, "white")
    c.rect(6, 3, 9, 3, "mist")
    c.outline("ink")
    return c.scaled(2)


def item_candle():
    c = Canvas(16, 16, KEY_WHITE)
    c.rect(6, 5, 9, 14, "white")
    c.vline(9, 5, 14, "mist")
    c.hline(4, 11, 14, "gold_dark")
    c.put(7, 4, "ink")
    _flame(c, 7.5, 1.5, 2)
    c.outline("ink")
    return c.scaled(2)


def item_book():
    c = Canvas(16, 16, ITEM_BOOK_KEY)
    c.poly([(3, 3), (12, 2), (13, 13), (4, 14)], "white")
    c.poly([(2, 2), (11, 1), (12, 12), (3, 13)], "moss")
    c.vline(3, 2, 13, "moss_dark")
    c.rect(6, 4, 9, 6, "gold")
    c.hline(6, 9, 9, "gold_light")
    c.outline("ink")
    return c.scaled(2)

