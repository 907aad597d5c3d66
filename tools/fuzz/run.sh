#!/usr/bin/env bash
# Builds the fuzzers (clang, libFuzzer, ASan + UBSan) into build-fuzz and runs
# each for a given time or number of executions, starting from a seed corpus
# made of the game's data and the test fixtures. What a run finds is left in
# build-fuzz/findings/<target>/ (crash-*, leak-*, timeout-*): turn each into a
# regression fixture under tests/fixtures/fuzz/<target>/ once it is fixed.
#
#   tools/fuzz/run.sh [--time SECONDS | --runs N] [TARGET...]
#
# TARGET is map_reader, text_file, save_slot or script_runner (default: all,
# one after the other).
set -euo pipefail
cd "$(dirname "$0")/../.."

usage() { sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; }

limit=(-max_total_time=60)
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
        --time) limit=(-max_total_time="$2"); shift 2 ;;
        --runs) limit=(-runs="$2"); shift 2 ;;
        -h|--help) usage; exit 0 ;;
        map_reader|text_file|save_slot|script_runner) targets+=("$1"); shift ;;
        *) echo "run.sh: unknown argument '$1'" >&2; usage >&2; exit 2 ;;
    esac
done
[ ${#targets[@]} -gt 0 ] || targets=(map_reader text_file save_slot script_runner)

cmake -S tools/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ > /dev/null
# Only the targets asked for: the slot target builds the whole game.
cmake --build build-fuzz -j2 --target "${targets[@]/#/fuzz_}" > /dev/null

# The seeds: small hand-made inputs (tools/fuzz/seeds/), every file the reader
# meets in the game or in the tests, and the findings kept as regression fixtures.
seed() {
    local target="$1" corpus="build-fuzz/corpus/$1"
    mkdir -p "$corpus"
    cp tools/fuzz/seeds/"$target"/* "$corpus"/
    case "$target" in
        map_reader) cp data/tmx/*.txt tests/fixtures/maps/*.txt "$corpus"/ ;;
        text_file)
            # The first byte of an input picks the line buffer's size.
            for file in data/tmx/*.txt data/text/*.txt tests/fixtures/maps/*.txt; do
                [ -f "$file" ] || continue
                for size in A z; do
                    { printf '%s' "$size"; cat "$file"; } > "$corpus/$size-$(basename "$file")"
                done
            done ;;
        # Slot files: the seeds above and the kept inputs below.
        save_slot) ;;
        script_runner)
            # Three header bytes pick the runner, the label and the ending
            # roll's wait; four key bytes follow (Space; nothing; Down with
            # Enter; Left), then a script of the game's or the tests'.
            for file in data/text/*.txt tests/fixtures/text/*/*.txt tests/fixtures/story/*.txt; do
                [ -f "$file" ] || continue
                for header in '\000' '\001' '\002' '\014' '\055' '\106'; do
                    { printf "$header"'\005\004\001\000\022\040'; cat "$file"; } \
                        > "$corpus/$(printf '%s' "$header" | tr -d '\\')-$(echo "$file" | tr / _)"
                done
            done ;;
    esac
    if [ -d "tests/fixtures/fuzz/$target" ]; then cp tests/fixtures/fuzz/"$target"/* "$corpus"/; fi
}

# Each target has a dictionary of its format's words (tools/fuzz/TARGET.dict),
# which the mutations splice in: without them a run seldom spells an attribute
# name or a tag it has not already seen.
# Inputs are kept short: the readers' structure (a size line, tile-sheet lines,
# a layer's rows) fits in a couple of kilobytes, and short inputs run faster.
max_len() { case "$1" in map_reader) echo 2048 ;; save_slot) echo 8200 ;; script_runner) echo 8192 ;; *) echo 4096 ;; esac; }

# Flags of one target: the slot reader writes a line for every slot it
# refuses, so its output is closed (libFuzzer's own and the sanitizers' reports
# still show).
target_flags() { case "$1" in save_slot) echo -close_fd_mask=2 ;; esac; }

# A small quarantine: the readers free and allocate one buffer a run, and the
# default 256 MiB quarantine makes every run fault in fresh pages.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16}"

status=0
for target in "${targets[@]}"; do
    seed "$target"
    findings="build-fuzz/findings/$target"
    mkdir -p "$findings"
    echo "run.sh: fuzzing $target (${limit[*]}); findings in $findings/, log in build-fuzz/$target.log"
    result=0
    build-fuzz/fuzz_"$target" "build-fuzz/corpus/$target" -artifact_prefix="$findings/" \
        -dict="tools/fuzz/$target.dict" -max_len="$(max_len "$target")" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        $(target_flags "$target") "${limit[@]}" > "build-fuzz/$target.log" 2>&1 || result=$?
    grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|==[0-9]+==ERROR|SUMMARY)' \
        "build-fuzz/$target.log" || true
    if [ "$result" -ne 0 ] || ls "$findings"/* > /dev/null 2>&1; then
        echo "run.sh: $target found something: see build-fuzz/$target.log and $findings/" >&2
        status=1
    fi
done
exit $status
