#include "gimmicks/seals.h"

// Not yet built: the seals stay closed.

void BurnGreenSeal(Animator& anim, EffectGroup& playerEffects, GimmickState& state,
                   Gimmick (&instances)[kGimmickInstances], Player& player) {}

void TouchSeal(Animator& anim, Player& player, Gimmick& gimmick) {}

void StepSealBreak(Gimmick (&instances)[kGimmickInstances], Animator& anim, GimmickState& state, Player& player) {}
