// State values that a replay's set-up may write ("set NAME VALUE"). Only names
// whose writing leaves a consistent game are here; replays alone use them.
#pragma once

#include "frame/game_state.h"

using StateWriter = void (*)(GameState& game, int index, int value);

struct SettableName {
    const char* name;  // an indexed name writes its index as "#": "enemy.#.alert"
    int count;         // indices 0..count-1 of an indexed name; 0 for a plain name
    StateWriter write;
    int innerCount = 0;  // as in StateName: a second index with this many values
};

bool IsSettableName(const char* name);

// Writes the value; false, changing nothing, for a name that cannot be set.
bool WriteStateValue(GameState& game, const char* name, int value);
