/*
 * Places a room's objects of one number from hand-filled tile layers. Cells of the number are
 * taken in row order, one instance each, at 32 pixels per tile, with the picture read through
 * TileImages from the draw layer. The tests cover leaving a room and coming back, instances hidden
 * for good, the limit of thirty instances and cells outside the room.
 */
#include "gimmicks/gimmick_place.h"

#include "maps/tile_layers.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// The drawn field is a TileImages slot for the draw layer; -1 gives no picture.
struct Cell {
    int column, row, number, drawn;
};

// A small room of 6 x 4 tiles whose mapGimmick and mapGimmickDraw hold cells.
MapState Room(int mapId, std::initializer_list<Cell> cells) {
    // Both layers are first filled with -1 so that only the listed cells hold numbers. A cell sits
    // at row * kGridSize + column, so the grid stride is kGridSize and not the room's width.
    FillTileGrid(TileLayers[kMapGimmick], -1);
    FillTileGrid(TileLayers[kMapGimmickDraw], -1);
    for (const Cell& cell : cells) {
        SetCell(TileLayers[kMapGimmick], cell.row * kGridSize + cell.column, cell.number);
        SetCell(TileLayers[kMapGimmickDraw], cell.row * kGridSize + cell.column, cell.drawn);
    }
    MapState state{};
    state.mapId = mapId;
    state.width = 6;
    state.height = 4;
    return state;
}

class PlaceGimmicksTest : public testing::Test {
protected:
    // Instances get their index as they would in a real table. Tile slots 40 and 41 map to handles
    // 4001 and 4101, and TearDown restores them to -1.
    void SetUp() override {
        for (int i = 0; i < kGimmickInstances; ++i) {
            seals[i] = Gimmick{};
            seals[i].index = i;
        }
        TileImages[40] = 4001;
        TileImages[41] = 4101;
    }
    void TearDown() override {
        TileImages[40] = -1;
        TileImages[41] = -1;
        FillTileGrid(TileLayers[kMapGimmick], -1);
        FillTileGrid(TileLayers[kMapGimmickDraw], -1);
    }
    Gimmick seals[kGimmickInstances];
};

TEST_F(PlaceGimmicksTest, CellsInRowOrderGiveInstancesTheirPlaceRoomAndPicture) {
    // Number 5 in three cells, listed out of row order; number 6 is not placed.
    const MapState room = Room(3, {{4, 2, 5, 41}, {5, 0, 5, 40}, {1, 1, 5, -1}, {2, 2, 6, 40}});
    PlaceGimmicks(room, seals, 5);
    // In row order the cells of number 5 are (5,0), (1,1) and (4,2). They give x,y of 160,0, 32,32
    // and 128,64. Their draw cells are 40 -> 4001, -1 -> 0 and 41 -> 4101. The cell of number 6 is
    // skipped, and instance 3, with no cell, stays not placed.
    const int expected[3][3] = {{160, 0, 4001}, {32, 32, 0}, {128, 64, 4101}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seals[i].x, expected[i][0]) << i;
        EXPECT_EQ(seals[i].y, expected[i][1]) << i;
        EXPECT_EQ(seals[i].images[0], expected[i][2]) << i;
        EXPECT_EQ(seals[i].placedMap, 3) << i;
        EXPECT_EQ(seals[i].shown, kShown) << i;
        EXPECT_EQ(seals[i].present, 1) << i;
    }
    EXPECT_EQ(seals[3].shown, kNotPlaced);
    EXPECT_EQ(seals[3].present, 0);
}

TEST_F(PlaceGimmicksTest, LeavingTakesShownInstancesAwayAndComingBackPlacesThemAgain) {
    const MapState room = Room(3, {{0, 0, 5, 40}, {1, 0, 5, 40}});
    PlaceGimmicks(room, seals, 5);
    seals[1].shown = kHiddenForGood;  // its puzzle took it away
    seals[1].present = 0;
    const MapState elsewhere = Room(4, {});
    // Room 4 has no cells. The shown instance 0 drops back to not placed, but instance 1 keeps
    // kHiddenForGood.
    PlaceGimmicks(elsewhere, seals, 5);
    EXPECT_EQ(seals[0].shown, kNotPlaced);
    EXPECT_EQ(seals[0].present, 0);
    EXPECT_EQ(seals[1].shown, kHiddenForGood);

    const MapState again = Room(3, {{0, 0, 5, 40}, {1, 0, 5, 40}});
    PlaceGimmicks(again, seals, 5);
    EXPECT_EQ(seals[0].present, 1);
    EXPECT_EQ(seals[0].x, 0);
    // A hidden instance is still moved and given its picture, but stays away.
    EXPECT_EQ(seals[1].x, 32);
    EXPECT_EQ(seals[1].images[0], 4001);
    EXPECT_EQ(seals[1].present, 0);
    EXPECT_EQ(seals[1].shown, kHiddenForGood);
}

// All 31 cells lie in row 0 of a 40-wide room. Instance 29, the thirtieth, lands at x 928, so the
// table's last slot is filled. The number-6 cell in row 7 is below the room's height of 4, so
// nothing of number 6 is placed.
TEST_F(PlaceGimmicksTest, CellsAfterTheThirtiethAndOutsideTheRoomAreIgnored) {
    // 31 cells of number 5 on a 40-wide room, plus one past the room's height.
    FillTileGrid(TileLayers[kMapGimmick], -1);
    FillTileGrid(TileLayers[kMapGimmickDraw], -1);
    for (int column = 0; column < 31; ++column) SetCell(TileLayers[kMapGimmick], column, 5);
    SetCell(TileLayers[kMapGimmick], 7 * kGridSize + 2, 6);
    MapState room{};
    room.width = 40;
    room.height = 4;
    PlaceGimmicks(room, seals, 5);
    EXPECT_EQ(seals[29].x, 29 * 32);
    EXPECT_EQ(seals[29].present, 1);
    EXPECT_EQ(seals[0].y, 0);
    Gimmick others[kGimmickInstances] = {};
    PlaceGimmicks(room, others, 6);
    EXPECT_EQ(others[0].shown, kNotPlaced);
}

}  // namespace
