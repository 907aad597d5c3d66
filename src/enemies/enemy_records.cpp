/*
 * Holds the per-kind start values for enemies and the code that turns a slot into a fresh enemy of
 * a kind. ResetEnemySlot wipes a slot completely, while InitEnemy copies one row of kEnemyKinds
 * into the slot and clears its per-life state. InitEnemy leaves position, active and removed to
 * its caller, so a slot's removed mark outlives a re-spawn. kAngleFacingBase turns a map angle
 * into the enemy's standing frame.
 */
#include "enemies/enemy.h"

#include "audio/sound_effects.h"

#include <cstring>

namespace {

constexpr int kBurstSheet = 35;           // the bubble burst, drawn 96 x 96
constexpr int kBurstSizeClass = 21;
constexpr int kButterflyBurstSheet = 30;  // the butterfly's burst, 144 x 144
constexpr int kButterflyBurstSizeClass = 16;

}  // namespace

// The row index is the kind. For example, a start alert of 1 makes row 0 awake from the first
// update, while row 2 starts at 0 and gains 300 each update the player is inside its 96 x 160
// sight box.
const EnemyKind kEnemyKinds[kEnemyKindCount] = {
    // sheet, cells, columns x rows, cell size, drawn size, speed, hp, sight box,
    // alert at start, alert gain, contact damage, frame table type
    {"data/graph/chip_carabosse.png", 24, 6, 4, 20, 28, 40, 56, 2, 240, 0, 0, 1, 0, 25, 0},
    {"data/graph/chip_gaugau.png", 36, 9, 4, 61, 47, 61, 47, 2, 180, 0, 0, 1, 0, 20, 2},
    {"data/graph/chip_rat.png", 24, 6, 4, 20, 28, 40, 56, 2, 20, 96, 160, 0, 300, 2, 0},
    {"data/graph/chip_c_kanabun.png", 12, 3, 4, 41, 36, 41, 36, 2, 60, 96, 96, 0, 1200, 10, 1},
    {"data/graph/chip_kanabun.png", 12, 3, 4, 41, 36, 41, 36, 2, 40, 96, 96, 0, 900, 8, 1},
    {"data/graph/chip_w_king.png", 24, 6, 4, 20, 28, 40, 56, 1, 73, 0, 0, 0, 600, 12, 0},
    {"data/graph/chip_w_queen.png", 24, 6, 4, 20, 28, 40, 56, 2, 67, 0, 0, 0, 1, 10, 0},
    {"data/graph/chip_w_bishop.png", 24, 6, 4, 20, 28, 40, 56, 1, 50, 0, 0, 0, 1, 7, 0},
    {"data/graph/chip_w_rook.png", 24, 6, 4, 20, 28, 40, 56, 1, 50, 0, 0, 0, 1, 7, 0},
    {"data/graph/chip_w_knight.png", 24, 6, 4, 20, 28, 40, 56, 2, 60, 0, 0, 0, 1, 10, 0},
    {"data/graph/chip_w_pawn.png", 24, 6, 4, 20, 28, 40, 56, 1, 30, 0, 0, 0, 1, 6, 0},
    {"data/graph/chip_butterfly.png", 24, 6, 4, 12, 20, 24, 40, 1, 5, 64, 64, 0, 0, 0, 0},
};

// Angle 0 faces up, and each step turns a further eighth counter-clockwise: 2 is left, 4 down and
// 6 right.
const int kAngleFacingBase[8] = {FacingUp,   FacingUpLeft,    FacingLeft,  FacingDownLeft,
                                 FacingDown, FacingDownRight, FacingRight, FacingUpRight};

void ResetEnemySlot(Enemy& enemy) {
    // The zeroing must come first, or it would wipe the animator and sound requests set up after
    // it.
    std::memset(&enemy, 0, sizeof enemy);
    ClearAnimator(enemy.deathAnim);
    SetUpSoundRequests(enemy.sounds);
}

void InitEnemy(int kind, Enemy& enemy) {
    // An unknown kind leaves the slot exactly as it was.
    if (kind < 0 || kind >= kEnemyKindCount) return;
    enemy.animTick = 0;
    enemy.frame = 0;
    enemy.alert = 0;
    enemy.pulled = 0;
    enemy.pullTargetX = 0;
    enemy.pullTargetY = 0;
    enemy.canMoveX = 0;
    enemy.canMoveY = 0;
    enemy.facingBase = 0;
    enemy.stepTargetX = 0;
    enemy.stepTargetY = 0;
    enemy.stepX = 0;
    enemy.stepY = 0;
    enemy.sightX = 0;
    enemy.sightY = 0;
    enemy.hurtTimer = 0;
    enemy.moving = 0;
    enemy.mirrored = 0;
    enemy.aiPhase = 0;
    enemy.lastAiPhase = 0;
    enemy.animMode = kAnimWalk;
    enemy.stepRequest = 0;
    for (int& counter : enemy.aiCounter) counter = 0;
    enemy.hurtCount = 0;
    for (int& request : enemy.attackRequest) request = 0;

    enemy.kind = kind;
    enemy.imageSet = kind;
    // Every kind gets the same hit box; the table's drawn size only affects drawing.
    enemy.boxWidth = kEnemyBoxSize;
    enemy.boxHeight = kEnemyBoxSize;
    // The bubble burst is the default; the butterfly replaces it below.
    enemy.deathAnim.sheet = kBurstSheet;
    SetAnimatorSize(enemy.deathAnim, kBurstSizeClass);

    const EnemyKind& values = kEnemyKinds[kind];
    enemy.drawWidth = values.drawWidth;
    enemy.drawHeight = values.drawHeight;
    enemy.speed = values.speed;
    enemy.hp = values.hp;
    enemy.sightWidth = values.sightWidth;
    enemy.sightHeight = values.sightHeight;
    // This overwrites the 0 set above, so a kind with a start alert wakes without seeing the
    // player.
    enemy.alert = values.startAlert;
    enemy.alertGain = values.alertGain;
    enemy.contactDamage = values.contactDamage;
    if (kind == kKindButterfly) {
        enemy.deathAnim.sheet = kButterflyBurstSheet;
        SetAnimatorSize(enemy.deathAnim, kButterflyBurstSizeClass);
    }
    BuildFrameTable(values.frameTableType, enemy.frameTable);
    // Matching previousHp to hp means the first update sees no health lost.
    enemy.previousHp = enemy.hp;
}
