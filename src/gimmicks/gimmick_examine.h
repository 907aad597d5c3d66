// Examining and reading the room objects: whether the player stands in front
// of an object and presses Space or Enter, and what that starts.
#pragma once

#include "gimmicks/gimmick.h"
#include "story/script_runner.h"

struct Player;

// 1 below the box facing up, 2 above it facing down, 3 right of it facing left,
// 4 left of it facing right; 0 otherwise. The player's centre may lie anywhere
// from one pixel before the box to one pixel past it along the side; a diagonal
// facing never matches.
int PlayerFacesGimmick(const Player& player, int gimmickX, int gimmickY);

// Whether the object is examined in this update: no menu, cast or event holds
// the game, the object is present, Space or Enter is pressed and the player
// faces it.
bool GimmickExamined(const Gimmick& gimmick, const Player& player);

// An examined object that can be examined and is not talking yet: loads the
// object texts and chooses its section (the cask's answer goes into state's
// result). An object whose section only its room's routine can choose is left
// waiting for it (talkState 1).
void ExamineGimmick(Gimmick& gimmick, ScriptRunner& messageRunner, const Player& player, GimmickState& state);

// An examined object that can be read and has no book open: opens its book
// (the diary, or the notice board) at its first page.
void OpenGimmickBook(ScriptRunner& bookRunner, Gimmick& gimmick, const Player& player);
