"""Portraits shown in the message window and the status panels: 74 x 96
pictures, drawn as 37 x 48 art and doubled."""
from pixelart import Canvas

PLAYER_FACE_KEY = (235, 20, 234)
CARABOSSE_FACE_KEY = (57, 165, 203)


def portrait(key, hair, hair_dark, hair_light, outfit, outfit_dark, eye, long_hair=False,
             fairy=False, ribbon=None):
    c = Canvas(37, 48, key)
    cx = 18
    if fairy:  # wing tips behind the shoulders
        c.ellipse(4, 34, 4, 9, "ice")
        c.ellipse(32, 34, 4, 9, "ice")
        c.ellipse(4, 34, 2, 6, "sky")
        c.ellipse(32, 34, 2, 6, "sky")
    if long_hair:
        c.rect(6, 18, 30, 44, hair)
        c.rect(6, 30, 8, 44, hair_dark)
        c.rect(28, 30, 30, 44, hair_dark)
    c.ellipse(cx, 49, 15, 10, outfit)
    c.ellipse(cx, 52, 9, 8, outfit_dark)
    c.rect(15, 33, 21, 40, "skin_dark")
    c.ellipse(cx, 17, 12.5, 11.5, hair)
    if fairy:
        c.ellipse(cx, 5, 6, 4.5, hair)
        c.ellipse(cx - 2, 4, 2, 1.5, hair_light)
    c.ellipse(cx, 24, 10, 10.5, "skin")
    # light from the upper left: the face turns into shadow on its right
    for y in range(16, 35):
        for x in range(24, 30):
            if c.get(x, y) == c.get(cx, 24) and (x - 24) * 2 + (y - 16) // 5 >= 4:
                c.put(x, y, "skin_dark")
    # fringe with a jagged lower edge
    c.rect(8, 11, 28, 15, hair)
    for x in range(8, 29):
        depth = (0, 2, 3, 1, 4, 2, 0)[(x * 3) % 7]
        c.vline(x, 15, 15 + depth, hair)
    c.hline(12, 22, 9, hair_light)
    c.hline(14, 18, 10, hair_light)
    c.rect(7, 15, 8, 27, hair)
    c.rect(28, 15, 29, 27, hair)
    # strands in the hair
    for x in (10, 14, 23, 27):
        c.vline(x, 12, 14, hair_dark)
    c.vline(7, 17, 26, hair_dark)
    c.vline(29, 17, 26, hair_dark)
    # eyes: a lash line over a round iris with the pupil in its middle and a
    # catch-light; the iris is as dark below as above, so nothing reads as a
    # mark under the eye
    for ex in (12, 21):
        c.rect(ex, 23, ex + 3, 27, eye)
        c.rect(ex + 1, 24, ex + 2, 26, "ink")
        c.put(ex + 1, 24, "white")
        c.hline(ex - 1, ex + 4, 22, "ink")
        c.put(ex - 1, 23, "ink")
        c.put(ex + 4, 23, "ink")
        c.put(ex, 27, "skin")
        c.put(ex + 3, 27, "skin")
        c.hline(ex, ex + 3, 20, hair_dark)
    c.put(17, 28, "skin_dark")
    c.put(17, 29, "skin_dark")
    c.put(16, 29, "skin")
    c.hline(16, 19, 31, "red_dark")
    c.rect(9, 28, 11, 29, "rose")
    c.rect(25, 28, 27, 29, "rose")
    if ribbon:
        c.poly([(24, 6), (31, 3), (31, 11)], ribbon)
        c.poly([(24, 6), (18, 2), (18, 10)], ribbon)
        c.rect(23, 5, 25, 8, "red_dark")
    if fairy:
        c.hline(12, 24, 12, "gold")
        c.put(18, 11, "rose")
        c.put(17, 11, "gold_light")
    # the chin's shadow on the neck, folds and a lit shoulder on the outfit
    c.hline(15, 21, 33, mix_shadow := "skin_dark")
    c.rect(16, 34, 20, 34, "wood_light" if mix_shadow else "skin_dark")
    c.line(8, 44, 11, 41, outfit_dark)
    c.line(28, 44, 25, 41, outfit_dark)
    c.hline(6, 10, 42, "white" if outfit in ("violet",) else outfit)
    # collar
    c.poly([(12, 39), (18, 44), (24, 39), (26, 41), (18, 47), (10, 41)], "white")
    c.outline("ink")
    return c.scaled(2)


def face_male():
    return portrait(PLAYER_FACE_KEY, "wood", "wood_dark", "wood_light", "blue", "blue_dark", "sky")


def face_female():
    return portrait(PLAYER_FACE_KEY, "gold", "gold_dark", "gold_light", "red", "red_dark", "blue",
                    long_hair=True, ribbon="rose")


def face_carabosse():
    return portrait(CARABOSSE_FACE_KEY, "lilac", "violet", "mist", "violet", "violet_dark", "violet",
                    long_hair=True, fairy=True)
