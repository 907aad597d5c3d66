#!/usr/bin/python3
"""The game's desktop icon: one description of its shapes, written out as the
scalable SVG and as PNGs at the sizes icon themes ask for (48, 64, 128, 256).

    tools/art/make_icons.py [FOLDER]      write into FOLDER (default: dist/)
    tools/art/make_icons.py --check       exit 1 when dist/ differs from a fresh run

The PNGs are drawn at eight times their size and shrunk with a box filter, so
their edges are smoothed the way an SVG renderer smooths them.
"""
import io
import os
import sys

from PIL import Image, ImageDraw

APP_ID = "io.github.velmora.Velmora"
SIZES = (48, 64, 128, 256)
VIEW = 64  # the shapes are laid out on a 64 x 64 grid

# (kind, colour, geometry) on the 64 x 64 grid: the violet gem of the window
# icon on a dark rounded square.
SHAPES = [
    ("roundrect", "#1a1026", (0, 0, 64, 64, 8)),
    ("polygon", "#f2e6ff", [(32, 4), (60, 32), (32, 60), (4, 32)]),
    ("polygon", "#8e4fd0", [(32, 7), (57, 32), (32, 57), (7, 32)]),
    ("polygon", "#d9b8ff", [(32, 7), (32, 32), (7, 32)]),
    ("polygon", "#5a2a8c", [(57, 32), (32, 32), (32, 57)]),
]


def svg_text():
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<!-- The game's icon: the violet gem of the window icon. Made by",
        "     tools/art/make_icons.py, which draws the PNG sizes from the same shapes. -->",
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{VIEW}" height="{VIEW}" viewBox="0 0 {VIEW} {VIEW}">',
    ]
    for kind, colour, geometry in SHAPES:
        if kind == "roundrect":
            x, y, w, h, r = geometry
            lines.append(f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{colour}"/>')
        else:
            points = " ".join(f"{px},{py}" for px, py in geometry)
            lines.append(f'  <polygon points="{points}" fill="{colour}"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def png_bytes(size):
    over = 8
    big = size * over
    scale = big / VIEW
    picture = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(picture)
    for kind, colour, geometry in SHAPES:
        if kind == "roundrect":
            x, y, w, h, r = geometry
            draw.rounded_rectangle([x * scale, y * scale, (x + w) * scale - 1, (y + h) * scale - 1],
                                   radius=r * scale, fill=colour)
        else:
            draw.polygon([(px * scale, py * scale) for px, py in geometry], fill=colour)
    small = picture.resize((size, size), Image.Resampling.BOX)
    out = io.BytesIO()
    small.save(out, "PNG", optimize=True)
    return out.getvalue()


def files():
    yield f"{APP_ID}.svg", svg_text().encode()
    for size in SIZES:
        yield f"icons/{size}x{size}/{APP_ID}.png", png_bytes(size)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    dist = os.path.join(root, "dist")
    if sys.argv[1:] == ["--check"]:
        stale = [name for name, data in files()
                 if not os.path.exists(os.path.join(dist, name))
                 or open(os.path.join(dist, name), "rb").read() != data]
        for name in stale:
            print(f"differs from a fresh run of make_icons.py: dist/{name}", file=sys.stderr)
        if not stale:
            print("the icons in dist/ match make_icons.py")
        return 1 if stale else 0
    folder = sys.argv[1] if len(sys.argv) > 1 else dist
    for name, data in files():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
