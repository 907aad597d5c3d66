// The in-game menu's keys: opening and closing pages, moving the cursor, the
// skill page's binding, the item page's list and the load page's choice.
#include "menus/game_menu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "menus/menu_drawing.h"
#include "menus/menu_pages.h"
#include "menus/save_pages.h"
#include "menus_fixture.h"
#include "platform/key_codes.h"

namespace {

class GameMenuTest : public MenuTest {};

// Each case starts from one open page or none and applies a single toggle with one key. -1 means
// no key is pressed.
TEST_F(GameMenuTest, TabOrEscapeOpensTheMainPageAndClosesWhateverIsOpen) {
    struct Case {
        const char* name;
        int openPage;  // -1 none
        int key;
        int pageAfter;  // the first open page after, -1 none
    };
    const Case cases[] = {
        {"closed, Tab", -1, kKeyTab, kMainPage},
        {"closed, Escape", -1, kKeyEscape, kMainPage},
        {"main, Tab", kMainPage, kKeyTab, -1},
        {"skill, Escape", kSkillPage, kKeyEscape, -1},
        {"item, Tab", kItemPage, kKeyTab, -1},
        {"load, Tab", kLoadPage, kKeyTab, -1},
        {"save, Tab", kSavePage, kKeyTab, -1},
        {"main, no key", kMainPage, -1, kMainPage},
        {"closed, Space", -1, kKeySpace, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int& open : MenuPageOpen) open = 0;
        if (c.openPage >= 0) MenuPageOpen[c.openPage] = 1;
        // MenuOpen is set opposite to what the open pages imply, so the checks below show that the
        // toggle derives it from the pages and not from its old value.
        MenuOpen = 1 - (c.openPage >= 0 ? 1 : 0);  // stale: the toggle recomputes it
        Press(c.key);
        // Only the toggle runs here, not a whole menu frame.
        MenuToggle();
        EXPECT_EQ(FirstOpenMenuPage(), c.pageAfter);
        EXPECT_EQ(MenuOpen, c.pageAfter >= 0 ? 1 : 0);
    }
}

// A Tab during an event opens nothing. Step clears the previous frame's keys, so the next Tab
// counts as a fresh press once the event ends.
TEST_F(GameMenuTest, NoMenuOpensWhileAnEventRunsAndTheFirstTabAfterItOpensIt) {
    EventRunning = 1;
    Step(kKeyTab);
    EXPECT_EQ(FirstOpenMenuPage(), -1);
    EXPECT_EQ(MenuOpen, 0);
    EventRunning = 0;
    Step(kKeyTab);
    EXPECT_EQ(FirstOpenMenuPage(), kMainPage);
    EXPECT_EQ(MenuOpen, 1);
}

TEST_F(GameMenuTest, SpaceOnTheMainPageOpensThatPageAndTabFromItClosesTheWholeMenu) {
    Step(kKeyTab);
    Step(kKeyDown);
    // One Down from the main page's first entry puts the cursor on entry 1, "Item".
    EXPECT_EQ(game->gameMenu.cursors[kMainPage], 1);
    Step(kKeySpace);  // "Item"
    EXPECT_EQ(MenuPageOpen[kItemPage], 1);
    EXPECT_EQ(MenuPageOpen[kMainPage], 0);
    // A frame with no key shows that the item page stays the first open page.
    Step(-1);
    EXPECT_EQ(FirstOpenMenuPage(), kItemPage);
    // Tab from a sub-page closes the whole menu instead of returning to the main page.
    Step(kKeyTab);
    EXPECT_EQ(FirstOpenMenuPage(), -1);
    EXPECT_EQ(MenuOpen, 0);
    // Reopening shows the main page with its cursor where it was.
    Step(kKeyTab);
    EXPECT_EQ(FirstOpenMenuPage(), kMainPage);
    // The cursors live in game->gameMenu and survive the close.
    EXPECT_EQ(game->gameMenu.cursors[kMainPage], 1);
}

// The main page has three entries: Up from 0 wraps to 2, and Down from 2 wraps back to 0.
TEST_F(GameMenuTest, TheCursorWrapsBothWays) {
    Step(kKeyTab);
    Step(kKeyUp);
    EXPECT_EQ(game->gameMenu.cursors[kMainPage], 2);
    Step(kKeyDown);
    EXPECT_EQ(game->gameMenu.cursors[kMainPage], 0);
}

// Box fields are left width, height, x, y, then right width, height, x, y. On the main page the
// boxes span x 125 to 515 with a 10-pixel gap; (640 - 390) / 2 = 125. The taller box is 230 high;
// (480 - 230) / 2 = 125.
TEST_F(GameMenuTest, TheLayoutCentresTheFirstOpenPagesBoxesOnTheScreen) {
    struct Case {
        int page;
        MenuBoxes boxes;
    };
    const Case cases[] = {
        {kMainPage, {120, 130, 125, 125, 260, 230, 255, 125}},
        {kSkillPage, {180, 170, 100, 120, 250, 240, 290, 120}},
        {kItemPage, {160, 120, 110, 152, 250, 175, 280, 152}},
        {kLoadPage, {110, 165, 130, 137, 260, 205, 250, 137}},
        {kSavePage, {110, 165, 130, 137, 260, 205, 250, 137}},
    };
    for (const Case& c : cases) {
        for (int& open : MenuPageOpen) open = 0;
        MenuPageOpen[c.page] = 1;
        MenuState menu{};
        LayoutGameMenu(menu);
        const MenuBoxes laid{menu.leftWidth, menu.leftHeight, menu.leftX, menu.leftY,
                             menu.rightWidth, menu.rightHeight, menu.rightX, menu.rightY};
        EXPECT_EQ(std::memcmp(&laid, &c.boxes, sizeof laid), 0) << "page " << c.page << ": left " << laid.leftX << ", "
                                                                 << laid.leftY << " right " << laid.rightX;
        EXPECT_EQ(menu.leftPadX + menu.leftPadY + menu.rightPadX + menu.rightPadY, 80);
    }
}

// Copying into a std::string makes the comparisons below compare text.
std::string Entry(const MenuState& menu, int i) { return menu.entries[i]; }

// HotKeySkill maps a key slot (A = 1, S = 2) to a skill code, and SkillHotKey maps a skill code
// back to its slot, with 0 for none. Each binding keeps both maps in step, clearing the skill that
// lost its key or the slot a skill left.
TEST_F(GameMenuTest, BindingOnTheSkillPageMovesSkillsBetweenKeys) {
    for (Skill& skill : game->skills) skill.learned = 1;
    OpenPage(kSkillPage);
    MenuState& menu = game->gameMenu;
    menu.cursors[kSkillPage] = 0;
    Step(kKeyA);  // Fire on A
    EXPECT_EQ(HotKeySkill[1], kSkillFire);
    menu.cursors[kSkillPage] = 1;
    Step(kKeyA);  // Flame takes A: Fire has no key
    EXPECT_EQ(HotKeySkill[1], kSkillFlame);
    EXPECT_EQ(SkillHotKey[kSkillFire], 0);
    EXPECT_EQ(SkillHotKey[kSkillFlame], 1);
    // This frame rebuilds the entries: a bound skill's name is prefixed with its key in brackets.
    Step(-1);
    EXPECT_EQ(Entry(menu, 0), std::string(game->skills[0].name));
    EXPECT_EQ(Entry(menu, 1), "[A]" + std::string(game->skills[1].name));
    Step(kKeyS);  // Flame from A to S frees A
    EXPECT_EQ(HotKeySkill[1], 0);
    EXPECT_EQ(HotKeySkill[2], kSkillFlame);
    EXPECT_EQ(SkillHotKey[kSkillFlame], 2);
    // Q on a skill with no key changes nothing.
    menu.cursors[kSkillPage] = 0;
    Step(kKeyQ);
    EXPECT_EQ(HotKeySkill[2], kSkillFlame);
    EXPECT_EQ(SkillHotKey[kSkillFire], 0);
    // Q unbinds the skill under the cursor.
    menu.cursors[kSkillPage] = 1;
    Step(kKeyQ);
    EXPECT_EQ(HotKeySkill[2], 0);
    EXPECT_EQ(SkillHotKey[kSkillFlame], 0);
}

// Only skills 0 and 3 are learned, so entry 1 is Darkness and D binds it to slot 3.
TEST_F(GameMenuTest, TheSkillPageListsOnlyLearnedSkillsAndBindsTheOneUnderTheCursor) {
    game->skills[0].learned = 1;
    game->skills[3].learned = 1;  // Darkness, code 4
    OpenPage(kSkillPage);
    game->gameMenu.cursors[kSkillPage] = 1;
    Step(kKeyD);
    EXPECT_EQ(game->gameMenu.entryCount, 2);
    EXPECT_EQ(HotKeySkill[3], kSkillDarkness);
    // A cursor past a list that has shrunk comes back to the first entry.
    game->skills[3].learned = 0;
    Step(kKeyF);
    EXPECT_EQ(game->gameMenu.cursors[kSkillPage], 0);
    EXPECT_EQ(HotKeySkill[4], kSkillFire);
}

// A potion is listed while held, even at count 0, but a count without held is not. The candle and
// the book are listed by count.
TEST_F(GameMenuTest, TheItemPageListsWhatThePlayerHas) {
    struct Case {
        const char* name;
        int potionHeld;
        int potionCount;
        int candles;
        int books;
        int entries;
    };
    const Case cases[] = {
        {"nothing", 0, 3, 0, 0, 0},
        {"an empty potion still held", 1, 0, 0, 0, 1},
        {"all three", 1, 2, 1, 1, 3},
        {"the candle alone", 0, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->items[kPotion].held = c.potionHeld;
        game->items[kPotion].count = c.potionCount;
        game->items[kCandle].count = c.candles;
        game->items[kTipsBook].count = c.books;
        OpenPage(kItemPage);
        game->gameMenu.cursors[kItemPage] = 0;
        Step(kKeyDown);
        EXPECT_EQ(game->gameMenu.entryCount, c.entries);
        // With one entry or none, Down leaves the cursor on the first.
        EXPECT_EQ(game->gameMenu.cursors[kItemPage], c.entries > 1 ? 1 : 0);
    }
}

TEST_F(GameMenuTest, ConfirmingASlotOnTheInGameLoadPageLoadsItOrOnlyCloses) {
    // Slot 2 is made non-empty through its map id, while slot 0 stays empty. A filled slot asks
    // for a reset and a pending load of that slot; an empty one only closes the menu.
    game->saveSlots[2].values[save_layout::kMapId] = 2;
    struct Case {
        int slot;
        int resets;
    };
    for (const Case c : {Case{2, 1}, Case{0, 0}}) {
        ResetRequest = LoadPending = LoadSlot = 0;
        OpenPage(kLoadPage);
        game->gameMenu.cursors[kLoadPage] = c.slot;
        Step(kKeySpace);
        EXPECT_EQ(FirstOpenMenuPage(), -1) << c.slot;
        EXPECT_EQ(ResetRequest, c.resets) << c.slot;
        EXPECT_EQ(LoadPending, c.resets) << c.slot;
        EXPECT_EQ(LoadSlot, c.resets == 1 ? c.slot : 0) << c.slot;
    }
    ResetRequest = LoadPending = LoadSlot = 0;
}

}  // namespace
