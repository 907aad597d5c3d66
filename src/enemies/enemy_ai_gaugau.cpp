/*
 * Runs Gaugau as a phase machine: GaugauAi dispatches on aiPhase once per update, Choose picks the
 * next phase from the last one, the hurt count and the player's distance, and each phase helper
 * advances its counters in aiCounter by one sub-step. Choose enters a phase through ChooseAiPhase,
 * which zeroes the counters; the helpers end by setting aiPhase back to choosing directly. He
 * moves only by setting stepRequest and speed for the movement step, and the bite is the only
 * place the behaviour hurts the player itself.
 */
#include "enemies/enemy_ai.h"

#include "enemies/enemy_update.h"
#include "platform/kit.h"

namespace {

constexpr int kPhaseChoose = 0;
constexpr int kPhaseWalk = 1;
constexpr int kPhaseCharge = 2;
constexpr int kPhaseHurt = 3;
constexpr int kPhaseAttack5 = 4;
constexpr int kPhaseAttack6 = 5;

// First frames of his poses.
constexpr int kPoseCrouch = 32;
// First frame indices into his frame table; kAnimCycle plays from these, kAnimHold keeps the
// current frame.
constexpr int kPoseAttack5 = 35;
constexpr int kPoseAttack6 = 36;
constexpr int kPoseHurt = 38;
constexpr int kPoseBite = 41;
constexpr int kPoseRecover = 44;
constexpr int kPoseRun = 47;

constexpr int kWalkSteps = 5;
constexpr int kWalkSpeed = 2;
constexpr int kRunSpeed = 4;
// Counted in updates.
constexpr int kWindUpFrames = 60;
constexpr int kRunSteps = 10;
constexpr int kBiteFrames = 29;
constexpr int kBiteHarmlessFrames = 5;  // the bite hurts only after these
constexpr int kBiteSoundFrame = 8;
constexpr int kBiteDamage = 20;
constexpr int kRestFrames = 60;
constexpr int kHowlFrames = 29;
constexpr int kBarkFrames = 19;
constexpr int kAfterAttackFrames = 180;

constexpr int kBiteSound = 14;        // "data/se/kick.ogg"

// 1 when the player is to his right; stored in mirrored, so he is drawn flipped then. Example:
// player.x 200, enemy.x 100 gives 1.
int FacePlayer(const Enemy& enemy, const Player& player) { return player.x > enemy.x ? 1 : 0; }

void Choose(Enemy& enemy, Player& player) {
    // The parity is taken before the count is reset at 2, so the second hurt still reads as even.
    const int hurtParity = enemy.hurtCount % 2;
    if (enemy.hurtCount == 2) enemy.hurtCount = 0;
    // r is 0 or 1: 0 can start a charge, 1 a howl, and either falls back to a walk when its
    // distance test fails.
    const int r = RandomInt(1);
    const int last = enemy.lastAiPhase;
    int phase = kPhaseWalk;
    // After a hurt, hurtCount 1 leads to a walk, because the other two branches also exclude a
    // hurt, and hurtCount 2 leads to attack 5.
    if (last == kPhaseHurt && hurtParity == 0) {
        phase = kPhaseAttack5;
    } else if (last != kPhaseCharge && last != kPhaseHurt && PlayerWithin(enemy, 64, player, 64) == 0 && r == 0) {
        phase = kPhaseCharge;
    } else if (last != kPhaseAttack6 && last != kPhaseHurt && PlayerWithin(enemy, 96, player, 96) == 0 && r == 1) {
        phase = kPhaseAttack6;
    }
    ChooseAiPhase(enemy, phase);
    enemy.lastAiPhase = phase;
}

// Waits on moving, not on stepRequest, and sets the walking speed before each step because a
// charge leaves the running speed behind.
void Walk(Enemy& enemy) {
    int& asked = enemy.aiCounter[0];
    if (asked < kWalkSteps) {
        if (enemy.moving != 1) {
            asked += 1;
            enemy.speed = kWalkSpeed;
            enemy.stepRequest = 1;
        }
    } else {
        enemy.aiPhase = kPhaseChoose;
    }
}

// The bite box is 32 px to the side he faces and 32 px up. aiCounter[3] counts its updates, so the
// sound plays once on the ninth call and damage is possible from the seventh call while the
// player's hurtTimer has run out.
void Bite(Enemy& enemy, Player& player) {
    int& frame = enemy.aiCounter[3];
    if (frame == kBiteSoundFrame) RequestSoundOnce(enemy.sounds, kBiteSound);
    enemy.animMode = kAnimCycle;
    enemy.facingBase = kPoseBite;
    const int biteX = enemy.mirrored == 1 ? enemy.x + 32 : enemy.x - 32;
    const int biteY = enemy.y - 32;
    if (player.hp > 0 && PlayerInBox(player, biteX, biteY) == 1 && frame > kBiteHarmlessFrames &&
        player.hurtTimer <= 0) {
        HurtPlayerByTouch(player, kBiteDamage);
    }
    frame += 1;
}

// In order: 60 crouched updates turning to the player, up to 10 running steps, one update to hold
// the pose, 29 bite updates, 60 at rest, then back to choosing. Each running step is asked for
// only after the movement step has taken the last one.
void Charge(Enemy& enemy, Player& player) {
    int* c = enemy.aiCounter;
    if (c[0] < kWindUpFrames) {
        enemy.mirrored = FacePlayer(enemy, player);
        enemy.animMode = kAnimCycle;
        enemy.facingBase = kPoseCrouch;
        c[0] += 1;
    } else if (c[1] < kRunSteps) {
        if (enemy.hp != enemy.previousHp) {
            // Hurt during the run: he turns to his hurt reaction.
            ChooseAiPhase(enemy, kPhaseHurt);
            enemy.lastAiPhase = kPhaseHurt;
            enemy.hurtCount += 1;
        } else if (enemy.stepRequest != 1) {
            c[1] += 1;
            if (PlayerWithin(enemy, 16, player, 16) == 1) {
                // Close enough to bite: the run counter is set to its end, so the next update
                // holds the pose and the bite begins.
                c[1] = kRunSteps;
            } else {
                enemy.stepRequest = 1;
                enemy.facingBase = kPoseRun;
                enemy.speed = kRunSpeed;
                enemy.mirrored = FacePlayer(enemy, player);
            }
        }
    } else if (c[2] < 1) {
        // The tick is reset so the bite's cycle starts at its first frame.
        enemy.animMode = kAnimHold;
        enemy.animTick = 0;
        c[2] = 1;
    } else if (c[3] < kBiteFrames) {
        Bite(enemy, player);
    } else if (c[4] < kRestFrames) {
        enemy.facingBase = kPoseCrouch;
        c[4] += 1;
    } else {
        enemy.animMode = kAnimWalk;
        enemy.aiPhase = kPhaseChoose;
    }
}

// Waits for a requested step to be taken, then holds the hurt pose for one update, cycles it for
// 29 and shows the recovery pose for 60.
void HurtReaction(Enemy& enemy) {
    int* c = enemy.aiCounter;
    if (c[0] < 1) {
        if (enemy.stepRequest == 1) return;
        enemy.animMode = kAnimHold;
        enemy.animTick = 0;
        enemy.facingBase = kPoseHurt;
        c[0] = 1;
    } else if (c[1] < kHowlFrames) {
        enemy.animMode = kAnimCycle;
        c[1] += 1;
    } else if (c[2] < kRestFrames) {
        enemy.facingBase = kPoseRecover;
        c[2] += 1;
    } else {
        enemy.aiPhase = kPhaseChoose;
        // After an even count the pose stays held into attack 5, which Choose picks next; after an
        // odd count he goes back to walking frames.
        enemy.animMode = enemy.hurtCount % 2 == 1 ? kAnimWalk : kAnimHold;
    }
}

// Attacks 5 and 6: a pose played once, the request, then a long pause.
void PoseAttack(Enemy& enemy, int attack, int poseFrames) {
    // aiCounter[0] is set by GaugauAi before the first call. Example for attack 6: 1 + 19 pose + 1
    // request + 180 pause + 1 final update gives 202 updates in the phase.
    int* c = enemy.aiCounter;
    if (c[1] < poseFrames) {
        enemy.animMode = kAnimCycle;
        c[1] += 1;
    } else if (c[2] < 1) {
        enemy.animMode = kAnimHold;
        // Asked for exactly once, since aiCounter[2] becomes 1 here.
        enemy.attackRequest[attack] = 1;
        c[2] = 1;
    } else if (c[3] < kAfterAttackFrames) {
        c[3] += 1;
    } else {
        enemy.animMode = kAnimWalk;
        enemy.aiPhase = kPhaseChoose;
    }
}

}  // namespace

void GaugauAi(Enemy& enemy, Player& player) {
    // While alert is positive it is pinned at 1, so once alerted he never calms down; at 0 or
    // below he does nothing.
    if (enemy.alert <= 0) return;
    enemy.alert = 1;
    int* c = enemy.aiCounter;
    switch (enemy.aiPhase) {
        case kPhaseChoose:
            Choose(enemy, player);
            break;
        case kPhaseWalk:
            Walk(enemy);
            break;
        case kPhaseCharge:
            Charge(enemy, player);
            break;
        case kPhaseHurt:
            HurtReaction(enemy);
            break;
        case kPhaseAttack5:
            if (c[0] < 1) {
                enemy.animMode = kAnimHold;
                enemy.animTick = 0;
                enemy.facingBase = kPoseAttack5;
                c[0] = 1;
            } else {
                PoseAttack(enemy, 5, kHowlFrames);
            }
            break;
        case kPhaseAttack6:
            if (c[0] < 1) {
                enemy.mirrored = FacePlayer(enemy, player);
                enemy.animMode = kAnimHold;
                enemy.animTick = 0;
                // Hold mode never changes the frame, so the frame is set here to show the pose at
                // once.
                enemy.frame = kPoseAttack6;
                enemy.facingBase = kPoseAttack6;
                c[0] = 1;
            } else {
                PoseAttack(enemy, 6, kBarkFrames);
            }
            break;
        default:
            break;
    }
}
