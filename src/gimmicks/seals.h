// The seals (numbers 1..7) that close the castle's doors: touching one shows
// its shimmer, and a seal whose puzzle is solved breaks in a short sequence
// (bars, a camera glide to its door, the break, the way back).
#pragma once

#include "combat/effect.h"
#include "combat/player.h"
#include "gimmicks/gimmick.h"

// The green seal burns when the flame reaches it.
void BurnGreenSeal(Animator& anim, EffectGroup& playerEffects, GimmickState& state,
                   Gimmick (&instances)[kGimmickInstances], Player& player);

// One instance of a seal: its shimmer when the player examines it.
void TouchSeal(Animator& anim, Player& player, Gimmick& gimmick);

// One step of a seal's break sequence, after the touch steps of the same seal.
void StepSealBreak(Gimmick (&instances)[kGimmickInstances], Animator& anim, GimmickState& state, Player& player);
