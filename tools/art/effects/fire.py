"""Fire: the fireball, the winding flame, the dragon's wrath and the fire that burns a seal."""

import math

import numpy as np

from effects.fxlib import Noise, blob, ellipse_blob, envelope, ramp, ring, smoothstep
from effects.sigils import sigil_glow

FIRE = ramp("red_dark", "red", "orange", "flame", "gold_light", "white")
ROSE_FIRE = ramp("wine", "red_dark", "rose", "orange", "flame", "gold_light")
SMOKE = ramp("shadow", "stone_dark", "stone")


def flame_tongues(X, Y, noise, scroll, base_y, half_width, height):
    """A fire standing on base_y: a rounded foot and tongues licking upward."""
    h = (base_y - Y) / height
    width = half_width * (1.0 - 0.75 * np.clip(h, 0.0, 1.0))
    body = np.clip(1.0 - (X / width) ** 2, 0.0, 1.0) * np.clip(1.0 - h, 0.0, 1.0)
    foot = ellipse_blob(X, Y, 0.0, base_y, half_width, half_width * 0.45)
    shape = np.where(h >= 0, body, foot)
    turbulence = noise.fbm(X * 3.5 + 11.0, Y * 2.6 + scroll, 3)
    return shape * (0.35 + 1.1 * turbulence) * 1.15


def licking(shape, X, Y, noise, scroll, stretch=2.2, bite=0.75):
    """Eats ragged tongues into a smooth fire shape with noise streaked along y, so flames
    lick back from the body; the hottest part stays a small core."""
    streaks = noise.fbm(X * 6.0, Y * stretch + scroll, 3)
    return np.clip(shape * 1.25 - (1.0 - streaks) * bite * (1.1 - shape), 0.0, None)


def draw_fireball(cv, index):
    """A fireball flying downward (the image is turned to its direction): head low, tail up."""
    noise = Noise(17)
    scroll = index * 0.8
    head_y = 0.25
    head = blob(cv.X, cv.Y, 0.0, head_y, 0.3)
    length = 1.0
    h = (head_y - cv.Y) / length
    width = 0.32 * (1.0 - np.clip(h, 0, 1)) ** 0.7 + 0.01
    sway = 0.06 * math.sin(index * 1.9) * h
    tail = np.clip(1.0 - np.abs(cv.X + sway) / width, 0, 1) * np.clip(1.0 - h, 0, 1) * (h > 0)
    shape = np.maximum(head, tail * 0.95)
    field = licking(shape, cv.X, cv.Y, noise, scroll, stretch=1.6, bite=0.8)
    if index < 4:  # igniting: a small growing spark
        field = field * (0.4 + 0.15 * index)
    cv.paint(field, FIRE, low=0.14, high=1.4)


def draw_flame(cv, index):
    """The winding flame: it gathers and writhes for 13 cells, then rushes forward (down)."""
    noise = Noise(18)
    scroll = index * 0.9
    if index <= 12:
        grow = (index + 1) / 13.0
        head_y, length, radius, amp = 0.3, 0.35 + 0.5 * grow, 0.2 + 0.2 * grow, 0.14
        power = 0.75 + 0.25 * grow
    else:
        rush = (index - 13) / 11.0
        head_y, length, radius, amp = 0.52, 1.4, 0.4, 0.22
        power = 1.0 - max(0.0, (rush - 0.55) / 0.45) * 0.85
    shape = np.zeros_like(cv.X)
    steps = 28
    for i in range(steps + 1):
        s = i / steps
        y = head_y - s * length
        x = amp * math.sin(2 * math.pi * (s * 1.2) + index * 0.8) * s
        r = radius * (1.0 - 0.7 * s)
        shape = np.maximum(shape, blob(cv.X, cv.Y, x, y, r) * (1.0 - 0.45 * s))
    field = licking(shape, cv.X, cv.Y, noise, scroll, stretch=2.6, bite=1.1) * power
    cv.paint(field, FIRE, low=0.14, high=1.3)


def draw_wrath(cv, index):
    """The dragon's fire: a rune glows on the floor, then a pillar of fire bursts from it."""
    noise = Noise(23)
    t = index / 39.0
    field = np.zeros_like(cv.X)
    if index < 20:
        warn = index / 19.0
        rune = sigil_glow(cv.X, cv.Y, cv.A, cv.R, cv.px, 0.52, 6, index * 0.08, 231,
                          min(1.0, warn * 2.0), 0.55 + 0.45 * warn)
        heat = blob(cv.X, cv.Y, 0, 0, 0.45) * noise.fbm(cv.X * 5, cv.Y * 5 + index, 2) * warn * 0.6
        field = np.maximum(rune, heat)
        cv.paint(field, FIRE[:5], low=0.2)
        return
    phase = (index - 20) / 19.0
    power = envelope(phase, 0.12, 0.55)
    height = 0.75 + 0.5 * min(1.0, phase * 4)
    width = 0.55 * (0.6 + 0.4 * min(1.0, phase * 5))
    field = flame_tongues(cv.X, cv.Y, noise, index * 0.8, 0.45, width, height) * power
    # The statues' breath: a jet of fire pouring down from above onto the plate,
    # so the fire reads as coming from the dragons and not out of the floor. Its
    # head falls in the first cells; it thins out as the fire dies.
    head = -1.0 + 1.45 * min(1.0, phase * 5)
    jet_width = 0.17 * (1.0 - 0.6 * max(0.0, phase - 0.55) / 0.45)
    sway = 0.05 * np.sin(cv.Y * 6.0 + index * 1.7)
    jet = np.clip(1.0 - ((cv.X - sway) / jet_width) ** 2, 0.0, 1.0) * (cv.Y <= head)
    jet = np.maximum(jet, blob(cv.X, cv.Y, 0.0, head, jet_width * 1.6) * (phase < 0.25))
    field = np.maximum(field, licking(jet, cv.X, cv.Y, noise, index * 1.3, stretch=1.2, bite=0.6) * power)
    if phase < 0.3:
        shock = ring(cv.R, 0.3 + phase * 2.2, 0.08) * (1 - phase / 0.3)
        field = np.maximum(field, shock)
    if phase > 0.45:  # smoke left behind as the fire dies
        smoke = blob(cv.X, cv.Y, 0, 0.1 - phase * 0.4, 0.5) * noise.fbm(cv.X * 3, cv.Y * 3 + index, 2)
        cv.paint(smoke * (phase - 0.45) * 1.2, SMOKE, low=0.2, dither=0.3)
    cv.paint(field, FIRE, low=0.17)


def draw_rosefire(cv, index):
    """Rose-red flames that burn the green seal away: they catch, roar and die down."""
    noise = Noise(38)
    power = [0.45, 0.8, 1.0, 1.05, 1.0, 0.9, 0.6, 0.3][index]
    height = 0.55 + 0.25 * min(1.0, index / 3)
    field = flame_tongues(cv.X, cv.Y, noise, index * 0.9, 0.28, 0.42, height) * power
    # Flame petals around the foot, like the leaves of a rose.
    for k in range(6):
        a = k * math.pi / 3 + index * 0.15
        x, y = 0.38 * math.cos(a), 0.28 + 0.16 * math.sin(a)
        petal = flame_tongues(cv.X - x, cv.Y, noise, index * 0.9 + k, y, 0.14, 0.3 * power + 0.05)
        field = np.maximum(field, petal * power * 0.9)
    cv.paint(field, ROSE_FIRE, low=0.18)
