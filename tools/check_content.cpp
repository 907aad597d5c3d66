// Checks the castle's map files with the game's own reader: the line grammar the
// reader depends on, exits and their arrival runs, the table limits, the layer
// value ranges, every fixed position listed in tools/maps/positions.txt, and the
// story's geometry (check_walkthrough.cpp).
// Each problem names the file, the layer and the cell.
//
//   check_content                       the eleven maps of data/tmx/
//   check_content --dir DIR             the MAP_*.txt files present in DIR
//   check_content --positions FILE      another position list ("none": skip it)
//   check_content --text DIR            only the script files present in DIR
// Without --dir or --text the script files of data/text/ are checked too (check_text.cpp).
#include "check_text.h"
#include "content_check.h"
#include "maps/map_loader.h"
#include "maps/map_state.h"
#include "maps/tile_layers.h"
#include "platform/kit.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Loads each room through the game's map reader into a Room copy of its layers, then runs checks
// over those copies, and every check hands its findings to Report, which counts them in Problems.
// main checks the script files first (or only them, with --text), then loads each map and runs the
// grammar and range checks on it. Exits, fixed positions and the walkthrough are checked only
// after all maps are loaded, because they look into other rooms. Checks skip any room whose id is
// negative, and the exit code is 1 when Problems is not zero.
int Problems = 0;

// Picks the format from what is known: a layer and a cell when col is at least 0, only the layer
// when col is negative, only the file when layer is null; row is printed only together with col.
void Report(const std::string& file, const char* layer, int col, int row, const std::string& message) {
    ++Problems;
    if (layer != nullptr && col >= 0) {
        std::printf("%s: %s (%d, %d): %s\n", file.c_str(), layer, col, row, message.c_str());
    } else if (layer != nullptr) {
        std::printf("%s: %s: %s\n", file.c_str(), layer, message.c_str());
    } else {
        std::printf("%s: %s\n", file.c_str(), message.c_str());
    }
}

namespace {

// Values below this count as the numbers sheet, so CheckRanges rejects them in drawn layers and in
// gimmick pictures.
constexpr int kNumberTiles = 32;   // the numbers sheet comes first in every map
// Upper limit on the last tile number of a map, compared with nextFirstGid - 1 in CheckGrammar.
constexpr int kMaxEditorNumber = 6000;
// Per-map limits enforced in CheckRanges: instances of one gimmick number, enemy cells, and
// character numbers 0..2.
constexpr int kInstancesPerGimmick = 30;
constexpr int kEnemySlots = 9;
constexpr int kCharacters = 3;

// Gimmick numbers whose instances do not block at the start of a game.
bool GimmickBlocks(int number) {
    // An empty cell (-1) never blocks, because the default case needs a number of at least 0.
    switch (number) {
        case 11: case 12: case 14: case 15: case 21: case 22: case 23: case 28: return false;
        default: return number >= 0;
    }
}

// These gimmick numbers must have no mapGimmickDraw tile; every other gimmick needs a drawn tile
// there.
bool HasOwnImages(int number) { return number == 8 || number == 11 || number == 12 || number == 13; }

// Finds the first occurrence of name, jumps to the next '=' after it and skips the '=' and the
// opening quote, so in firstgid="33" atoi reads 33. found is overwritten on every call, and
// "width" also matches inside "tilewidth".
int AttributeAfter(const char* line, const char* name, bool* found) {
    const char* at = std::strstr(line, name);
    *found = at != nullptr && std::strchr(at, '=') != nullptr;
    return *found ? std::atoi(std::strchr(at, '=') + 2) : 0;
}

// The PNG header holds the picture's width and height at bytes 16..23.
bool PngSize(const std::string& path, int* width, int* height) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char head[24];
    // Only bytes 1..3 of the signature are compared; the first byte is not checked.
    const bool ok = std::fread(head, 1, 24, f) == 24 && std::memcmp(head + 1, "PNG", 3) == 0;
    std::fclose(f);
    if (!ok) return false;
    *width = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
    *height = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
    return true;
}

// The line grammar the reader relies on, checked on the raw bytes.
void CheckGrammar(const Room& room) {
    const std::string& file = room.path;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        Report(file, nullptr, -1, -1, "cannot be opened");
        return;
    }
    std::string text;
    char buffer[4096];
    // Reads the whole file in binary mode so the CR bytes survive and the line endings can be
    // checked.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);

    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        // A file that begins with LF is caught by i == 0; at the first bare LF the rest of this
        // grammar check is skipped for the file.
        if (i == 0 || text[i - 1] != '\r') {
            Report(file, nullptr, -1, -1, "line " + std::to_string(lines.size() + 1) +
                   " ends with LF alone (a map editor such as Tiled saves it so), and the game reads such a map as an empty room:"
                   " lines must end with CR LF. Edit maps with tools/maps/edit ROOM, which puts them back with CR LF,"
                   " or convert this one with: sed -i 's/\\r*$/\\r/' " + file);
            return;
        }
        // The CR before the LF is left out of the stored line.
        lines.push_back(text.substr(start, i - 1 - start));
        start = i + 1;
    }
    // A last line without any line ending is still kept and checked.
    if (start < text.size()) lines.push_back(text.substr(start));
    if (lines.size() > 3000) Report(file, nullptr, -1, -1, "more than 3000 lines");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > 2999) Report(file, nullptr, -1, -1, "line " + std::to_string(i + 1) + " is longer than 2999 bytes");
    }

    int mapLines = 0;
    int nextFirstGid = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const char* line = lines[i].c_str();
        // The line holding "orientation" is taken as the map line. The first "width" and "height"
        // found must each follow a space: if tilewidth came first, the match would sit inside
        // "tilewidth" with 'e' before it, and the check fails.
        if (std::strstr(line, "orientation")) {
            ++mapLines;
            const char* width = std::strstr(line, "width");
            const char* height = std::strstr(line, "height");
            // width == line stops width[-1] from reading in front of the string.
            if (!width || width == line || width[-1] != ' ' || !height || height[-1] != ' ') {
                Report(file, nullptr, -1, -1, "map line: width and height must come before tilewidth and tileheight");
            }
        }
        if (!std::strstr(line, "<tileset")) continue;
        bool found = false;
        const int firstGid = AttributeAfter(line, "firstgid", &found);
        // After these two calls, found only tells whether tilewidth was present.
        const int cell = AttributeAfter(line, "tilewidth", &found);
        const std::string where = "tile sheet on line " + std::to_string(i + 1);
        if (!found || cell <= 0) {
            Report(file, nullptr, -1, -1, where + ": no tilewidth");
            continue;
        }
        // Sheets must number tiles without gaps: a first sheet of 256 x 128 pixels with 32-pixel
        // cells holds 8 x 4 = 32 tiles, so the next sheet must say firstgid 33.
        if (firstGid != nextFirstGid) {
            Report(file, nullptr, -1, -1, where + ": firstgid " + std::to_string(firstGid) + ", expected " +
                                              std::to_string(nextFirstGid) + " (tiles must be numbered contiguously from 1)");
        }
        if (i + 1 >= lines.size() || !std::strstr(lines[i + 1].c_str(), "<image")) {
            Report(file, nullptr, -1, -1, where + ": the image line must follow directly (sheets must be embedded)");
            continue;
        }
        const char* image = lines[i + 1].c_str();
        const char* source = std::strstr(image, "source");
        const char* trans = std::strstr(image, "trans");
        const char* widthAt = std::strstr(image, "width");
        // The order is checked by comparing pointers into the line, and "007575" must appear
        // somewhere after trans.
        if (!source || !trans || !widthAt || !(source < trans && trans < widthAt) || !std::strstr(trans, "\"007575\"")) {
            Report(file, nullptr, -1, -1, where + ": the image line needs source, then trans=\"007575\", then width");
        }
        const int width = AttributeAfter(image, "width", &found);
        const int height = AttributeAfter(image, "height", &found);
        // The file name is taken after the first '/' of the source, so source="../tiles/a.png"
        // yields tiles/a.png, which is looked up as data/tiles/a.png.
        const char* slash = source ? std::strchr(source, '/') : nullptr;
        if (slash) {
            std::string name;
            for (const char* c = slash + 1; *c && (std::isalnum(static_cast<unsigned char>(*c)) || std::strchr("-_./", *c)); ++c) name += *c;
            int realWidth = 0, realHeight = 0;
            if (!PngSize("data/" + name, &realWidth, &realHeight)) {
                Report(file, nullptr, -1, -1, where + ": data/" + name + " is missing or not a PNG");
            } else if (realWidth != width || realHeight != height) {
                Report(file, nullptr, -1, -1, where + ": data/" + name + " is " + std::to_string(realWidth) + " x " +
                                                  std::to_string(realHeight) + ", the map says " + std::to_string(width) +
                                                  " x " + std::to_string(height));
            }
        }
        // Uses the size the map states, with integer division dropping partial cells. A sheet
        // rejected by an earlier continue does not advance the count, so every later sheet is
        // reported against the old value.
        nextFirstGid = firstGid + (width / cell) * (height / cell);
    }
    if (mapLines != 1) Report(file, nullptr, -1, -1, "expected one map line (holding \"orientation\")");
    if (nextFirstGid - 1 > kMaxEditorNumber) Report(file, nullptr, -1, -1, "more than 6000 tiles");

    int lastLine = -1;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        const std::string quoted = std::string("name=\"") + kLayerNames[layer] + "\"";
        int at = -1;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The first line that mentions the name anywhere is the one taken, which is why the
            // next check asks for the quoted form on that same line.
            if (std::strstr(lines[i].c_str(), kLayerNames[layer])) {
                at = static_cast<int>(i);
                break;
            }
        }
        if (at < 0) {
            Report(file, kLayerNames[layer], -1, -1, "layer is missing");
            continue;
        }
        if (!std::strstr(lines[at].c_str(), quoted.c_str())) {
            Report(file, kLayerNames[layer], -1, -1, "line " + std::to_string(at + 1) +
                   " names this layer before the layer itself; it would be read from there");
        }
        // Only compares with the layer found just before, so each layer's line must not come ahead
        // of the previous layer's line.
        if (at < lastLine) Report(file, kLayerNames[layer], -1, -1, "layer is out of order (the reader's order is mapFloor ... mapGimmickDraw)");
        lastLine = at;
        int rows = 0;
        // Rows start two lines after the layer line, skipping the <data> line, and end at
        // "</data>". Each run of digits counts as one value, so "-1" counts once; rows with too
        // many values are not reported.
        for (std::size_t i = at + 2; i < lines.size() && !std::strstr(lines[i].c_str(), "</data>"); ++i, ++rows) {
            int values = 0;
            for (const char* c = lines[i].c_str(); *c;) {
                if (std::isdigit(static_cast<unsigned char>(*c))) {
                    ++values;
                    while (std::isdigit(static_cast<unsigned char>(*c))) ++c;
                } else {
                    ++c;
                }
            }
            if (values < room.width) {
                Report(file, kLayerNames[layer], 0, rows, "row has " + std::to_string(values) + " values, the map is " +
                                                               std::to_string(room.width) + " wide");
            }
        }
        if (rows != room.height) {
            Report(file, kLayerNames[layer], -1, -1, std::to_string(rows) + " rows, the map is " + std::to_string(room.height) + " high");
        }
    }
}

bool LoadRoom(int id, const std::string& path, Room* room) {
    // LoadMapFile fills the shared TileLayers, which the next load overwrites, so every layer is
    // copied into the Room here. Row-major order, row * width + col, is used for the copy.
    MapState state{};
    state.mapId = id;
    LoadMapFile(path.c_str(), state);
    room->id = id;
    room->path = path;
    room->width = state.width;
    room->height = state.height;
    room->tileCount = state.tileImageCount;
    // id, path, size and tile count are already stored in room when this returns false.
    if (state.width <= 0 || state.height <= 0) {
        Report(path, nullptr, -1, -1, "no map size could be read");
        return false;
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        room->layers[layer].resize(static_cast<std::size_t>(state.width) * state.height);
        for (int row = 0; row < state.height; ++row) {
            for (int col = 0; col < state.width; ++col) {
                room->layers[layer][row * state.width + col] = CellValue(TileLayers[layer], col, row);
            }
        }
    }
    return true;
}

// Every value is checked against the allowed range for its layer, and -1 is always accepted as an
// empty cell. The per-map counters give one report each, at the first value past its limit.
void CheckRanges(const Room& room) {
    const std::string& file = room.path;
    int enemies = 0;
    int characters[kCharacters] = {};
    int gimmicks[30] = {};
    for (int row = 0; row < room.height; ++row) {
        for (int col = 0; col < room.width; ++col) {
            for (int layer = kMapFloor; layer <= kMapTop; ++layer) {
                const int v = room.At(layer, col, row);
                // A value is the tile number minus one, so the message adds 1. With a 32-tile
                // numbers sheet and a 256-tile sheet, tileCount is 288 and the allowed values are
                // 32..287.
                if (v != -1 && (v < kNumberTiles || v >= room.tileCount)) {
                    Report(file, kLayerNames[layer], col, row, "tile " + std::to_string(v + 1) + " is not a drawn tile of this map");
                }
            }
            const int out = room.At(kMapOut, col, row);
            const int num = room.At(kMapNum, col, row);
            if (out < -1 || out > 3) Report(file, "mapOut", col, row, "direction " + std::to_string(out) + " is outside 0..3");
            if (num < -1 || num > 10) Report(file, "mapNum", col, row, "room " + std::to_string(num) + " is outside 0..10");
            if (num == room.id) Report(file, "mapNum", col, row, "an exit leads into its own room");
            // An exit needs both a direction and a target, so a cell set in only one of the two
            // layers is reported on the layer that is missing.
            if ((out >= 0) != (num >= 0)) Report(file, out >= 0 ? "mapNum" : "mapOut", col, row, "mapOut and mapNum must mark the same cells");
            const int npc = room.At(kMapNpc, col, row);
            const int enemy = room.At(kMapEnemy, col, row);
            const int angle = room.At(kMapAngle, col, row);
            if (npc < -1 || npc >= kCharacters) Report(file, "mapNpc", col, row, "character " + std::to_string(npc) + " is outside 0..2");
            else if (npc >= 0 && ++characters[npc] == 2) Report(file, "mapNpc", col, row, "character " + std::to_string(npc) + " stands twice");
            if (enemy < -1 || enemy > 11) Report(file, "mapEnemy", col, row, "kind " + std::to_string(enemy) + " is outside 0..11");
            else if (enemy >= 0 && ++enemies == kEnemySlots + 1) Report(file, "mapEnemy", col, row, "a tenth enemy: only nine slots");
            if (npc >= 0 && enemy >= 0) Report(file, "mapNpc", col, row, "a character and an enemy on one cell");
            if (angle != -1 && npc < 0 && enemy < 0) Report(file, "mapAngle", col, row, "a facing with nobody to turn");
            if (enemy >= 0 && (angle < -1 || angle > 7)) Report(file, "mapAngle", col, row, "enemy facing " + std::to_string(angle) + " is outside 0..7");
            if (npc >= 0 && (angle < -1 || angle > 9)) Report(file, "mapAngle", col, row, "character facing " + std::to_string(angle) + " is outside 0..9");
            const int event = room.At(kMapEvent, col, row);
            if (event < -1 || event > 15) Report(file, "mapEvent", col, row, "scene " + std::to_string(event) + " is outside 0..15");
            const int gimmick = room.At(kMapGimmick, col, row);
            const int draw = room.At(kMapGimmickDraw, col, row);
            if (gimmick < -1 || gimmick > 29) {
                Report(file, "mapGimmick", col, row, "number " + std::to_string(gimmick) + " is outside 0..29");
            } else if (gimmick >= 0 && ++gimmicks[gimmick] == kInstancesPerGimmick + 1) {
                Report(file, "mapGimmick", col, row, "a 31st instance of number " + std::to_string(gimmick) + ": only 30 slots");
            }
            if (draw != -1 && gimmick < 0) Report(file, "mapGimmickDraw", col, row, "a picture without a gimmick");
            if (gimmick >= 0 && HasOwnImages(gimmick) && draw != -1) {
                Report(file, "mapGimmickDraw", col, row, "number " + std::to_string(gimmick) + " has pictures of its own; a tile here replaces them");
            }
            // A draw value of -1 also fails here, because it is below kNumberTiles.
            if (gimmick >= 0 && !HasOwnImages(gimmick) && (draw < kNumberTiles || draw >= room.tileCount)) {
                Report(file, "mapGimmickDraw", col, row, "number " + std::to_string(gimmick) + " needs a drawn tile");
            }
        }
    }
}

bool Walkable(const Room& room, int col, int row, std::string* why) {
    // The order of the tests decides which reason is given. Each failing branch stores its reason
    // with a comma expression and returns false.
    if (col < 0 || row < 0 || col >= room.width || row >= room.height) return *why = "outside the room", false;
    if (room.At(kMapObs, col, row) >= 0) return *why = "an obstacle", false;
    if (room.At(kMapOut, col, row) >= 0) return *why = "an exit", false;
    if (GimmickBlocks(room.At(kMapGimmick, col, row))) return *why = "a blocking gimmick", false;
    if (room.At(kMapFloor, col, row) < 0) return *why = "no floor", false;
    return true;
}

// Scans rows top to bottom and, within a row, left to right, so it finds the top-left-most match.
bool FirstCell(const Room& room, int layer, int value, int* col, int* row) {
    for (int r = 0; r < room.height; ++r) {
        for (int c = 0; c < room.width; ++c) {
            if (room.At(layer, c, r) == value) return *col = c, *row = r, true;
        }
    }
    return false;
}

// For each room this one exits into, the first exit cell (c0, r0) is matched with the first cell
// of the other room that exits back (c1, r1). Each exit cell then lands at the same offset from
// (c1, r1), stepped one tile along its direction: 0 up, 1 down, 2 left, 3 right. For exit cells at
// columns 10 and 11 of row 0 with direction 0, and (c1, r1) = (5, 14), the second cell lands at
// pixel (192, 416), which is cell (6, 13).
void CheckExits(const Room& room, const Room* rooms) {
    for (int target = 0; target < kMapCount; ++target) {
        int c0 = 0, r0 = 0;
        if (target == room.id || !FirstCell(room, kMapNum, target, &c0, &r0)) continue;
        const Room& other = rooms[target];
        if (other.id < 0) continue;  // not part of this check
        int c1 = 0, r1 = 0;
        if (!FirstCell(other, kMapNum, room.id, &c1, &r1)) {
            Report(room.path, "mapNum", c0, r0, "exit to room " + std::to_string(target) + ", but " + other.path +
                                                    " has no arrival cell back to room " + std::to_string(room.id));
            continue;
        }
        for (int r = 0; r < room.height; ++r) {
            for (int c = 0; c < room.width; ++c) {
                if (room.At(kMapNum, c, r) != target) continue;
                const int direction = room.At(kMapOut, c, r);
                // Works in pixels and divides by 32 afterwards; a landing at x = -32 becomes
                // column -1, and Walkable reports it as outside the room.
                int x = 32 * c1, y = 32 * r1;
                if (direction == 0 || direction == 1) x += 32 * (c - c0), y += direction == 0 ? -32 : 32;
                else x += direction == 2 ? -32 : 32, y += 32 * (r - r0);
                std::string why;
                if (!Walkable(other, x / 32, y / 32, &why)) {
                    Report(room.path, "mapOut", c, r, "leaving here lands at (" + std::to_string(x) + ", " + std::to_string(y) +
                                                          ") in " + other.path + ", which is " + why);
                }
            }
        }
    }
}

// n counts from 0 in the same row-major order as FirstCell; returns 1 when the nth match exists,
// otherwise 0.
int NthCell(const Room& room, int layer, int value, int n, int* col, int* row) {
    int seen = 0;
    for (int r = 0; r < room.height; ++r) {
        for (int c = 0; c < room.width; ++c) {
            if (room.At(layer, c, r) != value) continue;
            if (seen++ == n) return *col = c, *row = r, 1;
        }
    }
    return 0;
}

// Each line reads ID X Y KIND, then up to two numbers A and B, then optionally "-- reason", with X
// and Y in pixels. Lines starting with '#' or with fewer than four fields are skipped, and so are
// rooms out of range or with a negative id.
void CheckPositions(const char* path, const Room* rooms) {
    std::FILE* f = std::fopen(path, "r");
    if (!f) {
        Report(path, nullptr, -1, -1, "cannot be opened");
        return;
    }
    char line[512];
    for (int number = 1; std::fgets(line, sizeof line, f); ++number) {
        int id = 0, x = 0, y = 0, used = 0;
        char kind[32] = {};
        if (line[0] == '#' || std::sscanf(line, "%d %d %d %31s%n", &id, &x, &y, kind, &used) < 4) continue;
        if (id < 0 || id >= kMapCount || rooms[id].id < 0) continue;
        const Room& room = rooms[id];
        int a = -1, b = -1;
        // %n above records where the four fields end, so A and B are read from there; each stays
        // -1 when absent.
        std::sscanf(line + used, "%d %d", &a, &b);
        const char* dash = std::strstr(line, "--");
        // dash + 3 skips "--" and the space after it; without a reason, the kind itself is used in
        // the messages.
        std::string reason = dash ? std::string(dash + 3) : std::string(kind);
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
        const int col = x / 32, row = y / 32;
        std::string why;
        const std::string k = kind;
        if (k == "stand") {
            if (x % 32 || y % 32) Report(room.path, "mapFloor", col, row, reason + ": not on the tile grid");
            if (!Walkable(room, col, row, &why)) Report(room.path, "mapObs", col, row, reason + ": the cell is " + why);
        } else if (k == "inside") {
            // Tests x and y themselves, because integer division turns small negative pixels into
            // column or row 0: x = -5 gives col 0.
            if (x < 0 || y < 0 || col >= room.width || row >= room.height) Report(room.path, "mapFloor", col, row, reason + ": outside the room");
        } else if (k == "obstacle") {
            if (room.At(kMapObs, col, row) < 0) Report(room.path, "mapObs", col, row, reason + ": an obstacle must stand here");
        } else if (k == "npc") {
            if (room.At(kMapNpc, col, row) != a) Report(room.path, "mapNpc", col, row, reason + ": character " + std::to_string(a) + " must stand here");
        } else if (k == "event") {
            if (room.At(kMapEvent, col, row) != a) Report(room.path, "mapEvent", col, row, reason + ": scene " + std::to_string(a) + " must start here");
        } else if (k == "exit") {
            if (room.At(kMapOut, col, row) != a || room.At(kMapNum, col, row) != b) {
                Report(room.path, "mapOut", col, row, reason + ": an exit with direction " + std::to_string(a) + " to room " + std::to_string(b) + " must be here");
            }
        } else if (k == "gimmick") {
            int c = -1, r = -1;
            if (!NthCell(room, kMapGimmick, a, b, &c, &r) || c != col || r != row) {
                Report(room.path, "mapGimmick", col, row, reason + ": instance " + std::to_string(b) + " of number " + std::to_string(a) + " must be here");
            }
        } else if (k == "enemy") {
            int c = -1, r = -1;
            int seen = 0, slotCol = -1, slotRow = -1;
            for (r = 0; r < room.height; ++r) {
                for (c = 0; c < room.width; ++c) {
                    if (room.At(kMapEnemy, c, r) >= 0 && seen++ == a) slotCol = c, slotRow = r;
                }
            }
            if (slotCol != col || slotRow != row || room.At(kMapEnemy, col, row) != b) {
                Report(room.path, "mapEnemy", col, row, reason + ": slot " + std::to_string(a) + " must be kind " + std::to_string(b) + " here");
            }
        } else if (k == "noenemies") {
            int c = 0, r = 0;
            // Reports the first cell of each kind 0..11 that is present, so one room can produce
            // up to twelve reports.
            for (int k2 = 0; k2 <= 11; ++k2) {
                if (FirstCell(room, kMapEnemy, k2, &c, &r)) Report(room.path, "mapEnemy", c, r, reason + ": this room must have no enemy cell");
            }
        } else {
            // An unknown kind is reported against the position list itself, with its line number.
            Report(path, nullptr, -1, -1, "line " + std::to_string(number) + ": unknown kind '" + k + "'");
        }
    }
    std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    std::string textDir;
    std::string positions = "tools/maps/positions.txt";
    for (int i = 1; i < argc; ++i) {
        // An option given as the last argument, without its value, falls through to the usage
        // text.
        if (!std::strcmp(argv[i], "--dir") && i + 1 < argc) dir = argv[++i];
        else if (!std::strcmp(argv[i], "--positions") && i + 1 < argc) positions = argv[++i];
        else if (!std::strcmp(argv[i], "--text") && i + 1 < argc) textDir = argv[++i];
        else {
            std::printf("usage: check_content [--dir DIR] [--positions FILE|none] [--text DIR]\n"
                        "Checks the room maps (data/tmx/ by default) with the game's reader,\n"
                        "and the script files (data/text/ by default).\n");
            // Exits with 0 only for --help; any other unexpected argument exits with 2.
            return std::strcmp(argv[i], "--help") ? 2 : 0;
        }
    }
    KitOptions options;
    options.headless = true;
    SetKitOptions(options);
    if (InitKit() != 0) {
        std::printf("check_content: the kit could not start\n");
        return 2;
    }
    // With --text only the scripts are checked; --dir and --positions are ignored and no map is
    // loaded.
    if (!textDir.empty()) {
        const int textProblems = CheckScriptTexts(textDir.c_str(), true);
        EndKit();
        std::printf("script files of %s checked, %d problems\n", textDir.c_str(), textProblems);
        return textProblems == 0 ? 0 : 1;
    }
    // Script problems are added to Problems only in the default run; with --dir the scripts are
    // not checked.
    if (dir.empty()) Problems += CheckScriptTexts("data/text", false);
    static Room rooms[kMapCount];
    int checked = 0;
    for (int id = 0; id < kMapCount; ++id) {
        std::string path = kMapFileNames[id];
        if (!dir.empty()) {
            // With --dir only the base name of each map's file is kept and joined to DIR, and maps
            // whose file cannot be opened are skipped.
            path = dir + "/" + path.substr(path.rfind('/') + 1);
            if (std::FILE* f = std::fopen(path.c_str(), "rb")) std::fclose(f);
            else continue;
        }
        if (!LoadRoom(id, path, &rooms[id])) continue;
        CheckGrammar(rooms[id]);
        CheckRanges(rooms[id]);
        ++checked;
    }
    // Runs in a second pass because CheckExits reads the arrival cells of the target room, which
    // must be loaded first.
    for (int id = 0; id < kMapCount; ++id) {
        if (rooms[id].id >= 0) CheckExits(rooms[id], rooms);
    }
    if (positions != "none") CheckPositions(positions.c_str(), rooms);
    // Gets the whole array, including rooms that were skipped.
    CheckWalkThrough(rooms);
    EndKit();
    std::printf("%d maps checked, %d problems\n", checked, Problems);
    return Problems == 0 ? 0 : 1;
}
