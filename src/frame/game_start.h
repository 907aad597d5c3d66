// Start-up of the game and the rebuilding of GameState.
#pragma once

#include "frame/game_state.h"

enum class ResetForm {
    kStartUp,  // the first build: also loads the assets, which are kept for good
    kReset,    // a reset frame: the assets stay, the rest returns to its start value
};

// Window set-up and kit start; -1 when the kit cannot start.
int StartKit(bool headless);

// Rebuilds every member of the game state to its start value and enters the
// map of mapState.
void ResetGameState(GameState& game, ResetForm form);
