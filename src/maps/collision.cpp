/*
 * Collision tests on the tile layers and on the room's records. Tile probes turn pixels into
 * cells. TryMove combines the obstacle layer, the exit layer for walkers that avoid exits, and the
 * present blockers, and reports which axes of a step are free.
 */
#include "maps/collision.h"

namespace {

// Truncating division maps a pixel to its cell. For example, pixel 63 is cell 1 and pixel 64 is
// cell 2.
bool ProbeAtLeast(const TileGrid& layer, int x, int y, int threshold) {
    return CellValue(layer, x / kTileSize, y / kTileSize) >= threshold;
}

// Two boxes overlap when their positions differ by at most 31 on both axes.
bool Overlaps(int x, int y, int otherX, int otherY) {
    // With 32-pixel boxes, positions 0 and 31 overlap but 0 and 32 do not.
    return x - otherX <= kBoxSize - 1 && otherX - x <= kBoxSize - 1 && y - otherY <= kBoxSize - 1 &&
           otherY - y <= kBoxSize - 1;
}

bool BlockedByRecords(int x, int y, const RoomBlockers& blockers) {
    if (blockers.npcs != nullptr) {
        for (int kind = 0; kind < kNpcCount; ++kind) {
            const Npc& npc = blockers.npcs[kind];
            if (npc.present != 0 && Overlaps(x, y, npc.x, npc.y)) return true;
        }
    }
    // A gimmick only blocks while it is both present and solid.
    if (blockers.gimmicks == nullptr) return false;
    for (int number = 0; number < kGimmickNumbers; ++number) {
        for (const Gimmick& gimmick : (*blockers.gimmicks)[number]) {
            if (gimmick.present != 0 && gimmick.solid != 0 && Overlaps(x, y, gimmick.x, gimmick.y)) return true;
        }
    }
    return false;
}

// Checks run cheapest first: obstacles, then exits of value 1 or more (only when avoidExits is
// set), then characters and objects.
bool BlockedAt(int x, int y, const RoomBlockers& blockers, int avoidExits) {
    if (BoxTouchesLayer(x, y, 0, TileLayers[kMapObs]) != 0) return true;
    if (avoidExits != 0 && BoxTouchesLayer(x, y, 1, TileLayers[kMapOut]) != 0) return true;
    return BlockedByRecords(x, y, blockers);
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

// Returns at the first corner whose value is 0 or more, so a value in the top-left cell wins over
// the others.
int BoxCornerValue(const TileGrid& layer, int width, int height, int x, int y) {
    const int corners[4][2] = {
        {x, y}, {x + width - 1, y}, {x, y + height - 1}, {x + width - 1, y + height - 1}};
    for (const auto& corner : corners) {
        const int value = CellValue(layer, corner[0] / kTileSize, corner[1] / kTileSize);
        if (value >= 0) return value;
    }
    return 0;
}

void TryMove(int x, int y, int dx, int dy, const RoomBlockers& blockers, int avoidExits, int& canMoveX,
             int& canMoveY) {
    canMoveX = BlockedAt(x + dx, y, blockers, avoidExits) ? 0 : 1;
    canMoveY = BlockedAt(x, y + dy, blockers, avoidExits) ? 0 : 1;
    // If either axis is blocked, the diagonal is not tested and the step keeps only its free axis.
    if (canMoveX == 0 || canMoveY == 0) return;
    // A corner blocked only diagonally turns the step into a vertical one.
    if (BlockedAt(x + dx, y + dy, blockers, avoidExits)) canMoveX = 0;
}
