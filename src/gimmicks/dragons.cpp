#include "gimmicks/room_puzzles.h"

// Not yet built: this puzzle does nothing.
void UpdateDragons(GimmickWorld& world) {}
