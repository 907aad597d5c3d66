#!/usr/bin/python3
"""Renders every room (or the rooms named) to OUTDIR/room_<id>.png with the
game's own drawing, through the render_room tool of a build directory.

Usage: render_rooms.py BUILD_DIR OUTDIR [ROOM ...]
"""
import os
import subprocess
import sys

from PIL import Image


def main(argv):
    if len(argv) < 3 or argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0 if len(argv) > 1 else 2
    build, out = argv[1], argv[2]
    rooms = [int(r) for r in argv[3:]] or list(range(11))
    os.makedirs(out, exist_ok=True)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    for room in rooms:
        prefix = os.path.join(out, f"piece_{room}")
        result = subprocess.run([os.path.join(build, "tools", "render_room"), str(room), prefix],
                                capture_output=True, text=True, env=env)
        if result.returncode != 0:
            sys.stderr.write(result.stderr or f"render_room failed for room {room}\n")
            return 1
        columns, rows, width, height = map(int, result.stdout.split()[-4:])
        whole = Image.new("RGB", (width, height))
        for r in range(rows):
            for c in range(columns):
                piece_path = f"{prefix}_{c}_{r}.png"
                whole.paste(Image.open(piece_path).convert("RGB"), (c * 640, r * 480))
                os.remove(piece_path)
        whole.save(os.path.join(out, f"room_{room}.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
