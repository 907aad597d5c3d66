"""Small spells drawn on 96-pixel cells: the red and green shots, the swords, sparkles and
bubbles."""

import math

import numpy as np

from effects.fxlib import Noise, blob, line, ramp, ring, star4

RED = ramp("wine", "red_dark", "red", "orange", "flame", "white")
GREEN = ramp("moss_dark", "moss", "leaf", "leaf_light", "gold_light", "white")
TWINKLE = ramp("gold", "gold_light", "white")
BUBBLE = ramp("blue", "sky", "ice", "white")
IRIS = ramp("violet", "lilac", "rose", "ice", "white")


def draw_red_shot(cv, index):
    """A red orb with sparks wheeling round it; 20 cells make one smooth cycle."""
    phase = 2 * math.pi * (index % 20) / 20
    fade = 1.0 if index < 20 else 1.0 - (index - 19) / 6
    pulse = 0.3 + 0.03 * math.sin(phase * 4)
    field = blob(cv.X, cv.Y, 0, 0, pulse) * 1.2
    for k in range(4):
        a = phase * 2 + k * math.pi / 2
        r = 0.42 + 0.05 * math.sin(phase * 4 + k)
        x, y = r * math.cos(a), r * math.sin(a)
        field = np.maximum(field, blob(cv.X, cv.Y, x, y, 0.12))
        tx, ty = (r - 0.02) * math.cos(a - 0.45), (r - 0.02) * math.sin(a - 0.45)
        field = np.maximum(field, line(cv.X, cv.Y, x, y, tx, ty, cv.px * 1.2) * 0.7)
    cv.paint(field * fade, RED, low=0.15)


def draw_green_shot(cv, index):
    """A green orb wrapped in three leaf-like swirls; 5 cells make one cycle."""
    phase = 2 * math.pi * (index % 5) / 5
    field = blob(cv.X, cv.Y, 0, 0, 0.28) * 1.2
    spiral = np.clip(1 - np.abs(np.mod(cv.A * 3 / (2 * math.pi) - cv.R * 2.2 + phase / (2 * math.pi) * 3, 1.0) - 0.5) * 4, 0, 1)
    field = np.maximum(field, spiral * np.clip(1 - cv.R / 0.62, 0, 1) * 0.9)
    cv.paint(field, GREEN, low=0.18)


def draw_sword(cv, index):
    """A magic sword pointing down: calm (cell 0), charging (1), striking with a trail (2);
    the remaining cells repeat the charge glow."""
    stage = index if index < 3 else 1 + (index % 2)
    aura_strength = [0.45, 0.8, 1.0][stage]
    aura = np.clip(1 - np.abs(cv.X) / 0.28, 0, 1) * np.clip(1 - np.abs(cv.Y - 0.05) / 0.9, 0, 1)
    cv.paint(aura * aura_strength, ramp("violet_dark", "violet", "lilac"), low=0.2)
    if stage == 2:
        for dx in (-0.12, 0.0, 0.12):
            cv.paint(line(cv.X, cv.Y, dx, -0.95, dx, -0.45, cv.px * 0.8), ramp("lilac", "mist"),
                     low=0.3, dither=0.0)
    # Blade: from the guard down to the point.
    blade = (np.abs(cv.X) < 0.075 * np.clip((0.85 - cv.Y) / 0.25, 0, 1)) & (cv.Y > -0.22) & (cv.Y < 0.85)
    edge = (np.abs(cv.X) < 0.075 * np.clip((0.85 - cv.Y) / 0.25, 0, 1) + cv.px) & (cv.Y > -0.24) & (cv.Y < 0.85 + cv.px * 1.5)
    cv.fill(edge, "ink")
    cv.fill(blade & (cv.X < 0), "white")
    cv.fill(blade & (cv.X >= 0), "stone_light")
    cv.fill(blade & (np.abs(cv.X) < cv.px * 0.5), "mist")
    # Guard, grip and pommel.
    guard = (np.abs(cv.X) < 0.26) & (np.abs(cv.Y + 0.28) < 0.05)
    cv.fill((np.abs(cv.X) < 0.26 + cv.px) & (np.abs(cv.Y + 0.28) < 0.05 + cv.px), "ink")
    cv.fill(guard, "gold")
    cv.fill(guard & (cv.Y < -0.29), "gold_light")
    grip = (np.abs(cv.X) < 0.05) & (cv.Y < -0.33) & (cv.Y > -0.62)
    cv.fill((np.abs(cv.X) < 0.05 + cv.px) & (cv.Y < -0.33) & (cv.Y > -0.62), "ink")
    cv.fill(grip, "violet")
    cv.fill(grip & (np.mod(cv.Y * 20, 2) < 1), "violet_dark")
    pommel = np.hypot(cv.X, cv.Y + 0.7) < 0.08
    cv.fill(np.hypot(cv.X, cv.Y + 0.7) < 0.08 + cv.px, "ink")
    cv.fill(pommel, "red")
    cv.fill(np.hypot(cv.X + 0.03, cv.Y + 0.73) < cv.px * 0.9, "rose")
    if stage >= 1:
        cv.paint(star4(cv.X, cv.Y, -0.03, 0.5 - 0.3 * (index % 3), cv.px * 5), TWINKLE[1:],
                 low=0.3, dither=0.0)


def twinkles(cv, index, count, seed, radius, life):
    """Four-pointed stars popping in and out at scattered places."""
    rng = np.random.default_rng(seed)
    field = np.zeros_like(cv.X)
    for _ in range(count):
        a = rng.uniform(0, 2 * math.pi)
        r = radius * math.sqrt(rng.random())
        birth = rng.uniform(0, 25)
        age = (index - birth) % 25
        if age > life:
            continue
        strength = math.sin(math.pi * (age + 0.5) / (life + 1))
        size = cv.px * (1.5 + 4 * strength)
        field = np.maximum(field, star4(cv.X, cv.Y, r * math.cos(a), r * math.sin(a), size) * strength)
    return field


def draw_kirakira(cv, index):
    """Golden sparkles twinkling over the spot."""
    field = twinkles(cv, index, 18, 27, 0.85, 6)
    cv.paint(field, TWINKLE, low=0.18, dither=0.05)


def bubble_field(cv, index, radius, wobble):
    phase = 2 * math.pi * index / 20
    r = radius * (1 + wobble * np.cos(2 * cv.A + phase * 2))
    shell = ring(cv.R, r, cv.px * 1.8)
    shine = np.clip(np.cos(cv.A - phase - 2.3), 0, 1) ** 3  # a band of colour running round
    return shell, shine, r


def draw_kirakira2(cv, index):
    """A shimmering bubble with sparkles, carrying the butterfly; 20 cells make one cycle."""
    shell, shine, r = bubble_field(cv, index, 0.68, 0.04)
    cv.paint(shell * (0.55 + 0.6 * shine), IRIS, low=0.2)
    highlight = ring(cv.R, 0.5, cv.px * 1.2) * (np.abs(cv.A + 2.3) < 0.45)
    cv.paint(highlight, IRIS[3:], low=0.3, dither=0.0)
    cv.paint(twinkles(cv, index, 8, 29, 0.8, 5), TWINKLE, low=0.25, dither=0.0)


def draw_bfly_bubble(cv, index):
    """The butterfly's bubble bursts: it stretches (0-1), pops into droplets (2-5)."""
    if index <= 1:
        shell, shine, r = bubble_field(cv, index * 5, 0.66, 0.06 + 0.06 * index)
        cv.paint(shell * (0.6 + 0.6 * shine), IRIS, low=0.2)
        return
    age = index - 1
    if age > 8:
        return
    fade = max(0.0, 1 - age / 6)
    field = np.zeros_like(cv.X)
    rng = np.random.default_rng(30)
    for k in range(16):
        a = k * 2 * math.pi / 16 + rng.uniform(-0.15, 0.15)
        d = 0.66 + age * 0.07 * rng.uniform(0.7, 1.3)
        field = np.maximum(field, blob(cv.X, cv.Y, d * math.cos(a), d * math.sin(a),
                                       cv.px * (2.6 - age * 0.3)))
    if age == 1:
        field = np.maximum(field, ring(cv.R, 0.7, cv.px * 2) * 0.7)
    cv.paint(field * fade * 1.2, IRIS, low=0.2)
    cv.paint(twinkles(cv, index * 3, 10, 31, 0.7, 4) * fade, TWINKLE, low=0.25, dither=0.0)


def draw_bubble(cv, index):
    """The death burst: a cloud of bubbles swells and pops (cells 0-4); later cells thin out."""
    if index > 9:
        return
    rng = np.random.default_rng(35)
    for k in range(11):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0.0, 0.4) + index * 0.05
        r0 = rng.uniform(0.1, 0.22)
        pop_at = rng.integers(2, 6)
        x, y = d * math.cos(a) * 0.9, d * math.sin(a) * 0.8 - index * 0.03
        rr = math.hypot(cv.px, 0) * 0 + np.hypot(cv.X - x, cv.Y - y)
        if index < pop_at:
            r = r0 * (0.6 + 0.2 * index)
            cv.fill(rr < r + cv.px * 0.5, "blue_dark")
            cv.fill(rr < r, "sky")
            cv.fill(rr < r - cv.px, "ice")
            cv.fill(np.hypot(cv.X - x + r * 0.35, cv.Y - y + r * 0.35) < max(cv.px * 0.8, r * 0.25), "white")
        elif index - pop_at < 2:
            burst = ring(rr, r0 * (1.1 + 0.5 * (index - pop_at)), cv.px) * \
                (np.mod(np.arctan2(cv.Y - y, cv.X - x) * 4 / math.pi, 2) < 1)
            cv.paint(burst, BUBBLE[1:], low=0.3, dither=0.0)
