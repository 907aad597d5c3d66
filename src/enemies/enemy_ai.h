// The four behaviours: phase machines that ask for chase steps (stepRequest)
// and attacks (attackRequest) and set the pose, but never move the enemy. Phase
// 0 chooses the next phase; an update carries out one sub-step of a phase.
#pragma once

#include "combat/player.h"
#include "enemies/enemy.h"

// Rats, the king, the knight, the butterfly: one chase step after another while
// alerted, the alert falling by one per update (the knight's never falls).
void ChaseAi(Enemy& enemy);

// Beetles, queen, bishop, rook, pawns: walk a few steps, then sometimes stop
// and ask for attack.
void WalkShootAi(Enemy& enemy, int attack);

// Carabosse: three spells (attacks 8, 9, 7), never the same twice in a row,
// with five steps after each.
void CarabosseAi(Enemy& enemy);

// Gaugau: walks, charges and bites, howls (attack 6) from afar, and answers
// every second hurt with attack 5.
void GaugauAi(Enemy& enemy, Player& player);

// Sets the six counters to 0 and enters phase.
void ChooseAiPhase(Enemy& enemy, int phase);
