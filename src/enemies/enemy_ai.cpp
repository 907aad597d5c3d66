#include "enemies/enemy_ai.h"

#include "platform/kit.h"

namespace {

constexpr int kChaseSteps = 10;
constexpr int kCarabosseWalkSteps = 5;

constexpr int kPhaseChoose = 0;
constexpr int kPhaseWalk = 1;
constexpr int kPhaseShoot = 2;

// Carabosse's spells by phase.
constexpr int kPhaseSpell8 = 2;
constexpr int kPhaseSpell9 = 3;
constexpr int kPhaseSpell7 = 4;

struct WalkShootPlan {
    int stepsPerWalk;
    int choiceRange;  // a walk is followed by a shot with probability 1 / (range + 1)
    int waitAfterShot;
};

// Drawn anew in every call, so the beetles and pawns draw a random number in
// every update, alerted or not.
WalkShootPlan PlanOf(int kind) {
    switch (kind) {
        case kKindRedBeetle:
        case kKindBeetle:
            return {5, RandomInt(3) + 1, 180};
        case kKindQueen:
            return {5, 2, 120};
        case kKindBishop:
            return {3, 3, 120};
        case kKindRook:
            return {4, 2, 120};
        case kKindPawn:
            return {3, RandomInt(2) + 1, 120};
        default:
            return {5, 2, 120};
    }
}

// Asks for one step after another until `steps` have been asked for; then
// back to choosing.
void WalkSteps(Enemy& enemy, int steps) {
    int& asked = enemy.aiCounter[0];
    if (asked < steps) {
        if (enemy.stepRequest != 1) {
            asked += 1;
            enemy.stepRequest = 1;
        }
    } else {
        enemy.aiPhase = kPhaseChoose;
    }
}

// A spell waits for the step under way, is asked for once, then `pause`
// updates in which pauseRuns pass before five steps.
void CastSpell(Enemy& enemy, int attack, int pause, bool pauseRuns) {
    int* counter = enemy.aiCounter;
    if (counter[0] < 1) {
        if (enemy.stepRequest == 1) return;
        enemy.attackRequest[attack] = 1;
        counter[0] = 1;
    } else if (counter[1] < pause) {
        if (pauseRuns) counter[1] += 1;
    } else {
        ChooseAiPhase(enemy, kPhaseWalk);
    }
}

}  // namespace

void ChooseAiPhase(Enemy& enemy, int phase) {
    for (int& counter : enemy.aiCounter) counter = 0;
    enemy.aiPhase = phase;
}

void ChaseAi(Enemy& enemy) {
    if (enemy.kind == kKindKnight) {
        enemy.alert = 1;
    } else {
        enemy.alert -= 1;
    }
    if (enemy.aiPhase == kPhaseChoose) {
        ChooseAiPhase(enemy, kPhaseWalk);
        enemy.lastAiPhase = kPhaseWalk;
    } else if (enemy.aiPhase == kPhaseWalk) {
        WalkSteps(enemy, kChaseSteps);
    }
    if (enemy.alert < 1) {
        ChooseAiPhase(enemy, kPhaseChoose);
        enemy.lastAiPhase = kPhaseChoose;
    }
}

void WalkShootAi(Enemy& enemy, int attack) {
    const WalkShootPlan plan = PlanOf(enemy.kind);
    if (enemy.alert <= 0) return;
    enemy.alert = 1;
    if (enemy.aiPhase == kPhaseChoose) {
        const int r = RandomInt(plan.choiceRange);
        const int phase = enemy.lastAiPhase == kPhaseShoot ? kPhaseWalk : (r == 0 ? kPhaseShoot : kPhaseWalk);
        ChooseAiPhase(enemy, phase);
        enemy.lastAiPhase = phase;
    } else if (enemy.aiPhase == kPhaseWalk) {
        WalkSteps(enemy, plan.stepsPerWalk);
    } else if (enemy.aiPhase == kPhaseShoot) {
        int* counter = enemy.aiCounter;
        if (counter[0] < 1) {
            if (enemy.stepRequest != 1) {
                enemy.attackRequest[attack] = 1;
                counter[0] = 1;
            }
        } else if (counter[1] < plan.waitAfterShot) {
            counter[1] += 1;
        } else {
            enemy.aiPhase = kPhaseChoose;
        }
    }
}

void CarabosseAi(Enemy& enemy) {
    enemy.alert = 1;
    switch (enemy.aiPhase) {
        case kPhaseChoose: {
            const int r = RandomInt(4);
            const int last = enemy.lastAiPhase;
            int phase = kPhaseWalk;
            if (last != kPhaseSpell8 && r == 0) {
                phase = kPhaseSpell8;
            } else if (last != kPhaseSpell9 && r == 1) {
                phase = kPhaseSpell9;
            } else if (last != kPhaseSpell7 && r == 2) {
                phase = kPhaseSpell7;
            }
            ChooseAiPhase(enemy, phase);
            // A walk leaves the last spell on record, so it is still not repeated.
            if (phase != kPhaseWalk) enemy.lastAiPhase = phase;
            break;
        }
        case kPhaseWalk:
            WalkSteps(enemy, kCarabosseWalkSteps);
            break;
        case kPhaseSpell8:
            CastSpell(enemy, 8, 100, true);
            break;
        case kPhaseSpell9:
            // The storm cannot drag her while she casts this one, and her pause
            // only runs once the spell has been taken and no step is waiting.
            enemy.pulled = 0;
            CastSpell(enemy, 9, 60, enemy.attackRequest[9] != 1 && enemy.stepRequest != 1);
            break;
        case kPhaseSpell7:
            CastSpell(enemy, 7, 90, true);
            break;
        default:
            break;
    }
}
