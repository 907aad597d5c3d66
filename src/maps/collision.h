// Tile queries and the step collision test shared by the player and the enemies.
//
// Every character and gimmick instance has a 32 x 32 box whose top-left corner
// is its position. A probe point becomes a tile by division by 32 truncated
// toward zero, so -31..-1 probe column or row 0. A probe outside the grid reads
// as empty.
#pragma once

#include "gimmicks/gimmick.h"
#include "story/npc.h"
#include "maps/tile_layers.h"

constexpr int kBoxSize = 32;

// 1 when any of eight probes of the box at (x, y) (four corners and four edge
// middles, not the centre) lands on a cell whose value is at least threshold.
// mapObs with threshold 0: an obstacle; mapOut with 0: an exit; mapOut with 1:
// an exit that blocks walkers avoiding exits; mapEvent with 0: an event cell.
int BoxTouchesLayer(int x, int y, int threshold, const TileGrid& layer);

// The value under the first corner of a width x height box at (x, y) that holds
// 0 or more, corners taken top-left, top-right, bottom-left, bottom-right; 0 when
// none does, so confirm with BoxTouchesLayer first. The player's box is 32 x 32.
int BoxCornerValue(const TileGrid& layer, int width, int height, int x, int y);

// What stands in the room besides its walls and blocks a step: the room
// objects that are present and solid (and, as they join the game, the three
// characters). A null table blocks nothing.
struct RoomBlockers {
    const GimmickTable* gimmicks;
    const Npc* npcs;  // the three characters; those present block
};

// Whether a mover at (x, y) may step by (dx, dy): canMoveX and canMoveY become
// 1 where that part of the step is allowed, 0 where it is blocked. It moves
// nothing; the caller applies the allowed parts. mapObs cells block, and so do
// mapOut cells of 1 and above when avoidExits is 1 (enemies; the player passes 0),
// and the boxes of the blockers that the moved box would overlap. The mover is
// never among the blockers. When both axes are free the diagonal target is
// tested too, and a block there clears only canMoveX: the step turns into a
// vertical one.
void TryMove(int x, int y, int dx, int dy, const RoomBlockers& blockers, int avoidExits, int& canMoveX,
             int& canMoveY);

// Event cells are not handled here yet: CheckEventCells arrives with the event
// scene records it arms.
