"""Full-screen and caption pictures of the interface: the fade screen, the
letterbox bar, the two book pictures and the two Japanese captions."""
from PIL import Image, ImageDraw, ImageFont

from palette import KEY_WHITE, PALETTE
from pixelart import Canvas

MINCHO = "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf"
LETTER_KEY = (254, 0, 255)
BOOK_KEY = (138, 35, 68)
BLACK = (0, 0, 0)


def mix_colour(a, b, t):
    a, b = PALETTE[a], PALETTE[b]
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def screen():
    # The fade and the darkness veil blend this over the room: it must be black.
    c = Canvas(640, 480, KEY_WHITE)
    c.rect(0, 0, 639, 479, BLACK)
    return c


def movie_bar():
    c = Canvas(640, 100, KEY_WHITE)
    c.rect(0, 0, 639, 99, BLACK)
    return c


def caption(text, size, width, height, fill="gold_light", edge="black"):
    """Crisp (thresholded) Mincho lettering with a two-pixel dark edge, centred."""
    font = ImageFont.truetype(MINCHO, size)
    mask = Image.new("L", (width, height), 0)
    draw = ImageDraw.Draw(mask)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
    x = (width - (right - left)) // 2 - left
    y = (height - (bottom - top)) // 2 - top
    draw.text((x, y), text, fill=255, font=font)
    ink = mask.point(lambda v: 255 if v >= 110 else 0)
    c = Canvas(width, height, KEY_WHITE)
    px = ink.load()
    for yy in range(height):
        for xx in range(width):
            if px[xx, yy]:
                c.put(xx, yy, fill)
    c.outline(edge, diagonal=True)
    c.outline(edge)
    # a soft vertical shade in the letters
    for yy in range(height // 2, height):
        for xx in range(width):
            if c.get(xx, yy) == PALETTE[fill]:
                c.put(xx, yy, "gold")
    return c


def end_caption():
    # Drawn at (267, 211): 106 x 58 sits in the middle of the 640 x 480 screen.
    return caption("おわり", 34, 106, 58)


def gameover_caption():
    return caption("ゲームオーバー", 40, 320, 64, fill="red", edge="black")


# The book reader stretches a book picture over (100, 80)-(540, 400): the box
# that holds the ten rows of a page (from (120, 105), 400 wide, 27 apart) with
# a margin, so the pictures are drawn at that size, 220 x 160 art doubled.
PAGE_W, PAGE_H = 220, 160


def letter():
    """A sheet of parchment that holds the whole page of text: darker, worn
    edges, one soft fold between two rows, a wax seal in the corner below the
    last row. No drawn writing: the page's own rows are the writing."""
    c = Canvas(PAGE_W, PAGE_H, LETTER_KEY)
    c.poly([(5, 4), (215, 2), (217, 156), (3, 158)], "gold_light")
    # the worn edge: a band of darker parchment inside the outline
    edge = [(x, y) for y in range(PAGE_H) for x in range(PAGE_W)
            if not c.is_bg(x, y) and any(c.is_bg(x + dx, y + dy) for dx in (-3, 0, 3) for dy in (-3, 0, 3))]
    for x, y in edge:
        c.put(x, y, "flame" if (x * 7 + y * 3) % 5 else "gold")
    for x, y in ((30, 20), (31, 20), (180, 120), (181, 121), (60, 140), (150, 30)):
        c.put(x, y, "flame")  # a few age spots, far from each other
    # The fold, between the fifth and the sixth row (screen y 236).
    c.hline(5, 215, 78, mix_colour("gold_light", "gold", 0.5))
    c.hline(5, 215, 79, mix_colour("gold_light", "white", 0.5))
    # The wax seal, bottom right, below the tenth row.
    c.ellipse(201, 148, 7, 6, "red_dark")
    c.ellipse(201, 148, 4.5, 4, "red")
    c.rect(199, 146, 203, 150, "red_dark")
    c.outline("wood_dark")
    return c.scaled(2)


def diary():
    """Carabosse's diary lying open: a violet leather cover around a cream page
    bound by gold rings across the top, a ribbon bookmark and a few pages'
    thickness at the foot. The page holds the whole text; nothing is written
    on it but the page's own rows."""
    c = Canvas(PAGE_W, PAGE_H, BOOK_KEY)
    c.rect(1, 1, 218, 158, "violet_dark")             # the cover
    c.rect(3, 3, 216, 156, "violet")
    c.rect(4, 4, 215, 155, "violet_dark")
    for x, y in ((1, 1), (218, 1), (1, 158), (218, 158)):
        c.rect(min(x, 215), min(y, 155), min(x, 215) + 3, min(y, 155) + 3, "gold")
    c.rect(8, 150, 211, 153, "mist")                   # the pages below
    for y in (151, 153):
        c.hline(8, 211, y, "stone_light")
    c.rect(8, 9, 211, 149, "white")                    # the open page
    c.rect(8, 9, 211, 10, "mist")
    c.rect(210, 9, 211, 149, "mist")
    for x in range(16, 206, 12):                       # the rings of the binding
        c.rect(x, 4, x + 2, 11, "gold")
        c.rect(x, 4, x, 11, "gold_light")
        c.rect(x + 2, 8, x + 2, 11, "gold_dark")
    c.rect(213, 4, 215, 60, "red")                     # the ribbon
    c.poly([(213, 60), (215, 60), (215, 64), (214, 62), (213, 64)], "red")
    c.ellipse(18, 145, 3, 3, "lilac")                  # a little star sticker
    c.put(18, 141, "lilac")
    c.put(18, 149, "lilac")
    c.put(14, 145, "lilac")
    c.put(22, 145, "lilac")
    c.put(18, 145, "gold_light")
    c.outline("ink")
    return c.scaled(2)
