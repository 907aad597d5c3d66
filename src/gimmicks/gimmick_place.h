// Placing the room objects when a room is entered.
#pragma once

#include "gimmicks/gimmick.h"
#include "maps/map_state.h"

// Step 4 of entering a room, for one gimmick number: the instances the last
// room showed are taken away (those hidden for good stay hidden), then the
// room's mapGimmick cells holding number, in row order, give instances 0..29
// their place, their room and, where mapGimmickDraw has a tile, their picture;
// an instance not yet placed is shown. Cells after the thirtieth are ignored.
void PlaceGimmicks(const MapState& mapState, Gimmick (&instances)[kGimmickInstances], int number);

// PlaceGimmicks for numbers 0..29 in turn.
void PlaceAllGimmicks(const MapState& mapState, GimmickTable& gimmicks);
