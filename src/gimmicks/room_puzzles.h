// The room puzzles, one routine per room or puzzle, each a step of the object
// update in this order. Each lives in a file of its own (map1_room.cpp,
// candle_stand.cpp, ...) and takes what it reads and writes from the world.
#pragma once

#include "gimmicks/gimmick_update.h"

// The fall: the four candles, the hook, the storm tome, seal 2 and seal 7.
void UpdateMap1Room(GimmickWorld& world);
// The candle on its stand in the dining room.
void UpdateCandleStand(GimmickWorld& world);
// The chess room: seal 3 once the white king falls.
void UpdateChessRoom(GimmickWorld& world);
// The library: the six floor buttons, the dark tome and the book.
void UpdateButtonsAndTomes(GimmickWorld& world);
// The suite: the two dragon statues and their fire plates.
void UpdateDragons(GimmickWorld& world);
// Gaugau's room: the ice tome and seal 6.
void UpdateMap6Room(GimmickWorld& world);
// The bottle on the dining room's sideboard and the lock of the fairy's room.
void UpdateBottleAndLock(GimmickWorld& world);
// The garden: the butterfly and its flowers.
void UpdateGardenButterfly(GimmickWorld& world);
