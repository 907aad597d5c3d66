/*
 * Draws one tile layer by walking a fixed window of tiles that starts at the camera's view tile,
 * looking up each cell's value in TileImages and placing it at its world pixel position minus the
 * camera's pixel offset.
 */
#include "maps/room_drawing.h"

#include "platform/kit.h"

namespace {

// 21 x 32 = 672 and 16 x 32 = 512 pixels cover the 640 x 480 screen at any
// sub-tile offset of the view.
constexpr int kVisibleColumns = 21;
constexpr int kVisibleRows = 16;

}  // namespace

void DrawLayer(const TileGrid& layer, const Camera& camera) {
    for (int r = 0; r < kVisibleRows; ++r) {
        const int row = camera.viewTileY + r;
        if (row < 0 || row >= kGridSize) continue;
        for (int c = 0; c < kVisibleColumns; ++c) {
            const int column = camera.viewTileX + c;
            if (column < 0 || column >= kGridSize) continue;
            const int value = layer.cells[row * kGridSize + column];
            // Empty cells hold -1 and are skipped here.
            if (value < 0 || value >= kTileImageCapacity) continue;
            const int x = column * kTileSize - camera.viewX;
            const int y = row * kTileSize - camera.viewY;
            DrawImageStretched(x, y, x + kTileSize, y + kTileSize, TileImages[value], 1);
        }
    }
}
