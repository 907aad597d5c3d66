// The title's three words and its load page, driven by key presses.
#include "menus/title_screen.h"

#include <gtest/gtest.h>

#include "menus/save_pages.h"
#include "menus_fixture.h"
#include "platform/key_codes.h"

namespace {

// Every test starts in title mode with a freshly set-up title menu.
class TitleScreenTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        GameMode = kGameModeTitle;
        InitMenu(game->titleMenu);
    }
    // Runs one title frame with the key newly pressed; -1 presses nothing.
    void Title(int key) {
        Press(key);
        TitleStep(game->fonts, game->titleMenu, game->player, game->items, game->skills, game->saveSlots);
    }
    MenuState& title() { return game->titleMenu; }
};

// The words open on entry 0, and with three words Up from 0 wraps to 2 and Down wraps back to 0.
TEST_F(TitleScreenTest, TheWordsOpenLitOnNewGameAndTheCursorWraps) {
    Title(-1);
    EXPECT_EQ(title().currentPage, kTitleMainPage);
    EXPECT_EQ(title().cursors[kTitleMainPage], 0);
    Title(kKeyUp);
    EXPECT_EQ(title().cursors[kTitleMainPage], 2);
    Title(kKeyDown);
    EXPECT_EQ(title().cursors[kTitleMainPage], 0);
    EXPECT_EQ(GameMode, kGameModeTitle);
}

// Entry 0 starts play, entry 1 opens the load page and entry 2 quits on Enter. Tab on the words
// does nothing.
TEST_F(TitleScreenTest, EachWordDoesItsOwnThing) {
    struct Case {
        int cursor;
        int key;
        int mode;
        int page;
    };
    const Case cases[] = {
        {0, kKeySpace, kGameModePlaying, kTitleMainPage},
        {0, kKeyEnter, kGameModePlaying, kTitleMainPage},
        {1, kKeySpace, kGameModeTitle, kTitleLoadPage},
        {2, kKeyEnter, kGameModeQuit, kTitleMainPage},
        {2, kKeyTab, kGameModeTitle, kTitleMainPage},
    };
    for (const Case& c : cases) {
        GameMode = kGameModeTitle;
        // Re-initialising the menu keeps one case's page change out of the next.
        InitMenu(title());
        title().cursors[kTitleMainPage] = c.cursor;
        Title(c.key);
        EXPECT_EQ(GameMode, c.mode) << c.cursor << " " << c.key;
        EXPECT_EQ(title().currentPage, c.page) << c.cursor << " " << c.key;
    }
}

// After the press that opens the load page, Space held from the frame before is not a new press.
// It therefore never confirms slot 0, starts play or requests a reset.
TEST_F(TitleScreenTest, HoldingSpaceOnContinueOpensTheLoadPageOnceAndGoesNoFurther) {
    title().cursors[kTitleMainPage] = 1;
    Title(kKeySpace);
    ASSERT_EQ(title().currentPage, kTitleLoadPage);
    for (int frame = 0; frame < 3; ++frame) {
        HoldOn(kKeySpace);
        TitleStep(game->fonts, game->titleMenu, game->player, game->items, game->skills, game->saveSlots);
    }
    EXPECT_EQ(title().currentPage, kTitleLoadPage);
    EXPECT_EQ(GameMode, kGameModeTitle);
    EXPECT_EQ(ResetRequest, 0);
}

TEST_F(TitleScreenTest, TheLoadPageGoesBackToTheWordsOnAnEmptySlotOrTabAndLoadsAFullOne) {
    struct Case {
        const char* name;
        int key;
        int slot;
        int page;
        int mode;
    };
    const Case cases[] = {
        {"an empty slot", kKeySpace, 0, kTitleMainPage, kGameModeTitle},
        {"Tab", kKeyTab, 3, kTitleMainPage, kGameModeTitle},
        {"Escape", kKeyEscape, 3, kTitleMainPage, kGameModeTitle},
        {"a saved slot", kKeyEnter, 3, kTitleLoadPage, kGameModePlaying},
        {"Up moves over the slots", kKeyUp, 3, kTitleLoadPage, kGameModeTitle},
    };
    // Slot 3 is made non-empty through its map id, while slot 0 stays empty.
    game->saveSlots[3].values[save_layout::kMapId] = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMode = kGameModeTitle;
        ResetRequest = LoadPending = LoadSlot = 0;
        InitMenu(title());
        title().currentPage = kTitleLoadPage;
        // Continue is lit on the words, so the check below shows that leaving the load page keeps
        // that cursor.
        title().cursors[kTitleMainPage] = 1;
        title().cursors[kTitleLoadPage] = c.slot;
        Title(c.key);
        EXPECT_EQ(title().currentPage, c.page);
        EXPECT_EQ(GameMode, c.mode);
        const bool loads = c.mode == kGameModePlaying;
        EXPECT_EQ(ResetRequest, loads ? 1 : 0);
        EXPECT_EQ(LoadPending, loads ? 1 : 0);
        EXPECT_EQ(LoadSlot, loads ? c.slot : 0);
        // Back on the words, "Continue" is still lit.
        EXPECT_EQ(title().cursors[kTitleMainPage], 1);
    }
    // Each case sets the load cursor again, so only the last case's Up, from 3 to 2, remains.
    EXPECT_EQ(title().cursors[kTitleLoadPage], 2);  // the last case moved up from 3
    ResetRequest = LoadPending = LoadSlot = 0;
}

}  // namespace
