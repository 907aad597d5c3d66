// The garden (room 7): the butterfly Carabosse becomes follows the player, flies
// to the flowers it sees and eats them after a rest; enemies and their attacks
// hurt it. The routine also hands the garden's scenes on from one to the next.
#include "combat/animator.h"
#include "enemies/enemy_update.h"
#include "frame/mode_flags.h"
#include "gimmicks/gimmick_table.h"
#include "gimmicks/puzzle_steps.h"
#include "gimmicks/room_puzzles.h"
#include "maps/map_state.h"
#include "story/event_scene.h"

namespace {
constexpr int kGardenRoom = 7;
constexpr int kFlowerCount = 6;
constexpr int kRestFrames = 180;
constexpr int kHurtFrames = 30;
constexpr int kFollowDivisor = 10;  // it closes a tenth of the distance per update
constexpr int kSoundEat = 30;       // "data/se/rose.ogg"
constexpr int kSoundHurt = 15;      // "data/se/damage3.ogg"
constexpr int kSoundDeath = 27;     // "data/se/bubble_enemy.ogg"

// The butterfly's modes, in GimmickState 21's flag.
constexpr int kLooking = 0;
constexpr int kFlying = 1;
constexpr int kResting = 2;

// The garden's scenes.
constexpr int kSceneArrival = 5;
constexpr int kSceneButterfly = 6;
constexpr int kSceneSolved = 7;
constexpr int kSceneCheck = 8;
constexpr int kSceneWarp = 9;

bool Overlap(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return SpansOverlap(ax, aw, bx, bw) && SpansOverlap(ay, ah, by, bh);
}

bool OnButterfly(const Enemy& b, int x, int y, int w, int h) {
    return Overlap(x, y, w, h, b.x, b.y, b.boxWidth, b.boxHeight);
}

int Toward(int from, int to, int speed) { return from < to ? speed : (from > to ? -speed : 0); }

void ChooseTarget(Enemy& b, const GimmickTable& gimmicks, GimmickState& g) {
    // This runs only while standing and looking. It always sets moving, so the next Fly heads for
    // a flower if one was in sight (flag Flying) and otherwise follows the player.
    if (b.moving == 1 || g.flag != kLooking) return;
    for (int i = 0; i < kFlowerCount; ++i) {
        const Gimmick& flower = gimmicks[kGimmickFlowers][i];
        if (flower.present != 1) continue;
        if (!Overlap(flower.x, flower.y, flower.width, flower.height, b.sightX, b.sightY, b.sightWidth,
                     b.sightHeight)) {
            continue;
        }
        b.stepTargetX = flower.x;  // the last flower in sight wins
        b.stepTargetY = flower.y;
        g.flag = kFlying;
    }
    b.moving = 1;  // with no flower in sight it follows the player
}

void Fly(Enemy& b, const Player& player, GimmickState& g) {
    if (b.moving == 1) {
        AnimateEnemy(b);
        if (g.flag == kFlying) {
            b.stepX = Toward(b.x, b.stepTargetX, b.speed);
            b.stepY = Toward(b.y, b.stepTargetY, b.speed);
        } else {
            // Integer division: 55 px away gives a step of 5, but under 10 px the step is 0.
            // Following therefore stops within 9 px of the player, and moving drops to 0.
            b.stepX = (player.x - b.x) / kFollowDivisor;
            b.stepY = (player.y - b.y) / kFollowDivisor;
        }
        // Both steps at 0 end the move. Arriving at a flower starts a rest of 180 updates, counted
        // down in the flowers' state result.
        if (b.stepX != 0 || b.stepY != 0) {
            b.x += b.stepX;
            b.y += b.stepY;
        } else {
            b.moving = 0;
            if (g.flag == kFlying) {
                g.flag = kResting;
                g.result = kRestFrames;
            }
        }
    }
    if (b.stepX == 0 && b.stepY == 0) b.frame = b.facingBase;
}

void RestAndEat(Enemy& b, GimmickTable& gimmicks, GimmickState& g) {
    if (g.flag != kResting) return;
    // The countdown runs before the check, so a result of 180 eats on the 180th resting update.
    // Every flower overlapping the box is eaten, and the mode returns to looking even if none was.
    --g.result;
    if (g.result > 0) return;
    for (int i = 0; i < kFlowerCount; ++i) {
        Gimmick& flower = gimmicks[kGimmickFlowers][i];
        if (!OnButterfly(b, flower.x, flower.y, flower.width, flower.height)) continue;
        flower.present = 0;
        flower.shown = kNotPlaced;
        RequestSoundOnce(b.sounds, kSoundEat);
    }
    g.flag = kLooking;
}

// A hit sets hurtTimer, which fails this test for every later body or effect check in the same
// update, so at most 1 hp is lost per update. Enemies at 0 hp and their effects cannot hurt it,
// and nothing can once the flowers are done.
bool CanBeHit(const Enemy& b, const GimmickState& g, const Enemy& enemy) {
    return b.hurtTimer <= 0 && g.done != 1 && enemy.hp > 0;
}

void TakeHits(Enemy& b, const GimmickState& g, const Enemy (&enemies)[kEnemySlotCount],
              const EffectGroup (&enemyEffects)[kEnemyEffectGroupCount]) {
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        const Enemy& enemy = enemies[slot];
        if (!CanBeHit(b, g, enemy)) continue;
        if (OnButterfly(b, enemy.x, enemy.y, enemy.boxWidth, enemy.boxHeight)) {
            b.hp -= 1;
            b.hurtTimer = kHurtFrames;
        }
        // Only effects with time remaining count, and only these hits request the hurt sound.
        for (const auto& kind : enemyEffects[slot].effects) {
            for (const Effect& effect : kind) {
                if (!CanBeHit(b, g, enemy)) continue;
                if (effect.remaining > 0 && OnButterfly(b, static_cast<int>(effect.x), static_cast<int>(effect.y),
                                                        effect.hitWidth, effect.hitHeight)) {
                    b.hp -= 1;
                    b.hurtTimer = kHurtFrames;
                    RequestSoundOnce(b.sounds, kSoundHurt);
                }
            }
        }
    }
}

void DieIfSpent(Enemy& b) {
    if (b.hp > 0) return;
    b.active = 0;
    b.hp = 0;
    Animator& burst = b.deathAnim;
    // The burst is centred on the box: a box 32 wide with a burst 64 wide gives x = b.x - 16.
    burst.x = b.x + (b.boxWidth - burst.width) / 2;
    burst.y = b.y + (b.boxHeight - burst.height) / 2;
    const int length = StartAnimator(burst, 0, 5, 0, 0, 0, 0.2f);
    burst.total = length;
    burst.remaining = length;
    RequestSoundOnce(b.sounds, kSoundDeath);
}

bool AnyFlowerLeft(const GimmickTable& gimmicks) {
    for (int i = 0; i < kFlowerCount; ++i) {
        if (gimmicks[kGimmickFlowers][i].present == 1) return true;
    }
    return false;
}

// A result a scene left becomes the next scene's start.
void PassOn(int& result, EventScene& next, int state) {
    // Clearing the result makes each handoff happen once.
    if (result != 1) return;
    result = 0;
    next.state = state;
}

}  // namespace

void UpdateGardenButterfly(GimmickWorld& world) {
    Enemy& b = world.eventEnemy;
    GimmickState& g = world.states[kGimmickFlowers];
    EventScene (&events)[kSceneCount] = world.events;
    MapState& map = world.mapState;
    const bool inGarden = map.mapId == kGardenRoom;

    // Sight is recentred after the move so the next ChooseTarget looks from where the butterfly
    // now is; death is checked last, after this update's hits.
    if (MenuOpen != 1 && EventRunning != 1 && inGarden && b.active == 1) {
        ChooseTarget(b, world.gimmicks, g);
        Fly(b, world.player, g);
        RestAndEat(b, world.gimmicks, g);
        TakeHits(b, g, world.enemies, world.enemyEffects);
        AnimateEnemy(b);
        b.sightX = b.x + (b.boxWidth - b.sightWidth) / 2;
        b.sightY = b.y + (b.boxHeight - b.sightHeight) / 2;
        DieIfSpent(b);
    }
    // The hurt countdown runs even in menus, during events and in other rooms.
    if (b.hurtTimer > 0) --b.hurtTimer;

    if (MenuOpen != 1) {
        if (EventRunning == 1) {
            // During an event only the arrival handoff runs here; the solved handoff below runs
            // either way.
            if (inGarden) PassOn(events[kSceneArrival].result, events[kSceneButterfly], kSceneRequested);
        } else if (inGarden) {
            // Solved when the active butterfly has no flower left present, and the player is alive
            // and off the exit. Setting done stops a second request.
            if (b.active == 1 && PlayerOnExit(world.player) == 0 && world.player.hp > 0 &&
                !AnyFlowerLeft(world.gimmicks) && g.done == 0) {
                for (int i = 0; i < kFlowerCount; ++i) world.gimmicks[kGimmickFlowers][i].shown = kHiddenForGood;
                g.done = 1;
                events[kSceneSolved].state = kSceneRequested;
            }
            PassOn(events[kSceneArrival].result, events[kSceneButterfly], kSceneRequested);
        }
        PassOn(events[kSceneSolved].result, events[kSceneCheck], kSceneIdle);
    }
    // A check scene left idle is marked finished once the player is outside the garden.
    if (!inGarden && events[kSceneCheck].state == kSceneIdle) events[kSceneCheck].state = kSceneFinished;
    if (MenuOpen != 1 && inGarden) PassOn(events[kSceneCheck].result, events[kSceneWarp], kSceneRequested);
    // Leaving the garden deactivates a live butterfly and resets its mode and countdown;
    // previousMapId limits this to a room change out of the garden.
    if (b.active == 1 && !inGarden && map.previousMapId == kGardenRoom) {
        b.active = 0;
        b.hp = 0;
        g.result = 0;
        g.flag = kLooking;
    }
}
