#include "maps/map_reader.h"

#include "maps/map_text.h"
#include "platform/kit.h"

#include <cstring>

namespace {

// File values the game can use: 0 for empty or an editor tile number up to the
// size of the tile image table.
constexpr int kLargestTileNumber = kTileImageCapacity;

int ClampMapSize(int tiles) {
    if (tiles < 0) return 0;
    return tiles > kGridSize ? kGridSize : tiles;
}

// True when the line gave both the width and the height.
bool ReadMapSize(const char* line, MapState& state) {
    int value = 0;
    const bool width = ReadAttribute(line, "width", &value);
    if (width) state.width = ClampMapSize(value);
    const bool height = ReadAttribute(line, "height", &value);
    if (height) state.height = ClampMapSize(value);
    return width && height;
}

// One row of comma-separated values: read a number where we stand, then move
// just past the next comma. A row that runs out early leaves its last cells alone.
// Cells are stored as the file's value (value minus one, plus one).
void ReadRow(const char* line, std::uint16_t* row, int width) {
    const char* at = line;
    for (int column = 0; column < width && *at != '\0'; ++column) {
        const int value = ReadDecimal(at, nullptr);
        row[column] = static_cast<std::uint16_t>((value >= 0 && value <= kLargestTileNumber) ? value : 0);
        const char* comma = std::strchr(at, ',');
        at = comma != nullptr ? comma + 1 : at + std::strlen(at);
    }
}

}  // namespace

void ReadMapLines(const char* path, MapState& state) {
    mapLineCount = 0;
    const int file = OpenFile(path);
    if (file == 0) {
        if (path != nullptr && path[0] != '\0') ReportBrokenFile(path, "the map cannot be opened");
        return;
    }
    char dropped[kMapLineLength];
    bool sized = false;
    while (IsEndOfFile(file) != 1) {
        char* line = mapLineCount < kMapLineCapacity ? MapLines[mapLineCount] : dropped;
        if (ReadLine(line, kMapLineLength, file) < 0) break;
        if (std::strstr(line, "orientation") != nullptr && ReadMapSize(line, state)) sized = true;
        if (line != dropped) ++mapLineCount;
    }
    CloseFile(file);
    if (!sized) ReportBrokenFile(path, "not a map: no map line with its width and height");
}

void ReadLayer(TileGrid& grid, const char* name, int width) {
    if (width > kGridSize) width = kGridSize;
    int line = 0;
    while (line < mapLineCount && std::strstr(MapLines[line], name) == nullptr) ++line;
    if (line == mapLineCount) return;
    // The line after the name is the start tag of the CSV data.
    line += 2;
    for (int row = 0; row < kGridSize && line < mapLineCount; ++row, ++line) {
        if (std::strstr(MapLines[line], "</data>") != nullptr) return;
        ReadRow(MapLines[line], &grid.cells.stored[row * kGridSize], width);
        MarkRowsWritten(grid, row, row);
    }
}
