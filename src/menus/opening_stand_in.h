// Stands in for the opening scene until it exists: "NewGame" puts the player
// where that scene leaves it, as the male character, so that the castle can be
// walked by hand and by replay. The opening scene replaces this.
#pragma once

#include "combat/player.h"

constexpr int kOpeningEndX = 288;  // the opening scene leaves the player here in room 0
constexpr int kOpeningEndY = 608;
constexpr int kStandInCharacter = 1;  // male, until the opening scene asks

void PlaceAtOpeningEnd(Player& player);
