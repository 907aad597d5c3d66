// Reading a map file into MapLines and its layers into tile grids.
//
// The reader searches lines for fixed substrings instead of parsing XML, so the
// line structure is part of the contract with the map files: the map line holds
// "orientation" with width and height; a layer's rows begin two lines below the
// first line that names it and run to the first line holding "</data>". Only
// CR LF ends a line.
//
// A malformed file never makes the reader touch memory outside its tables:
// width and height are clamped to 0..1024, a row stops at the grid's last row,
// a short row leaves its missing cells empty, and a cell value outside 0..6000
// reads as empty.
#pragma once

#include "maps/map_state.h"
#include "maps/tile_layers.h"

// Reads the file at path into MapLines (lines past the 3000th are dropped) and
// takes width and height from the last line containing "orientation". A file
// that cannot be opened leaves MapLines empty and width and height unchanged.
void ReadMapLines(const char* path, MapState& state);

// Fills the grid from the layer whose name first appears in MapLines, storing
// each file value minus one. Cells the layer does not write are left as they
// are, so LoadMap fills the grid with -1 first.
void ReadLayer(TileGrid& grid, const char* name, int width);
