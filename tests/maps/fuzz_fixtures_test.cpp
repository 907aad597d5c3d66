// Every map input kept under tests/fixtures/fuzz/map_reader/ loads without
// harm: the size is clamped and every cell holds an empty or a valid tile.
#include <gtest/gtest.h>

#include "maps/map_loader.h"
#include "maps/tile_layers.h"
#include "platform/kit_fixture.h"

#include <filesystem>

using MapFuzzFixturesTest = HeadlessKitTest;

TEST_F(MapFuzzFixturesTest, EveryKeptInputLoadsWithinBounds) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator("tests/fixtures/fuzz/map_reader")) {
        SCOPED_TRACE(entry.path().string());
        ++files;
        MapState state{};
        LoadMapFile(entry.path().c_str(), state);
        EXPECT_GE(state.width, 0);
        EXPECT_LE(state.width, kGridSize);
        EXPECT_GE(state.height, 0);
        EXPECT_LE(state.height, kGridSize);
        EXPECT_LE(state.tileImageCount, kTileImageCapacity);
        for (int layer = 0; layer < kLayerCount; ++layer) {
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < kGridSize; ++column) {
                    const int cell = CellValue(TileLayers[layer], column, row);
                    ASSERT_GE(cell, -1);
                    ASSERT_LT(cell, kTileImageCapacity);
                }
            }
        }
        FreeTileImages(state);
    }
    EXPECT_GT(files, 0);
}

TEST_F(MapFuzzFixturesTest, HugeAndNegativeValuesReadAsEmptyOrClamped) {
    MapState state{};
    LoadMapFile("tests/fixtures/fuzz/map_reader/huge_values.txt", state);
    EXPECT_EQ(state.width, kGridSize);
    EXPECT_EQ(state.height, 0);
    // Row 0 holds 99999999999, -1 and 6001: none a tile. Row 1 holds 0, 1, 6000.
    EXPECT_EQ(CellValue(TileLayers[kMapFloor], 0, 0), -1);
    EXPECT_EQ(CellValue(TileLayers[kMapFloor], 1, 0), -1);
    EXPECT_EQ(CellValue(TileLayers[kMapFloor], 2, 0), -1);
    EXPECT_EQ(CellValue(TileLayers[kMapFloor], 0, 1), -1);
    EXPECT_EQ(CellValue(TileLayers[kMapFloor], 1, 1), 0);
    EXPECT_EQ(CellValue(TileLayers[kMapFloor], 2, 1), 5999);
    FreeTileImages(state);
}

TEST_F(MapFuzzFixturesTest, FirstgidAtTheMostNegativeNumberSkipsTheSheet) {
    // Under the sanitizers, firstgid - 1 on this value used to abort the load.
    MapState state{};
    LoadMapFile("tests/fixtures/fuzz/map_reader/firstgid_most_negative.txt", state);
    EXPECT_EQ(state.tileImageCount, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TileImages[i], -1);
    FreeTileImages(state);
}
