// The text-file rules the map and script readers rely on.
#include <gtest/gtest.h>

#include "platform/kit.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Creates a unique file from the mkstemp pattern and writes the bytes through a binary stream, so
// CR and LF reach the reader unchanged. It returns the filled-in path, and the caller removes the
// file.
std::string WriteTemporary(const std::string& bytes) {
    char path[] = "/tmp/velmora_text_XXXXXX";
    const int descriptor = mkstemp(path);
    std::FILE* file = fdopen(descriptor, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
}

// Every line the reader gives for the file, read with a buffer of size bytes.
std::vector<std::string> ReadAll(const std::string& bytes, int size) {
    const std::string path = WriteTemporary(bytes);
    std::vector<std::string> lines;
    const int file = OpenFile(path.c_str());
    EXPECT_GT(file, 0);
    // Eight spare bytes filled with 0x7F guard the buffer: a reader that stores more than size
    // bytes overwrites buffer[size], which the check below catches.
    std::vector<char> buffer(static_cast<std::size_t>(size) + 8, '\x7F');
    // The 100-line cap ends the loop if the reader never reports end of file.
    while (IsEndOfFile(file) == 0 && lines.size() < 100) {
        const int stored = ReadLine(buffer.data(), size, file);
        EXPECT_GE(stored, 0);
        // A stored count stays below size because one byte is kept for the terminating NUL, which
        // the next line checks.
        EXPECT_LT(stored, size);
        EXPECT_EQ(buffer[static_cast<std::size_t>(stored)], '\0');
        EXPECT_EQ(buffer[static_cast<std::size_t>(size)], '\x7F') << "wrote past the buffer";
        lines.emplace_back(buffer.data(), static_cast<std::size_t>(stored));
    }
    EXPECT_EQ(IsEndOfFile(file), 1);
    // At end of file the handle is still open, as the close below shows, but a further read gives
    // -1.
    EXPECT_EQ(ReadLine(buffer.data(), size, file), -1);
    EXPECT_EQ(CloseFile(file), 0);
    std::remove(path.c_str());
    return lines;
}

struct LineCase {
    const char* what;
    std::string bytes;
    int size;
    std::vector<std::string> lines;
};

}  // namespace

TEST(TextFileTest, OnlyCrLfEndsALineAndLongLinesComeInPieces) {
    const std::string kanji = "\x96\xBE\x92\xA9";  // two double-byte characters
    // With size 4 each piece holds at most 3 bytes, so abcdefgh comes as abc, def, gh. With size 3
    // the piece after a has room for one more byte only, so the reader ends it before the lead
    // byte rather than split the pair.
    const std::vector<LineCase> cases = {
        {"CR LF lines", "ab\r\ncd\r\n", 16, {"ab", "cd"}},
        {"the last line needs no CR LF", "ab\r\ncd", 16, {"ab", "cd"}},
        {"a lone LF stays in the line", "ab\ncd\r\nef", 16, {"ab\ncd", "ef"}},
        {"a lone CR stays in the line", "ab\rcd\r\n", 16, {"ab\rcd"}},
        {"LF-only file is one line", "a\nb\nc\n", 16, {"a\nb\nc\n"}},
        {"LF CR is no line end", "a\n\rb", 16, {"a\n\rb"}},
        {"empty lines count", "\r\n\r\nx\r\n", 16, {"", "", "x"}},
        {"empty file has no line", "", 16, {}},
        {"a long line comes in pieces of size - 1", "abcdefgh\r\nij", 4, {"abc", "def", "gh", "ij"}},
        {"a line of exactly size - 1 is one line", "abc\r\nde", 4, {"abc", "de"}},
        {"CR LF split over a piece edge still ends the line", "abcd\r\nxy", 5, {"abcd", "xy"}},
        {"a double-byte character is never split", "a" + kanji + "\r\n", 3, {"a", "\x96\xBE", "\x92\xA9"}},
        {"a double-byte pair whose trail is 0x0D-free passes", kanji + "x\r\n", 8, {kanji + "x"}},
        {"a lead byte at the end of the file stands alone", std::string("ab\x96"), 16, {"ab\x96"}},
        {"a lead byte before CR LF does not swallow the CR", std::string("a\x96\r\nb"), 16, {"a\x96", "b"}},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(ReadAll(c.bytes, c.size), c.lines) << c.what;
    }
}

// Open reports failure as 0. The other calls report a handle that was never opened (0, -1 or 999)
// as -1, without touching the buffer.
TEST(TextFileTest, BadHandlesAndMissingFilesFailQuietly) {
    char buffer[16] = "untouched";
    EXPECT_EQ(OpenFile("tests/fixtures/platform/no_such_file.txt"), 0);
    EXPECT_EQ(OpenFile(nullptr), 0);
    for (const int handle : {0, -1, 999}) {
        EXPECT_EQ(IsEndOfFile(handle), -1);
        EXPECT_EQ(ReadLine(buffer, sizeof buffer, handle), -1);
        EXPECT_EQ(CloseFile(handle), -1);
    }
    EXPECT_STREQ(buffer, "untouched");

    const std::string path = WriteTemporary("line\r\n");
    const int file = OpenFile(path.c_str());
    ASSERT_GT(file, 0);
    EXPECT_EQ(CloseFile(file), 0);
    EXPECT_EQ(ReadLine(buffer, sizeof buffer, file), -1) << "a closed handle is a bad handle";
    EXPECT_EQ(CloseFile(file), -1);
    std::remove(path.c_str());
}
