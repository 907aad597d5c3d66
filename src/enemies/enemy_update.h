// The per-update life of the current room's enemies: alert, behaviour, step,
// contact damage, animation and death; their drawing; and the small services
// the behaviours, event scenes and room puzzles use.
#pragma once

#include "combat/player.h"
#include "enemies/enemy.h"
#include "maps/collision.h"

// The storm skill's hit box and frames left, which end a drag (all 0 while no
// storm blows).
struct StormArea {
    int x;
    int y;
    int hitWidth;
    int hitHeight;
    int remaining;
};

// Once per world update: slots 0..8 in order, so an enemy sees what the ones
// before it changed. While a menu or an event scene holds the game nothing
// moves, attacks or dies, but idle walkers still take their standing pose.
void UpdateEnemies(Enemy (&slots)[kEnemySlotCount], Player& player, const StormArea& storm,
                   const RoomBlockers& blockers);

// The steps of one enemy's update.
void UpdateAlert(Enemy& enemy, const Player& player);
void MoveEnemy(Enemy& enemy, const Player& player, const StormArea& storm, const RoomBlockers& blockers);
void ApplyContactDamage(const Enemy& enemy, Player& player);
// An enemy's body or bite hurts the player: the damage, 40 frames of
// protection and the hurt sound.
void HurtPlayerByTouch(Player& player, int damage);
void AnimateEnemy(Enemy& enemy);

// Once per drawn frame for each present enemy, with the orange tint while hurt.
void DrawEnemy(Enemy& enemy, const SpriteSheet (&characterSheets)[kCharacterSheetCount]);

// 1 when enemy and player both live and the player's box overlaps the enemy's
// box grown by mx on the left and right and my above and below.
int PlayerWithin(const Enemy& enemy, int mx, const Player& player, int my);

// One call's worth of a cut-scene walk toward (targetX, targetY), straight
// through walls; 1 on arrival, turned to facing.
int WalkEnemyTo(int speed, Enemy& enemy, int targetX, int targetY, int facing);

// Passes an alert that has just risen in some slots on to others (the chess
// pieces wake together).
void SpreadAlert(Enemy (&slots)[kEnemySlotCount]);

// Whether the span at a of length wa and the span at b of length wb overlap; a
// span of length 0 overlaps when its start lies inside the other.
inline bool SpansOverlap(int a, int wa, int b, int wb) {
    return (a <= b && b <= a + wa - 1) || (b <= a && a <= b + wb - 1);
}
