#include "maps/tile_sheets.h"

#include "platform/kit.h"

const char* const kTileSheetFiles[kTileSheetCount] = {
    "data/graph/tiles/castle.png",  "data/graph/tiles/furniture.png", "data/graph/tiles/objects.png",
    "data/graph/tiles/rooms.png",   "data/graph/tiles/garden.png",    "data/graph/tiles/numbers.png",
};

void PrepareTileSheets(int (&handles)[kTileSheetCount]) {
    SetColorKey(kTileKeyRed, kTileKeyGreen, kTileKeyBlue);
    for (int i = 0; i < kTileSheetCount; ++i) {
        handles[i] = LoadImage(kTileSheetFiles[i]);
        // Floors and walls are drawn opaque: their copy for that is made ahead too.
        if (handles[i] > 0) PrepareOpaqueImage(handles[i]);
    }
    SetColorKey(255, 255, 255);
}
