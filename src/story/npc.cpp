/*
 * Places, moves, animates and draws the three story characters. InitNpc fills a record from the
 * looks table and kNpcStarts. PlaceNpcs puts each map-placed character on its mapNpc cell when its
 * room is entered. Scenes walk characters tile by tile with WalkNpcTo or WalkNpcClearOf, and
 * AnimateNpc picks the frame. DrawNpc turns the 32-pixel body box into a sprite cell centred on it
 * horizontally and bottom-aligned, then draws it relative to the camera.
 */
#include "story/npc.h"

#include <cstdlib>

#include "combat/player.h"
#include "combat/sprite_sheet.h"
#include "maps/camera.h"
#include "maps/map_state.h"
#include "maps/tile_layers.h"
#include "platform/kit.h"

#include <cstring>

namespace {

// Size of one sheet cell, draw scale, the sheet index, and the layout code that BuildFrameTable
// turns into frame cells.
struct NpcLooks {
    int cellWidth;
    int cellHeight;
    float scale;
    int spriteSet;
    int frameLayout;
};

// Carabosse is a small sprite drawn twice its size; Kanabun shares the red
// beetle's sheet.
constexpr NpcLooks kNpcLooks[kNpcCount] = {
    {20, 28, 2.0f, 0, 0},
    {61, 47, 1.0f, 1, 2},
    {41, 36, 1.0f, 3, 1},
};

constexpr int kNpcBodySize = 32;

}  // namespace

// An invalid kind leaves the record untouched. Zeroing clears position, walking and present, so a
// fresh character is absent until PlaceNpcs finds its cell.
void InitNpc(Npc& npc, int kind) {
    if (kind < 0 || kind >= kNpcCount) return;
    std::memset(&npc, 0, sizeof npc);
    const NpcLooks& looks = kNpcLooks[kind];
    npc.kind = kind;
    npc.bodyWidth = kNpcBodySize;
    npc.bodyHeight = kNpcBodySize;
    npc.cellWidth = looks.cellWidth;
    npc.cellHeight = looks.cellHeight;
    npc.scale = looks.scale;
    npc.spriteSet = looks.spriteSet;
    npc.placedByMap = kNpcStarts[kind].placedByMap;
    npc.room = kNpcStarts[kind].room;
    npc.angle = 0.0;
    BuildFrameTable(looks.frameLayout, npc.frameTable);
}

namespace {

constexpr int kCarabossePivotY = 20;  // her sprite turns about her waist, as the player's does
constexpr int kPoseCycleFrames = 30;  // a pose shows three cells of ten frames
constexpr int kPoseStepFrames = 10;
// A multiple of the 30-frame pose cycle, so a fixed pose loops without a jump at the wrap.
constexpr int kAnimCounterWrap = 300;

struct AngleFacing {
    int facing;
    int fixedPose;
};

// The mapAngle layer's direction codes 0..9.
constexpr AngleFacing kAngleFacings[] = {
    {FacingUp, 0},   {FacingUpLeft, 0},    {FacingLeft, 0},  {FacingDownLeft, 0}, {FacingDown, 0},
    {FacingDownRight, 0}, {FacingRight, 0}, {FacingUpRight, 0}, {kPoseSpecial, 1},  {kPoseFloating, 1},
};
constexpr int kAngleCodeCount = static_cast<int>(sizeof kAngleFacings / sizeof kAngleFacings[0]);

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// Starts one tile step in direction (dirX, dirY); WalkNpcTo moves it on.
void StartNpcStep(Npc& npc, int dirX, int dirY, int speed) {
    // Integer division: speed s moves s * (kTileSize / s) pixels on each moving axis, which is a
    // whole tile only when s divides kTileSize.
    npc.stepX = dirX * speed;
    npc.stepY = dirY * speed;
    npc.walking = 1;
    npc.stepEndX = npc.x + npc.stepX * (kTileSize / speed);
    npc.stepEndY = npc.y + npc.stepY * (kTileSize / speed);
}

// Whether a tile step from (x, y) in direction (dx, dy) brings the stepping
// box over the box at (bx, by) in any of its frames.
bool StepBrushes(int x, int y, int dx, int dy, int bx, int by) {
    // Checks every one-pixel position along the step; two boxes overlap when both axis distances
    // are under kTileSize.
    for (int k = 1; k <= kTileSize; ++k) {
        if (std::abs(x + k * dx - bx) < kTileSize && std::abs(y + k * dy - by) < kTileSize) return true;
    }
    return false;
}

}  // namespace

void PlaceNpcs(const MapState& mapState, Npc (&npcs)[kNpcCount]) {
    // Everyone is cleared first, so a character with no cell in this room stays hidden; a later
    // cell of the same kind overrides an earlier one.
    for (Npc& npc : npcs) npc.present = 0;
    for (int row = 0; row < mapState.height; ++row) {
        for (int column = 0; column < mapState.width; ++column) {
            const int kind = CellValue(TileLayers[kMapNpc], column, row);
            if (kind < 0 || kind >= kNpcCount) continue;
            Npc& npc = npcs[kind];
            if (npc.placedByMap != 1 || npc.room != mapState.mapId) continue;
            npc.x = column * kTileSize;
            npc.y = row * kTileSize;
            npc.present = 1;
            const int angle = CellValue(TileLayers[kMapAngle], column, row);
            if (angle >= 0 && angle < kAngleCodeCount) {
                npc.facing = kAngleFacings[angle].facing;
                npc.fixedPose = kAngleFacings[angle].fixedPose;
            }
        }
    }
}

void AnimateNpc(Npc& npc) {
    if (npc.fixedPose == 1) {
        ++npc.animCounter;
        // A fixed pose cycles three cells on the facing's base frame: counts 0..9 add 0, 10..19
        // add 1, and 20..29 add 2.
        npc.animFrame = (npc.animCounter % kPoseCycleFrames) / kPoseStepFrames + npc.facing;
    } else if (npc.stepX == 0 && npc.stepY == 0) {
        npc.animCounter = 0;
        npc.animFrame = npc.facing;
    } else {
        ++npc.animCounter;
        npc.angle = 0.0;
        npc.mirror = 0;
        npc.facing = FacingOfDirection(npc.stepX, npc.stepY, npc.facing);
        npc.animFrame = npc.facing + WalkStepOf(npc.animCounter);
    }
    if (npc.animCounter >= kAnimCounterWrap) npc.animCounter = 0;
}

int FacePlayer(const Player& player, Npc& npc) {
    // The player's centre pixel is tested against a band one pixel wider than the body on each
    // side: for a character at (64, 64) the band is 63..96 on both axes.
    const int cx = player.x + player.boxWidth / 2 - 1;
    const int cy = player.y + player.boxHeight / 2 - 1;
    const int nx = npc.x - 1;
    const int ny = npc.y - 1;
    const int reach = npc.bodyWidth + 1;  // 33: from the pixel before the body to the pixel after it
    const bool alongX = nx <= cx && cx <= nx + reach;
    const bool alongY = ny <= cy && cy <= ny + reach;
    // Each case needs the player's box edge exactly touching the body from outside and the player
    // facing it. The return is 1 below, 2 above, 3 right, 4 left, else 0.
    if (alongX && player.y == ny + reach && player.facing == FacingUp) {
        npc.facing = FacingDown;
        return 1;
    }
    if (alongX && player.y + player.boxHeight - 1 == ny && player.facing == FacingDown) {
        npc.facing = FacingUp;
        return 2;
    }
    if (alongY && player.x == nx + reach && player.facing == FacingLeft) {
        npc.facing = FacingRight;
        return 3;
    }
    if (alongY && player.x + player.boxWidth - 1 == nx && player.facing == FacingRight) {
        npc.facing = FacingLeft;
        return 4;
    }
    return 0;
}

int WalkNpcTo(Npc& npc, int targetX, int targetY, int speed, int finalFacing) {
    if (speed <= 0) return 0;
    // A new step starts only after the last one ends, so a tile step always finishes before a
    // turn. Per-axis signs make it diagonal when both coordinates differ.
    if (npc.walking != 1) StartNpcStep(npc, Sign(targetX - npc.x), Sign(targetY - npc.y), speed);
    if (npc.walking == 1) {
        npc.x += npc.stepX;
        npc.y += npc.stepY;
        if (npc.x == npc.stepEndX && npc.y == npc.stepEndY) npc.walking = 0;
    }
    // Arrival clears the step so AnimateNpc shows the standing frame; every call made at the
    // target returns 1.
    if (npc.x == targetX && npc.y == targetY) {
        npc.stepX = 0;
        npc.stepY = 0;
        npc.facing = finalFacing;
        return 1;
    }
    return 0;
}

int WalkNpcClearOf(Npc& npc, int targetX, int targetY, int speed, int finalFacing, int avoidX, int avoidY) {
    // Only at the start of a step short of the target: if the direct step would brush the box at
    // (avoidX, avoidY), the x-only step is tried, then the y-only step, skipping a zero one. If
    // neither is clear, WalkNpcTo takes the direct step.
    if (speed > 0 && npc.walking != 1 && (npc.x != targetX || npc.y != targetY)) {
        const int dx = Sign(targetX - npc.x), dy = Sign(targetY - npc.y);
        if (StepBrushes(npc.x, npc.y, dx, dy, avoidX, avoidY)) {
            // Round: the straight step along one axis that stays clear.
            const int ways[2][2] = {{dx, 0}, {0, dy}};
            for (const auto& way : ways) {
                if ((way[0] == 0 && way[1] == 0) || StepBrushes(npc.x, npc.y, way[0], way[1], avoidX, avoidY)) continue;
                StartNpcStep(npc, way[0], way[1], speed);
                break;
            }
        }
    }
    return WalkNpcTo(npc, targetX, targetY, speed, finalFacing);
}

void PlaceNpcSprite(Npc& npc) {
    // Centres the cell on the body and aligns their bottoms: Gaugau's 61 by 47 cell on a 32 body
    // is drawn 14 pixels left and 15 up.
    npc.drawX = npc.x - (npc.cellWidth - npc.bodyWidth) / 2;
    npc.drawY = npc.y + npc.bodyHeight - npc.cellHeight;
}

void DrawNpc(Npc& npc, const SpriteSheet* characterSheets, int sheetCount) {
    if (npc.present == 0) return;
    PlaceNpcSprite(npc);
    // PlaceNpcSprite has already run, so drawX and drawY are current even when these checks draw
    // nothing.
    if (npc.spriteSet < 0 || npc.spriteSet >= sheetCount) return;
    if (npc.animFrame < 0 || npc.animFrame >= kFrameTableSize) return;
    const int image = SpriteSheetCell(characterSheets[npc.spriteSet], npc.frameTable.cells[npc.animFrame]);
    const int pivotY = npc.kind == kNpcCarabosse ? kCarabossePivotY : npc.cellHeight / 2;
    DrawImagePivoted(npc.drawX + npc.cellWidth / 2 - GameCamera.viewX, npc.drawY + npc.cellHeight / 2 - GameCamera.viewY,
                     npc.cellWidth / 2, pivotY, npc.scale, npc.angle, image, 1, npc.mirror);
}
