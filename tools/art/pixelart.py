"""Small drawing helpers shared by the art generators.

A Canvas is an RGB picture whose background is the colour key of the file it
becomes. Shapes are drawn in "art pixels"; `scaled` blows a finished picture up
by a whole factor so that every sprite keeps the same chunky pixel size on
screen. Saving writes no metadata, so the same drawing always gives the same
bytes.
"""
import os

from PIL import Image

from palette import PALETTE


def colour(name_or_rgb):
    if isinstance(name_or_rgb, str):
        return PALETTE[name_or_rgb]
    return tuple(name_or_rgb)


class Canvas:
    def __init__(self, width, height, key):
        self.width = width
        self.height = height
        self.key = tuple(key)
        self.img = Image.new("RGB", (width, height), self.key)
        self.px = self.img.load()

    # -- single pixels -------------------------------------------------
    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def put(self, x, y, c):
        x, y = int(x), int(y)
        if self.inside(x, y):
            self.px[x, y] = colour(c)

    def get(self, x, y):
        return self.px[x, y]

    def is_bg(self, x, y):
        return not self.inside(x, y) or self.px[x, y] == self.key

    # -- shapes (inclusive bounds) -------------------------------------
    def rect(self, x0, y0, x1, y1, c):
        for y in range(int(y0), int(y1) + 1):
            for x in range(int(x0), int(x1) + 1):
                self.put(x, y, c)

    def hline(self, x0, x1, y, c):
        self.rect(x0, y, x1, y, c)

    def vline(self, x, y0, y1, c):
        self.rect(x, y0, x, y1, c)

    def ellipse(self, cx, cy, rx, ry, c):
        """Filled ellipse centred on (cx, cy); centres may be half pixels."""
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx = (x - cx) / rx if rx else 0.0
                dy = (y - cy) / ry if ry else 0.0
                if dx * dx + dy * dy <= 1.0:
                    self.put(x, y, c)

    def poly(self, points, c):
        """Filled polygon by even-odd scanlines through pixel centres."""
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            n = len(points)
            for i in range(n):
                x0, y0 = points[i]
                x1, y1 = points[(i + 1) % n]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.put(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) or 1
        for i in range(steps + 1):
            t = i / steps
            self.put(round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t), c)

    def grid(self, x, y, rows, legend):
        """Stamps a text pixel grid; '.' and ' ' are left untouched."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in ". ":
                    continue
                self.put(x + i, y + j, legend[ch])

    # -- whole-picture operations --------------------------------------
    def outline(self, c="ink", diagonal=False):
        """Rings every drawn shape with a one-pixel outline on the background."""
        c = colour(c)
        marks = []
        for y in range(self.height):
            for x in range(self.width):
                if not self.is_bg(x, y):
                    continue
                near = [(1, 0), (-1, 0), (0, 1), (0, -1)]
                if diagonal:
                    near += [(1, 1), (-1, 1), (1, -1), (-1, -1)]
                for dx, dy in near:
                    if not self.is_bg(x + dx, y + dy) and self.px[x + dx, y + dy] != c:
                        marks.append((x, y))
                        break
        for x, y in marks:
            self.px[x, y] = c

    def recolour(self, mapping):
        mapping = {colour(a): colour(b) for a, b in mapping.items()}
        for y in range(self.height):
            for x in range(self.width):
                p = self.px[x, y]
                if p in mapping:
                    self.px[x, y] = mapping[p]

    def mirrored(self):
        out = Canvas(self.width, self.height, self.key)
        out.img = self.img.transpose(Image.FLIP_LEFT_RIGHT)
        out.px = out.img.load()
        return out

    def shifted(self, dx, dy):
        out = Canvas(self.width, self.height, self.key)
        out.paste(self, dx, dy)
        return out

    def paste(self, other, x, y):
        """Copies the non-background pixels of another canvas."""
        for j in range(other.height):
            for i in range(other.width):
                p = other.px[i, j]
                if p != other.key:
                    self.put(x + i, y + j, p)

    def scaled(self, factor):
        out = Canvas(self.width * factor, self.height * factor, self.key)
        out.img = self.img.resize((self.width * factor, self.height * factor), Image.NEAREST)
        out.px = out.img.load()
        return out

    def padded(self, width, height, x=0, y=0):
        out = Canvas(width, height, self.key)
        out.img.paste(self.img, (x, y))
        out.px = out.img.load()
        return out


def sheet(cells, columns, cell_w, cell_h, key):
    """Lays cells out row by row, as the game cuts them."""
    rows = (len(cells) + columns - 1) // columns
    out = Canvas(columns * cell_w, rows * cell_h, key)
    for n, cell in enumerate(cells):
        assert (cell.width, cell.height) == (cell_w, cell_h), (cell.width, cell.height)
        out.img.paste(cell.img, ((n % columns) * cell_w, (n // columns) * cell_h))
    out.px = out.img.load()
    return out


def save(canvas, outdir, relpath):
    path = os.path.join(outdir, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img = canvas.img if isinstance(canvas, Canvas) else canvas
    if path.endswith(".bmp"):
        img.convert("RGB").save(path, "BMP")
    else:
        img.save(path, "PNG", optimize=False, compress_level=9)
    return path
