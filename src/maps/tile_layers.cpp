/*
 * Defines the room tables and keeps each grid's range of written rows, so that clearing touches
 * only the rows written since the last clear. SetCell, FillTileGrid and the map reader widen the
 * range through MarkRowsWritten; ClearTileGrid zeroes just that span and then empties it.
 */
#include "maps/tile_layers.h"

#include <algorithm>
#include <cstring>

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

void MarkRowsWritten(TileGrid& grid, int first, int last) {
    // An empty range is replaced rather than widened; otherwise its stale begin of 0 would stretch
    // the range down to row 0. Example: writing row 5 into an empty range gives 5..6.
    if (grid.writtenBegin == grid.writtenEnd) {
        grid.writtenBegin = first;
        grid.writtenEnd = last + 1;
        return;
    }
    grid.writtenBegin = std::min(grid.writtenBegin, first);
    grid.writtenEnd = std::max(grid.writtenEnd, last + 1);
}

void SetCell(TileGrid& grid, int index, int value) {
    const int clamped = std::clamp(value, -1, 65534);
    grid.cells.stored[index] = static_cast<std::uint16_t>(clamped + 1);
    MarkRowsWritten(grid, index / kGridSize, index / kGridSize);
}

void ClearTileGrid(TileGrid& grid) {
    if (grid.writtenBegin < grid.writtenEnd) {
        std::memset(&grid.cells.stored[grid.writtenBegin * kGridSize], 0,
                    static_cast<std::size_t>(grid.writtenEnd - grid.writtenBegin) * kGridSize * sizeof(std::uint16_t));
    }
    grid.writtenBegin = 0;
    grid.writtenEnd = 0;
}

void FillTileGrid(TileGrid& grid, int value) {
    // A value of -1 is stored as 0, so the whole grid is zeroed and its range is left empty.
    if (value == -1) {
        std::memset(grid.cells.stored, 0, sizeof grid.cells.stored);
        grid.writtenBegin = 0;
        grid.writtenEnd = 0;
        return;
    }
    std::fill_n(grid.cells.stored, kGridCells, static_cast<std::uint16_t>(std::clamp(value, -1, 65534) + 1));
    MarkRowsWritten(grid, 0, kGridSize - 1);
}
