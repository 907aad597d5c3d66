#!/usr/bin/env bash
# Sets up the machine, makes a clean build with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-test, and runs every test headless. Then
# builds the fuzzers in build-test-fuzz (they are run by hand, with
# tools/fuzz/run.sh, but built here so that they cannot rot).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
rm -rf build-test
cmake -S . -B build-test -DVELMORA_SANITIZE=ON
cmake --build build-test -j2
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --test-dir build-test --output-on-failure -j2

rm -rf build-test-fuzz
cmake -S tools/fuzz -B build-test-fuzz -DCMAKE_CXX_COMPILER=clang++
cmake --build build-test-fuzz -j2
