// The process-wide tables that always describe the current room: the twelve tile
// layers, the raw lines of the last map file read, and the tile image handles.
// They are fixed-size globals that exist for the whole run; nothing here is
// allocated when a room is loaded or drawn.
#pragma once

#include <cstdint>

constexpr int kTileSize = 32;
constexpr int kGridSize = 1024;  // tiles per side of every layer
constexpr int kGridCells = kGridSize * kGridSize;

// One layer: cell (row, column) at row * kGridSize + column, read as
// grid.cells[index]. After a load every cell holds the map file's value minus
// one: -1 is empty, and no cell holds less than -1 or more than
// kTileImageCapacity - 1 (the reader turns any other file value into an empty
// cell). Cells are written with SetCell.
//
// A cell is kept as its value plus one in 16 bits, so memory that was never
// written reads -1 without being touched: a room uses a few rows of the grid,
// and only those take memory or need clearing for the next room.
struct TileCells {
    std::uint16_t stored[kGridCells];
    int operator[](int index) const { return static_cast<int>(stored[index]) - 1; }
};

struct TileGrid {
    TileCells cells;
    // Rows writtenBegin..writtenEnd - 1 may hold values other than -1.
    int writtenBegin;
    int writtenEnd;
};

// Stores value (clamped to -1..65534) at the index.
void SetCell(TileGrid& grid, int index, int value);
// Marks rows first..last (inclusive) as written, for code that writes the
// stored row directly.
void MarkRowsWritten(TileGrid& grid, int first, int last);
// Every cell -1 again; the cost is that of the rows written since the last clear.
void ClearTileGrid(TileGrid& grid);
// Every cell of the whole grid set to value.
void FillTileGrid(TileGrid& grid, int value);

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
