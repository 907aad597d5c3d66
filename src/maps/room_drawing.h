// Drawing the visible part of a tile layer.
#pragma once

#include "maps/camera.h"
#include "maps/tile_layers.h"

// Draws the 21 x 16 tiles around the camera's view from the layer, each 32 x 32
// whatever its sheet's cell size, with the tile sheets' colour key transparent.
// Empty cells and tiles outside the grid draw nothing. The room is drawn as
// mapFloor, mapObs, mapUnder, then what moves, then mapTop.
void DrawLayer(const TileGrid& layer, const Camera& camera);
