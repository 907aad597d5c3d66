"""The people of the castle: the player (male and female) and the fairy
Carabosse, drawn on 20 x 28 cells that the game shows at twice their size.

One rig draws a figure in five views (front, back, left side, front three
quarter, back three quarter); the right-facing views are mirror images. Each
view has three walk cells: left foot forward, standing, right foot forward.
"""
from palette import KEY_WHITE
from pixelart import Canvas

CELL_W, CELL_H = 20, 28
CX = 9.5

MALE = {
    "style": "male", "skin": "skin", "skin_dark": "skin_dark",
    "hair": "wood", "hair_dark": "wood_dark", "hair_light": "wood_light",
    "top": "blue", "top_dark": "blue_dark", "trim": "gold",
    "bottom": "wood_dark", "shoes": "shadow", "eyes": "ink",
}
FEMALE = {
    "style": "female", "skin": "skin", "skin_dark": "skin_dark",
    "hair": "gold", "hair_dark": "gold_dark", "hair_light": "gold_light",
    "top": "red", "top_dark": "red_dark", "trim": "white",
    "bottom": "shadow", "shoes": "wine", "eyes": "blue_dark",
}
FAIRY = {
    "style": "fairy", "skin": "skin", "skin_dark": "skin_dark",
    "hair": "lilac", "hair_dark": "violet", "hair_light": "mist",
    "top": "violet", "top_dark": "violet_dark", "trim": "gold",
    "bottom": "violet_dark", "shoes": "violet_dark", "eyes": "violet_dark",
    "wing": "ice", "wing_edge": "sky",
}


def _legs(c, s, view, phase):
    long_skirt = s["style"] == "fairy"
    if view == "side":
        if phase == 0:
            legs = [(8, 26, "bottom"), (10, 26, "bottom")]
        else:
            near, far = (6, 11) if phase < 0 else (11, 6)
            legs = [(far, 26, "shadow"), (near, 26, "bottom")]
        for x, foot, col in legs:
            c.rect(x, 21, x + 1, foot - 2, s[col] if col in s else col)
            c.rect(x - 1, foot - 1, x + 1, foot, s["shoes"])
        return
    left, right = (7, 11) if view in ("front", "back") else (6, 10)
    for n, x in enumerate((left, right)):
        raised = (phase < 0 and n == 0) or (phase > 0 and n == 1)
        foot = 25 if raised else 26
        if long_skirt:
            c.rect(x, foot - 1, x + 1, foot, s["shoes"])
        else:
            c.rect(x, 21, x + 1, foot - 2, s["bottom"])
            c.rect(x, foot - 1, x + 1, foot, s["shoes"])


def _wings(c, s, view, phase):
    flap = 1 if phase == 0 else 0
    if view in ("front", "front3"):
        c.ellipse(3.5, 14.5 - flap, 2.5, 4, s["wing"])
        c.ellipse(15.5, 14.5 - flap, 2.5, 4, s["wing"])
        c.vline(3, 12 - flap, 16 - flap, s["wing_edge"])
        c.vline(16, 12 - flap, 16 - flap, s["wing_edge"])
    elif view == "side":
        c.ellipse(14.5, 14 - flap, 3, 4.5, s["wing"])
        c.line(13, 11 - flap, 16, 17 - flap, s["wing_edge"])


def _wings_back(c, s, view, phase):
    flap = 1 if phase == 0 else 0
    if view in ("back", "back3"):
        for x0 in (4.5, 14.5):
            c.ellipse(x0, 14 - flap, 3.5, 5, s["wing"])
            c.ellipse(x0, 14 - flap, 1.5, 3, s["wing_edge"])


def _body(c, s, view, phase):
    style = s["style"]
    if view == "side":
        x0, x1 = 7, 12
    elif view in ("front3", "back3"):
        x0, x1 = 6, 12
    else:
        x0, x1 = 6, 13
    c.rect(x0, 13, x1, 20, s["top"])
    if style == "male":
        c.hline(x0, x1, 19, s["bottom"])
        c.put((x0 + x1) // 2, 19, s["trim"])
        c.rect(x0, 20, x1, 21, s["top"])
        if view in ("front", "front3"):
            c.vline((x0 + x1 + 1) // 2, 14, 18, s["top_dark"])
    elif style == "female":
        c.rect(x0 - 1, 19, x1 + 1, 22, s["top"])
        c.hline(x0 - 1, x1 + 1, 22, s["top_dark"])
        if view in ("front", "front3"):
            c.hline(x0 + 1, x1 - 1, 13, s["trim"])
            c.put((x0 + x1) // 2, 15, s["trim"])
    else:  # fairy: long gown
        c.poly([(x0, 13), (x1 + 1, 13), (x1 + 3, 25), (x0 - 2, 25)], s["top"])
        c.hline(x0 - 1, x1 + 2, 24, s["top_dark"])
        if view in ("front", "front3"):
            c.vline((x0 + x1 + 1) // 2, 16, 23, s["top_dark"])
            c.hline(x0, x1, 13, s["trim"])


def _arms(c, s, view, phase):
    sleeve = s["top_dark"]
    if view == "side":
        hand_x = {-1: 7, 0: 9, 1: 11}[phase]
        c.rect(9, 14, 10, 16, sleeve)
        c.line(9.5, 17, hand_x, 18, sleeve)
        c.rect(hand_x, 19, hand_x + 1, 19, s["skin"])
        return
    if view in ("front", "back"):
        xs = (5, 14)
    else:
        xs = (5, 13)
    for n, x in enumerate(xs):
        swing = 0
        if phase:
            swing = -1 if (phase < 0) == (n == 1) else 1
        c.rect(x, 14, x, 18 + swing, sleeve)
        c.put(x, 19 + swing, s["skin"])


def _head(c, s, view, phase):
    skin, hair, dark = s["skin"], s["hair"], s["hair_dark"]
    c.ellipse(CX, 8.5, 4.8, 4.6, skin)
    long_hair = s["style"] in ("female", "fairy")
    top = 6 if s["style"] != "male" else 6
    # hair cap and fringe: every pixel of the bare head, read before any hair
    # is laid, so the cap reaches as far down as the view needs
    face = c.get(int(CX), 8)
    for y in range(2, 14):
        for x in range(2, 18):
            if c.is_bg(x, y) or c.get(x, y) != face:
                continue
            cover = False
            if view == "back":
                cover = True
            elif view == "back3":
                cover = not (x <= 5 and 8 <= y <= 11)
            elif view == "side":
                cover = y <= top - 1 or x >= 11 or (x >= 9 and y <= 8)
            elif view == "front3":
                cover = y <= top or x >= 12 or (x <= 5 and y <= 8)
            else:
                cover = y <= top or ((x <= 5 or x >= 14) and y <= 10)
            if cover:
                c.put(x, y, hair)
    if view in ("front", "front3"):
        fringe = [8, 11] if view == "front" else [7, 10]
        for x in fringe:
            c.put(x, 7, hair)
    if long_hair:
        if view == "front":
            c.rect(4, 8, 5, 16, hair)
            c.rect(14, 8, 15, 16, hair)
            c.vline(4, 10, 16, dark)
            c.vline(15, 10, 16, dark)
        elif view == "front3":
            c.rect(13, 8, 15, 16, hair)
            c.vline(15, 10, 16, dark)
            c.rect(4, 8, 4, 13, hair)
        elif view == "side":
            c.rect(11, 9, 14, 16, hair)
            c.vline(14, 10, 16, dark)
        else:
            c.rect(5, 10, 14, 16, hair)
            for x in range(5, 15):
                c.put(x, 17 if x % 3 else 16, hair)
            c.vline(9 if view == "back" else 8, 12, 15, dark)
    # highlight and eyes
    if view in ("front", "front3", "side"):
        c.hline(7 if view != "side" else 8, 10, 4, s["hair_light"])
    if view == "front":
        for x in (7, 12):
            c.vline(x, 9, 10, s["eyes"])
        c.put(6, 11, "rose")
        c.put(13, 11, "rose")
    elif view == "front3":
        for x in (6, 10):
            c.vline(x, 9, 10, s["eyes"])
        c.put(11, 11, "rose")
    elif view == "side":
        c.vline(6, 9, 10, s["eyes"])
        c.put(4, 10, s["skin"])  # nose
        c.put(10, 10, s["skin_dark"])  # ear
    elif view in ("back", "back3") and not long_hair:
        for x in range(5, 15):
            for y in (11, 12):
                if not c.is_bg(x, y) and c.get(x, y) == c.get(9, 7):
                    c.put(x, y, dark)
    # style accessories
    if s["style"] == "female" and view in ("front", "front3", "side", "back", "back3"):
        bx = {"front": 12, "front3": 11, "side": 11, "back": 7, "back3": 8}[view]
        c.rect(bx, 3, bx + 2, 4, "rose")
        c.put(bx + 1, 3, "red_dark")
    if s["style"] == "fairy":
        bun_x = {"front": CX, "front3": 10.5, "side": 11.5, "back": CX, "back3": 8.5}[view]
        c.ellipse(bun_x, 3, 2.5, 2, hair)
        c.put(int(bun_x), 2, s["hair_light"])
        if view in ("front", "front3"):
            c.hline(7 if view == "front" else 6, 12 if view == "front" else 11, 5, s["trim"])
            c.put(9 if view == "front" else 8, 4, "rose")


def figure(s, view, phase):
    c = Canvas(CELL_W, CELL_H, KEY_WHITE)
    if s["style"] == "fairy":
        _wings(c, s, view, phase)
    _legs(c, s, view, phase)
    _body(c, s, view, phase)
    _arms(c, s, view, phase)
    if s["style"] == "fairy":
        _wings_back(c, s, view, phase)
    _head(c, s, view, phase)
    c.outline("ink")
    return c


def walk_cells(draw):
    """The 24 cells of a six-column, four-row walking sheet.

    Rows: (down, down-left), (left, down-right), (right, up-left),
    (up, up-right); each block is left step, standing, right step.
    `draw(view, phase)` gives the left-facing or symmetric views.
    """
    def block(view, mirror):
        cells = [draw(view, p) for p in (-1, 0, 1)]
        return [cl.mirrored() for cl in cells] if mirror else cells

    rows = [
        block("front", False) + block("front3", False),
        block("side", False) + block("front3", True),
        block("side", True) + block("back3", False),
        block("back", False) + block("back3", True),
    ]
    return [cell for row in rows for cell in row]


def human_cells(s):
    return walk_cells(lambda view, phase: figure(s, view, phase))
