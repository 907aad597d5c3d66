#!/bin/sh
# Regenerates the pictures made by make_art.py into a temporary folder and
# compares them byte for byte with the committed ones under data/.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
/usr/bin/python3 "$root/tools/art/make_art.py" "$tmp" >/dev/null
status=0
for f in $(cd "$tmp" && find . -type f | sort); do
    if ! cmp -s "$tmp/$f" "$root/data/$f"; then
        echo "differs from a fresh regeneration: data/${f#./}" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "all generated pictures match"
exit $status
