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

#include "bmp_file.h"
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
    return WriteBmp(path.c_str(), cellSize * columns, cellSize * rows, [&](int x, int y) {
        return colourOf((y / cellSize) * columns + x / cellSize);
    });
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
