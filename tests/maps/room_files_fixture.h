// Shared set-up for tests that load rooms through the kit: a headless kit, and a
// scratch folder that holds data/tiles/ with two tile sheets of known solid
// colours. Tests run inside that folder so that the sheets' "data/..." paths
// resolve; the map fixtures are read from the project's tests/fixtures/maps/.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>
#include <sys/stat.h>

#include "platform/kit.h"
#include "platform/kit_fixture.h"

struct Rgb {
    int r;
    int g;
    int b;
};

// Sheet A: 64 x 64 pixels of 8 x 8 cells, tiles 1..64. Sheet B: 32 x 32 pixels
// of 16 x 16 cells, tiles 65..68, the last one all in the tile colour key.
inline Rgb SheetAColour(int cell) { return {10 + 3 * cell, 200 - 2 * cell, 40 + cell}; }
inline Rgb SheetBColour(int cell) {
    if (cell == 3) return {0, 117, 117};
    return {250, 10 + 40 * cell, 10};
}
// The colour a tile of editor number tile is drawn with.
inline Rgb TileColour(int tile) {
    return tile <= 64 ? SheetAColour(tile - 1) : SheetBColour(tile - 65);
}

// A 24-bit BMP of columns x rows solid cells.
inline bool WriteCellSheet(const std::string& path, int cellSize, int columns, int rows,
                           Rgb (*colourOf)(int)) {
    const int width = cellSize * columns;
    const int height = cellSize * rows;
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int dataBytes = rowBytes * height;
    std::vector<std::uint8_t> file(54 + dataBytes, 0);
    auto put32 = [&file](int at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    file[26] = 1;
    file[28] = 24;
    put32(34, static_cast<std::uint32_t>(dataBytes));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &file[54 + (height - 1 - y) * rowBytes];  // bottom-up
        for (int x = 0; x < width; ++x) {
            const Rgb colour = colourOf((y / cellSize) * columns + x / cellSize);
            row[x * 3 + 0] = static_cast<std::uint8_t>(colour.b);
            row[x * 3 + 1] = static_cast<std::uint8_t>(colour.g);
            row[x * 3 + 2] = static_cast<std::uint8_t>(colour.r);
        }
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    return std::fclose(out) == 0 && written;
}

class RoomFilesTest : public HeadlessKitTest {
protected:
    static void SetUpTestSuite() {
        HeadlessKitTest::SetUpTestSuite();
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        ProjectRoot() = cwd;
        std::string scratch = testing::TempDir() + "velmora_rooms_XXXXXX";
        ASSERT_NE(mkdtemp(scratch.data()), nullptr);
        ScratchFolder() = scratch;
        mkdir((scratch + "/data").c_str(), 0755);
        mkdir((scratch + "/data/tiles").c_str(), 0755);
        ASSERT_TRUE(WriteCellSheet(scratch + "/data/tiles/sheet_a.bmp", 8, 8, 8, SheetAColour));
        ASSERT_TRUE(WriteCellSheet(scratch + "/data/tiles/sheet_b.bmp", 16, 2, 2, SheetBColour));
    }
    void SetUp() override {
        HeadlessKitTest::SetUp();
        ASSERT_EQ(chdir(ScratchFolder().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(ProjectRoot().c_str()), 0); }

    static std::string Fixture(const char* name) {
        return ProjectRoot() + "/tests/fixtures/maps/" + name;
    }
    // A file of the given lines, CR LF ended, in the scratch folder.
    static std::string WriteScratchMap(const char* name, const std::vector<std::string>& lines) {
        const std::string path = ScratchFolder() + "/" + name;
        std::FILE* out = std::fopen(path.c_str(), "wb");
        for (const std::string& line : lines) std::fprintf(out, "%s\r\n", line.c_str());
        std::fclose(out);
        return path;
    }

    static std::string& ProjectRoot() {
        static std::string root;
        return root;
    }
    static std::string& ScratchFolder() {
        static std::string folder;
        return folder;
    }
};
