"""Full-screen and caption pictures of the interface: the fade screen, the
letterbox bar, the two book pictures and the two Japanese captions."""
from PIL import Image, ImageDraw, ImageFont

from palette import KEY_WHITE, PALETTE
from pixelart import Canvas

MINCHO = "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf"
LETTER_KEY = (254, 0, 255)
BOOK_KEY = (138, 35, 68)
BLACK = (0, 0, 0)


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


def letter():
    """A folded letter on parchment with a wax seal; 125 x 155 art, doubled."""
    c = Canvas(125, 155, LETTER_KEY)
    c.poly([(10, 8), (116, 4), (119, 148), (7, 151)], "gold_light")
    c.poly([(10, 8), (116, 4), (117, 12), (10, 15)], "flame")
    c.line(9, 76, 118, 74, "gold")  # fold
    for row in range(12):
        y = 24 + row * 9 + (4 if row >= 6 else 0)
        if y > 136:
            break
        x = 18
        seed = row * 7 + 3
        while x < 104 - (row % 3) * 8:
            w = 3 + (seed * 5) % 7
            seed = seed * 13 % 31
            c.hline(x, min(x + w, 106), y - (x // 29) % 2, "wood_dark")
            if seed % 3 == 0:
                c.put(x + 1, y - 1, "wood_dark")
            x += w + 2
    c.ellipse(96, 132, 8, 8, "red_dark")
    c.ellipse(96, 132, 5, 5, "red")
    c.rect(94, 130, 98, 134, "red_dark")
    c.outline("wood_dark")
    return c.scaled(2)


def diary():
    """A closed leather diary with a gold clasp; 125 x 155 art, doubled."""
    c = Canvas(125, 155, BOOK_KEY)
    c.rect(14, 8, 114, 146, "white")  # page block
    for y in range(12, 145, 3):
        c.hline(106, 114, y, "mist")
    c.rect(10, 6, 108, 148, "violet_dark")
    c.rect(10, 6, 18, 148, "night")  # spine
    for y in (20, 134):
        c.hline(10, 18, y, "gold")
    c.rect(26, 16, 100, 138, "violet")
    c.rect(30, 20, 96, 134, "violet_dark")
    c.ellipse(63, 66, 18, 18, "gold_dark")
    c.ellipse(63, 66, 15, 15, "violet")
    c.poly([(63, 52), (68, 64), (78, 66), (68, 70), (63, 82), (58, 70), (48, 66), (58, 64)], "gold_light")
    c.rect(44, 100, 82, 110, "gold_dark")
    c.rect(46, 102, 80, 108, "ink")
    for corner in ((26, 16), (94, 16), (26, 132), (94, 132)):
        c.rect(corner[0], corner[1], corner[0] + 6, corner[1] + 6, "gold")
    c.rect(104, 70, 118, 84, "gold")
    c.rect(108, 74, 118, 80, "gold_dark")
    c.outline("ink")
    return c.scaled(2)
