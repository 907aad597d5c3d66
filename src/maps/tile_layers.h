// The process-wide tables that always describe the current room: the twelve tile
// layers, the raw lines of the last map file read, and the tile image handles.
// They are fixed-size globals that exist for the whole run; nothing here is
// allocated when a room is loaded or drawn.
#pragma once

#include <cstdint>

constexpr int kTileSize = 32;
constexpr int kGridSize = 1024;  // tiles per side of every layer
constexpr int kGridCells = kGridSize * kGridSize;

// One layer: cell (row, column) at row * kGridSize + column. After a load every
// cell holds the map file's value minus one: -1 is empty, and no cell holds less
// than -1 or more than kTileImageCapacity - 1 (the reader turns any other file
// value into an empty cell).
struct TileGrid {
    std::int32_t cells[kGridCells];
};

// The layers in the order the reader fills them; kLayerNames gives the names the
// map files use.
enum LayerIndex : int {
    kMapFloor,
    kMapObs,
    kMapUnder,
    kMapTop,
    kMapOut,
    kMapNum,
    kMapNpc,
    kMapEnemy,
    kMapAngle,
    kMapEvent,
    kMapGimmick,
    kMapGimmickDraw,
    kLayerCount
};
extern const char* const kLayerNames[kLayerCount];

// The twelve layers lie back to back so that one pass can fill all of them.
extern TileGrid TileLayers[kLayerCount];

// Raw lines of the last map file read: at most kMapLineCapacity lines of at most
// kMapLineLength - 1 bytes, each zero-terminated. Lines from mapLineCount on are
// unused.
constexpr int kMapLineCapacity = 3000;
constexpr int kMapLineLength = 3000;
extern char MapLines[kMapLineCapacity][kMapLineLength];
extern int mapLineCount;

// TileImages[g - 1] is the image of the tile the map editor numbers g; -1 where
// no sheet supplied one.
constexpr int kTileImageCapacity = 6000;
extern int TileImages[kTileImageCapacity];

// Value of a cell, or -1 for a tile position outside the grid.
inline int CellValue(const TileGrid& grid, int tileColumn, int tileRow) {
    if (tileColumn < 0 || tileColumn >= kGridSize || tileRow < 0 || tileRow >= kGridSize) {
        return -1;
    }
    return grid.cells[tileRow * kGridSize + tileColumn];
}
