#!/bin/sh
# Regenerates every sound effect and tune into OUTDIR (default data/).
# Needs Debian's python3-numpy and vorbis-tools; see docs/audio.md.
set -eu
here=$(dirname "$0")
out=${1:-data}
exec /usr/bin/python3 "$here/make_audio.py" "$out"
