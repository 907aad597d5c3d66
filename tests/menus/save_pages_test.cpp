// The save page at the cask: a save closes it at once and marks its slot; a
// save that fails keeps it open and says so in the hint band for a while.
#include "menus/save_pages.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "menus_fixture.h"
#include "platform/key_codes.h"
#include "saves/save_fixture.h"
#include "saves/save_game.h"

namespace {

class SavePageTest : public MenuTest, public ScratchSaveFolder {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Make();
        game->mapState.mapId = 2;
        game->player.x = 320;
        game->player.y = 256;
        game->player.hp = 80;
        game->player.character = 1;
        // Slot 1 holds an older save.
        SlotBytes older = HandMadeSlot();
        WriteSlot(1, older);
        OpenPage(kSavePage);
        game->gameMenu.cursors[kSavePage] = ReadSaveSlots(game->saveSlots);
        game->gameMenu.cursors[kSavePage] = 1;
    }
    void TearDown() override {
        Remove();
        ForgetSaveFailure();
        MenuTest::TearDown();
    }
};

TEST_F(SavePageTest, SpaceSavesIntoTheSlotUnderTheCursorWithNoQuestionAndCloses) {
    ASSERT_EQ(game->saveSlots[1].values[save_layout::kHp], 77);
    Step(kKeySpace);
    EXPECT_EQ(MenuPageOpen[kSavePage], 0);
    EXPECT_EQ(LastSavedSlot, 1);
    EXPECT_EQ(game->saveSlots[1].values[save_layout::kHp], 80) << "the summary shows the new content";
    EXPECT_EQ(std::filesystem::file_size(SlotPath(1)), 8112u);
    EXPECT_EQ(SaveFailureLine(), nullptr);
    Step(-1);
    EXPECT_EQ(FirstOpenMenuPage(), -1);
    EXPECT_EQ(MenuOpen, 0);
}

TEST_F(SavePageTest, AFailedSaveKeepsThePageOpenAndTellsThePlayerForAFewSeconds) {
    FailSaveStep(1);
    Step(kKeyEnter);
    EXPECT_TRUE(SaveStepFailed());
    EXPECT_EQ(MenuPageOpen[kSavePage], 1);
    EXPECT_EQ(LastSavedSlot, 0) << "no false NEW";
    EXPECT_EQ(game->saveSlots[1].values[save_layout::kHp], 77) << "the slot keeps what the file holds";
    ASSERT_NE(SaveFailureLine(), nullptr);
    for (int frame = 1; frame < kSaveFailureFrames; ++frame) Step(-1);
    EXPECT_NE(SaveFailureLine(), nullptr);
    Step(-1);
    EXPECT_EQ(SaveFailureLine(), nullptr);
    // Once the folder takes the save again, the same page saves.
    FailSaveStep(0);
    Step(kKeySpace);
    EXPECT_EQ(MenuPageOpen[kSavePage], 0);
    EXPECT_EQ(LastSavedSlot, 1);
}

TEST_F(SavePageTest, LeavingThePageEndsTheFailureLine) {
    FailSaveStep(1);
    Step(kKeySpace);
    ASSERT_NE(SaveFailureLine(), nullptr);
    Step(kKeyTab);
    EXPECT_EQ(FirstOpenMenuPage(), -1);
    EXPECT_EQ(SaveFailureLine(), nullptr);
}

}  // namespace
