"""Darkness: the Darkness cast and its mine, the mine's explosion, the evil eye and the
slasher blades."""

import math

import numpy as np

from effects.fxlib import Noise, blob, ellipse_blob, line, ramp, ring, smoothstep, star4
from effects.sigils import draw_cast

DARK = ramp("black", "violet_dark", "violet", "lilac", "mist")
VOID = ramp("black", "ink", "violet_dark", "violet")
EDGE = ramp("violet", "lilac", "mist", "white")

_dark_cast = draw_cast("dark", 27, rise=0.25, fall=0.85, radius=0.8, loop=(5, 9))


def dark_orb(cv, cx, cy, radius, index, noise):
    """A sphere of darkness with a violet rim and a few swirling wisps."""
    body = blob(cv.X, cv.Y, cx, cy, radius)
    rim = ring(np.hypot(cv.X - cx, cv.Y - cy), radius * 0.85, cv.px * 1.8)
    a = np.arctan2(cv.Y - cy, cv.X - cx)
    wisps = 0.5 + 0.5 * np.sin(3 * a + np.hypot(cv.X - cx, cv.Y - cy) * 14 - index * 1.3)
    halo = blob(cv.X, cv.Y, cx, cy, radius * 1.7) * wisps * 0.55
    cv.paint(halo, DARK[1:3], low=0.22)
    cv.fill(body > 0.0, "black")
    cv.fill((body > 0.0) & (body < 0.45) & (wisps > 0.6), "violet_dark")
    cv.paint(rim * 0.8, EDGE[:2], low=0.35, dither=0.1)
    # One bright glint on the upper left.
    cv.paint(blob(cv.X, cv.Y, cx - radius * 0.35, cy - radius * 0.35, cv.px * 2.0), EDGE[1:3],
             low=0.2, dither=0.0)


def draw_dark(cv, index):
    """Cells 0..26: the Darkness cast (motes drawn into a dark circle); 26..29: the armed mine
    pulsing on the floor."""
    noise = Noise(19)
    if index < 26:
        _dark_cast(cv, index)
        if index >= 12:
            grow = (index - 12) / 14.0
            dark_orb(cv, 0, 0, 0.08 + 0.18 * grow, index, noise)
        return
    pulse = [0.0, 0.5, 1.0, 0.5][index - 26]
    shadow = ellipse_blob(cv.X, cv.Y, 0, 0.1, 0.38, 0.16)
    cv.paint(shadow * 0.8, VOID[:2], low=0.2)
    cv.paint(ring(cv.R, 0.3 + 0.04 * pulse, cv.px * 1.2) * (0.6 + 0.4 * pulse), DARK[2:4],
             low=0.3)
    dark_orb(cv, 0, -0.02 - 0.02 * pulse, 0.2 + 0.02 * pulse, index, noise)


def draw_dark_burst(cv, index):
    """The mine's explosion: darkness bursts out, crossed by slashes, and scatters (cells 0-24)."""
    noise = Noise(20)
    t = index / 24.0
    grow = smoothstep(0.0, 0.35, t)
    fade = 1.0 - smoothstep(0.55, 1.0, t)
    radius = 0.25 + 0.6 * grow
    turbulence = noise.fbm(cv.X * 3 + index * 0.3, cv.Y * 3 - index * 0.2, 3)
    cloud = blob(cv.X, cv.Y, 0, 0, radius) * (0.55 + 0.9 * turbulence)
    hollow = blob(cv.X, cv.Y, 0, 0, radius * 0.7 * smoothstep(0.4, 1.0, t)) if t > 0.4 else 0
    cloud = np.clip(cloud - hollow * 1.5, 0, None) * fade * 0.95
    cv.paint(cloud, VOID, low=0.18)
    rim = ring(cv.R, radius * 0.95, 0.06 + 0.04 * (1 - t)) * (0.4 + 0.8 * turbulence) * fade
    cv.paint(rim, DARK[2:], low=0.35)
    # Slashes: crescents cutting across the burst one after another.
    cuts = [(2, 0.7), (4, -0.5), (6, 2.0), (8, 1.2), (10, -1.4)]
    for start, angle in cuts:
        age = index - start
        if age < 0 or age > 7:
            continue
        length = 0.5 + 0.6 * min(1.0, age / 2)
        c, s = math.cos(angle), math.sin(angle)
        # A crescent: a thin arc of a large circle passing through the centre.
        ox, oy = -s * 0.9, c * 0.9
        dist = np.hypot(cv.X - ox, cv.Y - oy)
        along = (cv.X * c + cv.Y * s)
        width = cv.px * (3.2 - age * 0.35)
        arc = np.clip(1 - np.abs(dist - 0.9) / max(width, cv.px * 0.5), 0, 1) * (np.abs(along) < length)
        arc = arc * (1 - 0.6 * np.abs(along) / length) * (1.5 - age / 7)
        cv.paint(arc, EDGE, low=0.2, dither=0.05)
    if t > 0.3:
        sparks = np.zeros_like(cv.X)
        rng = np.random.default_rng(200)
        for _ in range(14):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(0.5, 1.0) * (0.3 + t * 0.7)
            sparks = np.maximum(sparks, blob(cv.X, cv.Y, d * math.cos(a), d * math.sin(a),
                                             cv.px * 1.5))
        cv.paint(sparks * fade, DARK[2:4], low=0.2, dither=0.0)


def draw_devil_eye(cv, index):
    """The evil eye over the player: it opens, stares with a slit pupil, and closes."""
    openness = [0.08, 0.35, 0.75, 1.0, 1.0, 1.0, 1.0, 0.7, 0.35, 0.06][index]
    look = [0, 0, 0, -0.08, 0.0, 0.08, 0.0, 0, 0, 0][index]
    noise = Noise(26)
    # Dark veins spreading from the eye.
    a = cv.A
    veins = noise.fbm(np.cos(a) * 3 + 5, np.sin(a) * 3 + cv.R * 4, 3)
    aura = np.clip(1.0 - np.abs(cv.R - 0.55) / 0.4, 0, 1) * (veins > 0.55) * min(1.0, openness * 1.5)
    cv.paint(aura * 0.9, VOID[1:3], low=0.25)
    width, height = 0.78, 0.42 * openness
    # Almond: between two circular arcs.
    inside = (np.abs(cv.X) < width) & (np.abs(cv.Y) < height * (1 - (cv.X / width) ** 2))
    lids = (np.abs(cv.X) < width + cv.px * 1.5) & \
        (np.abs(cv.Y) < height * (1 - (cv.X / (width + cv.px * 1.5)) ** 2) + cv.px * 2.0)
    cv.fill(lids, "black")
    cv.fill(inside, "gold_light")
    cv.fill(inside & (np.abs(cv.Y) > height * 0.55 * (1 - (cv.X / width) ** 2)), "gold")
    iris_r = 0.3
    iris = np.hypot(cv.X - look, cv.Y) < iris_r
    cv.fill(inside & iris, "red_dark")
    cv.fill(inside & iris & (np.hypot(cv.X - look, cv.Y) < iris_r * 0.75), "red")
    cv.fill(inside & iris & (np.hypot(cv.X - look - 0.05, cv.Y + 0.08) < iris_r * 0.35), "orange")
    pupil = (np.abs(cv.X - look) < 0.05 + 0.03 * (1 - openness)) & (np.abs(cv.Y) < iris_r * 0.85)
    cv.fill(inside & pupil, "black")
    shine = np.hypot(cv.X - look + 0.12, cv.Y + 0.12) < cv.px * 1.6
    cv.fill(inside & shine, "white")
    # Lashes on the upper lid.
    if openness > 0.3:
        for k in range(-3, 4):
            x0 = k * 0.2
            y0 = -height * (1 - (x0 / width) ** 2)
            cv.fill(line(cv.X, cv.Y, x0, y0, x0 * 1.25, y0 - 0.12, cv.px * 0.9) > 0.2, "black")


def crescents(cv, spin, size):
    field = np.zeros_like(cv.X)
    for blade in range(2):
        a0 = spin + blade * math.pi
        # A ring segment tapering to points at both ends.
        rel = np.mod(cv.A - a0, 2 * math.pi)
        span = 2.0
        taper = np.clip(1 - np.abs(rel - span / 2) / (span / 2), 0, 1)
        crescent = np.clip(1 - np.abs(cv.R - size * 0.75) / (size * 0.3 * taper + 1e-6), 0, 1)
        field = np.maximum(field, crescent * (rel < span))
    return field


def draw_slasher(cv, index):
    """A spinning twin-crescent blade chasing the player; dull while winding up (cells 0-13
    of each pass), sharp and bright while it cuts (14-19)."""
    phase = index % 20
    spin = index * 2 * math.pi / 5 * 0.9
    sharp = 14 <= phase <= 19
    size = 0.6 if sharp else 0.42 + 0.12 * phase / 13
    if sharp:
        cv.paint(crescents(cv, spin - 0.7, size) * 0.7, ramp("wine", "red_dark"), low=0.2)
        cv.paint(crescents(cv, spin, size), ramp("red_dark", "red", "rose", "mist", "white"),
                 low=0.12)
        cv.paint(blob(cv.X, cv.Y, 0, 0, 0.14), ramp("red_dark", "red", "flame"), low=0.1)
    else:
        cv.paint(crescents(cv, spin, size) * (0.7 + 0.3 * phase / 13),
                 ramp("wine", "red_dark", "red"), low=0.2, dither=0.15)
        cv.paint(blob(cv.X, cv.Y, 0, 0, 0.1), ramp("wine", "red_dark"), low=0.1)
