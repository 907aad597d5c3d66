#include "maps/map_loader.h"

#include "maps/map_reader.h"
#include "maps/map_text.h"
#include "maps/tile_layers.h"
#include "maps/tile_sheets.h"
#include "platform/kit.h"

#include <algorithm>
#include <cstring>

const char* const kMapFileNames[kMapCount] = {
    "data/tmx/MAP_VELMORA.txt",  "data/tmx/MAP_FALL.txt",    "data/tmx/MAP_DINING.txt",
    "data/tmx/MAP_CHESS.txt",    "data/tmx/MAP_LIBRARY.txt", "data/tmx/MAP_SWEET.txt",
    "data/tmx/MAP_GAUGAU.txt",   "data/tmx/MAP_GARDEN.txt",  "data/tmx/MAP_CARABOSSE.txt",
    "data/tmx/MAP_PRINCESS.txt", "data/tmx/MAP_ENDING.txt",
};

namespace {

constexpr int kSheetCellCapacity = 5000;  // cells cut from one tile sheet at most
constexpr int kSheetPathLength = 300;     // 299 characters and the terminator

int SheetCells[kSheetCellCapacity];

void FreeTileImage(int index) {
    if (TileImages[index] == -1) return;
    FreeImage(TileImages[index]);
    TileImages[index] = -1;
}

// The tile sheet whose "<tileset" line is MapLines[line] with its image line
// after it. Returns the index of the last line it used.
int LoadTileSheet(int line, MapState& state) {
    int firstgid = 0;
    int cellSize = 0;
    const char* sheetLine = MapLines[line];
    if (!ReadAttribute(sheetLine, "firstgid", &firstgid) ||
        !ReadAttribute(sheetLine, "tilewidth", &cellSize)) {
        return line;
    }
    // Clamped where it is read, as the size and the cells are: a number past
    // either end of the tile table only has to stay past it (and firstgid - 1
    // must not overflow).
    firstgid = std::clamp(firstgid, 0, kTileImageCapacity + 1);
    // A sheet kept in a file of its own has no image line here; the line after
    // it then gets its own chance to be a tile-sheet line.
    if (line + 1 >= mapLineCount || std::strstr(MapLines[line + 1], "<image") == nullptr) {
        return line;
    }
    const char* imageLine = MapLines[line + 1];
    char path[kSheetPathLength];
    int width = 0;
    int height = 0;
    if (!ReadSheetPath(imageLine, path, kSheetPathLength) ||
        !ReadAttribute(imageLine, "width", &width) || !ReadAttribute(imageLine, "height", &height)) {
        return line + 1;
    }
    const int first = firstgid - 1;
    if (first < 0 || first >= kTileImageCapacity || cellSize <= 0) return line + 1;
    const int columns = std::min(width / cellSize, kSheetCellCapacity);
    const int rows = std::min(height / cellSize, kSheetCellCapacity);
    if (columns <= 0 || rows <= 0) return line + 1;
    const int count = std::min({columns * rows, kSheetCellCapacity, kTileImageCapacity - first});

    SetColorKey(kTileKeyRed, kTileKeyGreen, kTileKeyBlue);
    LoadImageCells(path, count, columns, rows, cellSize, cellSize, SheetCells);
    SetColorKey(255, 255, 255);
    for (int i = 0; i < count; ++i) {
        // Sheets that overlap replace the earlier tiles rather than losing them.
        FreeTileImage(first + i);
        TileImages[first + i] = SheetCells[i];
    }
    state.tileImageCount += count;
    return line + 1;
}

}  // namespace

void FreeTileImages(MapState& state) {
    // Every entry, not only the first tileImageCount: a room whose sheets leave a
    // gap in the numbering must not leave images behind.
    for (int i = 0; i < kTileImageCapacity; ++i) FreeTileImage(i);
    state.tileImageCount = 0;
}

void LoadMapFile(const char* path, MapState& state) {
    FreeTileImages(state);
    ReadMapLines(path, state);
    for (TileGrid& grid : TileLayers) ClearTileGrid(grid);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        ReadLayer(TileLayers[layer], kLayerNames[layer], state.width);
    }
    for (int line = 0; line < mapLineCount; ++line) {
        if (std::strstr(MapLines[line], "<tileset") != nullptr) line = LoadTileSheet(line, state);
    }
}

void LoadMap(MapState& state) {
    const bool known = state.mapId >= 0 && state.mapId < kMapCount;
    LoadMapFile(known ? kMapFileNames[state.mapId] : "", state);
}
