#include "maps/collision.h"

namespace {

bool ProbeAtLeast(const TileGrid& layer, int x, int y, int threshold) {
    return CellValue(layer, x / kTileSize, y / kTileSize) >= threshold;
}

// The characters and the gimmick instances block a box that overlaps theirs.
// Their records are not part of the game yet; this is where their tests go.
// Two boxes overlap when their positions differ by at most 31 on both axes.
bool BlockedByRecords(int x, int y) {
    static_cast<void>(x);
    static_cast<void>(y);
    return false;
}

bool BlockedAt(int x, int y, int avoidExits) {
    if (BoxTouchesLayer(x, y, 0, TileLayers[kMapObs]) != 0) return true;
    if (avoidExits != 0 && BoxTouchesLayer(x, y, 1, TileLayers[kMapOut]) != 0) return true;
    return BlockedByRecords(x, y);
}

}  // namespace

int BoxTouchesLayer(int x, int y, int threshold, const TileGrid& layer) {
    constexpr int kFar = kBoxSize - 1;
    constexpr int kMiddle = kBoxSize / 2;
    const int probes[8][2] = {
        {x, y},           {x + kFar, y},       {x, y + kFar},       {x + kFar, y + kFar},
        {x + kMiddle, y}, {x + kMiddle, y + kFar}, {x, y + kMiddle}, {x + kFar, y + kMiddle},
    };
    for (const auto& probe : probes) {
        if (ProbeAtLeast(layer, probe[0], probe[1], threshold)) return 1;
    }
    return 0;
}

int BoxCornerValue(const TileGrid& layer, int width, int height, int x, int y) {
    const int corners[4][2] = {
        {x, y}, {x + width - 1, y}, {x, y + height - 1}, {x + width - 1, y + height - 1}};
    for (const auto& corner : corners) {
        const int value = CellValue(layer, corner[0] / kTileSize, corner[1] / kTileSize);
        if (value >= 0) return value;
    }
    return 0;
}

void TryMove(int x, int y, int dx, int dy, int avoidExits, int& canMoveX, int& canMoveY) {
    canMoveX = BlockedAt(x + dx, y, avoidExits) ? 0 : 1;
    canMoveY = BlockedAt(x, y + dy, avoidExits) ? 0 : 1;
    if (canMoveX == 0 || canMoveY == 0) return;
    // A corner blocked only diagonally turns the step into a vertical one.
    if (BlockedAt(x + dx, y + dy, avoidExits)) canMoveX = 0;
}
