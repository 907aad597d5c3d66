// Renders rooms headless into PNG pieces of one screen each, the way the game
// draws them (floor, obstacles, under layer, the gimmicks' map pictures, top
// layer), so they can be looked at without playing to them.
// tools/maps/render_rooms.py stitches the pieces into one picture per room.
//
//   render_room ROOM OUTPREFIX   writes OUTPREFIX_<col>_<row>.png, one piece per
//                                640 x 480 screen, and prints the piece grid
#include "maps/camera.h"
#include "maps/map_loader.h"
#include "maps/map_state.h"
#include "maps/room_drawing.h"
#include "maps/tile_layers.h"
#include "platform/kit.h"
#include "tool_data.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void DrawGimmickPictures(const MapState& state, const Camera& camera) {
    for (int row = 0; row < state.height; ++row) {
        for (int col = 0; col < state.width; ++col) {
            const int draw = CellValue(TileLayers[kMapGimmickDraw], col, row);
            if (CellValue(TileLayers[kMapGimmick], col, row) < 0 || draw < 0) continue;
            const int x = col * kTileSize - camera.viewX;
            const int y = row * kTileSize - camera.viewY;
            DrawImageStretched(x, y, x + kTileSize, y + kTileSize, TileImages[draw], 1);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::printf("usage: render_room ROOM OUTPREFIX\nRenders room 0..10 into screen-sized PNG pieces.\n");
        return 2;
    }
    if (!FindToolData("render_room")) return 2;
    KitOptions options;
    options.headless = true;
    SetKitOptions(options);
    if (InitKit() != 0) {
        std::fprintf(stderr, "render_room: the kit cannot start\n");
        return 2;
    }
    MapState state{};
    state.mapId = std::atoi(argv[1]);
    LoadMap(state);
    if (state.width <= 0 || state.height <= 0) {
        std::fprintf(stderr, "render_room: room %s has no map that loads\n", argv[1]);
        EndKit();
        return 1;
    }
    const int columns = (state.width * kTileSize + 639) / 640;
    const int rows = (state.height * kTileSize + 479) / 480;
    for (int pieceRow = 0; pieceRow < rows; ++pieceRow) {
        for (int pieceCol = 0; pieceCol < columns; ++pieceCol) {
            Camera camera{};
            SetCameraView(camera, pieceCol * 640 + kFocusScreenX, pieceRow * 480 + kFocusScreenY);
            ClearScreen();
            DrawLayer(TileLayers[kMapFloor], camera);
            DrawLayer(TileLayers[kMapObs], camera);
            DrawLayer(TileLayers[kMapUnder], camera);
            DrawGimmickPictures(state, camera);
            DrawLayer(TileLayers[kMapTop], camera);
            const std::string path = std::string(argv[2]) + "_" + std::to_string(pieceCol) + "_" + std::to_string(pieceRow) + ".png";
            SaveScreenshot(path.c_str());
        }
    }
    std::printf("%d %d %d %d\n", columns, rows, state.width * kTileSize, state.height * kTileSize);
    EndKit();
    return 0;
}
