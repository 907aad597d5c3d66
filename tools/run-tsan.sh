#!/usr/bin/env bash
# Builds the game and its tests with ThreadSanitizer in build-tsan, then runs
# what has more than one thread at work: the whole test binary in one process
# (the picture-preparing thread, the sound), windowed replays under Xvfb with
# the preparing thread running, and the exit paths (a lost display, signals).
# Any report fails the run; tools/tsan_suppressions.txt says what is left out
# and why.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-tsan -DVELMORA_THREAD_SANITIZE=ON > /dev/null
cmake --build build-tsan -j2 --target velmora velmora_tests
export TSAN_OPTIONS="suppressions=$PWD/tools/tsan_suppressions.txt halt_on_error=1 exitcode=66 second_deadlock_stack=1"
mkdir -p build-tsan/test-user

echo "run-tsan: the test binary"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VELMORA_USER_DIR="$PWD/build-tsan/test-user" \
    build-tsan/tests/velmora_tests --gtest_brief=1

for replay in castle_walk map_change_hall_and_back skills_in_the_dining_room; do
    echo "run-tsan: windowed replay $replay"
    SDL_AUDIODRIVER=dummy VELMORA_USER_DIR="$PWD/build-tsan/test-user" \
        xvfb-run -a -s "-screen 0 800x600x24" build-tsan/velmora --replay "tests/replays/$replay.txt"
done

echo "run-tsan: the exit paths"
tests/platform/exit_paths_test.sh build-tsan/velmora
echo "run-tsan: no report"
