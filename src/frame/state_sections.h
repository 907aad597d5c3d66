// The script section a runner stands in, as state names for replays:
// "message.section.NAME" and "book.section.NAME" read 1 while that runner is
// active and the line it reads lies under the label "*NAME" of the loaded
// script text, else 0. A talk shows its section ("dining-carabosse"), a choice
// the section it jumped to ("cask-save"), a book the page it shows ("diary-3").
#pragma once

#include "frame/game_state.h"

#include <cstdio>

// True for a name of the two forms above (NAME not empty).
bool IsSectionStateName(const char* name);

// For such a name: true, and value (if not null) gets 0 or 1.
bool ReadSectionState(const GameState& game, const char* name, int* value);

// The label of the section the runner reads in the loaded text into out
// (empty when it stands before every label); out holds at least 256 bytes.
void CurrentSectionLabel(const ScriptRunner& runner, char* out);

// One "message.section.NAME 1" line per active runner, for dumps.
void WriteSectionStates(const GameState& game, std::FILE* file);
