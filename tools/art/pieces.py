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
            # The horse's head in every facing: in profile, muzzle, eye and
            # mane, and from behind the mane down the neck, the two ears and
            # the muzzle beyond them, so the back is never a bare capsule.
            heads = {
                "side": ["........I.I.........",
                         ".......IIIIMM.......",
                         "......IIIIIIMM......",
                         ".....IIIIIIIMMM.....",
                         "....IIIIIIIIIMM.....",
                         "...IIIIIIIIIIIMM....",
                         "..IIIIIIIIIIIIMM....",
                         ".IIIIIIIIIIIIIMM....",
                         ".IIII..IIIIIIIMM....",
                         ".III....IIIIIIMMM...",
                         "........IIIIIIIMM...",
                         ".......IIIIIIIIIMM..",
                         "......IIIIIIIIIIMM.."],
                "back3": ["......I...I.........",
                          "......II.IIM........",
                          ".....IIIIIMMM.......",
                          "....IIIIIIMMM.......",
                          "...IIIIIIIMMMI......",
                          "..IIIIIIIIMMMI......",
                          ".IIIIIIIIIMMMI......",
                          ".IIIIIIIIIMMMI......",
                          "..IIIIIIIMMMII......",
                          "......IIIMMMII......",
                          "......IIIMMMII......",
                          "......IIIMMMIII.....",
                          "......IIIMMMIII....."],
            }
            # A knight is known by its profile: facing the player it turns its
            # head aside, and from straight behind it shows the mane side.
            heads["front3"] = heads["front"] = heads["side"]
            heads["back"] = heads["back3"]
            for y, line in enumerate(heads[view]):
                for x, ch in enumerate(line):
                    if ch != ".":
                        b.put(x, y + 1, IVORY if ch == "I" else "stone_light")
            # nostril, mouth and the cheek's shade
            if view in ("side", "front3", "front"):
                b.put(2, 8, "stone")
                b.hline(4, 6, 10, "stone")
                b.put(8, 8, "stone_light")
            eye_y = 5
    for y in range(28):
        for x in range(20):
            if not b.is_bg(x, y):
                c.put(x, y + lift, b.get(x, y))
    _shade(c, 12 if view != "side" else 13)
    if kind == "knight":
        eyes = (6,) if view in ("side", "front3", "front") else ()
        for x in eyes:
            c.vline(x, eye_y + lift, eye_y + 1 + lift, "ink")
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
    """The rose butterfly: a slim dark body with two feelers, broad forewings
    that sweep up and out from the body and smaller hind wings with tails, a
    dark margin along the wing edges and a golden flush near the body. The
    three cells of a facing beat the wings: open, half, closed. From the side
    the wings stand up over the body like a sail, with the feelers ahead."""
    c = Canvas(12, 20, KEY_WHITE)
    spread = {-1: 1.0, 0: 0.6, 1: 0.25}[phase]
    fore, hind, margin, flush = "rose", "lilac", "wine", "gold_light"
    bob = {-1: 0, 0: 1, 1: 2}[phase]
    if view == "side":
        lift = {-1: 4, 0: 2, 1: 0}[phase]
        # the far wing, lowered by the beat, then the near wing standing up
        c.poly([(4, 11 + bob), (9, 11 + bob), (9, 13 + bob + lift), (5, 12 + bob + lift // 2)], hind)
        c.poly([(3, 11 + bob), (9, 11 + bob), (10, 3 + bob + lift), (6, 2 + bob + lift)], fore)
        c.line(6, 2 + bob + lift, 10, 3 + bob + lift, margin)
        c.put(5, 10 + bob, flush)
        c.put(6, 9 + bob, flush)
        c.hline(3, 9, 12 + bob, "ink")      # the body
        c.put(2, 11 + bob, "ink")           # the head
        c.line(2, 10 + bob, 0, 7 + bob, "ink")   # the feelers
        c.line(2, 10 + bob, 1, 7 + bob, "ink")
    else:
        near = 0.7 if view in ("front3", "back3") else 1.0

        def wing(points, side):
            k = spread * (near if side < 0 else 1.0)
            return [(5.5 + side * (dx * k + 0.5), y + bob) for dx, y in points]

        for side in (-1, 1):
            c.poly(wing([(0, 9.5), (4.5, 10), (3.5, 13), (1.5, 13.5), (0, 12.5)], side), hind)
            c.poly(wing([(0, 6), (3.5, 4), (5.5, 4.5), (5.5, 8), (3, 9.5), (0, 9.5)], side), fore)
            if spread > 0.5:
                for dx, y in ((4.5, 4), (5, 5)):
                    x = wing([(dx, y)], side)[0]
                    c.put(int(x[0]), int(x[1]), margin)
                x = int(5.5 + side * (1.5 * spread + 0.5))
                c.put(x if side > 0 else x - 1, 8 + bob, flush)
        c.vline(5, 6 + bob, 13 + bob, "ink")
        c.vline(6, 6 + bob, 13 + bob, "ink")
        c.line(5, 6 + bob, 3, 3 + bob, "ink")   # the feelers
        c.line(6, 6 + bob, 8, 3 + bob, "ink")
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
