"""The white chess pieces of the chess room, the rats and the garden
butterflies: 20 x 28 cells (the butterfly 12 x 20), drawn at twice their size.

Chess pieces hop on two little feet; they are ivory, lit from the upper left,
and show their eyes on the side they face.
"""
from palette import KEY_WHITE
from pixelart import Canvas
from humans import walk_cells

CX = 9.5
IVORY, IVORY_SHADE, IVORY_DEEP = "white", "mist", "stone_light"


def _feet(c, view, phase):
    if view == "side":
        xs = {-1: (5, 11), 0: (7, 10), 1: (10, 6)}[phase]
        c.rect(xs[0], 25, xs[0] + 2, 26, "stone_dark")
        c.rect(xs[1], 25, xs[1] + 2, 26, "shadow")
        return
    for n, x in enumerate((6, 11)):
        up = (phase < 0 and n == 0) or (phase > 0 and n == 1)
        c.rect(x, 25 - up, x + 2, 26 - up, "stone_dark")


def _shade(c, x_from):
    for y in range(c.height):
        for x in range(x_from, c.width):
            if not c.is_bg(x, y) and c.get(x, y) == c.get(9, 22) and c.get(x, y) != c.key:
                pass
    ivory = (246, 242, 232)
    mist = (196, 194, 206)
    for y in range(c.height):
        for x in range(x_from, c.width):
            if c.get(x, y) == ivory:
                c.put(x, y, mist)


def _eyes(c, view, y, spread=3):
    if view == "front":
        for x in (CX - spread / 2 - 0.5, CX + spread / 2 + 0.5):
            c.vline(int(x), y, y + 1, "ink")
    elif view == "front3":
        for x in (int(CX - spread / 2 - 1.5), int(CX + spread / 2 - 0.5)):
            c.vline(x, y, y + 1, "ink")
    elif view == "side":
        c.vline(7, y, y + 1, "ink")


def piece(kind, view, phase):
    c = Canvas(20, 28, KEY_WHITE)
    lift = -1 if phase else 0
    trim = "gold" if kind in ("king", "queen") else "stone"
    _feet(c, view, phase)
    body = Canvas(20, 28, KEY_WHITE)
    b = body
    b.ellipse(CX, 22.5, 6, 2.2, IVORY)
    b.hline(4, 15, 23, IVORY_SHADE)
    eye_y = 16
    if kind == "rook":
        b.rect(6, 8, 13, 21, IVORY)
        b.rect(5, 4, 14, 8, IVORY)
        for x in ((7, 8), (11, 12)) if view != "side" else ((8, 10),):
            b.rect(x[0], 4, x[1], 5, KEY_WHITE)
        b.hline(5, 14, 9, IVORY_SHADE)
        eye_y = 12
    else:
        b.poly([(5.5, 22), (14.5, 22), (11.5, 14), (8, 14)], IVORY)
        b.ellipse(CX, 14, 4, 1.3, trim if kind in ("king", "queen") else IVORY_SHADE)
        if kind == "pawn":
            b.ellipse(CX, 10, 3.6, 3.6, IVORY)
            eye_y = 9
        elif kind == "bishop":
            b.ellipse(CX, 8.5, 3.2, 4.6, IVORY)
            b.ellipse(CX, 3, 1.1, 1.1, IVORY)
            if view != "back":
                b.line(11, 6, 9, 9, "stone")
            eye_y = 9
        elif kind == "queen":
            b.ellipse(CX, 9.5, 3.8, 3.2, IVORY)
            for x in (5, 7, 9.5, 12, 14) if view != "side" else (6, 9.5, 13):
                b.line(CX, 10, x, 5, IVORY)
                b.put(int(x), 4, "gold")
            b.hline(6, 13, 12, "gold")
            eye_y = 9
        elif kind == "king":
            b.ellipse(CX, 9, 4, 3.4, IVORY)
            b.rect(6, 5, 13, 7, IVORY)
            b.rect(9, 0, 10, 5, "gold")
            b.rect(8, 1, 11, 2, "gold")
            b.hline(6, 13, 11, "gold")
            eye_y = 8
        elif kind == "knight":
            if view in ("side",):
                b.poly([(12, 14), (12, 3), (9, 2), (3, 7), (3, 10), (7, 10), (9, 14)], IVORY)
                b.rect(11, 3, 13, 12, "stone_light")  # mane
                b.put(10, 1, IVORY)
                b.put(3, 9, "stone")  # nostril
                eye_y = 5
            elif view in ("front", "front3"):
                off = 0 if view == "front" else -1
                b.rect(7 + off, 4, 12 + off, 13, IVORY)
                b.rect(8 + off, 11, 11 + off, 13, IVORY_SHADE)
                b.rect(7 + off, 2, 7 + off, 4, IVORY)
                b.rect(12 + off, 2, 12 + off, 4, IVORY)
                b.put(9 + off, 12, "stone")
                b.put(10 + off, 12, "stone")
                eye_y = 6
            else:
                b.rect(7, 3, 12, 13, IVORY)
                b.rect(8, 2, 11, 12, "stone_light")
                b.put(7, 1, IVORY)
                b.put(12, 1, IVORY)
    for y in range(28):
        for x in range(20):
            if not b.is_bg(x, y):
                c.put(x, y + lift, b.get(x, y))
    _shade(c, 12 if view != "side" else 13)
    if kind == "knight" and view == "side":
        c.vline(6, eye_y + lift, eye_y + 1 + lift, "ink")
    elif view != "back":
        _eyes(c, view, eye_y + lift)
    c.outline("ink")
    return c


def rat(view, phase):
    c = Canvas(20, 28, KEY_WHITE)
    # A sooty black rat: dark against every wooden floor and carpet it runs on,
    # so the hurt tint (which turns a mid grey into the parquet's own brown)
    # leaves it a dark shape; the pink ears, nose and tail and a grey sheen on
    # the back keep it a rat and not a hole in the floor.
    fur, fur_dark, pink = (50, 50, 62), (34, 32, 44), "rose"
    if view == "side":
        c.line(16, 23, 18, 19, pink)
        c.line(18, 19, 17, 16, pink)
        legs = {-1: (5, 12), 0: (7, 12), 1: (8, 15)}[phase]
        for x in legs:
            c.rect(x, 25, x + 1, 26, fur_dark)
        c.ellipse(11, 22, 5.5, 3.3, fur)
        c.hline(7, 15, 25, fur_dark)
        c.ellipse(5.5, 21.5, 3, 2.5, fur)
        c.poly([(3, 20), (3, 24), (1, 23)], fur)
        c.put(1, 22, pink)
        c.ellipse(7.5, 18, 1.6, 1.8, fur)
        c.put(7, 18, pink)
        c.put(4, 21, "red")
        c.hline(9, 14, 19, "stone_dark")  # sheen along the back
    elif view in ("front", "front3"):
        o = 0 if view == "front" else -1
        c.line(14, 25, 17, 21, pink)
        for n, x in enumerate((6, 12)):
            up = (phase < 0 and n == 0) or (phase > 0 and n == 1)
            c.rect(x + o, 25 - up, x + 1 + o, 26 - up, fur_dark)
        c.ellipse(CX, 22.5, 5, 3.5, fur)
        c.ellipse(CX + o, 19.5, 3.8, 3, fur)
        for ex in (5.5, 13.5):
            c.ellipse(ex + o, 16, 2, 2, fur)
            c.put(int(ex + o), 16, pink)
        c.hline(8 + o, 11 + o, 21, "mist")
        c.rect(9 + o, 21, 10 + o, 22, pink)
        c.put(7 + o, 19, "red")
        c.put(12 + o, 19, "red")
        c.hline(8 + o, 11 + o, 17, "stone_dark")  # sheen on the crown
    else:
        o = 0 if view == "back" else -1
        for n, x in enumerate((6, 12)):
            up = (phase < 0 and n == 0) or (phase > 0 and n == 1)
            c.rect(x, 25 - up, x + 1, 26 - up, fur_dark)
        c.ellipse(CX, 21.5, 5, 4.2, fur)
        c.ellipse(CX + o, 17.5, 3.5, 2.5, fur_dark)
        for ex in (5.5, 13.5):
            c.ellipse(ex + o, 15.5, 2, 2, fur)
        c.hline(8 + o, 11 + o, 19, "stone_dark")  # sheen along the back
        c.line(CX, 25, CX + 2 * (phase or 1), 27, pink)
    c.outline("ink")
    return c


def butterfly(view, phase):
    c = Canvas(12, 20, KEY_WHITE)
    spread = {-1: 1.0, 0: 0.65, 1: 0.3}[phase]
    top, bottom, spot = "rose", "lilac", "white"
    bob = {-1: 0, 0: 1, 1: 2}[phase]
    if view == "side":
        c.ellipse(6, 8 + bob, 3.5 * (0.5 + spread / 2), 4, top)
        c.ellipse(6.5, 11 + bob, 2.5 * (0.5 + spread / 2), 2.5, bottom)
        c.hline(2, 9, 12 + bob, "ink")
        c.put(1, 10 + bob, "ink")
        c.put(0, 9 + bob, "ink")
    else:
        for side in (-1, 1):
            cx = 5.5 + side * (0.5 + 2.5 * spread)
            c.ellipse(cx, 8 + bob, max(0.8, 2.7 * spread), 3, top)
            c.ellipse(5.5 + side * (0.5 + 2.0 * spread), 12.5 + bob, max(0.7, 2.0 * spread), 2, bottom)
            if spread > 0.5:
                c.put(int(cx), 8 + bob, spot)
        c.vline(5, 7 + bob, 14 + bob, "ink")
        c.vline(6, 7 + bob, 14 + bob, "ink")
        if view in ("front", "front3"):
            c.put(4, 5 + bob, "ink")
            c.put(7, 5 + bob, "ink")
            c.put(3, 4 + bob, "ink")
            c.put(8, 4 + bob, "ink")
    c.outline("violet_dark")
    # a small shadow on the ground shows it floats
    c.hline(4, 7, 18, "shadow")
    return c


def piece_cells(kind):
    return walk_cells(lambda view, phase: piece(kind, view, phase))


def rat_cells():
    return walk_cells(rat)


def butterfly_cells():
    return walk_cells(butterfly)
