// The 39 effect sheets: each must load through the kit under the colour key the
// game sets for it, and be exactly its cell grid, so that every cell the game
// cuts (row by row from the top left) lands on a whole animation frame.
#include <gtest/gtest.h>

#include "platform/kit.h"

namespace {

struct EffectSheetCase {
    int index;
    const char* path;
    int total;
    int columns;
    int rows;
    int cellSize;
    int keyR, keyG, keyB;
};

constexpr int kWhite = 255;
constexpr int kMaxCells = 60;

// In sheet order. Sheet 36 is asked for 60 cells by the game, but its file holds
// the 30 of its 5 x 6 grid, which is what is checked here.
const EffectSheetCase kSheets[] = {
    {0, "data/graph/seal_green.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {1, "data/graph/seal_orange.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {2, "data/graph/seal_white.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {3, "data/graph/seal_yellow.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {4, "data/graph/seal_red.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {5, "data/graph/seal_blue.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {6, "data/graph/seal_black.png", 10, 5, 2, 120, kWhite, kWhite, kWhite},
    {7, "data/graph/break_green.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {8, "data/graph/break_orange.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {9, "data/graph/break_white.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {10, "data/graph/break_yellow.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {11, "data/graph/break_red.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {12, "data/graph/break_blue.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {13, "data/graph/break_black.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {14, "data/graph/cast_fire.png", 30, 5, 6, 192, kWhite, kWhite, kWhite},
    {15, "data/graph/cast_wind.png", 30, 5, 6, 192, kWhite, kWhite, kWhite},
    {16, "data/graph/cast_ice.png", 35, 5, 7, 192, kWhite, kWhite, kWhite},
    {17, "data/graph/fire.png", 8, 8, 1, 120, kWhite, kWhite, kWhite},
    {18, "data/graph/flame.png", 25, 5, 5, 192, kWhite, kWhite, kWhite},
    {19, "data/graph/dark.png", 30, 5, 6, 192, kWhite, kWhite, kWhite},
    {20, "data/graph/slash.bmp", 25, 5, 5, 96, 0, 255, 0},
    {21, "data/graph/storm.png", 30, 5, 6, 192, kWhite, kWhite, kWhite},
    {22, "data/graph/iceblock.png", 30, 5, 6, 192, kWhite, kWhite, kWhite},
    {23, "data/graph/wrath.png", 40, 5, 8, 192, kWhite, kWhite, kWhite},
    {24, "data/graph/red.bmp", 25, 5, 5, 96, 0, 0, 0},
    {25, "data/graph/sword.bmp", 25, 5, 5, 96, 45, 139, 89},
    {26, "data/graph/devileye.png", 10, 10, 1, 240, kWhite, kWhite, kWhite},
    {27, "data/graph/kirakira.bmp", 25, 5, 5, 96, 0, 0, 0},
    {28, "data/graph/break_aqua.png", 10, 10, 1, 120, kWhite, kWhite, kWhite},
    {29, "data/graph/kirakira2.bmp", 25, 5, 5, 96, 0, 0, 0},
    {30, "data/graph/bfly_bubble.bmp", 25, 5, 5, 96, 0, 0, 0},
    {31, "data/graph/cast_sword.png", 15, 5, 3, 48, kWhite, kWhite, kWhite},
    {32, "data/graph/cast_red.png", 35, 5, 7, 192, kWhite, kWhite, kWhite},
    {33, "data/graph/green.bmp", 25, 5, 5, 96, 0, 0, 0},
    {34, "data/graph/cast_green.png", 35, 5, 7, 192, kWhite, kWhite, kWhite},
    {35, "data/graph/bubble.bmp", 25, 5, 5, 96, 0, 0, 0},
    {36, "data/graph/freeze.png", 30, 5, 6, 192, kWhite, kWhite, kWhite},
    {37, "data/graph/slasher1.bmp", 25, 5, 5, 96, 0, 0, 0},
    {38, "data/graph/rosefire.png", 8, 8, 1, 240, kWhite, kWhite, kWhite},
};

class EffectSheetFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        KitOptions options;
        options.headless = true;
        SetKitOptions(options);
        ASSERT_EQ(InitKit(), 0);
    }
    static void TearDownTestSuite() { EndKit(); }
};

TEST_F(EffectSheetFiles, TableHoldsAllThirtyNineSheetsInOrder) {
    ASSERT_EQ(std::size(kSheets), 39u);
    for (int i = 0; i < 39; ++i) EXPECT_EQ(kSheets[i].index, i);
}

TEST_F(EffectSheetFiles, EachLoadsUnderItsKeyAsExactlyItsGrid) {
    for (const EffectSheetCase& sheet : kSheets) {
        SCOPED_TRACE(::testing::Message() << "sheet " << sheet.index << " " << sheet.path);
        SetColorKey(sheet.keyR, sheet.keyG, sheet.keyB);
        const int whole = LoadImage(sheet.path);
        ASSERT_NE(whole, -1);
        int width = 0;
        int height = 0;
        ASSERT_EQ(GetImageSize(whole, &width, &height), 0);
        EXPECT_EQ(width, sheet.columns * sheet.cellSize);
        EXPECT_EQ(height, sheet.rows * sheet.cellSize);
        FreeImage(whole);

        int cells[kMaxCells];
        ASSERT_EQ(LoadImageCells(sheet.path, sheet.total, sheet.columns, sheet.rows, sheet.cellSize,
                                 sheet.cellSize, cells),
                  0);
        for (int i = 0; i < sheet.total; ++i) {
            ASSERT_NE(cells[i], -1) << "cell " << i;
            int cellWidth = 0;
            int cellHeight = 0;
            ASSERT_EQ(GetImageSize(cells[i], &cellWidth, &cellHeight), 0) << "cell " << i;
            EXPECT_EQ(cellWidth, sheet.cellSize);
            EXPECT_EQ(cellHeight, sheet.cellSize);
            FreeImage(cells[i]);
        }
        SetColorKey(kWhite, kWhite, kWhite);
    }
}

}  // namespace
