"""The storm: a whirlwind that rises, holds its spin, and blows itself out."""

import math

import numpy as np

from effects.fxlib import Noise, blob, ellipse_blob, ramp, smoothstep

WIND = ramp("stone_dark", "stone_light", "sky", "mist", "white")
DUST = ramp("wood_dark", "wood", "stone")

SPIN_PERIOD = 5  # cells 10..14 loop, so the swirl must come round every five cells


def funnel(cv, index, height, top_half, spin, ragged, noise):
    """Field of a funnel standing on the floor: narrow foot, wide mouth, helical bands."""
    foot_y = 0.72
    top_y = foot_y - height
    h = np.clip((foot_y - cv.Y) / max(height, 1e-6), 0.0, 1.0)
    width = 0.07 + top_half * h ** 1.4
    sway = 0.06 * np.sin(h * 4.0 + spin)
    u = (cv.X - sway) / width
    inside = (np.abs(u) < 1.0) & (cv.Y > top_y) & (cv.Y < foot_y + 0.02)
    phi = np.arcsin(np.clip(u, -1, 1))
    bands = 0.5 + 0.5 * np.cos(3 * phi + 14 * h - spin)
    streaks = noise.fbm(u * 2 + 3, h * 6 - spin * 0.5, 2)
    edge = np.abs(u) ** 2
    field = (0.15 + 0.85 * bands ** 2 * (0.5 + streaks) + 0.35 * edge) * inside
    # Fraying at the top and the sides.
    field = field * (1.0 - ragged * noise.fbm(cv.X * 6 + spin, cv.Y * 6, 2))
    return field


def draw_storm(cv, index):
    noise = Noise(21)
    spin = 2 * math.pi * (index % SPIN_PERIOD) / SPIN_PERIOD
    if index <= 9:
        grow = smoothstep(0.0, 1.0, (index + 1) / 10.0)
        height, top_half, ragged, power = 0.3 + 1.2 * grow, 0.15 + 0.4 * grow, 0.2, 0.6 + 0.4 * grow
    elif index <= 14:
        height, top_half, ragged, power = 1.5, 0.55, 0.2, 1.0
    else:
        out = (index - 14) / 14.0
        height, top_half, ragged, power = 1.5 - 0.5 * out, 0.55 + 0.25 * out, 0.2 + 0.7 * out, 1.0 - 0.7 * out
    # Dust kicked up at the foot.
    dust = ellipse_blob(cv.X, cv.Y, 0, 0.74, 0.45 * power + 0.1, 0.14) * \
        noise.fbm(cv.X * 5 + spin, cv.Y * 5, 2) * 1.4 * power
    cv.paint(dust, DUST, low=0.3)
    field = funnel(cv, index, height, top_half, spin, ragged, noise) * power
    cv.paint(field, WIND, low=0.3, dither=0.15)
    # Debris whirling round the funnel.
    rng = np.random.default_rng(210)
    debris = np.zeros_like(cv.X)
    for _ in range(9):
        level = rng.uniform(0.1, 0.9)
        offset = rng.uniform(0, 2 * math.pi)
        y = 0.72 - level * height
        w = 0.07 + top_half * level ** 1.4 + 0.1
        a = spin + offset
        x = w * math.cos(a)
        if math.sin(a) < -0.3 and power > 0.5:
            continue  # behind the funnel
        debris = np.maximum(debris, blob(cv.X, cv.Y, x, y + 0.05 * math.sin(a), cv.px * 1.5))
    cv.paint(debris * power, ramp("wood_dark", "leaf"), low=0.2, dither=0.0)
