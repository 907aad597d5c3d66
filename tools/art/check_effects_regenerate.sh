#!/bin/sh
# Regenerates the 39 effect sheets into a temporary folder and compares them byte
# for byte with the committed ones under data/graph/.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
/usr/bin/python3 "$root/tools/art/make_effects.py" "$tmp" >/dev/null
status=0
for f in "$tmp"/graph/*; do
    name=$(basename "$f")
    if ! cmp -s "$f" "$root/data/graph/$name"; then
        echo "differs from a fresh regeneration: data/graph/$name" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "all 39 effect sheets match"
exit $status
