#!/bin/sh
# Regenerates the game's content into a temporary folder with the generators
# under tools/ and compares every generated file byte for byte with the one
# committed under data/. Exit 1 on any difference.
#
# Usage: tools/check_regenerates.sh [pictures|effects|tiles|maps|texts|sounds ...]
#        (default: all of them)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
python=/usr/bin/python3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

generate() {
    case "$1" in
        pictures) "$python" "$root/tools/art/make_art.py" "$tmp" ;;
        effects) "$python" "$root/tools/art/make_effects.py" "$tmp" ;;
        tiles) "$python" "$root/tools/art/tiles/make_tiles.py" "$tmp/graph/tiles" ;;
        maps) "$python" "$root/tools/maps/build_maps.py" "$root/tools/maps/rooms" "$tmp/tmx" ;;
        texts) "$python" "$root/tools/text/make_text.py" "$tmp/text" ;;
        sounds) "$root/tools/audio/make_audio.sh" "$tmp" ;;
        *) echo "check_regenerates: unknown kind '$1'" >&2; exit 2 ;;
    esac
}

kinds=${*:-pictures effects tiles maps texts sounds}
for kind in $kinds; do
    generate "$kind" >/dev/null
done

status=0
count=0
for file in $(cd "$tmp" && find . -type f | sort); do
    count=$((count + 1))
    if ! cmp -s "$tmp/$file" "$root/data/$file"; then
        echo "differs from a fresh regeneration: data/${file#./}" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "all $count regenerated files match data/ ($kinds)"
exit $status
