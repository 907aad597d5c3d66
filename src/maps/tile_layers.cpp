#include "maps/tile_layers.h"

const char* const kLayerNames[kLayerCount] = {
    "mapFloor", "mapObs",  "mapUnder", "mapTop",   "mapOut",     "mapNum",
    "mapNpc",   "mapEnemy", "mapAngle", "mapEvent", "mapGimmick", "mapGimmickDraw",
};

TileGrid TileLayers[kLayerCount];
char MapLines[kMapLineCapacity][kMapLineLength];
int mapLineCount = 0;

// Every entry starts as "no image" so that a tile no sheet supplied draws nothing.
static bool FillNoImage() {
    for (int& handle : TileImages) handle = -1;
    return true;
}
int TileImages[kTileImageCapacity];
static const bool kTileImagesFilled = FillNoImage();
