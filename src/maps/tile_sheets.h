// The tile sheets the rooms are drawn from, prepared at start-up.
//
// Every room's map file names its sheets, and a room loads them when it is
// entered; decoding a sheet then would fall in the frame that first draws the
// room. So the kit is asked at start-up to decode them all in the background,
// and a handle to each is kept for the whole game, which keeps the decoded
// picture for the rooms' own loads of the same file.
#pragma once

constexpr int kTileSheetCount = 6;

// The sheets, as the map loader names them (the map files name no others: a
// test reads every map file).
extern const char* const kTileSheetFiles[kTileSheetCount];

// Tile sheets are drawn with this colour transparent.
constexpr int kTileKeyRed = 0;
constexpr int kTileKeyGreen = 117;
constexpr int kTileKeyBlue = 117;

// Loads each sheet once under the tiles' key and asks the kit to prepare it;
// handles[i] keeps sheet i (-1 when it could not be loaded).
void PrepareTileSheets(int (&handles)[kTileSheetCount]);
