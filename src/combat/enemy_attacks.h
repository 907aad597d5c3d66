// The enemies' seven spells, attacks 5 to 11, and the damage rule of every
// enemy-side effect. An enemy's behaviour asks for attack k by setting its
// attackRequest[k]; the step of attack k takes the request, shows a cast
// circle at the enemy, and releases effects of kind k from the enemy slot's
// own group.
#pragma once

#include "combat/effect.h"
#include "combat/player.h"
#include "enemies/enemy.h"

// The darkness the sword ring brings while its eye is shown.
constexpr int kSwordRingDarkness = 120;

void RunEnemyAttack5(Enemy& enemy, EffectGroup& group, Player& player);   // ice ring
void RunEnemyAttack6(Enemy& enemy, EffectGroup& group, Player& player);   // freeze traps
void RunEnemyAttack7(Enemy& enemy, EffectGroup& group, Player& player);   // red burst
void RunEnemyAttack8(Enemy& enemy, EffectGroup& group, Player& player);   // sword ring and eye
void RunEnemyAttack9(Enemy& enemy, EffectGroup& group, Player& player);   // bubble charge
void RunEnemyAttack10(Enemy& enemy, EffectGroup& group, Player& player);  // green fan
void RunEnemyAttack11(Enemy& enemy, EffectGroup& group, Player& player);  // slasher pair

// Attacks 5..11 in order, for one enemy slot.
void RunEnemyAttacks(Enemy& enemy, EffectGroup& group, Player& player);

// The damage rule of an enemy-side effect: one hit, then the player's hurt time.
void HitPlayer(Player& player, const Effect& effect, const Enemy& enemy);

// Shared by the attack files.
namespace attack_detail {

constexpr int kSoundSlasher = 4;
constexpr int kSoundIce = 5;
constexpr int kSoundEvilEye = 7;
constexpr int kSoundRed = 10;
constexpr int kSoundGreen = 11;
constexpr int kSoundCast = 12;

// One update of a cast circle; true in the update it reaches 0.
bool StepEnemyCast(CastCircle& circle, Animator& castAnim);
void CentreOnEnemyBody(CastCircle& circle, const Enemy& enemy);
void CentreOnEnemyBox(CastCircle& circle, const Enemy& enemy);
// Takes attack k's request: true when it was set; it is cleared either way.
bool TakeRequest(Enemy& enemy, int attack);
int CountActive(const Effect* effects, int count);
// Where the player stands, or where its step under way ends.
void PlayerTarget(const Player& player, int* x, int* y);
int SignOf(double value);

}  // namespace attack_detail
