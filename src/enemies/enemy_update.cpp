/*
 * Runs each enemy's update in a fixed order: alert, behaviour, movement, contact damage, then
 * animation. An enemy whose health fell below 1 is turned into its death burst instead.
 * UpdateAlert stores previousAlert before changing alert; SpreadAlert relies on that to find slots
 * whose alert has just risen and wake the others. PlayerWithin and HurtPlayerByTouch are small
 * services built on the same inclusive box test.
 */
#include "enemies/enemy_update.h"

#include "enemies/enemy_ai.h"
#include "frame/mode_flags.h"

namespace {

constexpr int kEnemyDeathSound = 27;  // "data/se/bubble_enemy.ogg"

constexpr int kAttackFire = 7;
constexpr int kAttackPawn = 10;
constexpr int kAttackBeetle = 11;

// The carabosse and every kind that falls to default act only once alerted. The gaugau and the
// walking shooters run their AI on every update, and each shooter passes its own attack kind.
void RunBehaviour(Enemy& enemy, Player& player) {
    switch (enemy.kind) {
        case kKindCarabosse:
            if (enemy.alert > 0) CarabosseAi(enemy);
            break;
        case kKindGaugau:
            GaugauAi(enemy, player);
            break;
        case kKindRedBeetle:
        case kKindBeetle:
            WalkShootAi(enemy, kAttackBeetle);
            break;
        case kKindQueen:
        case kKindBishop:
        case kKindRook:
            WalkShootAi(enemy, kAttackFire);
            break;
        case kKindPawn:
            WalkShootAi(enemy, kAttackPawn);
            break;
        default:
            if (enemy.alert > 0) ChaseAi(enemy);
            break;
    }
}

void StartDeath(Enemy& enemy) {
    Animator& burst = enemy.deathAnim;
    // Centres the burst on the hit box; for example, a 96-wide burst over a box 32 wide starts 32
    // pixels to the left of the enemy.
    burst.x = enemy.x + (enemy.boxWidth - burst.width) / 2;
    burst.y = enemy.y + (enemy.boxHeight - burst.height) / 2;
    enemy.active = 0;
    enemy.hp = 0;
    // The length the animator reports becomes both its total and its countdown.
    const int length = StartAnimator(burst, 0, 4, 0, 0, 0, 0.2f);
    burst.total = length;
    burst.remaining = length;
    RequestSoundOnce(enemy.sounds, kEnemyDeathSound);
}

bool BoxesOverlap(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return SpansOverlap(ax, aw, bx, bw) && SpansOverlap(ay, ah, by, bh);
}

}  // namespace

void UpdateEnemies(Enemy (&slots)[kEnemySlotCount], Player& player, const StormArea& storm,
                   const RoomBlockers& blockers) {
    // The same pause flags stop the whole update loop, including deaths.
    if (MenuOpen != 1 && EventRunning != 1) {
        for (Enemy& enemy : slots) {
            if (enemy.active != 1) continue;
            if (enemy.hp < 1) {
                // Health taken in the last update is noticed here, one update later.
                StartDeath(enemy);
                continue;
            }
            if (enemy.hurtTimer > 0) enemy.hurtTimer -= 1;
            UpdateAlert(enemy, player);
            RunBehaviour(enemy, player);
            MoveEnemy(enemy, player, storm, blockers);
            ApplyContactDamage(enemy, player);
            AnimateEnemy(enemy);
        }
    }
    for (Enemy& enemy : slots) {
        // Only a walker that is neither stepping nor in another animation mode is reset to its
        // first facing frame.
        if (enemy.active == 1 && enemy.stepX == 0 && enemy.stepY == 0 && enemy.animMode == kAnimWalk) {
            enemy.animTick = 0;
            enemy.frame = enemy.facingBase;
        }
    }
}

void UpdateAlert(Enemy& enemy, const Player& player) {
    // Rising in SpreadAlert compares against this value, so it must be saved before the gain is
    // added.
    enemy.previousAlert = enemy.alert;
    // Centres the sight box on the hit box; with a box 32 square, a 96 x 160 sight box starts 32
    // left of and 64 above the enemy.
    enemy.sightX = enemy.x + (enemy.boxWidth - enemy.sightWidth) / 2;
    enemy.sightY = enemy.y + (enemy.boxHeight - enemy.sightHeight) / 2;
    // A dead player is never seen. A kind with a gain of 0 never grows alert this way.
    if (player.hp > 0 && BoxesOverlap(player.x, player.y, player.boxWidth, player.boxHeight, enemy.sightX,
                                      enemy.sightY, enemy.sightWidth, enemy.sightHeight)) {
        enemy.alert += enemy.alertGain;
    }
    // Only the top is clamped; alert itself is never lowered here.
    if (enemy.alert > kMaxAlert) enemy.alert = kMaxAlert;
}

void ApplyContactDamage(const Enemy& enemy, Player& player) {
    // The player's hurt timer gives protection frames, and no touch counts while it runs.
    if (player.hp < 1 || player.hurtTimer > 0) return;
    if (!BoxesOverlap(enemy.x, enemy.y, enemy.boxWidth, enemy.boxHeight, player.x, player.y, player.boxWidth,
                      player.boxHeight)) {
        return;
    }
    // A harmless toucher still gives the player its protection frames.
    HurtPlayerByTouch(player, enemy.contactDamage);
}

void HurtPlayerByTouch(Player& player, int damage) {
    // Health is not clamped and may go below 0.
    player.hp -= damage;
    player.hurtTimer = kPlayerHurtFrames;
    RequestSoundOnce(player.sounds, kPlayerHurtSound);
}

int PlayerWithin(const Enemy& enemy, int mx, const Player& player, int my) {
    if (enemy.active != 1 || enemy.hp < 1 || player.hp < 1) return 0;
    // Grows the enemy box on both sides; for example, mx 8 makes it 16 wider.
    return BoxesOverlap(enemy.x - mx, enemy.y - my, enemy.boxWidth + 2 * mx, enemy.boxHeight + 2 * my, player.x,
                        player.y, player.boxWidth, player.boxHeight)
               ? 1
               : 0;
}

namespace {

// True only in the update where alert crossed from 0 or below to above 0.
bool Rising(const Enemy& enemy) { return enemy.active == 1 && enemy.alert > 0 && enemy.previousAlert <= 0; }

void Wake(Enemy& enemy, int value) {
    // An enemy that is already alert keeps its value, and a value of 0 leaves it asleep.
    if (enemy.active == 1 && enemy.alert < 1) enemy.alert = value;
}

// The back-row pieces in slots 2, 3 and 5 wake the pawns and the knight with
// the first four slots' gains.
void WakeFromBackRow(Enemy (&slots)[kEnemySlotCount]) {
    Wake(slots[4], slots[0].alertGain);
    Wake(slots[6], slots[1].alertGain);
    Wake(slots[7], slots[2].alertGain);
    Wake(slots[8], slots[3].alertGain);
}

}  // namespace

void SpreadAlert(Enemy (&slots)[kEnemySlotCount]) {
    // Each woken slot gets its own gain, so a slot whose gain is 0 stays asleep.
    if (Rising(slots[0])) {
        for (int j = 1; j < kEnemySlotCount; ++j) Wake(slots[j], slots[j].alertGain);
    }
    if (Rising(slots[1])) {
        for (int j = 2; j < kEnemySlotCount; ++j) Wake(slots[j], slots[j].alertGain);
    }
    // Several back-row risings in one update do no extra work, because Wake skips slots that are
    // already alert.
    if (Rising(slots[2])) WakeFromBackRow(slots);
    if (Rising(slots[5])) WakeFromBackRow(slots);
    if (Rising(slots[3])) WakeFromBackRow(slots);
}
