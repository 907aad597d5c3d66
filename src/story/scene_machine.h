// Starting and stepping the event scenes, and the event cells that arm them.
#pragma once

#include "story/scene_world.h"

// Once per world update for each of the sixteen scenes, scene 0 first, while no
// menu is open: a requested scene starts (it takes the keyboard from the player
// and, except the garden's reward, stops the player's tile step where it
// stands), and a running scene takes one step.
void StepEventScene(EventScene& event, SceneWorld& world);

// Before the scenes, while no menu is open: the event cell under the player's
// step target arms its scene, which starts once the player stands on the
// position it was armed from; the ending roll follows the princess's scene and
// the epilogue the ending roll.
void CheckEventCells(const Player& player, EventScene (&events)[kSceneCount]);

// One frame of Kanabun (or any character) flying the player toward (targetX,
// targetY), the player hanging 16 pixels below: the direction is fixed when the
// flight starts, both move by the same steps, and 1 comes back in the frame the
// player reaches the target.
int CarryPlayer(Npc& carrier, Player& player, int targetX, int targetY, int speed);
