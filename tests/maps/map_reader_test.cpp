#include "maps/map_loader.h"
#include "maps/map_reader.h"
#include "maps/map_text.h"
#include "maps/tile_layers.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "maps/room_files_fixture.h"

namespace {

int Cell(int layer, int column, int row) { return CellValue(TileLayers[layer], column, row); }

// True when every cell of the layer outside the given rectangle holds -1.
bool EmptyOutside(int layer, int width, int height) {
    const TileGrid& grid = TileLayers[layer];
    for (int row = 0; row < kGridSize; ++row) {
        for (int column = 0; column < kGridSize; ++column) {
            if (column < width && row < height) continue;
            if (grid.cells[row * kGridSize + column] != -1) return false;
        }
    }
    return true;
}

using MapReaderTest = RoomFilesTest;

TEST_F(MapReaderTest, FullRoomFillsEveryLayerAndBothTileSheets) {
    MapState state{};
    LoadMapFile(Fixture("full_room.txt").c_str(), state);
    EXPECT_EQ(state.width, 4);
    EXPECT_EQ(state.height, 3);

    // A cell written 0 reads -1, 5 reads 4; the last row has no trailing comma.
    EXPECT_EQ(Cell(kMapFloor, 0, 0), 0);
    EXPECT_EQ(Cell(kMapFloor, 0, 1), 4);
    EXPECT_EQ(Cell(kMapFloor, 1, 1), -1);
    EXPECT_EQ(Cell(kMapFloor, 3, 2), 63);
    // Each layer reads its own data: corner cells hold 20 + the layer's place.
    for (int layer = kMapObs; layer < kLayerCount; ++layer) {
        SCOPED_TRACE(kLayerNames[layer]);
        EXPECT_EQ(Cell(layer, 0, 0), 19 + layer);
        EXPECT_EQ(Cell(layer, 3, 2), 19 + layer);
        EXPECT_EQ(Cell(layer, 1, 0), -1);
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        SCOPED_TRACE(kLayerNames[layer]);
        EXPECT_TRUE(EmptyOutside(layer, 4, 3));
    }

    // firstgid 1 (8 x 8 cells of 8 pixels) fills 0..63, firstgid 65 (2 x 2 of 16) 64..67.
    EXPECT_EQ(state.tileImageCount, 68);
    for (int i = 0; i < 68; ++i) ASSERT_NE(TileImages[i], -1) << "tile image " << i;
    EXPECT_EQ(TileImages[68], -1);
    int width = 0;
    int height = 0;
    ASSERT_EQ(GetImageSize(TileImages[63], &width, &height), 0);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 8);
    ASSERT_EQ(GetImageSize(TileImages[64], &width, &height), 0);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
}

TEST_F(MapReaderTest, LoadingTheSameRoomTwiceReplacesItsTileImages) {
    MapState state{};
    LoadMapFile(Fixture("full_room.txt").c_str(), state);
    std::vector<int> first(TileImages, TileImages + 68);
    LoadMapFile(Fixture("full_room.txt").c_str(), state);
    EXPECT_EQ(state.tileImageCount, 68);
    EXPECT_EQ(Cell(kMapFloor, 0, 1), 4);
    // The first load's handles were freed: the kit hands the same numbers out again
    // rather than running out.
    std::vector<int> second(TileImages, TileImages + 68);
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(first, second);
}

TEST_F(MapReaderTest, ALoadLeavesNothingOfWhatTheLayersHeldBefore) {
    MapState state{};
    LoadMapFile((ProjectRoot() + "/data/tmx/MAP_GARDEN.txt").c_str(), state);
    ASSERT_GT(state.width, 4);
    ASSERT_GE(Cell(kMapFloor, state.width - 1, state.height - 1), 0);
    // Cells written by other code than the reader, far from any room, go too.
    SetCell(TileLayers[kMapObs], 900 * kGridSize + 1000, 3);
    SetCell(TileLayers[kMapEvent], 1023 * kGridSize + 1023, 2);
    LoadMapFile(Fixture("full_room.txt").c_str(), state);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        SCOPED_TRACE(kLayerNames[layer]);
        EXPECT_TRUE(EmptyOutside(layer, 4, 3));
    }
    EXPECT_EQ(Cell(kMapFloor, 0, 1), 4);
}

TEST_F(MapReaderTest, MapGimmickDrawBeforeMapGimmickIsReadForBoth) {
    MapState state{};
    LoadMapFile(Fixture("gimmick_draw_first.txt").c_str(), state);
    EXPECT_EQ(Cell(kMapGimmick, 0, 0), 6);
    EXPECT_EQ(Cell(kMapGimmick, 1, 0), 7);
    EXPECT_EQ(Cell(kMapGimmickDraw, 0, 0), 6);
    EXPECT_EQ(Cell(kMapGimmickDraw, 1, 0), 7);
}

TEST_F(MapReaderTest, LineFeedAloneDoesNotEndALine) {
    MapState state{};
    LoadMapFile(Fixture("lf_only.txt").c_str(), state);
    // The whole file is one line: it holds "orientation", so the size is read,
    // but no layer has rows two lines below its name and no sheet has an image line.
    EXPECT_EQ(mapLineCount, 1);
    EXPECT_EQ(state.width, 4);
    EXPECT_EQ(state.height, 3);
    EXPECT_EQ(Cell(kMapFloor, 0, 0), -1);
    EXPECT_EQ(state.tileImageCount, 0);
}

TEST_F(MapReaderTest, MissingFileLeavesAnEmptyRoomOfThePreviousSize) {
    MapState state{};
    state.mapId = 7;
    state.previousMapId = 3;
    LoadMapFile(Fixture("full_room.txt").c_str(), state);
    LoadMapFile(Fixture("no_such_room.txt").c_str(), state);
    EXPECT_EQ(state.width, 4);
    EXPECT_EQ(state.height, 3);
    EXPECT_EQ(state.mapId, 7);
    EXPECT_EQ(state.previousMapId, 3);
    EXPECT_EQ(state.tileImageCount, 0);
    EXPECT_EQ(TileImages[0], -1);
    EXPECT_EQ(mapLineCount, 0);
    for (int layer = 0; layer < kLayerCount; ++layer) EXPECT_TRUE(EmptyOutside(layer, 0, 0));
}

TEST_F(MapReaderTest, LoadMapChoosesTheFileOfTheRoomNumber) {
    EXPECT_STREQ(kMapFileNames[0], "data/tmx/MAP_VELMORA.txt");
    EXPECT_STREQ(kMapFileNames[10], "data/tmx/MAP_ENDING.txt");
    // The scratch folder has no data/tmx/: an unknown or missing room loads empty.
    MapState state{};
    state.mapId = 42;
    LoadMap(state);
    EXPECT_EQ(Cell(kMapFloor, 0, 0), -1);
}

// A malformed file keeps every read and write inside the tables and shows what
// could be read.
TEST_F(MapReaderTest, ShortRowsLeaveTheirMissingCellsEmpty) {
    MapState state{};
    LoadMapFile(Fixture("short_row.txt").c_str(), state);
    const int expected[3][4] = {{0, 1, -1, -1}, {2, 3, 4, 5}, {-1, 6, -1, 8}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(Cell(kMapFloor, column, row), expected[row][column])
                << "column " << column << " row " << row;
        }
    }
}

TEST_F(MapReaderTest, MapLineWithoutSizeKeepsThePreviousSize) {
    MapState state{};
    state.width = 4;
    state.height = 9;
    LoadMapFile(Fixture("no_size.txt").c_str(), state);
    EXPECT_EQ(state.width, 4);
    EXPECT_EQ(state.height, 9);
    EXPECT_EQ(Cell(kMapFloor, 3, 0), 3);
    EXPECT_EQ(Cell(kMapFloor, 4, 0), -1);
}

TEST_F(MapReaderTest, SheetWithoutImageLineIsSkippedAndTheNextSheetLoads) {
    MapState state{};
    LoadMapFile(Fixture("sheet_without_image.txt").c_str(), state);
    EXPECT_EQ(state.tileImageCount, 4);
    int width = 0;
    ASSERT_EQ(GetImageSize(TileImages[0], &width, nullptr), 0);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(TileImages[4], -1);
}

TEST_F(MapReaderTest, OutOfRangeSizesValuesAndSheetsAreClamped) {
    MapState state{};
    LoadMapFile(Fixture("out_of_range.txt").c_str(), state);
    EXPECT_EQ(state.width, kGridSize);
    EXPECT_EQ(state.height, 0);
    // Values outside 0..6000 read as empty; 6000 is the largest tile number.
    const int expected[6] = {-1, 5999, -1, -1, -1, 0};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(Cell(kMapFloor, column, 0), expected[column]) << "column " << column;
    }
    EXPECT_EQ(Cell(kMapFloor, 6, 0), -1);
    // firstgid 5990 keeps the 11 tiles up to 6000; firstgid 0 and tilewidth 0 are
    // skipped; a sheet claiming more cells than one sheet can hold asks for 5000,
    // one row of 1-pixel cells, of which the 64 inside the 64-pixel picture exist
    // and the rest draw nothing.
    EXPECT_EQ(TileImages[5988], -1);
    EXPECT_NE(TileImages[5989], -1);
    EXPECT_NE(TileImages[5999], -1);
    EXPECT_NE(TileImages[199], -1);
    EXPECT_NE(TileImages[262], -1);
    EXPECT_EQ(TileImages[263], -1);
    EXPECT_EQ(TileImages[5198], -1);
    EXPECT_EQ(state.tileImageCount, 11 + 5000);
    // The next load frees all of them.
    LoadMapFile(Fixture("no_such_room.txt").c_str(), state);
    EXPECT_EQ(TileImages[5999], -1);
    EXPECT_EQ(TileImages[199], -1);
}

TEST_F(MapReaderTest, RowsAndLinesBeyondTheTablesAreDropped) {
    // 1030 rows of 1030 values, the map line after the 3000th line.
    std::string row;
    for (int column = 0; column < 1030; ++column) row += "2,";
    std::vector<std::string> lines = {"<layer name=\"mapFloor\">", "<data encoding=\"csv\">"};
    for (int r = 0; r < 1030; ++r) lines.push_back(row);
    lines.push_back("</data>");
    lines.push_back("<layer name=\"mapTop\">");
    lines.push_back("<data encoding=\"csv\">");
    for (int r = 0; r < 2000; ++r) lines.push_back("3,3");
    lines.push_back("<map orientation=\"orthogonal\" width=\"2000\" height=\"7\">");
    const std::string path = WriteScratchMap("big.txt", lines);

    MapState state{};
    LoadMapFile(path.c_str(), state);
    EXPECT_EQ(mapLineCount, kMapLineCapacity);
    EXPECT_EQ(state.width, kGridSize);
    EXPECT_EQ(state.height, 7);
    EXPECT_EQ(Cell(kMapFloor, 1023, 1023), 1);
    // mapTop has more rows than the grid: rows past 1023 are dropped.
    EXPECT_EQ(Cell(kMapTop, 1, 1023), 2);
    EXPECT_EQ(Cell(kMapTop, 2, 0), -1);
}

TEST_F(MapReaderTest, LongLinesComeBackInPiecesThatEachTakeALine) {
    std::string longLine(2999 + 10, 'x');
    const std::string path =
        WriteScratchMap("long.txt", {longLine, "mapFloor", "<data>", "9,9", "</data>"});
    MapState state{};
    state.width = 2;
    LoadMapFile(path.c_str(), state);
    EXPECT_EQ(mapLineCount, 6);
    EXPECT_EQ(std::strlen(MapLines[0]), 2999u);
    EXPECT_EQ(Cell(kMapFloor, 1, 0), 8);
}

TEST_F(MapReaderTest, ALineFeedInsideARowIsSkippedLikeASpace) {
    // Only CR LF ends a line, so a row with a bare LF in it stays one row; the
    // value after the LF is read as the number it is.
    const std::string path = WriteScratchMap(
        "inner_lf.txt", {"<map orientation=\"o\" width=\"4\" height=\"1\">", "mapFloor",
                         "<data>", "1,2,\n3,4", "</data>"});
    MapState state{};
    LoadMapFile(path.c_str(), state);
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(Cell(kMapFloor, column, 0), column) << "column " << column;
    }
}

TEST(MapTextTest, SheetPathDropsTheFirstDirectoryStepAndIsLimited) {
    struct Case {
        const char* line;
        bool found;
        const char* path;
    } cases[] = {
        {"<image source=\"../graph/tiles.png\" width=\"1\"", true, "data/graph/tiles.png"},
        {"<image source=\"graph/tiles.png\" width=\"1\"", true, "data/tiles.png"},
        {"<image source=\"../a b.png\"", true, "data/a"},
        {"<image width=\"1\"/>", false, ""},
        {"<image source=\"tiles.png\" width=\"8\"", false, ""},
    };
    for (const Case& c : cases) {
        char path[300] = "";
        EXPECT_EQ(ReadSheetPath(c.line, path, sizeof path), c.found) << c.line;
        if (c.found) {
            EXPECT_STREQ(path, c.path) << c.line;
        }
    }
    const std::string longSource = "<image source=\"../" + std::string(400, 'n') + ".png\"";
    char path[300];
    ASSERT_TRUE(ReadSheetPath(longSource.c_str(), path, sizeof path));
    EXPECT_EQ(std::strlen(path), 299u);
}

TEST(MapTextTest, AttributesAreFoundAsSubstrings) {
    struct Case {
        const char* line;
        const char* name;
        bool found;
        int value;
    } cases[] = {
        {"<map orientation=\"o\" width=\"40\" tilewidth=\"32\"", "width", true, 40},
        {"<map orientation=\"o\" tilewidth=\"32\"", "width", true, 32},
        {"<map orientation=\"o\"", "width", false, 0},
        {"<map width", "width", false, 0},
        {"<map width=", "width", true, 0},
        {"<map width=\"99999999999\"", "width", true, 2147483647},
        {"<map width=\"-12\"", "width", true, -12},
    };
    for (const Case& c : cases) {
        int value = -77;
        EXPECT_EQ(ReadAttribute(c.line, c.name, &value), c.found) << c.line;
        EXPECT_EQ(value, c.found ? c.value : -77) << c.line;
    }
}

}  // namespace
