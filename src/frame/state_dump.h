// The game state as named integer values, for replay dumps and expect lines.
#pragma once

#include "frame/game_state.h"

// Reads one value. index is the K of an indexed name such as "event.K.state".
using StateReader = int (*)(const GameState& game, int index);

struct StateName {
    const char* name;  // an indexed name writes its index as "#": "event.#.state"
    int count;         // indices 0..count-1 of an indexed name; 0 for a plain name
    StateReader read;
    // A name with two indices ("gimmick.#.#.shown") has innerCount values of the
    // second for each of the first, and is read with first x innerCount + second.
    int innerCount = 0;
};

// Whether name is pattern ("event.#.state" with count indices, or a plain name
// with count 0); index gets the K of an indexed name. With innerCount above 0
// the pattern has two indices and index gets first x innerCount + second.
bool MatchStateName(const char* pattern, int count, const char* name, int* index, int innerCount = 0);

// True and the value when name is a known state name ("event.3.state").
bool ReadStateValue(const GameState& game, const char* name, int* value);
bool IsStateName(const char* name);

// Every value as "name value" lines, in table order; 0, or -1 when the file
// cannot be written.
int WriteStateDump(const GameState& game, const char* path);
