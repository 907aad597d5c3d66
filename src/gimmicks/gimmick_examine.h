// Whether the player stands in front of an object: next to its 32 x 32 box on
// one side and facing it. Examining, reading and touching a seal all ask this.
#pragma once

struct Player;

// 1 below the box facing up, 2 above it facing down, 3 right of it facing left,
// 4 left of it facing right; 0 otherwise. The player's centre may lie anywhere
// from one pixel before the box to one pixel past it along the side; a diagonal
// facing never matches.
int PlayerFacesGimmick(const Player& player, int gimmickX, int gimmickY);
