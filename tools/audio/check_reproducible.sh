#!/bin/sh
# Regenerates every sound into a temporary folder and compares it byte for byte
# with the committed files under data/ (or DATA_DIR). Exit 1 on any difference.
set -eu
here=$(dirname "$0")
data=${1:-data}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$here/make_audio.sh" "$tmp"
status=0
for dir in se sound; do
    for file in "$tmp/$dir"/*; do
        name=$(basename "$file")
        if ! cmp -s "$file" "$data/$dir/$name"; then
            echo "differs: $data/$dir/$name" >&2
            status=1
        fi
    done
done
[ $status -eq 0 ] && echo "all sounds regenerate identically"
exit $status
