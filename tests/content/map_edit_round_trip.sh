#!/bin/sh
# tools/maps/edit round trip, with a stand-in for Tiled that saves as Tiled does
# (LF line ends): an unchanged map comes back byte for byte, and a changed one
# comes back with CR LF line ends and passes the content checker.
#
# Usage: map_edit_round_trip.sh CHECK_CONTENT   (from the project root)
set -u
check_content=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fake=tests/fixtures/castle/fake_tiled.py
status=0

cp data/tmx/MAP_FALL.txt "$tmp/"
TILED=$fake tools/maps/edit fall "$tmp" || status=1
if ! cmp -s "$tmp/MAP_FALL.txt" data/tmx/MAP_FALL.txt; then
    echo "an unchanged map did not come back byte for byte"
    status=1
fi

TILED="$fake nextobjectid=\"1\" nextobjectid=\"7\"" tools/maps/edit 1 "$tmp" || status=1
if ! grep -q 'nextobjectid="7"' "$tmp/MAP_FALL.txt"; then
    echo "the edit was not written back"
    status=1
fi
if [ "$(tr -d '\r' < "$tmp/MAP_FALL.txt" | wc -c)" -ne "$(($(wc -c < "$tmp/MAP_FALL.txt") - $(wc -l < "$tmp/MAP_FALL.txt")))" ]; then
    echo "the edited map has lines that do not end with CR LF"
    status=1
fi
"$check_content" --dir "$tmp" --positions none || status=1

if TILED=false tools/maps/edit 1 "$tmp" >/dev/null; then
    echo "a failed editor was reported as success"
    status=1
fi
exit $status
