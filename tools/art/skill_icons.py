"""The five skill icons of the menu (74 x 74): drawn at half size and doubled.

Each icon shows the skill as the player sees it cast, in the colours of its
effect sheet, so that the picture on the skill page and in the hot-key boxes
(where it shrinks to 32 x 32) is the spell the key throws:
- Fire: a fireball flying down and to the left, its tail of flame behind it;
- Flame: a winding ribbon of fire rushing forward;
- Storm: a white whirlwind standing on a puff of dust;
- Darkness: the armed mine, a dark eye in a violet ring on the floor, crossed
  by the slashes of its burst;
- Ice blocks: a cluster of ice crystals rising from frost.
"""
import math

from palette import KEY_WHITE
from pixelart import Canvas

SIZE = 37  # art pixels; doubled to 74


def _frame(top, bottom):
    """A black frame with a gold rim round a background shading from top to bottom."""
    c = Canvas(SIZE, SIZE, KEY_WHITE)
    c.rect(0, 0, SIZE - 1, SIZE - 1, "black")
    for y in range(2, SIZE - 2):
        c.hline(2, SIZE - 3, y, top if y < 21 else bottom)
    for x0, y0, x1, y1 in ((1, 1, SIZE - 2, 1), (1, SIZE - 2, SIZE - 2, SIZE - 2),
                           (1, 1, 1, SIZE - 2), (SIZE - 2, 1, SIZE - 2, SIZE - 2)):
        c.rect(x0, y0, x1, y1, "gold_dark")
    return c


def _teardrop(c, hx, hy, r, tx, ty, colour):
    """A round head at (hx, hy) of radius r drawn out into a point at (tx, ty)."""
    angle = math.atan2(ty - hy, tx - hx)
    side = angle + math.pi / 2
    c.poly([(hx + r * math.cos(side), hy + r * math.sin(side)), (tx, ty),
            (hx - r * math.cos(side), hy - r * math.sin(side))], colour)
    c.ellipse(hx, hy, r, r, colour)


def icon_fire():
    c = _frame("wine", "red_dark")
    # The tail trails up and to the right of the head, as the fireball flies.
    _teardrop(c, 14, 23, 8.5, 33, 3, "red")
    _teardrop(c, 14, 23, 6.5, 29, 7, "orange")
    _teardrop(c, 13.5, 23.5, 4.5, 23, 13, "flame")
    c.ellipse(12.5, 24.5, 2.5, 2.5, "gold_light")
    for x, y in ((27, 16), (31, 12), (22, 5), (8, 12)):
        c.put(x, y, "flame")
    return c.scaled(2)


def icon_flame():
    c = _frame("wine", "red_dark")
    for k in range(28):
        x = 5 + k
        y = 18 + 6 * math.sin(k / 4.0)
        r = 2 + k / 7
        c.ellipse(x, y, r * 0.8, r, "red")
    for k in range(28):
        x = 5 + k
        y = 18 + 6 * math.sin(k / 4.0)
        c.ellipse(x, y, 1 + k / 12, 1 + k / 10, "orange")
    for k in range(0, 28, 2):
        c.put(5 + k, round(18 + 6 * math.sin(k / 4.0)), "flame")
    return c.scaled(2)


def icon_storm():
    c = _frame("night", "blue_dark")
    # Dust where the whirlwind touches the floor.
    c.ellipse(18, 31, 9, 2.5, "wood")
    c.ellipse(18, 30.5, 6, 1.5, "wood_light")
    # The funnel: bands from wide at the top to a thin foot, swaying, each a
    # light band over a darker one so the spin reads at a glance.
    for k in range(13):
        y = 5 + k * 2
        half = 12.5 - k * 0.85
        sway = 2.5 * math.sin(k / 2.2)
        cx = 18 + sway
        c.ellipse(cx, y + 0.8, half, 1.6, "stone_light")
        c.ellipse(cx, y, half, 1.3, "white" if k % 2 == 0 else "mist")
        c.put(round(cx - half * 0.5), y, "sky")
    # Leaves caught in the wind.
    for x, y in ((6, 10), (30, 15), (8, 22), (28, 25)):
        c.put(x, y, "leaf_light")
        c.put(x + 1, y, "leaf")
    return c.scaled(2)


def icon_dark():
    c = _frame("violet_dark", "night")
    # The ring the mine lies in, glowing on the floor.
    c.ellipse(18, 27, 13, 5, "violet")
    c.ellipse(18, 27, 11, 3.8, "night")
    # The slashes of its burst, crossing behind the orb.
    for (x0, y0, x1, y1) in ((4, 6, 32, 30), (32, 6, 4, 30)):
        c.line(x0, y0, x1, y1, "lilac")
        c.line(x0 + 1, y0, x1 + 1, y1, "white")
    # The mine: a dark orb with a violet rim and a glowing eye.
    c.ellipse(18, 18, 9.5, 9.5, "violet")
    c.ellipse(18, 18, 8, 8, "black")
    c.ellipse(18, 18, 4.5, 3, "lilac")
    c.ellipse(18, 18, 2, 2.5, "black")
    c.put(15, 14, "rose")
    c.put(14, 15, "rose")
    return c.scaled(2)


def _crystal(c, x, base, width, height, lean, light, mid, dark):
    """A pointed ice crystal standing on base, its point leaning by lean."""
    tip = (x + lean, base - height)
    shoulder = base - height + width * 0.9
    left = [(x - width, base), (x - width + lean * 0.6, shoulder), tip, (x + lean * 0.2, shoulder + 1), (x, base)]
    right = [(x, base), (x + lean * 0.2, shoulder + 1), tip, (x + width + lean * 0.6, shoulder), (x + width, base)]
    c.poly(left, light)
    c.poly(right, mid)
    c.line(x + lean * 0.2, shoulder + 1, x, base - 1, dark)
    c.line(x - width + lean * 0.6 + 1, shoulder, tip[0], tip[1] + 1, "white")


def icon_ice():
    c = _frame("blue_dark", "night")
    c.ellipse(18, 31, 14, 3, "sky")
    c.ellipse(18, 31.5, 11, 2, "ice")
    _crystal(c, 9, 31, 4.5, 15, -3, "sky", "blue", "blue_dark")
    _crystal(c, 27, 31, 4.5, 16, 3, "sky", "blue", "blue_dark")
    _crystal(c, 18, 32, 6, 26, 0, "ice", "sky", "blue")
    for x, y in ((5, 8), (31, 9), (24, 4)):
        c.put(x, y, "ice")
    return c.scaled(2)
