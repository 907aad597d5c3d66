#!/usr/bin/env python3
"""Writes the game's five script files from their UTF-8 sources.

The sources in tools/text/src/ are the scripts exactly as the game reads them,
only in UTF-8 with LF line ends, so that they can be read and diffed. Each is
written to OUT_DIR in Shift-JIS (code page 932) with CR LF line ends.

Usage: make_text.py [OUT_DIR]   (default: data/text beside this tool's project)
"""
import os
import sys

FILES = ["event.txt", "npc.txt", "gimmick.txt", "book.txt", "endroll.txt"]


def convert(source_path, out_path):
    with open(source_path, encoding="utf-8") as f:
        text = f.read()
    if "\r" in text:
        raise SystemExit(f"{source_path}: holds a CR; write the source with LF line ends")
    if text and not text.endswith("\n"):
        text += "\n"
    out = bytearray()
    for number, line in enumerate(text.split("\n")[:-1], start=1):
        for column, char in enumerate(line, start=1):
            try:
                out += char.encode("cp932")
            except UnicodeEncodeError:
                raise SystemExit(f"{source_path}:{number}:{column}: '{char}' (U+{ord(char):04X}) "
                                 "has no Shift-JIS code")
        out += b"\r\n"
    with open(out_path, "wb") as f:
        f.write(out)


def main():
    if len(sys.argv) > 2 or (len(sys.argv) == 2 and sys.argv[1] in ("-h", "--help")):
        print(__doc__.strip())
        return 0 if len(sys.argv) == 2 else 2
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) == 2 else os.path.join(here, "..", "..", "data", "text")
    os.makedirs(out_dir, exist_ok=True)
    for name in FILES:
        convert(os.path.join(here, "src", name), os.path.join(out_dir, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
