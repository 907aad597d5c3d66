"""Drawing helpers shared by the effect generators.

Every cell is drawn on a low-resolution canvas (half the cell size) in
normalized coordinates (-1..1 on both axes, y downward) and doubled with
nearest-neighbour scaling, so effects have the same two-pixel grain as the
characters, which are drawn at twice their size. Colours come only from
small ramps of the shared palette; everything not painted stays exactly the
sheet's colour key.
"""

import math

import numpy as np
from PIL import Image, ImageDraw

from palette import PALETTE

PIXEL_SCALE = 2

_BAYER4 = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]],
                    dtype=np.float64) + 0.5) / 16.0 - 0.5


def ramp(*names):
    """A colour ramp from dark to bright, as an (n, 3) array of palette colours."""
    return np.array([PALETTE[name] for name in names], dtype=np.uint8)


class Canvas:
    """One low-resolution cell: an RGB array filled with the key, plus coordinate grids."""

    def __init__(self, size, key):
        self.n = size
        self.key = tuple(key)
        self.rgb = np.empty((size, size, 3), dtype=np.uint8)
        self.rgb[:] = key
        coords = (np.arange(size) + 0.5) / size * 2.0 - 1.0
        self.X, self.Y = np.meshgrid(coords, coords)
        self.R = np.hypot(self.X, self.Y)
        self.A = np.arctan2(self.Y, self.X)
        reps = size // 4 + 1
        self.bayer = np.tile(_BAYER4, (reps, reps))[:size, :size]
        self.px = 2.0 / size  # one low-resolution pixel in normalized units

    def paint(self, field, colours, low=0.15, dither=0.12, high=1.0):
        """Posterize a 0..1 field into the ramp; values below `low` are left alone."""
        value = field + self.bayer * dither
        mask = value > low
        scaled = (value - low) / max(high - low, 1e-6) * len(colours)
        index = np.clip(scaled.astype(np.int64), 0, len(colours) - 1)
        self.rgb[mask] = colours[index[mask]]

    def fill(self, mask, colour):
        self.rgb[mask] = colour if not isinstance(colour, str) else PALETTE[colour]

    def clear(self, mask):
        self.rgb[mask] = self.key

    def polygon_mask(self, points):
        """Mask of a polygon given in normalized coordinates."""
        image = Image.new("L", (self.n, self.n), 0)
        pts = [((x + 1.0) * 0.5 * self.n - 0.5, (y + 1.0) * 0.5 * self.n - 0.5)
               for x, y in points]
        ImageDraw.Draw(image).polygon(pts, fill=255)
        return np.asarray(image) > 0


def blob(X, Y, cx, cy, radius):
    """A soft disc: 1 at the centre falling to 0 at the radius."""
    d2 = ((X - cx) ** 2 + (Y - cy) ** 2) / (radius * radius)
    return np.clip(1.0 - d2, 0.0, 1.0)


def ellipse_blob(X, Y, cx, cy, rx, ry):
    d2 = ((X - cx) / rx) ** 2 + ((Y - cy) / ry) ** 2
    return np.clip(1.0 - d2, 0.0, 1.0)


def ring(R, radius, width):
    return np.clip(1.0 - np.abs(R - radius) / width, 0.0, 1.0)


def segment_distance(X, Y, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    if length2 == 0:
        return np.hypot(X - x0, Y - y0)
    t = np.clip(((X - x0) * dx + (Y - y0) * dy) / length2, 0.0, 1.0)
    return np.hypot(X - (x0 + t * dx), Y - (y0 + t * dy))


def line(X, Y, x0, y0, x1, y1, width):
    return np.clip(1.0 - segment_distance(X, Y, x0, y0, x1, y1) / width, 0.0, 1.0)


def star4(X, Y, cx, cy, size, thickness=0.35):
    """A four-pointed twinkle: two thin crossing diamonds."""
    dx, dy = np.abs(X - cx), np.abs(Y - cy)
    arm = np.maximum(1.0 - (dx / size + dy / (size * thickness)),
                     1.0 - (dy / size + dx / (size * thickness)))
    return np.clip(arm, 0.0, 1.0)


def angle_fraction(A, start):
    """Angle measured from `start`, as a fraction 0..1 of a full turn."""
    return np.mod(A - start, 2 * math.pi) / (2 * math.pi)


class Noise:
    """Periodic value noise, deterministic for a seed."""

    def __init__(self, seed, grid=32):
        self.grid = grid
        self.values = np.random.default_rng(seed).random((grid, grid))

    def sample(self, x, y):
        g = self.grid
        x0 = np.floor(x)
        y0 = np.floor(y)
        fx = x - x0
        fy = y - y0
        fx = fx * fx * (3 - 2 * fx)
        fy = fy * fy * (3 - 2 * fy)
        ix = x0.astype(np.int64) % g
        iy = y0.astype(np.int64) % g
        ix1 = (ix + 1) % g
        iy1 = (iy + 1) % g
        v = self.values
        top = v[iy, ix] * (1 - fx) + v[iy, ix1] * fx
        bottom = v[iy1, ix] * (1 - fx) + v[iy1, ix1] * fx
        return top * (1 - fy) + bottom * fy

    def fbm(self, x, y, octaves=3):
        total, amplitude, norm = 0.0, 1.0, 0.0
        for octave in range(octaves):
            scale = 2 ** octave
            total = total + amplitude * self.sample(x * scale + 7.3 * octave, y * scale)
            norm += amplitude
            amplitude *= 0.5
        return total / norm


def smoothstep(edge0, edge1, x):
    t = np.clip((x - edge0) / (edge1 - edge0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def envelope(t, rise, fall):
    """0 -> 1 over [0, rise], 1, then 1 -> 0 over [fall, 1]."""
    up = min(1.0, t / rise) if rise > 0 else 1.0
    down = 1.0 if t <= fall else max(0.0, 1.0 - (t - fall) / (1.0 - fall))
    return up * down


def build_sheet(columns, rows, cell, key, draw_cell):
    """Draws every cell with draw_cell(canvas, index) and assembles the sheet image."""
    low = cell // PIXEL_SCALE
    sheet = np.empty((rows * cell, columns * cell, 3), dtype=np.uint8)
    for index in range(columns * rows):
        canvas = Canvas(low, key)
        draw_cell(canvas, index)
        big = canvas.rgb.repeat(PIXEL_SCALE, axis=0).repeat(PIXEL_SCALE, axis=1)
        row, column = divmod(index, columns)
        sheet[row * cell:(row + 1) * cell, column * cell:(column + 1) * cell] = big
    return Image.fromarray(sheet, "RGB")
