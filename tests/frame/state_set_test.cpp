// The names a replay may set: each writes what the same name reads back.
#include <gtest/gtest.h>

#include "frame/mode_flags.h"
#include "frame/state_dump.h"
#include "frame/state_set.h"
#include "menus/game_menu.h"
#include "menus/menu_state.h"

#include <cstring>

#include <memory>

TEST(StateSetTest, EachSettableNameReadsBackTheValueWritten) {
    auto game = std::make_unique<GameState>();
    game->mapState.mapId = 4;
    const char* names[] = {"mode.event",       "player.hp",       "player.mp",
                           "player.x",    "player.y",         "player.hurtTimer", "enemy.0.alert",
                           "enemy.8.hp",  "enemy.3.hurtTimer", "enemy.5.removed", "gimmick.0.0.shown",
                           "gimmick.29.29.shown", "gimmick.12.3.shown", "gimmickState.0.result",
                           "gimmickState.29.flag", "gimmickState.7.done"};
    int value = 17;
    for (const char* name : names) {
        ASSERT_TRUE(IsSettableName(name)) << name;
        ASSERT_TRUE(WriteStateValue(*game, name, value)) << name;
        int read = 0;
        ASSERT_TRUE(ReadStateValue(*game, name, &read)) << name;
        EXPECT_EQ(read, value) << name;
        ++value;
    }
    // Enemy names are the current room's slots.
    EXPECT_EQ(game->enemies[4][0].alert, 23);
    EXPECT_EQ(game->enemies[0][0].alert, 0);
    // Two indices: number, then instance.
    EXPECT_EQ(game->gimmicks[12][3].shown, 29);
    EXPECT_EQ(game->gimmicks[3][12].shown, 0);
    EventRunning = 0;
}

// The menu's step keeps MenuOpen in line with its pages, so the flag alone
// would not outlast a frame: setting it opens or closes the pages themselves.
TEST(StateSetTest, SettingTheMenuFlagOpensOrClosesTheMenuForGood) {
    auto game = std::make_unique<GameState>();
    std::memset(KeyState, 0, sizeof KeyState);
    std::memset(PrevKeyState, 0, sizeof PrevKeyState);
    ASSERT_TRUE(WriteStateValue(*game, "mode.menu", 1));
    MenuToggle();
    EXPECT_EQ(MenuOpen, 1);
    EXPECT_EQ(FirstOpenMenuPage(), kMainPage);
    // Closing shuts every page, the save page a cask opened among them.
    MenuPageOpen[kSavePage] = 1;
    ASSERT_TRUE(WriteStateValue(*game, "mode.menu", 0));
    MenuToggle();
    EXPECT_EQ(MenuOpen, 0);
    EXPECT_EQ(FirstOpenMenuPage(), -1);
}

TEST(StateSetTest, MovingThePlayerCarriesItsStepAlong) {
    auto game = std::make_unique<GameState>();
    Player& player = game->player;
    player.x = 100;
    player.stepTargetX = 108;
    player.moving = 1;
    WriteStateValue(*game, "player.x", 200);
    EXPECT_EQ(player.stepTargetX, 208);
    EXPECT_EQ(player.prevX, 200);
}

TEST(StateSetTest, NamesThatCannotBeSetAreRefused) {
    auto game = std::make_unique<GameState>();
    for (const char* name : {"frame", "map.id", "enemy.9.alert", "enemy.01.alert", "player", "", "enemy.#.alert",
                             "gimmick.30.0.shown", "gimmick.0.30.shown", "gimmick.1.shown", "gimmick.1.2.present",
                             "gimmick.01.2.shown", "gimmick.1.02.shown", "gimmick.1.2.shown.x", "gimmick.#.#.shown"}) {
        EXPECT_FALSE(IsSettableName(name)) << name;
        EXPECT_FALSE(WriteStateValue(*game, name, 1)) << name;
    }
    EXPECT_FALSE(IsSettableName(nullptr));
}
