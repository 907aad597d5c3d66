// Every character, interface, object, item and skill-icon picture the game
// loads: each must load through the kit under the colour key the game sets for
// it, with the size its cell grid (or its screen placement) needs.
#include <gtest/gtest.h>

#include "platform/kit.h"
#include "platform/kit_fixture.h"

namespace {

struct PictureCase {
    const char* path;
    int total;  // 0: a single picture loaded with LoadImage
    int columns;
    int rows;
    int width;  // the cell size for a sheet, the picture size otherwise
    int height;
    int keyR, keyG, keyB;
};

constexpr int kWhite = 255;

const PictureCase kPictures[] = {
    // interface images
    {"data/graph/letter.bmp", 0, 0, 0, 440, 320, 254, 0, 255},
    {"data/graph/book.bmp", 0, 0, 0, 440, 320, 138, 35, 68},
    {"data/graph/screen.png", 0, 0, 0, 640, 480, kWhite, kWhite, kWhite},
    {"data/graph/movie.png", 0, 0, 0, 640, 100, kWhite, kWhite, kWhite},
    {"data/graph/end_font.png", 0, 0, 0, 106, 58, kWhite, kWhite, kWhite},
    {"data/graph/gameover_font.png", 0, 0, 0, 320, 64, kWhite, kWhite, kWhite},
    // the player: sheets under the resting key, faces under their own
    {"data/graph/chip_player_m.png", 24, 6, 4, 20, 28, kWhite, kWhite, kWhite},
    {"data/graph/chip_player_f.png", 24, 6, 4, 20, 28, kWhite, kWhite, kWhite},
    {"data/graph/face_player_m.bmp", 0, 0, 0, 74, 96, 235, 20, 234},
    {"data/graph/face_player_f.bmp", 0, 0, 0, 74, 96, 235, 20, 234},
    {"data/graph/face_carabosse.bmp", 0, 0, 0, 74, 96, 57, 165, 203},
    // the twelve character sheets, in kind order
    {"data/graph/chip_carabosse.png", 24, 6, 4, 20, 28, kWhite, kWhite, kWhite},
    {"data/graph/chip_gaugau.png", 36, 9, 4, 61, 47, kWhite, kWhite, kWhite},
    {"data/graph/chip_rat.png", 24, 6, 4, 20, 28, kWhite, kWhite, kWhite},
    {"data/graph/chip_c_kanabun.png", 12, 3, 4, 41, 36, kWhite, kWhite, kWhite},
    {"data/graph/chip_kanabun.png", 12, 3, 4, 41, 36, kWhite, kWhite, kWhite},
    {"data/graph/chip_w_king.png", 24, 6, 4, 20, 28, kWhite, kWhite, kWhite},
    {"data/graph/chip_w_queen.png", 24, 6, 4, 20, 28, kWhite, kWhite, kWhite},
    {"data/graph/chip_w_bishop.png", 24, 6, 4, 20, 28, kWhite, kWhite, kWhite},
    {"data/graph/chip_w_rook.png", 24, 6, 4, 20, 28, kWhite, kWhite, kWhite},
    {"data/graph/chip_w_knight.png", 24, 6, 4, 20, 28, kWhite, kWhite, kWhite},
    {"data/graph/chip_w_pawn.png", 24, 6, 4, 20, 28, kWhite, kWhite, kWhite},
    {"data/graph/chip_butterfly.png", 24, 6, 4, 12, 20, kWhite, kWhite, kWhite},
    // room objects with their own pictures
    {"data/graph/candle1.png", 2, 2, 1, 16, 16, kWhite, kWhite, kWhite},
    {"data/graph/button.bmp", 3, 3, 1, 16, 16, 0, 117, 117},  // up, pressed, half pressed
    {"data/graph/button2.bmp", 3, 3, 1, 16, 16, 0, 117, 117},
    {"data/graph/dragon1.bmp", 2, 2, 1, 16, 16, 0, 117, 117},
    {"data/graph/dragon2.bmp", 2, 2, 1, 16, 16, 0, 117, 117},
    // items, shown in 32 x 32 boxes
    {"data/graph/item_bottle_e.png", 0, 0, 0, 32, 32, kWhite, kWhite, kWhite},
    {"data/graph/item_bottle_f.png", 0, 0, 0, 32, 32, kWhite, kWhite, kWhite},
    {"data/graph/item_candle.png", 0, 0, 0, 32, 32, kWhite, kWhite, kWhite},
    {"data/graph/item_book.bmp", 0, 0, 0, 32, 32, 50, 201, 196},
    // skill icons, 74 x 74 in the skill page's frame
    {"data/graph/menu/icon_fire.png", 0, 0, 0, 74, 74, kWhite, kWhite, kWhite},
    {"data/graph/menu/icon_flame.png", 0, 0, 0, 74, 74, kWhite, kWhite, kWhite},
    {"data/graph/menu/icon_storm.png", 0, 0, 0, 74, 74, kWhite, kWhite, kWhite},
    {"data/graph/menu/icon_darkslash.png", 0, 0, 0, 74, 74, kWhite, kWhite, kWhite},
    {"data/graph/menu/icon_iceblock.png", 0, 0, 0, 74, 74, kWhite, kWhite, kWhite},
};

using PictureFiles = HeadlessKitTest;

TEST_F(PictureFiles, EachLoadsUnderItsKeyWithTheSizeOfItsGrid) {
    for (const PictureCase& picture : kPictures) {
        SCOPED_TRACE(picture.path);
        SetColorKey(picture.keyR, picture.keyG, picture.keyB);
        const int whole = LoadImage(picture.path);
        ASSERT_NE(whole, -1);
        int width = 0;
        int height = 0;
        ASSERT_EQ(GetImageSize(whole, &width, &height), 0);
        if (picture.total == 0) {
            EXPECT_EQ(width, picture.width);
            EXPECT_EQ(height, picture.height);
        } else {
            // The sheet is exactly its grid: no stray row or column that would
            // shift every cell the game cuts from it.
            EXPECT_EQ(width, picture.columns * picture.width);
            EXPECT_EQ(height, picture.rows * picture.height);
            int cells[64];
            ASSERT_EQ(LoadImageCells(picture.path, picture.total, picture.columns, picture.rows,
                                     picture.width, picture.height, cells),
                      0);
            for (int i = 0; i < picture.total; ++i) {
                int cellWidth = 0;
                int cellHeight = 0;
                ASSERT_EQ(GetImageSize(cells[i], &cellWidth, &cellHeight), 0) << "cell " << i;
                EXPECT_EQ(cellWidth, picture.width);
                EXPECT_EQ(cellHeight, picture.height);
                FreeImage(cells[i]);
            }
        }
        FreeImage(whole);
        SetColorKey(kWhite, kWhite, kWhite);
    }
}

}  // namespace
