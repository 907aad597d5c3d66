// The game's readers take a path. Each input is served under one made-up path:
// the fuzzers link with -Wl,--wrap=fopen, and the wrapper opens that path as a
// stream over the input's bytes, so a run costs no file system calls.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr char kFuzzInputPath[] = "/velmora-fuzz-input";

// The bytes the next open of kFuzzInputPath reads.
void SetFuzzInput(const std::uint8_t* data, std::size_t size);

// Serves the input under path instead of kFuzzInputPath, for a reader that
// builds its own file names (the save slots).
void SetFuzzInputPath(const char* path);
