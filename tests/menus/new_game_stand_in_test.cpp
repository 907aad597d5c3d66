/*
 * Checks that the new-game step leaves the title only on a fresh press of Space or Enter, meaning
 * a key down this frame and up the frame before. A start sets GameMode to playing and places the
 * player at (288, 608) as character 1. Any other input leaves the reset player's position and
 * character at 0.
 */
#include "menus/new_game_stand_in.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frame/mode_flags.h"
#include "platform/key_codes.h"

namespace {

TEST(NewGameStandInTest, OnlyAPressOfSpaceOrEnterStartsTheGameAtTheOpeningsEnd) {
    struct Case {
        const char* name;
        int key;
        bool heldBefore;
        bool starts;
    };
    const Case cases[] = {
        {"space pressed", kKeySpace, false, true},
        {"enter pressed", kKeyEnter, false, true},
        {"space held from the frame before", kKeySpace, true, false},
        {"another key", kKeyDown, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(KeyState, 0, sizeof KeyState);
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        KeyState[c.key] = 1;
        // Space held in both frames is not a fresh press, so it starts nothing.
        PrevKeyState[c.key] = c.heldBefore ? 1 : 0;
        GameMode = kGameModeTitle;
        Player player;
        ResetPlayer(player);
        NewGameStandInStep(player);
        EXPECT_EQ(GameMode, c.starts ? kGameModePlaying : kGameModeTitle);
        EXPECT_EQ(player.x, c.starts ? 288 : 0);
        EXPECT_EQ(player.y, c.starts ? 608 : 0);
        EXPECT_EQ(player.character, c.starts ? 1 : 0);
    }
    // No fixture restores these globals, so the test puts the keys and mode back itself.
    std::memset(KeyState, 0, sizeof KeyState);
    std::memset(PrevKeyState, 0, sizeof PrevKeyState);
    GameMode = kGameModeTitle;
}

}  // namespace
