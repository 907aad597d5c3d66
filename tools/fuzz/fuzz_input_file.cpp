/*
 * Stores the input's bytes and path for a wrapped fopen, which opens a read-only memory stream
 * over those bytes for that path and passes every other path to the real fopen.
 */
#include "fuzz_input_file.h"

#include <cstdio>
#include <cstring>

namespace {

const std::uint8_t* InputData = nullptr;
std::size_t InputSize = 0;
// fmemopen refuses a zero-length buffer; an empty input reads from this one
// with nothing in it.
char EmptyBuffer[1];
const char* InputPath = kFuzzInputPath;

}  // namespace

void SetFuzzInputPath(const char* path) { InputPath = path != nullptr ? path : kFuzzInputPath; }

void SetFuzzInput(const std::uint8_t* data, std::size_t size) {
    InputData = data;
    InputSize = size;
}

extern "C" std::FILE* __real_fopen(const char* path, const char* mode);

extern "C" std::FILE* __wrap_fopen(const char* path, const char* mode) {
    if (path == nullptr || std::strcmp(path, InputPath) != 0) return __real_fopen(path, mode);
    if (InputSize == 0) {
        std::FILE* stream = fmemopen(EmptyBuffer, 1, "rb");
        // Seeking to the buffer's end makes the first read meet end of file, as an empty file
        // would.
        if (stream != nullptr) std::fseek(stream, 1, SEEK_SET);
        return stream;
    }
    return fmemopen(const_cast<std::uint8_t*>(InputData), InputSize, "rb");
}
