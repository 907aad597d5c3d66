// Stands in for the title screen and the opening scene until they exist: Space
// or Enter on a title frame starts a new game with the player standing where the
// opening scene leaves it, so that the castle can be walked by hand and by replay.
// The title screen's "NewGame" entry replaces this.
#pragma once

#include "combat/player.h"
#include "screen/fonts.h"

constexpr int kOpeningEndX = 288;  // the opening scene leaves the player here in room 0
constexpr int kOpeningEndY = 608;
constexpr int kStandInCharacter = 1;  // male, until the opening scene asks

// One title frame of the stand-in: on a press of Space or Enter, GameMode
// becomes playing and the player is placed.
void NewGameStandInStep(Player& player);

// Draws the stand-in's title: the game's name and its one entry, so that a
// player who starts the game sees what to press.
void DrawNewGameStandIn(const FontSlot (&fonts)[kFontCount]);
