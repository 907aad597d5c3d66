/*
 * Moves and animates enemies. MoveEnemy turns a behaviour's stepRequest into a straight step
 * toward the player, advances it every update and clears stepRequest and moving when it arrives;
 * while the storm pulls an enemy, Drag moves it instead. AnimateEnemy chooses the frame from
 * animMode, and WalkEnemyTo moves an enemy to a fixed point one call at a time.
 */
#include "enemies/enemy_update.h"

#include "combat/frame_table.h"
#include "maps/collision.h"
#include "maps/tile_layers.h"

namespace {

constexpr int kAvoidExits = 1;

// Gives -1, 0 or 1.
int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

void EndPull(Enemy& enemy) {
    enemy.pulled = 0;
    enemy.moving = 0;
    enemy.stepRequest = 0;
}

// Moves one pixel per axis per update toward the pull target, on the axes TryMove leaves open.
void Drag(Enemy& enemy, const StormArea& storm, const RoomBlockers& blockers) {
    const int sx = Sign(enemy.pullTargetX - enemy.x);
    const int sy = Sign(enemy.pullTargetY - enemy.y);
    int canX = 0;
    int canY = 0;
    TryMove(enemy.x, enemy.y, sx, sy, blockers, kAvoidExits, canX, canY);
    enemy.x += canX * sx;
    enemy.y += canY * sy;
    if (enemy.x == enemy.pullTargetX && enemy.y == enemy.pullTargetY) {
        EndPull(enemy);
        return;
    }
    const bool inStorm = SpansOverlap(enemy.x, enemy.boxWidth, storm.x, storm.hitWidth) &&
                         SpansOverlap(enemy.y, enemy.boxHeight, storm.y, storm.hitHeight);
    // Once the storm has ended, an enemy inside its area is let go only on a tile boundary.
    if (inStorm && storm.remaining < 1 && enemy.x % kTileSize == 0 && enemy.y % kTileSize == 0) {
        EndPull(enemy);
        return;
    }
    // Walled in short of its target after the storm has gone, an enemy would
    // otherwise stay dragged, and frozen, for good.
    const bool stuck = (sx == 0 || canX == 0) && (sy == 0 || canY == 0);
    if (stuck && storm.remaining < 1) EndPull(enemy);
}

}  // namespace

// A new step aims at the player on each axis and runs kTileSize / speed updates; TryMove zeroes a
// blocked axis, whose target then equals its start. Speed 0 gives a step of no frames that ends in
// the same update.
void MoveEnemy(Enemy& enemy, const Player& player, const StormArea& storm, const RoomBlockers& blockers) {
    // With no request the step is zeroed, so AnimateEnemy sees no direction and leaves the frame.
    if (enemy.stepRequest != 1) {
        enemy.stepX = 0;
        enemy.stepY = 0;
    }
    if (enemy.stepRequest != 0 && enemy.moving != 1) {
        enemy.stepX = Sign(player.x - enemy.x) * enemy.speed;
        enemy.stepY = Sign(player.y - enemy.y) * enemy.speed;
        TryMove(enemy.x, enemy.y, enemy.stepX, enemy.stepY, blockers, kAvoidExits, enemy.canMoveX,
                enemy.canMoveY);
        enemy.moving = 1;
        const int stepFrames = enemy.speed != 0 ? kTileSize / enemy.speed : 0;
        enemy.stepTargetX = enemy.x + enemy.canMoveX * enemy.stepX * stepFrames;
        enemy.stepTargetY = enemy.y + enemy.canMoveY * enemy.stepY * stepFrames;
    }
    // A pulled enemy's own step is frozen; Drag clears moving and stepRequest when the pull ends.
    if (enemy.moving != 0 && enemy.pulled != 1) {
        enemy.x += enemy.canMoveX * enemy.stepX;
        enemy.y += enemy.canMoveY * enemy.stepY;
        if (enemy.x == enemy.stepTargetX && enemy.y == enemy.stepTargetY) {
            enemy.moving = 0;
            enemy.stepRequest = 0;
        }
    }
    if (enemy.pulled != 0) Drag(enemy, storm, blockers);
}

// Cycle mode shows three frames of 10 updates each: animTick 0..9 gives facingBase, 10..19 gives
// facingBase + 1, and 20..29 gives facingBase + 2.
void AnimateEnemy(Enemy& enemy) {
    if (enemy.animMode == kAnimCycle) {
        enemy.animTick += 1;
        enemy.frame = (enemy.animTick % 30) / 10 + enemy.facingBase;
        return;
    }
    if (enemy.animMode == kAnimHold) return;
    // Walking frames are never mirrored.
    enemy.mirrored = 0;
    const int base = FacingOfDirection(enemy.stepX, enemy.stepY, -1);  // -1: no step
    if (base < 0) return;
    enemy.animTick += 1;
    enemy.facingBase = base;
    enemy.frame = WalkStepOf(enemy.animTick) + base;
}

// Each call moves by up to speed on each axis, the last move cut to what is left. Example: dx 5 at
// speed 2 moves 2, 2, 1 and returns 1 on the third call, setting the given facing. The frame is
// chosen from the previous call's step.
int WalkEnemyTo(int speed, Enemy& enemy, int targetX, int targetY, int facing) {
    enemy.animMode = kAnimWalk;
    AnimateEnemy(enemy);
    if (enemy.moving != 1) {
        const int dx = targetX - enemy.x;
        const int dy = targetY - enemy.y;
        enemy.stepX = (dx < 0 ? -dx : dx) < speed ? dx : Sign(dx) * speed;
        enemy.stepY = (dy < 0 ? -dy : dy) < speed ? dy : Sign(dy) * speed;
        enemy.moving = 1;
    }
    enemy.x += enemy.stepX;
    enemy.y += enemy.stepY;
    enemy.moving = 0;
    if (enemy.x == targetX && enemy.y == targetY) {
        enemy.stepX = 0;
        enemy.stepY = 0;
        enemy.facingBase = facing;
        return 1;
    }
    return 0;
}
