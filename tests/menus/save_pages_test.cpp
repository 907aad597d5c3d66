// The save page at the cask: a save closes it at once and marks its slot; a
// save that fails keeps it open and says so in the hint band for a while.
#include "menus/save_pages.h"
#include "menus/title_screen.h"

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

namespace {

class LoadPagesTest : public MenuTest, public ScratchSaveFolder {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Make();
    }
    void TearDown() override {
        Remove();
        MenuTest::TearDown();
    }
    void WriteLastSlot(int slot) {
        const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(slot), 0, 0, 0};
        WriteFile(LastSlotPath(), bytes, sizeof bytes);
    }
    void Title(int key) {
        Press(key);
        TitleStep(game->fonts, game->titleMenu, game->player, game->items, game->skills, game->saveSlots);
    }
};

TEST_F(LoadPagesTest, ContinueOpensOnTheSlotSavedLastAndAnEmptyFolderOnTheFirst) {
    GameMode = kGameModeTitle;
    InitMenu(game->titleMenu);
    game->titleMenu.cursors[kTitleMainPage] = 1;
    Title(kKeySpace);
    EXPECT_EQ(game->titleMenu.currentPage, kTitleLoadPage);
    EXPECT_EQ(game->titleMenu.cursors[kTitleLoadPage], 0);
    for (const SaveSlot& slot : game->saveSlots) EXPECT_TRUE(SaveSlotIsEmpty(slot));
    // Confirming an empty slot goes back to the words.
    Title(kKeySpace);
    EXPECT_EQ(game->titleMenu.currentPage, kTitleMainPage);
    EXPECT_EQ(GameMode, kGameModeTitle);

    WriteSlot(3, HandMadeSlot());
    WriteLastSlot(3);
    Title(kKeySpace);
    EXPECT_EQ(game->titleMenu.cursors[kTitleLoadPage], 3);
    EXPECT_EQ(LastSavedSlot, 3);
    EXPECT_FALSE(SaveSlotIsEmpty(game->saveSlots[3]));
}

TEST_F(LoadPagesTest, TheInGameLoadOpensOnTheSlotSavedLastAndReadsNothingMoreWhileOpen) {
    WriteSlot(1, HandMadeSlot());
    WriteLastSlot(1);
    OpenPage(kMainPage);
    game->gameMenu.cursors[kMainPage] = 2;
    Step(kKeySpace);  // "Load"
    EXPECT_EQ(MenuPageOpen[kLoadPage], 1);
    EXPECT_EQ(game->gameMenu.cursors[kLoadPage], 1);
    // A file written while the page is open is not read: the cursor moves over
    // the slots as they were read.
    WriteSlot(4, HandMadeSlot());
    Step(kKeyDown);
    Step(kKeyDown);
    Step(kKeyDown);
    EXPECT_EQ(game->gameMenu.cursors[kLoadPage], 4);
    EXPECT_TRUE(SaveSlotIsEmpty(game->saveSlots[4]));
    Step(kKeySpace);  // an empty slot: the menu closes, nothing loads
    EXPECT_EQ(FirstOpenMenuPage(), -1);
    EXPECT_EQ(ResetRequest, 0);
}

}  // namespace
