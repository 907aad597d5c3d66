// The text-file reader on any bytes, read with a buffer of every size from 3 to
// 66 (the first byte picks it). The pieces must account for every byte of the
// file: each CR LF ends a line and is dropped, everything else comes back in
// order, no piece overruns its buffer, and every call makes progress.
#include "fuzz_input_file.h"
#include "platform/kit.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int bufferSize = 3 + data[0] % 64;
    const std::uint8_t* bytes = data + 1;
    const std::size_t length = size - 1;
    SetFuzzInput(bytes, length);

    // What the file should read as: the bytes with each CR LF taken out.
    std::vector<std::uint8_t> expected;
    expected.reserve(length);
    for (std::size_t at = 0; at < length; ++at) {
        if (bytes[at] == 0x0D && at + 1 < length && bytes[at + 1] == 0x0A) {
            ++at;
            continue;
        }
        expected.push_back(bytes[at]);
    }

    const int file = OpenFile(kFuzzInputPath);
    Check(file > 0);
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize) + 1, '\x7F');
    std::vector<std::uint8_t> read;
    read.reserve(length);
    std::size_t pieces = 0;
    while (IsEndOfFile(file) == 0) {
        const int stored = ReadLine(buffer.data(), bufferSize, file);
        Check(stored >= 0 && stored < bufferSize);
        Check(buffer[static_cast<std::size_t>(stored)] == '\0');
        Check(buffer[static_cast<std::size_t>(bufferSize)] == '\x7F');
        read.insert(read.end(), buffer.data(), buffer.data() + stored);
        Check(++pieces <= length + 1);  // every call makes progress
    }
    Check(IsEndOfFile(file) == 1);
    Check(ReadLine(buffer.data(), bufferSize, file) == -1);
    Check(CloseFile(file) == 0);
    Check(CloseFile(file) == -1);
    Check(read == expected);
    return 0;
}
