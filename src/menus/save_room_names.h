// The room names the save and load pages show for a slot, by the slot's saved
// room. Only the three rooms with a cask have one; a slot saved anywhere else
// would show a blank name, and one saved in room 0 would read as an empty slot.
#pragma once

// The Shift-JIS name of room mapId, or "" for a room the pages do not name.
const char* SaveRoomName(int mapId);

// 1 when a save made in room mapId can be loaded and named on the pages: the
// room is not 0 (a slot whose room is 0 is an empty slot) and it has a name.
int SaveRoomLoadable(int mapId);
