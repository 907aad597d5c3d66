// Carabosse's two great spells: the sword ring with the evil eye (attack 8) and
// the bubble charge (attack 9).
#include "combat/enemy_attacks.h"

#include "combat/frame_table.h"
#include "screen/darkness.h"

#include <cmath>

using namespace attack_detail;

namespace {

// The swords take instances 0..7 of kind 8 and the eye takes instance 8, just past them, so
// counting kSwords instances never includes the eye.
constexpr int kSwords = 8;
constexpr int kEye = 8;
constexpr int kEyeSize = 240;
constexpr int kEyeSizeClass = 12;
constexpr int kEyeAlpha = 180;
constexpr double kRingRadius = 200.0;
constexpr double kEighthTurn = 0.7853981852531433;  // pi / 4 in single precision
constexpr double kOrbitStep = 0.079;                 // radians every second frame
constexpr double kStrikeSpeed = 12.0;
constexpr float kQuarterTurn = 1.5707964f;
// Darkness is requested over kDarknessFrames when the ring appears, and requested back to 0 when
// the eye has kEyeLiftsDarknessAt frames left.
constexpr int kDarknessFrames = 10;
constexpr int kEyeLiftsDarknessAt = 15;

// The ring passes through these phases in order: orbit, then wind-up, then strike.
constexpr int kPhaseOrbit = 0;
constexpr int kPhaseWindUp = 1;
constexpr int kPhaseStrike = 2;

// The ring's phase and each sword's orbit counter live in animator fields that
// effect animators leave free.
int& RingPhase(EffectGroup& group) { return group.effectAnims[8][0].anchorY; }
int& OrbitCounter(EffectGroup& group, int sword) { return group.effectAnims[8][sword].anchorX; }

// The counter is halved before use, so the ring turns by kOrbitStep every second frame. Sword i is
// offset by i eighth turns: a counter of 5 on sword 2 gives 2 * 0.079 + 2 * kEighthTurn.
double SwordAngle(EffectGroup& group, int sword) {
    return (OrbitCounter(group, sword) / 2) * kOrbitStep + sword * kEighthTurn;
}

// Centres using the effect's draw size on the player's drawn image, not on its hit box.
void CentreOnPlayerBody(Effect& effect, const Player& player) {
    effect.x = (player.drawWidth - effect.drawWidth) / 2 + player.drawX;
    effect.y = (player.drawHeight - effect.drawHeight) / 2 + player.drawY;
}

}  // namespace

void RunEnemyAttack8(Enemy& enemy, EffectGroup& group, Player& player) {
    constexpr int kind = 8;
    Effect (&swords)[kEffectInstanceCount] = group.effects[kind];
    Animator (&anims)[kEffectInstanceCount] = group.effectAnims[kind];
    CastCircle& circle = group.circles[kind][0];
    Animator& castAnim = group.castAnims[kind][0];
    Effect& eye = swords[kEye];
    Animator& eyeAnim = anims[kEye];
    // Only the swords are counted. Once every sword is done, the early return below also stops the
    // eye's update, whatever it has left.
    const int active = CountActive(swords, kSwords);
    if (TakeRequest(enemy, kind) && circle.remaining < 1 && active == 0) {
        for (int i = 0; i < kSwords; ++i) {
            anims[i].sheet = 25;
            swords[i].total = StartAnimator(anims[i], 0, 0, 0, 0, 90, 1.0f);
        }
        StartCastCircle(circle, castAnim, 31, 14, 0.2f);
        eyeAnim.sheet = 26;
        // The eye gets its own size class and alpha, and its hit box matches its 240-square
        // drawing.
        SetAnimatorSize(eyeAnim, kEyeSizeClass);
        eye.total = StartAnimator(eyeAnim, 0, 9, 0, 0, 0, 0.2f);
        eye.drawWidth = eye.hitWidth = kEyeSize;
        eye.drawHeight = eye.hitHeight = kEyeSize;
        eyeAnim.alpha = kEyeAlpha;
        RequestSoundOnce(enemy.sounds, kSoundCast);
    }
    if (circle.remaining > 0) {
        CentreOnEnemyBox(circle, enemy);
        // The ring appears only in the cast's last update, placed at kRingRadius around the player
        // at fixed eighth turns. This update then returns, so orbiting starts in the next one.
        if (!StepEnemyCast(circle, castAnim)) return;
        RingPhase(group) = kPhaseOrbit;
        for (int i = 0; i < kSwords; ++i) {
            swords[i].x = player.x + kRingRadius * std::cos(i * kEighthTurn);
            swords[i].y = player.y + kRingRadius * std::sin(i * kEighthTurn);
            swords[i].remaining = swords[i].total;
            OrbitCounter(group, i) = 0;
        }
        CentreOnPlayerBody(eye, player);
        eye.remaining = eye.total;
        RequestDarkness(kSwordRingDarkness, kDarknessFrames);
        // The eye sound is given a length of three times the eye's frame count.
        RequestSoundOnce(enemy.sounds, kSoundEvilEye, kSoundModeOnceCut, 3 * eye.total);
        return;
    }
    if (active == 0) return;
    // The phase is read once, so a change made by any sword takes effect for every sword from the
    // next frame, not for the rest of this loop.
    const int phase = RingPhase(group);
    for (int i = 0; i < kSwords; ++i) {
        if (phase == kPhaseOrbit) {
            // During the orbit the ring re-centres on the player every frame.
            OrbitCounter(group, i) += 1;
            const double angle = SwordAngle(group, i);
            swords[i].x = player.x + kRingRadius * std::cos(angle);
            swords[i].y = player.y + kRingRadius * std::sin(angle);
            // All swords start with the same total and are stepped together, so they all reach 1
            // in the same frame and all switch to the wind-up animation then.
            if (swords[i].remaining == 1) {
                swords[i].total = StartAnimator(anims[i], 0, 2, 0, 0, 0, 0.1f);
                swords[i].remaining = swords[i].total;
                RingPhase(group) = kPhaseWindUp;
            }
        } else if (phase == kPhaseWindUp) {
            // The wind-up leaves the swords where the orbit put them; when it ends, each restarts
            // its animator for the strike.
            if (swords[i].remaining == 1) {
                swords[i].total = StartAnimator(anims[i], 2, 2, 2, 2, 55, 1.0f);
                swords[i].remaining = swords[i].total;
                RingPhase(group) = kPhaseStrike;
            }
        } else {
            // Subtracting the outward direction moves each sword towards the ring's last centre,
            // which is where the player was when the orbit ended. The orbit counters no longer
            // change, so the angles stay fixed.
            const double angle = SwordAngle(group, i);
            swords[i].x -= kStrikeSpeed * std::cos(angle);
            swords[i].y -= kStrikeSpeed * std::sin(angle);
            HitPlayer(player, swords[i], enemy);
        }
    }
    for (int i = 0; i < kSwords; ++i) {
        if (swords[i].remaining <= 0) continue;
        // Each sword's image points at the ring's centre.
        swords[i].angle = static_cast<float>(SwordAngle(group, i)) + kQuarterTurn;
        AdvanceAnimator(anims[i]);
        swords[i].remaining -= 1;
    }
    if (eye.remaining > 0) {
        CentreOnPlayerBody(eye, player);
        AdvanceAnimator(eyeAnim);
        eye.remaining -= 1;
        // The darkness is asked to lift once, in the frame the eye reaches 15 frames left.
        if (eye.remaining == kEyeLiftsDarknessAt) RequestDarkness(0, kDarknessFrames);
    }
}

void RunEnemyAttack9(Enemy& enemy, EffectGroup& group, Player& player) {
    constexpr int kind = 9;
    constexpr int kChargeSpeed = 8;
    constexpr int kBurstSize = 144;
    constexpr int kBurstSizeClass = 16;
    Effect& bubble = group.effects[kind][0];
    Effect& burst = group.effects[kind][1];
    Animator& bubbleAnim = group.effectAnims[kind][0];
    Animator& burstAnim = group.effectAnims[kind][1];
    CastCircle& circle = group.circles[kind][0];
    Animator& castAnim = group.castAnims[kind][0];
    // The request stays set for the whole attack and is cleared at its end.
    if (enemy.attackRequest[kind] == 0) return;
    enemy.pulled = 0;  // the storm cannot hold the charge
    // Because the request stays set, this start test would be met again only if nothing were
    // running. There is always a circle, bubble or burst running until the burst ends and clears
    // the request.
    if (circle.remaining < 1 && bubble.remaining <= 0 && burst.remaining <= 0) {
        bubbleAnim.sheet = 29;
        bubble.total = StartAnimator(bubbleAnim, 19, 19, 0, 0, 100, 0.5f);
        StartCastCircle(circle, castAnim, 16, 34, 1.0f);
        burstAnim.sheet = 30;
        SetAnimatorSize(burstAnim, kBurstSizeClass);
        burst.total = StartAnimator(burstAnim, 0, 5, 0, 0, 0, 0.2f);
        burst.drawWidth = burst.hitWidth = kBurstSize;
        burst.drawHeight = burst.hitHeight = kBurstSize;
        RequestSoundOnce(enemy.sounds, kSoundCast);
    }
    if (circle.remaining > 0) {
        CentreOnEnemyBody(circle, enemy);
        // Its result is not used; the end of the cast is tested on remaining directly below.
        StepEnemyCast(circle, castAnim);
        // Half way through the cast Carabosse turns into the butterfly.
        if (circle.remaining == circle.total / 2) {
            // With a total of 34, the switch would happen at remaining 17.
            enemy.imageSet = kKindButterfly;
            enemy.drawWidth = 24;
            enemy.drawHeight = 40;
        }
        if (circle.remaining == 0) {
            bubble.x = CentredOnBox(bubble.hitWidth, enemy.x);
            bubble.y = CentredOnBox(bubble.hitHeight, enemy.y);
            bubble.remaining = bubble.total;
            // The charge target is fixed here and stored in the enemy's step target.
            PlayerTarget(player, &enemy.stepTargetX, &enemy.stepTargetY);
            RequestSoundOnce(enemy.sounds, kSoundRed);
        }
        return;
    }
    if (bubble.remaining > 0) {
        // Straight through walls, 8 pixels per axis and frame.
        enemy.stepX = kChargeSpeed * SignOf(enemy.stepTargetX - enemy.x);
        enemy.stepY = kChargeSpeed * SignOf(enemy.stepTargetY - enemy.y);
        enemy.facingBase = FacingOfDirection(enemy.stepX, enemy.stepY, enemy.facingBase);
        enemy.x += enemy.stepX;
        enemy.y += enemy.stepY;
        bubble.x = CentredOnBox(bubble.hitWidth, enemy.x);
        bubble.y = CentredOnBox(bubble.hitHeight, enemy.y);
        AdvanceAnimator(bubbleAnim);
        bubble.remaining -= 1;
        HitPlayer(player, bubble, enemy);
        // The charge ends on an exact arrival at the target or when the bubble runs out of frames;
        // for example, an offset of 16 on x and 0 on y is reached in two frames. The burst starts
        // in that same update.
        if ((enemy.x == enemy.stepTargetX && enemy.y == enemy.stepTargetY) || bubble.remaining < 1) {
            bubble.remaining = 0;
            burst.remaining = burst.total;
            burst.x = CentredOnBox(burst.hitWidth, enemy.x);
            burst.y = CentredOnBox(burst.hitHeight, enemy.y);
        }
    } else if (burst.remaining > 0) {
        // The burst stays centred on the enemy while it plays.
        burst.x = CentredOnBox(burst.hitWidth, enemy.x);
        burst.y = CentredOnBox(burst.hitHeight, enemy.y);
        AdvanceAnimator(burstAnim);
        burst.remaining -= 1;
        // In the burst's last update, the enemy's images and size are restored and the request is
        // cleared, which is what ends the attack.
        if (burst.remaining == 0) {
            enemy.imageSet = enemy.kind;
            enemy.drawWidth = 40;
            enemy.drawHeight = 56;
            enemy.attackRequest[kind] = 0;
        }
    }
}
