// Measures the room code: LoadMap of the largest map the line store holds, and
// one frame's four layer passes with every visible cell filled.
//
//   bench_maps [--help]
//
// It writes its map and tile sheet into a scratch folder under /tmp and works
// there. Times move 10-20 % between runs on shared machines: compare the
// numbers of one run with each other.
#include "bmp_file.h"
#include "maps/camera.h"
#include "maps/map_loader.h"
#include "maps/map_reader.h"
#include "maps/map_state.h"
#include "maps/room_drawing.h"
#include "maps/tile_layers.h"
#include "platform/kit.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMapWidth = 1024;
// Twelve layers of this many rows, each with its name line, data line and
// "</data>" line, fill the 3000-line store almost to the end.
constexpr int kRowsPerLayer = 240;
constexpr int kSheetColumns = 16;
constexpr int kSheetRows = 16;
constexpr int kLoadRuns = 10;
constexpr int kFrameRuns = 300;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool WriteSheet(const char* path) {
    struct Colour {
        int r, g, b;
    };
    return WriteBmp(path, kSheetColumns * kTileSize, kSheetRows * kTileSize,
                    [](int x, int y) { return Colour{(x + y) * 3 & 0xFF, y * 5 & 0xFF, x * 7 & 0xFF}; });
}

bool WriteMap(const char* path) {
    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) return false;
    std::fprintf(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    std::fprintf(out,
                 "<map version=\"1.10\" orientation=\"orthogonal\" width=\"%d\" height=\"%d\" "
                 "tilewidth=\"32\" tileheight=\"32\">\r\n",
                 kMapWidth, kRowsPerLayer);
    std::fprintf(out, " <tileset firstgid=\"1\" name=\"bench\" tilewidth=\"32\" tileheight=\"32\">\r\n");
    std::fprintf(out, "  <image source=\"../tiles/bench.bmp\" width=\"%d\" height=\"%d\"/>\r\n",
                 kSheetColumns * kTileSize, kSheetRows * kTileSize);
    std::fprintf(out, " </tileset>\r\n");
    std::string row;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        std::fprintf(out, " <layer name=\"%s\" width=\"%d\" height=\"%d\">\r\n", kLayerNames[layer], kMapWidth,
                     kRowsPerLayer);
        std::fprintf(out, "  <data encoding=\"csv\">\r\n");
        for (int r = 0; r < kRowsPerLayer; ++r) {
            row.clear();
            // Single-digit tile numbers keep a 1024-value row under 2999 bytes.
            for (int c = 0; c < kMapWidth; ++c) row += static_cast<char>('1' + (c + r + layer) % 9), row += ',';
            std::fprintf(out, "%s\r\n", row.c_str());
        }
        std::fprintf(out, "</data>\r\n </layer>\r\n");
    }
    std::fprintf(out, "</map>\r\n");
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        std::printf("usage: bench_maps\nPrints the time of LoadMap for a map that fills the line store\n"
                    "and of one frame's four tile layer passes.\n");
        return std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
    }
    KitOptions options;
    options.headless = true;
    SetKitOptions(options);
    if (InitKit() != 0) {
        std::fprintf(stderr, "bench_maps: the kit did not start\n");
        return 1;
    }
    MapState state{};
    Clock::time_point start = Clock::now();
    // The game's own rooms, when run from the project root.
    for (int room = 0; room < kMapCount; ++room) {
        state.mapId = room;
        LoadMap(state);
        if (room == 0) std::printf("LoadMap of room 0, tables touched for the first time: %.2f ms\n", MillisecondsSince(start));
    }
    start = Clock::now();
    for (int room = 0; room < kMapCount; ++room) {
        state.mapId = room;
        LoadMap(state);
    }
    std::printf("LoadMap of the game's rooms in data/tmx/: %.2f ms each on average\n",
                MillisecondsSince(start) / kMapCount);

    char folder[] = "/tmp/velmora_bench_maps_XXXXXX";
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
        std::fprintf(stderr, "bench_maps: cannot make a scratch folder under /tmp\n");
        return 1;
    }
    mkdir("data", 0755);
    mkdir("data/tiles", 0755);
    if (!WriteSheet("data/tiles/bench.bmp") || !WriteMap("bench_map.txt")) {
        std::fprintf(stderr, "bench_maps: cannot write the map or sheet in %s\n", folder);
        return 1;
    }
    state = MapState{};
    LoadMapFile("bench_map.txt", state);
    std::printf("map: %d x %d tiles, %d lines, %d tile images\n", state.width, state.height, mapLineCount,
                state.tileImageCount);
    std::vector<double> loads;
    for (int i = 0; i < kLoadRuns; ++i) {
        start = Clock::now();
        LoadMapFile("bench_map.txt", state);
        loads.push_back(MillisecondsSince(start));
    }
    std::sort(loads.begin(), loads.end());
    std::printf("LoadMap of the largest map: median %.2f ms, best %.2f ms over %d loads\n", loads[kLoadRuns / 2], loads[0],
                kLoadRuns);

    // Where a load's time goes: the file into MapLines, then the twelve layers.
    start = Clock::now();
    ReadMapLines("bench_map.txt", state);
    const double readLines = MillisecondsSince(start);
    start = Clock::now();
    for (TileGrid& grid : TileLayers) FillTileGrid(grid, -1);
    const double fill = MillisecondsSince(start);
    start = Clock::now();
    for (int layer = 0; layer < kLayerCount; ++layer) ReadLayer(TileLayers[layer], kLayerNames[layer], state.width);
    const double readLayers = MillisecondsSince(start);
    std::printf("  of which: ReadMapLines %.2f ms, filling the layers with -1 %.2f ms, ReadLayer x 12 %.2f ms\n",
                readLines, fill, readLayers);

    // Every visible cell of all four drawn layers holds a tile: 4 x 336 draws.
    Camera camera{};
    camera.viewX = 100 * kTileSize + 7;
    camera.viewY = 100 * kTileSize + 9;
    camera.viewTileX = camera.viewX / kTileSize;
    camera.viewTileY = camera.viewY / kTileSize;
    for (int layer : {kMapFloor, kMapObs, kMapUnder, kMapTop}) {
        for (int r = 0; r < 20; ++r) {
            for (int c = 0; c < 24; ++c) {
                SetCell(TileLayers[layer], (99 + r) * kGridSize + 99 + c, (r * 24 + c + layer) % 256);
            }
        }
    }
    std::vector<std::uint32_t> pixels(640 * 480);
    std::vector<double> passes;
    std::vector<double> empty;
    for (int i = 0; i < kFrameRuns; ++i) {
        ClearScreen();
        start = Clock::now();
        DrawLayer(TileLayers[kMapFloor], camera);
        DrawLayer(TileLayers[kMapObs], camera);
        DrawLayer(TileLayers[kMapUnder], camera);
        DrawLayer(TileLayers[kMapTop], camera);
        // Reading a pixel makes the renderer finish every queued draw.
        ReadScreenPixels(pixels.data());
        passes.push_back(MillisecondsSince(start));
        PresentFrame();
        ClearScreen();
        start = Clock::now();
        ReadScreenPixels(pixels.data());
        empty.push_back(MillisecondsSince(start));
        PresentFrame();
    }
    std::sort(passes.begin(), passes.end());
    std::sort(empty.begin(), empty.end());
    std::printf("four layer passes (1344 tiles) + read-back: median %.3f ms, best %.3f ms over %d frames\n",
                passes[kFrameRuns / 2], passes[0], kFrameRuns);
    std::printf("read-back alone: median %.3f ms\n", empty[kFrameRuns / 2]);

    EndKit();
    return 0;
}
