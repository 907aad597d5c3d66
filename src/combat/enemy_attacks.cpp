/*
 * Runs the per-frame update of enemy attacks 5, 6, 7, 10 and 11, and holds the hit test that every
 * enemy-side effect uses. Each RunEnemyAttackN follows the same order. It takes the enemy's
 * request, and it starts the kind's animators and cast circle only when no circle is running and
 * no instance of that kind is active. It then steps the circle at the enemy until it reaches 0,
 * and after that releases and advances the effects, passing them to HitPlayer. All state lives in
 * the slot's EffectGroup, indexed by attack kind, so each attack reads and writes only its own
 * row.
 */
#include "combat/enemy_attacks.h"

#include "combat/ice_ring.h"

#include <cmath>
#include <initializer_list>

using namespace attack_detail;

namespace attack_detail {

// Callers only call this while remaining is above 0, so it reports true exactly once per cast.
bool StepEnemyCast(CastCircle& circle, Animator& castAnim) {
    AdvanceAnimator(castAnim);
    circle.remaining -= 1;
    return circle.remaining == 0;
}

// Centres on the drawn image, using integer division: a 40-wide body at drawX 100 with a 64-wide
// circle gives (40 - 64) / 2 + 100 = 88.
void CentreOnEnemyBody(CastCircle& circle, const Enemy& enemy) {
    circle.x = (enemy.drawWidth - circle.width) / 2 + enemy.drawX;
    circle.y = (enemy.drawHeight - circle.height) / 2 + enemy.drawY;
}

// The same centring, but on the hit box at x, y instead of the drawn image; attacks 7, 8 and 10
// use it.
void CentreOnEnemyBox(CastCircle& circle, const Enemy& enemy) {
    circle.x = (enemy.boxWidth - circle.width) / 2 + enemy.x;
    circle.y = (enemy.boxHeight - circle.height) / 2 + enemy.y;
}

// Only the value 1 counts as a request. The request is consumed even when the caller then declines
// to start because a cast or an effect is still running, so a request made mid-attack is dropped,
// not queued.
bool TakeRequest(Enemy& enemy, int attack) {
    const bool requested = enemy.attackRequest[attack] == 1;
    enemy.attackRequest[attack] = 0;
    return requested;
}

// Counts how many of the first count instances have remaining above 0; each attack passes its own
// instance count, not the row length.
int CountActive(const Effect* effects, int count) {
    int active = 0;
    for (int i = 0; i < count; ++i) {
        if (effects[i].remaining > 0) ++active;
    }
    return active;
}

// Uses the end of the step under way while moving is 1, and the current position otherwise.
void PlayerTarget(const Player& player, int* x, int* y) {
    *x = player.moving == 1 ? player.stepTargetX : player.x;
    *y = player.moving == 1 ? player.stepTargetY : player.y;
}

// Gives -1, 0 or 1; NaN also gives 0, since both comparisons fail.
int SignOf(double value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

}  // namespace attack_detail

namespace {

constexpr double kIceRingRadius = 180.0;
constexpr double kSixthTurn = 1.0471975803375244;
constexpr double kDegree = 0.017453293005625408;
// Each attack uses only the first N slots of its kind's kEffectInstanceCount row.
constexpr int kFreezeCount = 3;
constexpr int kRedShots = 6;
constexpr int kGreenShots = 3;
constexpr int kBlades = 2;

// Centres the effect's own hit size on the box at (boxX, boxY).
void PlaceCentredOnBox(Effect& effect, int boxX, int boxY) {
    effect.x = CentredOnBox(effect.hitWidth, boxX);
    effect.y = CentredOnBox(effect.hitHeight, boxY);
}

}  // namespace

// A hit needs overlap on both axes, a live effect, a living player and enemy, and a player who is
// not already hurt. Setting hurtTimer to hitStun is what limits an effect to one hit: while
// hurtTimer stays above 0, later frames of overlap return early.
void HitPlayer(Player& player, const Effect& effect, const Enemy& enemy) {
    if (!OverlapOnAxis(player.x, player.boxWidth, effect.x, effect.hitWidth) ||
        !OverlapOnAxis(player.y, player.boxHeight, effect.y, effect.hitHeight)) {
        return;
    }
    if (effect.remaining <= 0 || player.hp <= 0 || player.hurtTimer > 0 || enemy.hp <= 0) return;
    player.hp -= effect.damage;
    player.hurtTimer = effect.hitStun;
    RequestSoundOnce(player.sounds, kPlayerHurtSound);
}

// One frame of a shot flying outward at a fixed angle, 4 pixels a frame, hurting the player it meets.
static void FlyShot(Effect& shot, Animator& anim, double angle, Player& player, const Enemy& enemy) {
    shot.x += 4 * std::cos(angle);
    shot.y += 4 * std::sin(angle);
    AdvanceAnimator(anim);
    shot.remaining -= 1;
    // The test runs on the new position, even in the update where remaining reaches 0; HitPlayer
    // then turns it down because remaining is no longer positive.
    HitPlayer(player, shot, enemy);
}

void RunEnemyAttack5(Enemy& enemy, EffectGroup& group, Player& player) {
    constexpr int kind = 5;
    Effect (&blocks)[kEffectInstanceCount] = group.effects[kind];
    Animator (&anims)[kEffectInstanceCount] = group.effectAnims[kind];
    CastCircle& circle = group.circles[kind][0];
    Animator& castAnim = group.castAnims[kind][0];
    // Counted once, before anything starts, and used both by the start test and by the early
    // return further down.
    const int active = CountActive(blocks, kIceRingBlocks);
    if (TakeRequest(enemy, kind) && circle.remaining < 1 && active == 0) {
        StartIceRing(blocks, anims, circle, castAnim);
        RequestSoundOnce(enemy.sounds, kSoundCast);
    }
    // During the cast the circle follows the enemy's drawn body. In the update the cast ends, the
    // ring is laid out at kIceRingRadius around the enemy's hit box, and the return means the
    // blocks begin stepping only in the next update.
    if (circle.remaining > 0) {
        CentreOnEnemyBody(circle, enemy);
        if (StepEnemyCast(circle, castAnim)) {
            PlaceIceRing(blocks, CentredOnBox(blocks[0].hitWidth, enemy.x), CentredOnBox(blocks[0].hitHeight, enemy.y),
                         kIceRingRadius);
        }
        return;
    }
    if (active == 0) return;
    // The lambda hands StepIceRing the damage rule, so it needs neither the player nor the enemy.
    StepIceRing(blocks, anims, enemy.sounds, [&](const Effect& block) { HitPlayer(player, block, enemy); });
}

void RunEnemyAttack6(Enemy& enemy, EffectGroup& group, Player& player) {
    constexpr int kind = 6;
    Effect (&freezes)[kEffectInstanceCount] = group.effects[kind];
    Animator (&anims)[kEffectInstanceCount] = group.effectAnims[kind];
    CastCircle& circle = group.circles[kind][0];
    Animator& castAnim = group.castAnims[kind][0];
    if (TakeRequest(enemy, kind) && circle.remaining < 1 && CountActive(freezes, kFreezeCount) == 0) {
        for (int i = 0; i < kFreezeCount; ++i) {
            // All three freezes get the same animator call, so they share one total; remaining is
            // not set here, and it is already not positive, as the start test requires.
            freezes[i].total = StartAnimator(anims[i], 0, 28, 0, 0, 0, 0.5f);
            anims[i].sheet = 36;
        }
        StartCastCircle(circle, castAnim, 16, 24, 0.5f);
        RequestSoundOnce(enemy.sounds, kSoundCast);
    }
    if (circle.remaining > 0) {
        CentreOnEnemyBody(circle, enemy);
        // Returns while casting. In the cast's last update it falls through, so the first freeze
        // starts and is stepped in that same update.
        if (!StepEnemyCast(circle, castAnim)) return;
        freezes[0].remaining = freezes[0].total;  // and on to the first freeze at once
    }
    if (CountActive(freezes, kFreezeCount) == 0) return;
    // Each freeze starts the next one two frames before its own end.
    const int nextAt = static_cast<int>(static_cast<float>(freezes[0].total - 28 / anims[0].rate));
    // With rate 0.5, 28 / rate is 56, so nextAt is total - 56. Freeze 0 starts freeze 1 and freeze
    // 1 starts freeze 2. Because this runs before the stepping loop, a freeze started here is
    // stepped in the same update.
    if (freezes[0].remaining == nextAt) freezes[1].remaining = freezes[1].total;
    if (freezes[1].remaining == nextAt) freezes[2].remaining = freezes[2].total;
    for (int i = 0; i < kFreezeCount; ++i) {
        // remaining equals total only in a freeze's first update, before its decrement, so each
        // freeze locks onto the player's target once and then stays where it landed.
        if (freezes[i].remaining == freezes[0].total) {
            int targetX = 0;
            int targetY = 0;
            PlayerTarget(player, &targetX, &targetY);
            PlaceCentredOnBox(freezes[i], targetX, targetY);
        }
        if (freezes[i].remaining > 0) {
            AdvanceAnimator(anims[i]);
            freezes[i].remaining -= 1;
        }
        // Damage is possible only while cells 15..17 are shown, and the ice sound is asked for on
        // cell 14. Once a freeze has ended, its cell can still test true, but HitPlayer turns it
        // down.
        if (anims[i].cell >= 15 && anims[i].cell <= 17) HitPlayer(player, freezes[i], enemy);
        if (anims[i].cell == 14) RequestSoundOnce(enemy.sounds, kSoundIce);
    }
}

void RunEnemyAttack7(Enemy& enemy, EffectGroup& group, Player& player) {
    constexpr int kind = 7;
    Effect (&shots)[kEffectInstanceCount] = group.effects[kind];
    Animator (&anims)[kEffectInstanceCount] = group.effectAnims[kind];
    CastCircle& circle = group.circles[kind][0];
    Animator& castAnim = group.castAnims[kind][0];
    if (TakeRequest(enemy, kind) && circle.remaining < 1 && CountActive(shots, kRedShots) == 0) {
        for (int i = 0; i < kRedShots; ++i) {
            anims[i].sheet = 24;
            shots[i].total = StartAnimator(anims[i], 19, 19, 0, 0, 1, 0.5f);
        }
        StartCastCircle(circle, castAnim, 32, 32, 0.5f);
        RequestSoundOnce(enemy.sounds, kSoundCast);
    }
    if (circle.remaining > 0) {
        CentreOnEnemyBox(circle, enemy);
        // On the cast's last update, the six shots are placed 30 pixels out from the hit-box
        // centre at angles i * kSixthTurn and released together. The return below makes them fly
        // from the next update.
        if (StepEnemyCast(circle, castAnim)) {
            const int cx = CentredOnBox(shots[0].hitWidth, enemy.x);
            const int cy = CentredOnBox(shots[0].hitHeight, enemy.y);
            for (int i = 0; i < kRedShots; ++i) {
                const double angle = i * kSixthTurn;
                shots[i].x = cx + 30 * std::cos(angle);
                shots[i].y = cy + 30 * std::sin(angle);
                shots[i].remaining = shots[i].total;
            }
            RequestSoundOnce(enemy.sounds, kSoundRed);
        }
        return;
    }
    for (int i = 0; i < kRedShots; ++i) {
        if (shots[i].remaining <= 0) continue;
        // Each shot keeps the angle it was placed at, so the ring of six spreads outward.
        FlyShot(shots[i], anims[i], i * kSixthTurn, player, enemy);
    }
}

void RunEnemyAttack10(Enemy& enemy, EffectGroup& group, Player& player) {
    constexpr int kind = 10;
    Effect (&shots)[kEffectInstanceCount] = group.effects[kind];
    Animator (&anims)[kEffectInstanceCount] = group.effectAnims[kind];
    CastCircle& circle = group.circles[kind][0];
    Animator& castAnim = group.castAnims[kind][0];
    if (TakeRequest(enemy, kind) && circle.remaining < 1 && CountActive(shots, kGreenShots) == 0) {
        for (int i = 0; i < kGreenShots; ++i) {
            anims[i].sheet = 33;
            shots[i].total = StartAnimator(anims[i], 4, 4, 0, 0, 5, 0.5f);
        }
        StartCastCircle(circle, castAnim, 34, 32, 0.5f);
        // Aimed once, from where the enemy stands now, at one of eight directions.
        const int sx = SignOf(player.x - enemy.x);
        const int sy = SignOf(player.y - enemy.y);
        enemy.facingBase = FacingOfDirection(sx, sy, enemy.facingBase);
        // The fan's first shot, counted clockwise from down-right.
        static constexpr int kFanIndex[3][3] = {{4, 3, 2}, {5, 0, 1}, {6, 7, 0}};  // [sx + 1][sy + 1]
        // If the player is down-right (sx 1, sy 1), kFanIndex[2][2] is 0 and the shots go at 0, 45
        // and 90 degrees, centred on 45. If the player is straight up (0, -1), kFanIndex[1][0] is
        // 5, giving 225, 270 and 315, centred on 270. If the player is level with the enemy on
        // both axes, the index is 0.
        const int fan = kFanIndex[sx + 1][sy + 1];
        // The spread is stored only in shots[0] and is read back for all three shots while they
        // fly.
        shots[0].spreadAngle = fan * 45 * kDegree;
        const int cx = CentredOnBox(shots[0].hitWidth, enemy.x);
        const int cy = CentredOnBox(shots[0].hitHeight, enemy.y);
        // Positions are set when the request is taken, so the shots appear where the enemy stood
        // at the start of the cast, even if it moves during it.
        for (int j = 0; j < kGreenShots; ++j) {
            const double angle = 45 * j * kDegree + shots[0].spreadAngle;
            shots[j].x = cx + 30 * std::cos(angle);
            shots[j].y = cy + 30 * std::sin(angle);
        }
        RequestSoundOnce(enemy.sounds, kSoundCast);
    }
    if (circle.remaining > 0) {
        CentreOnEnemyBox(circle, enemy);
        if (StepEnemyCast(circle, castAnim)) {
            // All three get their full total in the same update, so the order of release has no
            // effect on their values.
            for (const int j : {2, 0, 1}) shots[j].remaining = shots[j].total;
            RequestSoundOnce(enemy.sounds, kSoundGreen);
        }
        return;
    }
    for (int j = 0; j < kGreenShots; ++j) {
        if (shots[j].remaining <= 0) continue;
        FlyShot(shots[j], anims[j], 45 * j * kDegree + shots[0].spreadAngle, player, enemy);
    }
}

void RunEnemyAttack11(Enemy& enemy, EffectGroup& group, Player& player) {
    constexpr int kind = 11;
    Effect (&blades)[kEffectInstanceCount] = group.effects[kind];
    Animator (&anims)[kEffectInstanceCount] = group.effectAnims[kind];
    CastCircle& circle = group.circles[kind][0];
    Animator& castAnim = group.castAnims[kind][0];
    if (TakeRequest(enemy, kind) && circle.remaining < 1 && CountActive(blades, kBlades) == 0) {
        for (int i = 0; i < kBlades; ++i) {
            anims[i].sheet = 37;
            blades[i].total = StartAnimator(anims[i], 19, 19, 0, 0, 1, 0.5f);
        }
        StartCastCircle(circle, castAnim, 32, 32, 0.5f);
        RequestSoundOnce(enemy.sounds, kSoundCast);
    }
    if (circle.remaining > 0) {
        CentreOnEnemyBody(circle, enemy);
        if (!StepEnemyCast(circle, castAnim)) return;
        // Only blade 0 starts with the cast; both blades are centred on the enemy's hit box now,
        // and blade 1 waits there.
        blades[0].remaining = blades[0].total;
        PlaceCentredOnBox(blades[0], enemy.x, enemy.y);
        PlaceCentredOnBox(blades[1], enemy.x, enemy.y);
        // With a total of 50, the loop sound is given 50 + 2 * (50 / 5) = 70 frames.
        const int length = blades[0].total + 2 * (blades[0].total / 5);
        RequestSoundOnce(enemy.sounds, kSoundSlasher, kSoundModeLoop, length);
    }
    if (CountActive(blades, kBlades) == 0) return;
    // Blade 1 starts when blade 0 has 2 * (total / 5) frames left, for example 20 of 50, and it is
    // aimed in that same update by the loop below.
    if (blades[0].remaining == 2 * (blades[0].total / 5)) blades[1].remaining = blades[1].total;
    for (int i = 0; i < kBlades; ++i) {
        // The aim of each blade is kept in its animator's spare anchor fields.
        if (blades[i].remaining == blades[0].total) {
            int targetX = 0;
            int targetY = 0;
            PlayerTarget(player, &targetX, &targetY);
            // Each axis step is -4, 0 or 4 and is fixed at launch, so a blade flies straight along
            // one of eight directions towards where the player was aimed.
            anims[i].anchorX = 4 * SignOf(targetX - blades[i].x);
            anims[i].anchorY = 4 * SignOf(targetY - blades[i].y);
        }
        if (blades[i].remaining > 0) {
            MoveByStep(blades[i], anims[i].anchorX, anims[i].anchorY);
            AdvanceAnimator(anims[i]);
            blades[i].remaining -= 1;
        }
        // Hurts only while cells 14..28 are shown; outside that window the blade passes through
        // the player.
        if (anims[i].cell >= 14 && anims[i].cell <= 28) HitPlayer(player, blades[i], enemy);
    }
}

// All five steps here, and the two Carabosse attacks, run every frame whether or not an attack was
// requested, since each must keep stepping the effects it has already released.
void RunEnemyAttacks(Enemy& enemy, EffectGroup& group, Player& player) {
    RunEnemyAttack5(enemy, group, player);
    RunEnemyAttack6(enemy, group, player);
    RunEnemyAttack7(enemy, group, player);
    RunEnemyAttack8(enemy, group, player);
    RunEnemyAttack9(enemy, group, player);
    RunEnemyAttack10(enemy, group, player);
    RunEnemyAttack11(enemy, group, player);
}
