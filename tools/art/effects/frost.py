"""Ice: the ice blocks raised by the skill and by Gaugau, and the freeze trap."""

import math

import numpy as np

from effects.fxlib import Noise, blob, ellipse_blob, envelope, ramp, ring, star4
from effects.sigils import sigil_glow

ICE = ramp("blue_dark", "blue", "sky", "ice", "white")
FROST = ramp("blue", "sky", "ice", "white")


def shard_points(base_x, base_y, angle, length, width):
    """A pointed crystal standing on (base_x, base_y), leaning by `angle` from upright."""
    ux, uy = math.sin(angle), -math.cos(angle)  # along the crystal
    vx, vy = -uy, ux                            # across it
    tip = (base_x + ux * length, base_y + uy * length)
    shoulder = length * 0.72
    left = (base_x + ux * shoulder - vx * width, base_y + uy * shoulder - vy * width)
    right = (base_x + ux * shoulder + vx * width, base_y + uy * shoulder + vy * width)
    foot_l = (base_x - vx * width * 0.9, base_y - vy * width * 0.9)
    foot_r = (base_x + vx * width * 0.9, base_y + vy * width * 0.9)
    mid_tip = tip
    mid_foot = (base_x, base_y)
    return (foot_l, left, tip, right, foot_r), (mid_foot, mid_tip)


def draw_crystal(cv, base_x, base_y, angle, length, width, glint=None):
    """One shaded crystal: dark outline, lit left face, shaded right face, a bright ridge."""
    outline, (foot, tip) = shard_points(base_x, base_y, angle, length, width)
    grow = cv.px * 0.9
    fat, _ = shard_points(base_x, base_y, angle, length + grow * 1.5, width + grow)
    cv.fill(cv.polygon_mask(fat), "blue_dark")
    body = cv.polygon_mask(outline)
    # Which side of the ridge each pixel is on decides its shade.
    side = (cv.X - foot[0]) * (tip[1] - foot[1]) - (cv.Y - foot[1]) * (tip[0] - foot[0])
    cv.fill(body & (side > 0), "ice")
    cv.fill(body & (side <= 0), "sky")
    # Lower part of each face a step darker: the crystal is thicker at the foot.
    along = ((cv.X - foot[0]) * (tip[0] - foot[0]) + (cv.Y - foot[1]) * (tip[1] - foot[1])) \
        / max(1e-6, length * length)
    cv.fill(body & (side <= 0) & (along < 0.3), "blue")
    cv.fill(body & (side > 0) & (along < 0.25), "sky")
    ridge = np.abs(side) / max(1e-6, length) < cv.px * 0.5
    cv.fill(body & ridge & (along > 0.15), "white")
    if glint is not None:
        gx = foot[0] + (tip[0] - foot[0]) * glint
        gy = foot[1] + (tip[1] - foot[1]) * glint
        cv.paint(star4(cv.X, cv.Y, gx - cv.px, gy, cv.px * 4.5, 0.3), FROST[2:], low=0.25,
                 dither=0.0)


# The cluster: (offset x, lean, length, width) of each crystal, back ones first.
CLUSTER = [(-0.26, -0.55, 0.5, 0.11), (0.27, 0.5, 0.52, 0.11), (-0.12, -0.2, 0.72, 0.13),
           (0.13, 0.25, 0.68, 0.13), (0.0, 0.0, 0.95, 0.16), (-0.32, -0.9, 0.34, 0.09),
           (0.33, 0.95, 0.32, 0.09)]


def draw_ice_cluster(cv, base_y, scale, glint_phase=None, shatter=0.0, seed=22):
    rng = np.random.default_rng(seed)
    for i, (dx, lean, length, width) in enumerate(CLUSTER):
        if shatter > 0:
            # Broken crystals slide apart and sink.
            fly = shatter * (0.6 + 0.4 * rng.random())
            bx = dx * scale + math.copysign(fly * 0.5, dx if dx != 0 else rng.uniform(-1, 1))
            by = base_y + fly * fly * 0.6 - fly * 0.25
            lean2 = lean + math.copysign(fly * 1.2, dx if dx != 0 else 1)
            size = scale * (1.0 - shatter * 0.8)
            if size <= 0.05:
                continue
            draw_crystal(cv, bx, by, lean2, length * size, width * size)
        else:
            glint = None
            if glint_phase is not None and i == (glint_phase % len(CLUSTER)):
                glint = 0.6
            draw_crystal(cv, dx * scale, base_y, lean, length * scale, width * max(scale, 0.4),
                         glint)


def draw_iceblock(cv, index):
    """Ice block: frost spreads (0-4), a crystal cluster stands (5-20), then shatters (21-29)."""
    base_y = 0.42
    frost_ring = ellipse_blob(cv.X, cv.Y, 0, base_y, 0.55, 0.2)
    if index <= 4:
        grow = (index + 1) / 5.0
        cv.paint(frost_ring * grow * 0.7 + ring(cv.R, grow * 0.5, 0.05) * 0.0, FROST[:2], low=0.15)
        draw_ice_cluster(cv, base_y, 0.25 + 0.75 * grow ** 1.5)
    elif index <= 20:
        cv.paint(frost_ring * 0.6, FROST[:2], low=0.15)
        draw_ice_cluster(cv, base_y, 1.0, glint_phase=index - 5)
    else:
        shatter = (index - 20) / 9.0
        cv.paint(frost_ring * 0.6 * (1 - shatter), FROST[:2], low=0.15)
        draw_ice_cluster(cv, base_y, 1.0, shatter=shatter)
        sparkle = np.zeros_like(cv.X)
        rng = np.random.default_rng(220)
        for _ in range(10):
            a = rng.uniform(math.pi, 2 * math.pi)
            d = rng.uniform(0.3, 0.9) * shatter
            sparkle = np.maximum(sparkle, star4(cv.X, cv.Y, d * math.cos(a) * 1.2,
                                                base_y - 0.3 + d * math.sin(a), cv.px * 3))
        cv.paint(sparkle * (1 - shatter * 0.7), FROST[2:], low=0.3, dither=0.0)


def draw_freeze(cv, index):
    """Freeze trap: a frost circle closes in on the spot (0-13), ice spikes burst up (14-17),
    then break and melt away (18-28)."""
    if index >= 29:
        return
    if index <= 13:
        t = index / 13.0
        rune = sigil_glow(cv.X, cv.Y, cv.A, cv.R, cv.px, 0.5, 6, index * 0.1, 360,
                          min(1.0, t * 2.5), 0.5 + 0.5 * t)
        # Snow motes drawn in toward the centre.
        motes = np.zeros_like(cv.X)
        rng = np.random.default_rng(36)
        for _ in range(16):
            a = rng.uniform(0, 2 * math.pi)
            r = (1.0 - ((t + rng.random()) % 1.0)) * 0.8 + 0.1
            motes = np.maximum(motes, star4(cv.X, cv.Y, r * math.cos(a), r * math.sin(a),
                                            cv.px * 2.2))
        cv.paint(np.maximum(rune, motes), ICE, low=0.2)
        return
    base_y = 0.3
    cv.paint(ellipse_blob(cv.X, cv.Y, 0, base_y, 0.5, 0.22) * 0.7, FROST[:2], low=0.15)
    if index <= 17:
        scale = [0.7, 1.0, 1.05, 1.0][index - 14]
        draw_ice_cluster(cv, base_y, scale * 0.8, glint_phase=index, seed=36)
        if index == 14:
            cv.paint(ring(cv.R, 0.55, 0.08), FROST, low=0.3)
    else:
        shatter = (index - 17) / 11.0
        draw_ice_cluster(cv, base_y, 0.8, shatter=shatter, seed=36)
