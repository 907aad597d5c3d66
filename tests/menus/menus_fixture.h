// A game state for the menu tests with no kit: the menus draw nothing (every
// draw and measure of a missing renderer or font does nothing) but take their
// keys and change the state as in the game.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "combat/items.h"
#include "combat/skills.h"
#include "frame/game_state.h"
#include "frame/mode_flags.h"
#include "menus/game_menu.h"
#include "menus/menu_state.h"
#include "menu_keys.h"

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearGlobals();
        game = std::make_unique<GameState>();
        for (int id = 0; id < kSkillCount; ++id) {
            SetUpSkill(game->skills, game->playerEffects, id);
            game->skills[id].learned = 0;
        }
        for (int id = 0; id < kItemCount; ++id) SetUpItem(id, game->items[id]);
        game->player.maxHp = 100;
        game->player.maxMp = 100;
    }
    void TearDown() override { ClearGlobals(); }

    static void ClearGlobals() {
        for (int& open : MenuPageOpen) open = 0;
        MenuOpen = EventRunning = ResetRequest = LoadPending = LoadSlot = 0;
        GameMode = kGameModePlaying;
        ClearHotKeys();
        NoKeys();
    }

    // One menu frame with key pressed (-1: none).
    void Step(int key) {
        Press(key);
        GameMenuStep(*game);
    }

    // Only page open, as its opener leaves it.
    void OpenPage(int page) {
        for (int& open : MenuPageOpen) open = 0;
        MenuPageOpen[page] = 1;
    }

    std::unique_ptr<GameState> game;
};
