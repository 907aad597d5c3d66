/*
 * Runs the player's skills and the enemies' wrath trap, one update at a time. Each skill checks
 * its CastRequest entry, the mana cost, and whether its effect or cast circle is idle; then it
 * pays and starts the animations. A cast circle counts down while StepCast holds PlayerCasting at
 * 1. In the update the circle ends, the effect is placed, and it then lives for its remaining
 * updates, hurting enemies through HitEnemy. State lives in EffectGroup arrays indexed by kind and
 * instance, and RunSkillSteps fixes the order.
 */
#include "combat/skill_casts.h"

#include "combat/ice_ring.h"
#include "combat/skills.h"
#include "frame/mode_flags.h"

namespace {

constexpr int kSoundFire = 0;
constexpr int kSoundFlame = 1;
constexpr int kSoundStorm = 2;
constexpr int kSoundIce = 5;
constexpr int kSoundSlash = 6;
constexpr int kSoundWrath = 9;
constexpr int kSoundCast = 12;
constexpr int kSoundCastStorm = 13;
constexpr int kSoundPlayerHurt = 15;
constexpr int kSoundEnemyHurt = 34;

// Fire moves 8 pixels an update; the flame creeps at 1 until its animation reaches cell 13, then
// rushes at 8.
constexpr int kFireSpeed = 8;
constexpr int kFlameCreepSpeed = 1;
constexpr int kFlameRushSpeed = 8;
constexpr int kFlameRushCell = 13;
// Distance in pixels from the centre block to each of the six outer blocks.
constexpr double kIceRingRadius = 120.0;

// A circle centred on the player's drawn body (the sprite, not the box).
void CentreOnBody(CastCircle& circle, const Player& player) {
    // For example, a circle 96 wide over the 40-wide body starts (40 - 96) / 2 = 28 pixels left of
    // drawX.
    circle.x = (player.drawWidth - circle.width) / 2 + player.drawX;
    circle.y = (player.drawHeight - circle.height) / 2 + player.drawY;
}

// One update of a running cast; true in the update it ends.
bool StepCast(CastCircle& circle, Animator& castAnim) {
    // Set in every update the circle runs, so the pose holds for the whole cast.
    PlayerCasting = 1;
    AdvanceAnimator(castAnim);
    circle.remaining -= 1;
    // Callers step a circle only while remaining is above 0, so the count reaches exactly 0 here.
    if (circle.remaining != 0) return false;
    PlayerCasting = 0;
    return true;
}

void HitEveryEnemy(CurrentEnemies& enemies, Effect& effect, const Player& player) {
    // Every enemy is offered the hit; HitEnemy itself drops those out of reach.
    for (Enemy& enemy : enemies) HitEnemy(enemy, effect, player);
}

bool TouchesEnemy(const Enemy& enemy, const Effect& effect) {
    // Both axes must overlap; touching on one axis alone is no hit.
    return OverlapOnAxis(enemy.x, enemy.boxWidth, effect.x, effect.hitWidth) &&
           OverlapOnAxis(enemy.y, enemy.boxHeight, effect.y, effect.hitHeight);
}

// The cast of a directional skill ends: the effect appears beside the player on
// the side it faces.
void LaunchBeside(Effect& effect, const Player& player) {
    effect.direction = player.facing;
    effect.angle = AngleOfFacing(player.facing);
    PlaceBeside(effect, player.x, player.y, player.facing);
    // The length was stored in total when the cast began.
    effect.remaining = effect.total;
}

}  // namespace

void HitEnemy(Enemy& enemy, Effect& effect, const Player& player) {
    if (!TouchesEnemy(enemy, effect)) return;
    // Spent effects, dead enemies and a dead player deal nothing.
    if (effect.remaining <= 0 || enemy.hp <= 0 || player.hp <= 0) return;
    // The fireball is spent on any enemy it touches, even one it cannot hurt now.
    if (effect.kind == kKindFire) effect.remaining = 0;
    // A stunned enemy is skipped, so one effect lands again only after hitStun updates have
    // passed.
    if (enemy.hurtTimer > 0) return;
    enemy.hp -= effect.damage;
    enemy.hurtTimer = effect.hitStun;
    enemy.alert += enemy.alertGain;
    // Storm hits land quietly; every other kind requests the enemy hurt sound.
    if (effect.kind != kKindStorm) RequestSoundOnce(enemy.sounds, kSoundEnemyHurt);
}

void CastFire(Player& player, EffectGroup& effects, CurrentEnemies& enemies) {
    Effect& fire = effects.effects[kKindFire][0];
    Animator& anim = effects.effectAnims[kKindFire][0];
    // Fire needs no cast circle, and only one fireball flies at a time.
    if (CastRequest[kSkillFire] == 1 && player.mp >= fire.cost && fire.remaining < 1) {
        anim.sheet = 17;
        // StartAnimator's result is the number of updates the effect lives.
        fire.total = StartAnimator(anim, 5, 7, 4, 4, 0, 0.1f);
        fire.remaining = fire.total;
        fire.direction = player.facing;
        PlaceBeside(fire, player.x, player.y, player.facing);
        fire.angle = AngleOfFacing(player.facing);
        player.mp -= fire.cost;
        RequestSoundOnce(player.sounds, kSoundFire);
    }
    // Also runs in the update the fireball starts, so it moves and can hit at once.
    if (fire.remaining >= 1) {
        MoveInDirection(fire, fire.direction, kFireSpeed);
        AdvanceAnimator(anim);
        fire.remaining -= 1;
        HitEveryEnemy(enemies, fire, player);
    }
}

void CastFlame(Player& player, EffectGroup& effects, CurrentEnemies& enemies) {
    Effect& flame = effects.effects[kKindFlame][0];
    CastCircle& circle = effects.circles[kKindFlame][0];
    Animator& castAnim = effects.castAnims[kKindFlame][0];
    Animator& anim = effects.effectAnims[kKindFlame][0];
    // Both the flame and its circle must be idle, so no second cast begins during the first one's
    // circle or flight.
    if (CastRequest[kSkillFlame] == 1 && player.mp >= flame.cost && flame.remaining < 1 && circle.remaining < 1) {
        anim.sheet = 18;
        StartCastCircle(circle, castAnim, 14, 24, 0.5f, 9, 6, 1);
        flame.total = StartAnimator(anim, 0, 24, 0, 0, 0, 0.5f);
        player.mp -= flame.cost;
        RequestSoundOnce(player.sounds, kSoundCast);
    }
    // The circle and the flight are exclusive: a flame launched here starts moving in the next
    // update.
    if (circle.remaining > 0) {
        CentreOnBody(circle, player);
        if (StepCast(circle, castAnim)) {
            LaunchBeside(flame, player);
            RequestSoundOnce(player.sounds, kSoundFlame);
        }
    } else if (flame.remaining >= 1) {
        MoveInDirection(flame, flame.direction, anim.cell < kFlameRushCell ? kFlameCreepSpeed : kFlameRushSpeed);
        AdvanceAnimator(anim);
        flame.remaining -= 1;
        HitEveryEnemy(enemies, flame, player);
    }
}

void StartDarkness(Player& player, EffectGroup& effects) {
    // No new mine while either instance is still casting.
    if (effects.circles[kKindDarknessMine][0].remaining > 0 || effects.circles[kKindDarknessMine][1].remaining > 0) {
        return;
    }
    // The first instance whose mine and explosion are both idle takes the cast. The return stops a
    // second instance from starting in the same update.
    for (int i = 0; i < 2; ++i) {
        Effect& mine = effects.effects[kKindDarknessMine][i];
        if (CastRequest[kSkillDarkness] != 1 || player.mp < mine.cost || mine.remaining >= 1 ||
            effects.effects[kKindDarknessExplosion][i].remaining >= 1) {
            continue;
        }
        CastCircle& circle = effects.circles[kKindDarknessMine][i];
        Animator& castAnim = effects.castAnims[kKindDarknessMine][i];
        effects.effectAnims[kKindDarknessMine][i].sheet = 19;
        effects.effectAnims[kKindDarknessExplosion][i].sheet = 20;
        StartCastCircle(circle, castAnim, 19, 26, 1.0f, 9, 5, 1);
        mine.total = StartAnimator(effects.effectAnims[kKindDarknessMine][i], 29, 29, 26, 26, 30, 0.5f);
        player.mp -= mine.cost;
        RequestSoundOnce(player.sounds, kSoundCast);
        return;
    }
}

void RunDarkness(int instance, Player& player, EffectGroup& effects, CurrentEnemies& enemies) {
    Effect& mine = effects.effects[kKindDarknessMine][instance];
    Effect& explosion = effects.effects[kKindDarknessExplosion][instance];
    Animator& mineAnim = effects.effectAnims[kKindDarknessMine][instance];
    Animator& explosionAnim = effects.effectAnims[kKindDarknessExplosion][instance];
    CastCircle& circle = effects.circles[kKindDarknessMine][instance];
    if (circle.remaining > 0) {
        // This cast is centred on the collision box, not on the drawn body.
        circle.x = CentredOnBox(circle.width, player.x);
        circle.y = CentredOnBox(circle.height, player.y);
        if (StepCast(circle, effects.castAnims[kKindDarknessMine][instance])) {
            // The explosion is placed now, on the same centre, so it bursts where the mine was
            // laid.
            mine.x = CentredOnBox(mine.hitWidth, player.x);
            mine.y = CentredOnBox(mine.hitHeight, player.y);
            explosion.x = CentredOnBox(explosion.hitWidth, player.x);
            explosion.y = CentredOnBox(explosion.hitHeight, player.y);
            mine.remaining = mine.total;
        }
    } else if (mine.remaining > 0) {
        AdvanceAnimator(mineAnim);
        mine.remaining -= 1;
        // Only a living enemy sets the mine off. Setting remaining to 0 ends the mine and lets the
        // explosion step below.
        for (const Enemy& enemy : enemies) {
            if (enemy.hp < 1 || !TouchesEnemy(enemy, mine)) continue;
            explosion.total = StartAnimator(explosionAnim, 0, 25, 0, 0, 0, 1.0f);
            explosion.remaining = explosion.total;
            mine.remaining = 0;
            RequestSoundOnce(player.sounds, kSoundSlash);
        }
    }
    // Can run in the same update the mine was triggered, so the explosion's first frame comes at
    // once.
    if (mine.remaining < 1 && explosion.remaining > 0) {
        AdvanceAnimator(explosionAnim);
        explosion.remaining -= 1;
        HitEveryEnemy(enemies, explosion, player);
    }
}

void CastStorm(Player& player, EffectGroup& effects, CurrentEnemies& enemies) {
    Effect& storm = effects.effects[kKindStorm][0];
    CastCircle& circle = effects.circles[kKindStorm][0];
    Animator& castAnim = effects.castAnims[kKindStorm][0];
    Animator& anim = effects.effectAnims[kKindStorm][0];
    if (CastRequest[kSkillStorm] == 1 && player.mp >= storm.cost && storm.remaining < 1 && circle.remaining < 1) {
        anim.sheet = 21;
        StartCastCircle(circle, castAnim, 15, 29, 1.0f);
        storm.total = StartAnimator(anim, 14, 28, 0, 10, 25, 0.5f);
        player.mp -= storm.cost;
        RequestSoundOnce(player.sounds, kSoundCastStorm);
    }
    if (circle.remaining > 0) {
        CentreOnBody(circle, player);
        if (StepCast(circle, castAnim)) {
            storm.x = CentredOnBox(storm.hitWidth, player.x);
            // The storm's box ends at player.y + 64, reaching below the player's 32-high box.
            storm.y = player.y - storm.hitHeight + 64;
            // The pull point is the player's position at launch, kept so later walking does not
            // move it.
            storm.pullX = player.x;
            storm.pullY = player.y;
            storm.remaining = storm.total;
            RequestSoundOnce(player.sounds, kSoundStorm);
        }
    } else if (storm.remaining > 0) {
        AdvanceAnimator(anim);
        storm.remaining -= 1;
        for (Enemy& enemy : enemies) {
            // The pulled flag makes each enemy take its target only once per pull.
            if (TouchesEnemy(enemy, storm) && enemy.hp > 0 && enemy.pulled != 1) {
                enemy.pullTargetX = storm.pullX;
                enemy.pullTargetY = storm.pullY;
                enemy.pulled = 1;
            }
            // Runs for every enemy, touched or not; HitEnemy's own checks decide.
            HitEnemy(enemy, storm, player);
        }
    }
}

void CastIceBlocks(Player& player, EffectGroup& effects, CurrentEnemies& enemies) {
    Effect (&blocks)[kEffectInstanceCount] = effects.effects[kKindIceBlock];
    Animator (&anims)[kEffectInstanceCount] = effects.effectAnims[kKindIceBlock];
    CastCircle& circle = effects.circles[kKindIceBlock][0];
    Animator& castAnim = effects.castAnims[kKindIceBlock][0];
    // A new ring starts only when no block of the old one is still running.
    int active = 0;
    for (int k = 0; k < kIceRingBlocks; ++k) {
        if (blocks[k].remaining > 0) ++active;
    }
    if (CastRequest[kSkillIceBlock] == 1 && player.mp >= blocks[0].cost && circle.remaining <= 0 && active == 0) {
        StartIceRing(blocks, anims, circle, castAnim);
        player.mp -= blocks[0].cost;
        RequestSoundOnce(player.sounds, kSoundCast);
    }
    if (circle.remaining > 0) {
        CentreOnBody(circle, player);
        if (StepCast(circle, castAnim)) {
            // The ring is centred on the player's collision box, not on the drawn body.
            PlaceIceRing(blocks, CentredOnBox(blocks[0].hitWidth, player.x),
                         CentredOnBox(blocks[0].hitHeight, player.y), kIceRingRadius);
            RequestSoundOnce(player.sounds, kSoundIce);
        }
    } else if (active > 0) {
        // StepIceRing calls the lambda for each block in its hurting cells.
        StepIceRing(blocks, anims, player.sounds,
                    [&](Effect& block) { HitEveryEnemy(enemies, block, player); });
    }
}

// StartDarkness comes before both RunDarkness calls, so a darkness circle started this update also
// takes its first step in it.
void RunSkillSteps(Player& player, EffectGroup& effects, CurrentEnemies& enemies) {
    CastFire(player, effects, enemies);
    CastFlame(player, effects, enemies);
    StartDarkness(player, effects);
    CastStorm(player, effects, enemies);
    CastIceBlocks(player, effects, enemies);
    RunDarkness(0, player, effects, enemies);
    RunDarkness(1, player, effects, enemies);
}

// armed 1 starts the trap and moves to 2; it returns to 0 once the circle and the burst are both
// done. The circle stands at the cast point, and the burst at the strike point.
void RunWrathTrap(Player& player, Effect& trap, CastCircle& circle, Animator& effectAnim, Animator& castAnim,
                  int& armed, const WrathTrapPoints& points) {
    if (armed == 1) {
        armed = 2;
        effectAnim.sheet = 23;
        trap.total = StartAnimator(effectAnim, 0, 39, 0, 0, 0, 0.5f);
        StartCastCircle(circle, castAnim, 14, 24, 0.5f);
        RequestSoundOnce(player.sounds, kSoundCast);
    }
    if (circle.remaining > 0) {
        circle.x = CentredOnBox(circle.width, points.castX);
        circle.y = CentredOnBox(circle.height, points.castY);
        AdvanceAnimator(castAnim);
        circle.remaining -= 1;
        if (circle.remaining == 0) {
            trap.remaining = trap.total;
            trap.x = CentredOnBox(trap.hitWidth, points.strikeX);
            trap.y = CentredOnBox(trap.hitHeight, points.strikeY);
        }
    } else if (trap.remaining > 0) {
        AdvanceAnimator(effectAnim);
        trap.remaining -= 1;
        // With a rate of 0.5, 20 / 0.5 = 40, so the roar plays when remaining falls to total - 40.
        const int roarAt = static_cast<int>(static_cast<float>(trap.total - 20 / effectAnim.rate));
        if (trap.remaining == roarAt) RequestSoundOnce(player.sounds, kSoundWrath);
        const bool burning = effectAnim.cell >= 20 && effectAnim.cell <= 39;
        const bool touches = OverlapOnAxis(player.x, player.boxWidth, trap.x, trap.hitWidth) &&
                             OverlapOnAxis(player.y, player.boxHeight, trap.y, trap.hitHeight);
        // Burns only in cells 20 to 39, and the player's hurtTimer gives hitStun updates of
        // protection after each burn.
        if (burning && touches && trap.remaining > 0 && player.hp > 0 && player.hurtTimer <= 0) {
            player.hp -= trap.damage;
            player.hurtTimer = trap.hitStun;
            RequestSoundOnce(player.sounds, kSoundPlayerHurt);
        }
    }
    if (armed == 2 && trap.remaining == 0 && circle.remaining == 0) armed = 0;
}

// Clears the cast pose directly, with no cast circle.
void EndCastPose() { PlayerCasting = 0; }
