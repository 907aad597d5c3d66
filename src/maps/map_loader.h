// Loading a room: its layers from the map file and its tile sheets into TileImages.
#pragma once

#include "maps/map_state.h"

extern const char* const kMapFileNames[kMapCount];

// Frees the tile images of the current room, reads the file of state.mapId and
// fills the twelve layers and TileImages; sets width, height and tileImageCount
// and leaves the other fields alone. An unknown mapId loads like a missing file.
void LoadMap(MapState& state);

// LoadMap for the file at path.
void LoadMapFile(const char* path, MapState& state);

// Frees every tile image of the current room and marks its entries empty.
void FreeTileImages(MapState& state);
