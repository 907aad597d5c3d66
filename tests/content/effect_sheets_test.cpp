// The 39 effect sheets as the game loads them: each file must be exactly its
// cell grid under the colour key the game sets for it, so that every cell cut
// row by row from the top left lands on a whole animation frame.
#include <gtest/gtest.h>

#include "combat/effect_sheets.h"
#include "platform/kit.h"
#include "platform/kit_fixture.h"

#include <memory>

namespace {

using EffectSheetFiles = HeadlessKitTest;

TEST_F(EffectSheetFiles, EachFileIsExactlyItsGrid) {
    for (int index = 0; index < kEffectSheetCount; ++index) {
        const EffectSheetEntry& entry = kEffectSheetEntrys[index];
        SCOPED_TRACE(::testing::Message() << "sheet " << index << " " << entry.path);
        SetColorKey(entry.keyR, entry.keyG, entry.keyB);
        const int whole = LoadImage(entry.path);
        SetColorKey(255, 255, 255);
        ASSERT_NE(whole, -1);
        int width = 0;
        int height = 0;
        ASSERT_EQ(GetImageSize(whole, &width, &height), 0);
        EXPECT_EQ(width, entry.columns * entry.cellSize);
        EXPECT_EQ(height, entry.rows * entry.cellSize);
        FreeImage(whole);
    }
}

TEST_F(EffectSheetFiles, LoadEffectSheetsCutsEveryCellThatExists) {
    auto sheets = std::make_unique<SpriteSheet[]>(kEffectSheetCount);
    LoadEffectSheets(reinterpret_cast<SpriteSheet(&)[kEffectSheetCount]>(*sheets.get()));
    for (int index = 0; index < kEffectSheetCount; ++index) {
        const EffectSheetEntry& entry = kEffectSheetEntrys[index];
        const SpriteSheet& sheet = sheets[index];
        SCOPED_TRACE(::testing::Message() << "sheet " << index << " " << entry.path);
        EXPECT_EQ(sheet.total, entry.total);
        EXPECT_STREQ(sheet.path, entry.path);
        const int inGrid = entry.columns * entry.rows;
        for (int cell = 0; cell < entry.total; ++cell) {
            if (cell >= inGrid) {
                // The freeze sheet asks for more cells than its grid holds.
                EXPECT_EQ(sheet.cells[cell], -1) << "cell " << cell;
                continue;
            }
            int width = 0;
            int height = 0;
            ASSERT_EQ(GetImageSize(sheet.cells[cell], &width, &height), 0) << "cell " << cell;
            EXPECT_EQ(width, entry.cellSize);
            EXPECT_EQ(height, entry.cellSize);
        }
    }
}

// Start-up hands every sheet to the kit's preparing thread, each once, in the
// order a player meets them: the player's own skills first.
TEST_F(EffectSheetFiles, EverySheetIsPreparedOnceThePlayersOwnFirst) {
    int times[kEffectSheetCount] = {};
    for (const int index : kEffectSheetPreparingOrder) {
        ASSERT_GE(index, 0);
        ASSERT_LT(index, kEffectSheetCount);
        ++times[index];
    }
    for (int index = 0; index < kEffectSheetCount; ++index) EXPECT_EQ(times[index], 1) << "sheet " << index;
    // The fireball, then the flame and its cast circle.
    EXPECT_STREQ(kEffectSheetEntrys[kEffectSheetPreparingOrder[0]].path, "data/graph/fire.png");
    EXPECT_STREQ(kEffectSheetEntrys[kEffectSheetPreparingOrder[1]].path, "data/graph/flame.png");
    EXPECT_STREQ(kEffectSheetEntrys[kEffectSheetPreparingOrder[2]].path, "data/graph/cast_fire.png");

    auto sheets = std::make_unique<SpriteSheet[]>(kEffectSheetCount);
    auto& loaded = reinterpret_cast<SpriteSheet(&)[kEffectSheetCount]>(*sheets.get());
    LoadEffectSheets(loaded);
    PrepareEffectSheets(loaded);
    EXPECT_EQ(ImagesBeingPrepared(), kEffectSheetCount);
}

}  // namespace
