"""The dog Gaugau (61 x 47 cells, nine columns with his poses) and the beetles
(41 x 36 cells, three columns): drawn at half size and doubled, so their pixels
match the player's, who is drawn at twice the size of a 20 x 28 cell.
"""
import math

from palette import KEY_WHITE
from pixelart import Canvas

DOG_W, DOG_H = 30, 23
FUR, FUR_DARK, FUR_LIGHT = "wood_light", "wood", "gold_light"


def _dog_leg(c, x, top, bottom, col):
    c.rect(x, top, x + 1, bottom, col)
    c.put(x - 1, bottom, col)


def dog_side(legs="stand", phase=0, head_dy=0, head_up=False, mouth="closed",
             eyes="open", tail=0.0, body_dx=0, body_dy=0, extra=None):
    """Gaugau seen from the side, facing left."""
    c = Canvas(DOG_W, DOG_H, KEY_WHITE)
    bx, by = 17 + body_dx, 13 + body_dy
    # tail first, behind the body
    ang = math.radians(60 + tail)
    tx, ty = bx + 8, by - 2
    c.line(tx, ty, tx + 4 * math.cos(ang), ty - 5 * math.sin(ang), FUR_DARK)
    c.line(tx + 1, ty, tx + 1 + 4 * math.cos(ang), ty - 5 * math.sin(ang), FUR)
    # legs: far pair darker, near pair lighter
    if legs == "lie":
        c.rect(bx - 10, by + 3, bx - 5, by + 4, FUR_DARK)
    else:
        if legs == "stand":
            far, near = [(bx - 5, 0), (bx + 4, 0)], [(bx - 3, 0), (bx + 6, 0)]
        elif legs == "walk":
            far = [(bx - 5 + phase, 0), (bx + 4 - phase, 0)]
            near = [(bx - 3 - phase, 0), (bx + 6 + phase, 0)]
        elif legs == "gallop":
            if phase == 0:
                far, near = [(bx - 8, -1), (bx + 8, -1)], [(bx - 7, 0), (bx + 9, 0)]
            elif phase == 1:
                far, near = [(bx - 3, 0), (bx + 2, 0)], [(bx - 2, -1), (bx + 3, -1)]
            else:
                far, near = [(bx - 6, 0), (bx + 5, 0)], [(bx - 4, 0), (bx + 7, 0)]
        elif legs == "bow":
            far, near = [(bx - 7, 2), (bx + 4, 0)], [(bx - 5, 2), (bx + 6, 0)]
        else:  # sit
            far, near = [(bx - 5, 0)], [(bx - 3, 0)]
        for (x, lift), col in [(p, FUR_DARK) for p in far] + [(p, FUR) for p in near]:
            top = by + 2
            _dog_leg(c, x, top, 21 + lift if legs != "bow" or x > bx else 21, col)
    # body
    if legs == "sit":
        c.ellipse(bx + 3, by + 2, 6, 5.5, FUR)
        c.ellipse(bx + 5, by + 6, 4, 2, FUR_DARK)
        c.ellipse(bx - 3, by + 1, 4, 4, FUR_LIGHT)
    elif legs == "lie":
        c.ellipse(bx, by + 3, 9, 3.5, FUR)
        c.hline(bx - 7, bx + 7, by + 6, FUR_DARK)
    else:
        tilt = -2 if legs == "bow" else 0
        c.ellipse(bx, by, 8, 4.5, FUR)
        c.ellipse(bx - 2, by + 2 - tilt // 2, 5, 2, FUR_LIGHT)
        c.hline(bx - 5, bx + 6, by - 4, FUR_DARK)
    # head
    hx, hy = bx - 10, by - 4 + head_dy
    if legs == "lie":
        hx, hy = bx - 10, by + 1 + head_dy
    if legs == "sit":
        hx, hy = bx - 6, by - 6 + head_dy
    c.ellipse(hx, hy, 4.5, 4, FUR)
    if head_up:
        c.poly([(hx - 2, hy - 2), (hx - 6, hy - 7), (hx - 8, hy - 5), (hx - 4, hy + 1)], FUR_LIGHT)
        c.put(hx - 7, hy - 6, "ink")
        if mouth == "open":
            c.line(hx - 4, hy, hx - 8, hy - 4, "wine")
    else:
        c.rect(hx - 6, hy + 1, hx - 2, hy + 3, FUR_LIGHT)
        c.put(hx - 6, hy + 1, "ink")
        if mouth in ("open", "tongue"):
            c.rect(hx - 6, hy + 3, hx - 2, hy + 4, "wine")
            if mouth == "open":
                c.put(hx - 5, hy + 3, "white")
                c.put(hx - 3, hy + 3, "white")
            else:  # a panting tongue, no teeth: nothing to read as a snarl
                c.rect(hx - 5, hy + 4, hx - 4, hy + 6, "rose")
        elif mouth == "snap":
            c.hline(hx - 6, hx - 2, hy + 3, "ink")
            c.put(hx - 5, hy + 4, "white")
            c.put(hx - 3, hy + 4, "white")
    # ear and collar
    c.ellipse(hx + 2, hy + 1, 1.5, 3, FUR_DARK)
    c.rect(hx + 3, hy + 4, hx + 5, hy + 6, "red")
    c.put(hx + 4, hy + 6, "gold")
    # eye
    ex, ey = hx - 2, hy - 1
    if eyes == "open":
        c.put(ex, ey, "ink")
        c.put(ex, ey - 1, "ink")
    elif eyes == "shut":
        c.hline(ex - 1, ex, ey, "ink")
    elif eyes == "happy":  # closed in a smile, an upward arc
        c.put(ex - 1, ey, "ink")
        c.put(ex, ey - 1, "ink")
        c.put(ex + 1, ey, "ink")
    elif eyes == "x":
        c.put(ex - 1, ey - 1, "ink")
        c.put(ex + 1, ey + 1, "ink")
        c.put(ex + 1, ey - 1, "ink")
        c.put(ex - 1, ey + 1, "ink")
    if extra:
        extra(c, hx, hy)
    c.outline("ink")
    return c


def dog_front(phase):
    """Facing us: a long head with a snout and a black nose, and long ears
    hanging down beside it, so he reads as a dog and not a bear."""
    c = Canvas(DOG_W, DOG_H, KEY_WHITE)
    cx = 14.5
    c.ellipse(cx, 15, 7, 5, FUR)
    for n, x in enumerate((10, 18)):
        up = (phase < 0 and n == 0) or (phase > 0 and n == 1)
        c.rect(x, 17, x + 2, 21 - up, FUR)
        c.hline(x, x + 2, 21 - up, FUR_DARK)
    c.ellipse(cx, 17, 3, 3, FUR_LIGHT)
    c.ellipse(cx, 7, 4.5, 5, FUR)
    c.ellipse(cx - 5.5, 9, 1.8, 4.5, FUR_DARK)
    c.ellipse(cx + 5.5, 9, 1.8, 4.5, FUR_DARK)
    c.ellipse(cx, 11, 3, 2.4, FUR_LIGHT)
    c.hline(13, 16, 9, "ink")
    c.hline(14, 15, 10, "ink")
    c.put(14, 12, "ink")
    c.put(15, 12, "ink")
    c.hline(12, 17, 14, "red")
    c.put(14, 15, "gold")
    for x in (12, 17):
        c.vline(x, 5, 6, "ink")
    c.outline("ink")
    return c


def dog_back(phase):
    c = Canvas(DOG_W, DOG_H, KEY_WHITE)
    cx = 14.5
    for n, x in enumerate((10, 18)):
        up = (phase < 0 and n == 0) or (phase > 0 and n == 1)
        c.rect(x, 17, x + 2, 21 - up, FUR_DARK)
    c.ellipse(cx, 14, 7, 6, FUR)
    c.ellipse(cx, 6, 5, 4, FUR)
    c.ellipse(cx - 5, 6, 1.8, 3.2, FUR_DARK)
    c.ellipse(cx + 5, 6, 1.8, 3.2, FUR_DARK)
    c.hline(11, 18, 9, "red")
    wag = {-1: -3, 0: 0, 1: 3}[phase]
    c.line(14, 17, 14 + wag, 12, FUR_DARK)
    c.line(15, 17, 15 + wag, 12, FUR_LIGHT)
    c.outline("ink")
    return c


def _stars(step):
    def draw(c, hx, hy):
        for k in range(3):
            a = math.radians(step * 40 + k * 120)
            c.put(hx + round(4 * math.cos(a)), hy - 6 + round(1.5 * math.sin(a)), "gold_light")
    return draw


def _zzz(step):
    def draw(c, hx, hy):
        for k in range(step + 1):
            x, y = hx + 3 + 3 * k, hy - 4 - 3 * k
            c.hline(x, x + 1, y, "blue")
            c.put(x + 1, y + 1, "blue")
            c.hline(x, x + 1, y + 2, "blue")
    return draw


def _wag(tail):
    """Two short strokes beside the tail on the side it swings from: it wags."""
    def draw(c, hx, hy):
        bx, by = hx + 10, hy + 2  # the body's centre for a bowing dog (head_dy 2)
        tx, ty = bx + 8, by - 2
        side = 1 if tail >= 0 else -1
        x = tx + 2 + 4 * side
        for k in range(2):
            c.put(x + k * side, ty - 6 + 2 * k, "ink")
            c.put(x + k * side, ty - 5 + 2 * k, "ink")
    return draw


HEART = ["ab.ab", "aaaaa", ".aaa.", "..a.."]


def _happy(tail, step):
    wag = _wag(tail) if tail else None

    def draw(c, hx, hy):
        if wag:
            wag(c, hx, hy)
        c.grid(hx - 6, hy - 8 - step, HEART, {"a": "rose", "b": "white"})
    return draw


def _sweat(c, hx, hy):
    c.put(hx + 4, hy - 5, "sky")
    c.put(hx + 4, hy - 4, "ice")


def gaugau_cells():
    """36 cells of nine columns: per row three walk cells, then two poses."""
    side = lambda **kw: dog_side(**kw)
    walk_left = [side(legs="walk", phase=p) for p in (-1, 0, 1)]
    walk_right = [cl.mirrored() for cl in walk_left]
    # the play bow of a happy dog: front low, tail up and wagging, eyes closed
    # in a smile, panting, and a heart rising over his head (in his fight the
    # same bow is his crouch before a dash: it is a game to him)
    happy = [side(legs="bow", tail=t, mouth="tongue", head_dy=2, eyes="happy", extra=_happy(t, k))
             for k, t in enumerate((-30, 0, 30))]
    howl = [side(legs="sit", head_up=h, mouth=m, eyes="shut")
            for h, m in ((False, "closed"), (True, "closed"), (True, "open"))]
    hurt = [side(body_dx=d, eyes=e, extra=_sweat) for d, e in ((1, "shut"), (2, "x"), (1, "x"))]
    # the bite is shown as cells 17, 16, 15: crouch, open jaws, snap
    bite = [side(body_dx=-3, mouth="snap", legs="gallop", phase=0),
            side(body_dx=-2, mouth="open", legs="gallop", phase=0),
            side(body_dx=1, legs="bow", eyes="open", head_dy=1)]
    dazed = [side(legs="sit", mouth="tongue", eyes="x", extra=_stars(k)) for k in range(3)]
    idle = [side(legs="stand", tail=t) for t in (-20, 0, 20)]
    run = [side(legs="gallop", phase=k, mouth="open") for k in range(3)]
    sleep = [side(legs="lie", eyes="shut", extra=_zzz(k)) for k in range(3)]
    front = [dog_front(p) for p in (-1, 0, 1)]
    back = [dog_back(p) for p in (-1, 0, 1)]
    rows = [
        front + happy + howl,
        walk_left + hurt + bite,
        walk_right + dazed + idle,
        back + run + sleep,
    ]
    return [cl.scaled(2).padded(61, 47, 0, 1) for row in rows for cl in row]


BEETLE_W, BEETLE_H = 20, 18
# A blue-green chafer with a metallic sheen: green enough to be the "green
# beetle", blue enough to stand out on the garden's lawn.
GREEN_BEETLE = {"shell": "teal", "shell_dark": "teal_dark", "shell_light": "aqua", "body": "moss_dark", "spot": "aqua"}
KANABUN = {"shell": "gold", "shell_dark": "gold_dark", "shell_light": "gold_light", "body": "wood_dark", "spot": "white",
           "scarf": "red", "wings": True}


def _beetle_wings(c, view, phase):
    """Kanabun is always seen in flight: like a real chafer he keeps his shell
    closed and beats two pale wings out from under its sides, up, level and
    down over the three cells, his legs tucked in."""
    if view in ("down", "up"):
        y = 7 + 2 * phase
        for side in (-1, 1):
            root = 9.5 + 5 * side
            tip = 9.5 + 9.5 * side
            c.poly([(root, 5), (tip, y - 3), (tip, y + 2), (root, 10)], "ice")
            c.line(root, 7, tip, y - 1, "sky")
    else:  # side, facing left: the near wing raised over the back, the far one behind it
        lift = phase + 1
        c.poly([(10, 7), (18, 1 + lift), (19, 4 + lift), (14, 8)], "sky")
        c.poly([(8, 7), (13, 0 + lift), (16, 2 + lift), (12, 8)], "ice")
        c.line(9, 7, 14, 1 + lift, "sky")


def _tucked_legs(c, view, s):
    leg = s["body"]
    if view == "down":
        for x in (7, 12):
            c.vline(x, 15, 16, leg)
    elif view == "up":
        for x in (7, 12):
            c.vline(x, 16, 17, leg)
    else:
        for x in (9, 13):
            c.line(x, 14, x - 1, 15, leg)


def beetle(s, view, phase):
    c = Canvas(BEETLE_W, BEETLE_H, KEY_WHITE)
    leg = s["body"]
    flying = s.get("wings", False)
    if flying:
        _beetle_wings(c, view, phase)
        _tucked_legs(c, view, s)
    elif view in ("down", "up"):
        for k, y in enumerate((6, 9, 12)):
            sw = phase if k % 2 == 0 else -phase
            c.line(4, y, 1, y + sw + (1 if view == "down" else -1), leg)
            c.line(15, y, 18, y - sw + (1 if view == "down" else -1), leg)
    if view == "down":
        if not flying:
            c.line(8, 15, 6, 17, leg)
            c.line(11, 15, 13, 17, leg)
        c.ellipse(9.5, 8, 6.5, 6.5, s["shell"])
        c.ellipse(9.5, 5, 5, 2.5, s["shell_dark"])
        c.ellipse(9.5, 13, 3.5, 2.5, s["body"])
        c.put(8, 13, "white")
        c.put(11, 13, "white")
        c.rect(9, 14, 10, 16, s["shell_dark"])  # horn
        c.put(6, 9, s["spot"])
        c.put(13, 9, s["spot"])
    elif view == "up":
        c.ellipse(9.5, 3, 3, 2, s["body"])
        c.ellipse(9.5, 10, 6.5, 6.5, s["shell"])
        c.vline(9, 5, 16, s["shell_dark"])
        c.vline(10, 5, 16, s["shell_dark"])
        c.hline(4, 15, 5, s["shell_dark"])
        c.put(6, 8, s["shell_light"])
        c.put(7, 8, s["shell_light"])
        c.put(6, 12, s["spot"])
        c.put(13, 12, s["spot"])
        c.put(12, 8, s["spot"])
    else:  # side, facing left
        for k, x in enumerate((7, 11, 15) if not flying else ()):
            sw = phase if k % 2 == 0 else -phase
            c.line(x, 13, x + sw - 1, 16, leg)
        c.ellipse(11, 10, 7, 5, s["shell"])
        c.hline(4, 18, 13, s["body"])
        c.rect(5, 12, 17, 13, s["body"])
        c.hline(7, 12, 6, s["shell_light"])
        c.vline(9, 7, 12, s["shell_dark"])
        c.put(14, 9, s["spot"])
        c.ellipse(3.5, 11, 2.5, 2, s["body"])
        c.line(2, 9, 0, 6, s["shell_dark"])
        c.put(3, 10, "white")
    # Kanabun, the beetle who talks, wears a red scarf between head and shell
    if "scarf" in s:
        if view == "down":
            c.hline(7, 12, 11, s["scarf"])
            c.put(13, 12, s["scarf"])
        elif view == "up":
            c.hline(7, 12, 4, s["scarf"])
        else:
            c.vline(5, 9, 12, s["scarf"])
            c.put(6, 13, s["scarf"])
    c.outline("ink")
    return c


def beetle_cells(s):
    cells = []
    for view, mirror in (("down", False), ("side", False), ("side", True), ("up", False)):
        for p in (-1, 0, 1):
            cl = beetle(s, view, p)
            cells.append(cl.mirrored() if mirror else cl)
    return [cl.scaled(2).padded(41, 36, 0, 0) for cl in cells]
