// The checks a slot read from disk must pass before the game may use it: every
// field within the range the game's tables and rules allow. A slot that fails
// is treated as empty, so a damaged or foreign file can never reach the tables.
#pragma once

#include "saves/save_slot.h"

constexpr int kSaveCheckReasonSize = 96;

// True when every field of a slot that is not empty lies in its range (an empty
// slot passes: it is never loaded). Otherwise false, with the first field at
// fault in reason ("mapId 99 is outside 0..10").
bool CheckSaveSlot(const SaveSlot& slot, char (&reason)[kSaveCheckReasonSize]);

// The size of room mapId in tiles, read once from its map file; 0 x 0 when the
// file cannot be read.
void RoomSizeInTiles(int mapId, int* width, int* height);
