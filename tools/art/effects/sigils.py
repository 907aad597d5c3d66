"""Magic circles: the seals, their breaking, and the cast circles shown around a caster."""

import math

import numpy as np

from effects.fxlib import (Noise, angle_fraction, blob, envelope, line, ramp, ring,
                           segment_distance, star4)

SEAL_RAMPS = {
    "green": ramp("moss_dark", "moss", "leaf", "leaf_light", "white"),
    "orange": ramp("red_dark", "orange", "flame", "gold_light", "white"),
    "white": ramp("stone", "stone_light", "mist", "white"),
    "yellow": ramp("gold_dark", "gold", "gold_light", "white"),
    "red": ramp("wine", "red_dark", "red", "rose", "flame"),
    "blue": ramp("blue_dark", "blue", "sky", "ice", "white"),
    "black": ramp("black", "ink", "violet_dark", "violet", "lilac"),
    "aqua": ramp("teal_dark", "teal", "aqua", "ice", "white"),
}

# Each seal has its own star so that the seven read as different locks.
SEAL_POINTS = {"green": 5, "orange": 6, "white": 8, "yellow": 5, "red": 7, "blue": 6,
               "black": 7, "aqua": 8}


def sigil_lines(X, Y, A, R, width, radius, points, turn, rune_seed, reveal=1.0):
    """Line field (0..1) of a magic circle: two rings, a band of runes, a star, a core ring."""
    inner = radius * 0.8
    field = np.maximum(ring(R, radius, width), ring(R, inner, width))
    # Runes in the band between the rings: per segment a bar, a dot or a pair of dots.
    segments = 4 * points
    rng = np.random.default_rng(rune_seed)
    kinds = rng.integers(0, 3, segments)
    frac = angle_fraction(A, turn) * segments
    seg = np.floor(frac).astype(np.int64) % segments
    local = frac - np.floor(frac)
    band_mid = (radius + inner) / 2
    band_half = (radius - inner) / 2 - width * 0.8
    radial = np.abs(R - band_mid)
    in_band = radial < band_half
    arc = R * 2 * math.pi / segments  # length of one segment at this radius
    across = np.abs(local - 0.5) * arc
    bar = (kinds[seg] == 0) & in_band & (across < width * 0.9)
    dot = (kinds[seg] == 1) & (np.hypot(across, R - band_mid) < width * 1.4)
    pair = (kinds[seg] == 2) & (np.abs(across - arc * 0.18) < width * 0.9) & in_band
    field = np.maximum(field, (bar | dot | pair).astype(float))
    # The star inside the inner ring.
    step = 2 if points < 7 else 3
    vertices = [(inner * math.cos(turn * -1.0 + 2 * math.pi * i / points - math.pi / 2),
                 inner * math.sin(turn * -1.0 + 2 * math.pi * i / points - math.pi / 2))
                for i in range(points)]
    for i in range(points):
        x0, y0 = vertices[i]
        x1, y1 = vertices[(i + step) % points]
        field = np.maximum(field, line(X, Y, x0, y0, x1, y1, width))
    field = np.maximum(field, ring(R, inner * 0.32, width))
    if reveal < 1.0:
        field = field * (angle_fraction(A, -math.pi / 2) < reveal)
    return field


def sigil_glow(X, Y, A, R, px, radius, points, turn, rune_seed, reveal, brightness):
    """Lines at full value with a dimmer halo, scaled by brightness."""
    core = sigil_lines(X, Y, A, R, px * 0.9, radius, points, turn, rune_seed, reveal)
    halo = sigil_lines(X, Y, A, R, px * 2.4, radius, points, turn, rune_seed, reveal)
    return np.maximum(core, halo * 0.45) * brightness


def draw_seal_touch(colour):
    """The seal lights up at its spot: the circle draws itself, pulses, and fades."""
    colours = SEAL_RAMPS[colour]
    points = SEAL_POINTS[colour]
    seed = sum(map(ord, colour))

    def draw(cv, index):
        t = index / 9.0
        reveal = min(1.0, (index + 1) / 3.0)
        brightness = envelope(t, 0.2, 0.7) * (0.85 + 0.15 * math.cos(index * 1.7))
        turn = index * 0.06
        field = sigil_glow(cv.X, cv.Y, cv.A, cv.R, cv.px, 0.78, points, turn, seed, reveal,
                           brightness)
        # Motes rising from the circle while it glows.
        rng = np.random.default_rng(seed + 1)
        for _ in range(14):
            a = rng.uniform(0, 2 * math.pi)
            speed = rng.uniform(0.06, 0.12)
            start = rng.uniform(0.0, 0.4)
            age = t - start
            if age <= 0:
                continue
            x = 0.7 * math.cos(a)
            y = 0.7 * math.sin(a) * 0.9 - age * speed * 9
            field = np.maximum(field, blob(cv.X, cv.Y, x, y, cv.px * 1.6) * (1 - age) * 1.2)
        cv.paint(field, colours, low=0.18)
    return draw


def draw_seal_break(colour):
    """The seal flashes, cracks along its spokes and bursts into shards that fly apart."""
    colours = SEAL_RAMPS[colour]
    points = SEAL_POINTS[colour]
    seed = sum(map(ord, colour))
    rng = np.random.default_rng(seed + 7)
    shard_count = 7
    edges = np.sort((np.arange(shard_count) + rng.uniform(-0.25, 0.25, shard_count))
                    / shard_count * 2 * math.pi)
    spins = rng.uniform(-0.5, 0.5, shard_count)
    speeds = rng.uniform(0.7, 1.1, shard_count)

    def draw(cv, index):
        t = index / 9.0
        field = np.zeros_like(cv.X)
        flight = max(0.0, (index - 3) / 6.0)  # shards leave from cell 4 on
        fade = 1.0 - max(0.0, (index - 5) / 5.0)
        for k in range(shard_count):
            a0 = edges[k]
            a1 = edges[(k + 1) % shard_count] + (2 * math.pi if k == shard_count - 1 else 0)
            mid = (a0 + a1) / 2
            dist = speeds[k] * (flight * 0.55 + flight * flight * 0.35)
            dx, dy = dist * math.cos(mid), dist * math.sin(mid)
            spin = spins[k] * flight
            # Undo the shard's move and spin to find where its pixel came from.
            x = cv.X - dx
            y = cv.Y - dy
            c, s = math.cos(-spin), math.sin(-spin)
            ox = x * c - y * s
            oy = x * s + y * c
            a = np.mod(np.arctan2(oy, ox) - a0, 2 * math.pi)
            inside = a < (a1 - a0)
            r = np.hypot(ox, oy)
            piece = sigil_glow(ox, oy, np.arctan2(oy, ox), r, cv.px, 0.78, points, 0.0, seed,
                               1.0, 1.0)
            # Shards carry a faint fill so they read as broken plates, not loose lines.
            plate = (r < 0.86) * 0.3
            field = np.maximum(field, np.maximum(piece, plate) * inside)
        brightness = [0.9, 1.25, 1.1, 1.0][index] if index < 4 else fade
        field = field * brightness
        if index == 1:
            field = np.maximum(field, blob(cv.X, cv.Y, 0, 0, 0.5) * 0.9)
        cv.paint(field, colours, low=0.2)
        if 2 <= index <= 4:
            # Cracks running out from the centre along the shard edges.
            reach = 0.35 + 0.25 * (index - 2)
            cracks = np.zeros_like(cv.X, dtype=bool)
            for k in range(shard_count):
                ex, ey = reach * math.cos(edges[k]), reach * math.sin(edges[k])
                cracks |= segment_distance(cv.X, cv.Y, 0, 0, ex, ey) < cv.px * 0.7
            cv.fill(cracks, tuple(colours[-1]) if colour == "black" else "ink")
        # Sparks thrown off when the seal bursts.
        if index >= 3:
            spark = np.zeros_like(cv.X)
            srng = np.random.default_rng(seed + 3)
            for _ in range(18):
                a = srng.uniform(0, 2 * math.pi)
                v = srng.uniform(0.5, 1.0)
                d = v * (index - 2) * 0.16
                spark = np.maximum(spark, star4(cv.X, cv.Y, d * math.cos(a), d * math.sin(a),
                                                cv.px * 2.5) * fade)
            cv.paint(spark, colours[-2:], low=0.3, dither=0.0)
    return draw


# Cast circles ------------------------------------------------------------------------

CAST_STYLES = {
    "fire": dict(colours=ramp("red_dark", "red", "orange", "flame", "gold_light"),
                 points=6, motes="rise", spin=0.05),
    "wind": dict(colours=ramp("moss", "leaf", "leaf_light", "mist", "white"),
                 points=5, motes="swirl", spin=0.12),
    "ice": dict(colours=ramp("blue_dark", "blue", "sky", "ice", "white"),
                points=6, motes="fall", spin=0.04),
    "red": dict(colours=ramp("wine", "red_dark", "red", "rose", "flame"),
                points=5, motes="rise", spin=-0.06),
    "green": dict(colours=ramp("moss_dark", "moss", "leaf", "leaf_light", "gold_light"),
                  points=7, motes="swirl", spin=0.07),
    "sword": dict(colours=ramp("violet_dark", "violet", "lilac", "mist", "white"),
                  points=8, motes="none", spin=0.1),
    "dark": dict(colours=ramp("black", "violet_dark", "violet", "lilac", "mist"),
                 points=5, motes="gather", spin=-0.08),
}


def cast_motes(cv, style, index, t, seed):
    field = np.zeros_like(cv.X)
    rng = np.random.default_rng(seed)
    for _ in range(24):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(0.35, 0.85)
        phase = rng.uniform(0, 1)
        life = (t * 2.5 + phase) % 1.0
        if style == "rise":
            x, y = r * math.cos(a), r * math.sin(a) * 0.8 - life * 0.6
        elif style == "fall":
            x, y = r * math.cos(a), r * math.sin(a) * 0.8 + life * 0.4 - 0.2
        elif style == "swirl":
            b = a + life * 2.5
            x, y = r * math.cos(b), r * math.sin(b)
        else:  # gather: drawn in toward the centre
            rr = r * (1 - life) + 0.1
            b = a + life * 1.5
            x, y = rr * math.cos(b), rr * math.sin(b)
        size = cv.px * (1.2 + 1.3 * math.sin(life * math.pi))
        field = np.maximum(field, blob(cv.X, cv.Y, x, y, size) * 1.1)
    return field


def draw_cast(style_name, frames, rise=0.18, fall=0.8, radius=0.82, loop=None):
    """A magic circle that draws itself around the caster, turns and glows, then fades.

    `loop` = (first, last) keeps the circle steady over a looped range of cells.
    """
    style = CAST_STYLES[style_name]
    colours = style["colours"]
    seed = sum(map(ord, style_name)) * 3

    def draw(cv, index):
        t = min(1.0, index / max(1, frames - 1))
        reveal = min(1.0, t / rise) if rise > 0 else 1.0
        brightness = 1.0 if t <= fall else max(0.0, 1.0 - (t - fall) / (1.0 - fall))
        pulse = 0.9 + 0.1 * math.cos(index * 1.3)
        if loop and loop[0] <= index <= loop[1]:
            pulse = 1.0
        turn = index * style["spin"]
        field = sigil_glow(cv.X, cv.Y, cv.A, cv.R, cv.px, radius, style["points"], turn,
                           seed, reveal, brightness * pulse)
        if style["motes"] != "none" and index < frames:
            field = np.maximum(field, cast_motes(cv, style["motes"], index, t, seed) * brightness)
        if style_name == "sword":
            # Eight small blades stand on the ring.
            for i in range(8):
                a = turn + i * math.pi / 4
                x0, y0 = radius * 0.55 * math.cos(a), radius * 0.55 * math.sin(a)
                x1, y1 = radius * 1.05 * math.cos(a), radius * 1.05 * math.sin(a)
                field = np.maximum(field, line(cv.X, cv.Y, x0, y0, x1, y1, cv.px * 0.9)
                                   * brightness * reveal)
        if style_name == "wind":
            # Gust arcs sweeping round the circle.
            for i in range(3):
                a = turn * 3 + i * 2 * math.pi / 3
                gust = ring(cv.R, radius * 1.08, cv.px * 0.9)
                span = angle_fraction(cv.A, a) < 0.12
                field = np.maximum(field, gust * span * brightness)
        cv.paint(field, colours, low=0.18)
    return draw


def draw_sword_cast(frames, spin=0.1):
    """Carabosse's sword circle: a thin violet ring with eight small blades on
    it, points outward, each a light blade with a dark outline, a guard and a
    hilt, so the eight read as swords and not as a blur. The blades appear one
    by one, turn slowly, and dim before they go."""
    colours = ramp("violet_dark", "violet", "lilac", "mist", "white")

    def draw(cv, index):
        t = min(1.0, index / max(1, frames - 1))
        shown = min(8, 1 + int(index * 8 / max(1, int(frames * 0.2))))
        dim = 0 if t <= 0.8 else 1 if t <= 0.9 else 2
        blade, ridge, guard = [(3, 4, 2), (2, 3, 1), (1, 2, 1)][dim]
        turn = index * spin
        ring_mask = np.abs(cv.R - 0.62) < cv.px * 0.55
        cv.fill(ring_mask, tuple(colours[max(0, 1 - dim)]))
        for i in range(shown):
            a = turn + i * math.pi / 4 - math.pi / 2
            ux, uy = math.cos(a), math.sin(a)
            vx, vy = -uy, ux
            hilt0, hilt1, tip = 0.30, 0.44, 0.9
            d_blade = segment_distance(cv.X, cv.Y, hilt1 * ux, hilt1 * uy, tip * ux, tip * uy)
            d_hilt = segment_distance(cv.X, cv.Y, hilt0 * ux, hilt0 * uy, hilt1 * ux, hilt1 * uy)
            gx, gy = hilt1 * ux, hilt1 * uy
            d_guard = segment_distance(cv.X, cv.Y, gx - 0.12 * vx, gy - 0.12 * vy, gx + 0.12 * vx, gy + 0.12 * vy)
            core = d_blade < cv.px * 0.75
            cv.fill((np.minimum(np.minimum(d_blade, d_hilt), d_guard) < cv.px * 1.55) & ~core, tuple(colours[0]))
            cv.fill(d_hilt < cv.px * 0.6, tuple(colours[guard]))
            cv.fill(d_guard < cv.px * 0.6, tuple(colours[guard]))
            cv.fill(core, tuple(colours[blade]))
            # the lit edge of the blade, on the side toward the upper left
            lit = core & ((cv.X - gx) * vx + (cv.Y - gy) * vy < 0) if (vx + vy) > 0 else \
                core & ((cv.X - gx) * vx + (cv.Y - gy) * vy > 0)
            cv.fill(lit, tuple(colours[ridge]))
    return draw
