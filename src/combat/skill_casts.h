// The player's five skills as world-update steps, the damage rule of every
// player-side effect, and the wrath trap (the dragons' fire on the player).
#pragma once

#include "combat/effect.h"
#include "combat/player.h"
#include "enemies/enemy.h"

using CurrentEnemies = Enemy[kEnemySlotCount];

// The skill steps, run in this order every world update with no menu open.
void CastFire(Player& player, EffectGroup& effects, CurrentEnemies& enemies);
void CastFlame(Player& player, EffectGroup& effects, CurrentEnemies& enemies);
void StartDarkness(Player& player, EffectGroup& effects);
void CastStorm(Player& player, EffectGroup& effects, CurrentEnemies& enemies);
void CastIceBlocks(Player& player, EffectGroup& effects, CurrentEnemies& enemies);
void RunDarkness(int instance, Player& player, EffectGroup& effects, CurrentEnemies& enemies);

// All of them in their order.
void RunSkillSteps(Player& player, EffectGroup& effects, CurrentEnemies& enemies);

// The damage rule of a player-side effect on one enemy.
void HitEnemy(Enemy& enemy, Effect& effect, const Player& player);

// The dragons' fire. armed is the statues' flag: they set it to 1 to set the trap
// off; it is 2 while the fire runs and back to 0 when it has gone out. The cast
// is shown on the 32 x 32 tile at (castX, castY), the fire on the tile at
// (strikeX, strikeY).
struct WrathTrapPoints {
    int castX;
    int castY;
    int strikeX;
    int strikeY;
};
void RunWrathTrap(Player& player, Effect& trap, CastCircle& circle, Animator& effectAnim, Animator& castAnim,
                  int& armed, const WrathTrapPoints& points);

// The end of the cast pose when a map change or a reset cuts a cast short.
void EndCastPose();
