// Every text-file input kept under tests/fixtures/fuzz/text_file/, read as the
// fuzzer reads it: the first byte picks the buffer size (3 + byte % 64), the
// rest is the file. The pieces must give back every byte but the CR LFs, in
// order, each within its buffer.
#include <gtest/gtest.h>

#include "platform/kit.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

TEST(TextFileFuzzFixturesTest, EveryKeptInputReadsBackWhole) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator("tests/fixtures/fuzz/text_file")) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (input.empty()) continue;
        ++files;
        const int size = 3 + static_cast<unsigned char>(input[0]) % 64;
        const std::string bytes = input.substr(1);
        std::string expected;
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
                ++at;
                continue;
            }
            expected += bytes[at];
        }
        const std::string path = ::testing::TempDir() + "velmora_fuzz_fixture.txt";
        std::ofstream(path, std::ios::binary) << bytes;

        const int file = OpenFile(path.c_str());
        ASSERT_GT(file, 0);
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '\x7F');
        std::string read;
        int pieces = 0;
        while (IsEndOfFile(file) == 0 && pieces <= static_cast<int>(bytes.size())) {
            const int stored = ReadLine(buffer.data(), size, file);
            ASSERT_GE(stored, 0);
            ASSERT_LT(stored, size);
            EXPECT_EQ(buffer[static_cast<std::size_t>(size)], '\x7F');
            read.append(buffer.data(), static_cast<std::size_t>(stored));
            ++pieces;
        }
        EXPECT_EQ(IsEndOfFile(file), 1);
        EXPECT_EQ(read, expected);
        CloseFile(file);
        std::remove(path.c_str());
    }
    EXPECT_GT(files, 0);
}
