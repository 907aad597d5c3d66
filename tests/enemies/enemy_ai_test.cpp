// The four behaviours as phase machines: from a phase, its counters, the random
// draw and where the player stands, to the next phase, the requests raised and
// the pose.
#include <gtest/gtest.h>

#include "enemies/enemy_ai.h"
#include "enemies/enemy_fixture.h"

namespace {

constexpr int kAny = -99;  // an expectation a case does not check

struct Given {
    int kind;
    int alert;
    int phase;
    int last;
    int c0;
    int c1;
    int stepRequest;
};

struct Then {
    int alert;
    int phase;
    int last;
    int c0;
    int c1;
    int stepRequest;
    int attack;  // the attack flag raised, or 0 for none
};

Enemy EnemyGiven(const Given& g) {
    Enemy enemy = MakeEnemy(g.kind);
    enemy.alert = g.alert;
    enemy.aiPhase = g.phase;
    enemy.lastAiPhase = g.last;
    enemy.aiCounter[0] = g.c0;
    enemy.aiCounter[1] = g.c1;
    enemy.stepRequest = g.stepRequest;
    return enemy;
}

void ExpectThen(const Enemy& enemy, const Then& t, int line) {
    SCOPED_TRACE(testing::Message() << "case on line " << line);
    if (t.alert != kAny) { EXPECT_EQ(enemy.alert, t.alert); }
    EXPECT_EQ(enemy.aiPhase, t.phase);
    if (t.last != kAny) { EXPECT_EQ(enemy.lastAiPhase, t.last); }
    if (t.c0 != kAny) { EXPECT_EQ(enemy.aiCounter[0], t.c0); }
    if (t.c1 != kAny) { EXPECT_EQ(enemy.aiCounter[1], t.c1); }
    if (t.stepRequest != kAny) { EXPECT_EQ(enemy.stepRequest, t.stepRequest); }
    for (int k = 0; k < kAttackRequestCount; ++k) EXPECT_EQ(enemy.attackRequest[k], t.attack != 0 && k == t.attack ? 1 : 0) << k;
}

}  // namespace

TEST(ChaseAiTest, AskForStepAfterStepUntilTheAlertRunsOut) {
    struct Case {
        int line;
        Given given;
        Then then;
    };
    const Case cases[] = {
        // Choosing takes an update of its own.
        {__LINE__, {kKindRat, 300, 0, 0, 0, 0, 0}, {299, 1, 1, 0, 0, 0, 0}},
        {__LINE__, {kKindRat, 299, 1, 1, 3, 0, 0}, {298, 1, 1, 4, 0, 1, 0}},
        // A step still waiting or under way is not asked for again.
        {__LINE__, {kKindRat, 299, 1, 1, 3, 0, 1}, {298, 1, 1, 3, 0, 1, 0}},
        {__LINE__, {kKindKing, 50, 1, 1, 10, 0, 0}, {49, 0, 1, 10, 0, 0, 0}},
        // The last update of the alert: the machine resets, the step asked for still runs.
        {__LINE__, {kKindRat, 1, 1, 1, 3, 0, 0}, {0, 0, 0, 0, 0, 1, 0}},
        // The knight never calms down.
        {__LINE__, {kKindKnight, 1, 1, 1, 3, 0, 1}, {1, 1, 1, 3, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        Enemy enemy = EnemyGiven(c.given);
        ChaseAi(enemy);
        ExpectThen(enemy, c.then, c.line);
    }
}

TEST(WalkShootAiTest, WalksThenSometimesShootsAndAlwaysWalksAfterShooting) {
    struct Case {
        int line;
        Given given;
        int attack;
        std::initializer_list<std::pair<int, int>> draws;
        Then then;
    };
    const Case cases[] = {
        // Asleep: nothing happens.
        {__LINE__, {kKindQueen, 0, 0, 0, 0, 0, 0}, 7, {}, {0, 0, 0, 0, 0, 0, 0}},
        // Once alerted the alert stays at 1 for good.
        {__LINE__, {kKindQueen, 600, 0, 1, 0, 0, 0}, 7, {{2, 1}}, {1, 1, 1, 0, 0, 0, 0}},
        {__LINE__, {kKindQueen, 1, 0, 1, 0, 0, 0}, 7, {{2, 0}}, {1, 2, 2, 0, 0, 0, 0}},
        // The queen that has just shot walks, whatever the draw.
        {__LINE__, {kKindQueen, 1, 0, 2, 0, 0, 0}, 7, {{2, 0}}, {1, 1, 1, 0, 0, 0, 0}},
        {__LINE__, {kKindBishop, 1, 0, 1, 0, 0, 0}, 7, {{3, 0}}, {1, 2, 2, 0, 0, 0, 0}},
        {__LINE__, {kKindBishop, 1, 0, 1, 0, 0, 0}, 7, {{3, 3}}, {1, 1, 1, 0, 0, 0, 0}},
        // Beetles draw their range first, then the choice within it.
        {__LINE__, {kKindBeetle, 1, 0, 1, 0, 0, 0}, 11, {{3, 2}, {3, 0}}, {1, 2, 2, 0, 0, 0, 0}},
        {__LINE__, {kKindRedBeetle, 1, 0, 1, 0, 0, 0}, 11, {{3, 0}, {1, 1}}, {1, 1, 1, 0, 0, 0, 0}},
        // Walking: steps per walk are 4 for the rook, 3 for the bishop and pawn.
        {__LINE__, {kKindRook, 1, 1, 1, 3, 0, 0}, 7, {}, {1, 1, 1, 4, 0, 1, 0}},
        {__LINE__, {kKindRook, 1, 1, 1, 4, 0, 0}, 7, {}, {1, 0, 1, 4, 0, 0, 0}},
        {__LINE__, {kKindPawn, 1, 1, 1, 3, 0, 0}, 10, {{2, 0}}, {1, 0, 1, 3, 0, 0, 0}},
        {__LINE__, {kKindQueen, 1, 1, 1, 2, 0, 1}, 7, {}, {1, 1, 1, 2, 0, 1, 0}},
        // Shooting waits for the step under way, asks once, then waits.
        {__LINE__, {kKindQueen, 1, 2, 2, 0, 0, 1}, 7, {}, {1, 2, 2, 0, 0, 1, 0}},
        {__LINE__, {kKindQueen, 1, 2, 2, 0, 0, 0}, 7, {}, {1, 2, 2, 1, 0, 0, 7}},
        {__LINE__, {kKindPawn, 1, 2, 2, 0, 0, 0}, 10, {}, {1, 2, 2, 1, 0, 0, 10}},
        {__LINE__, {kKindBeetle, 1, 2, 2, 0, 0, 0}, 11, {}, {1, 2, 2, 1, 0, 0, 11}},
        {__LINE__, {kKindQueen, 1, 2, 2, 1, 119, 0}, 7, {}, {1, 2, 2, 1, 120, 0, 0}},
        {__LINE__, {kKindQueen, 1, 2, 2, 1, 120, 0}, 7, {}, {1, 0, 2, 1, 120, 0, 0}},
        // Beetles wait 180 updates after shooting.
        {__LINE__, {kKindBeetle, 1, 2, 2, 1, 120, 0}, 11, {}, {1, 2, 2, 1, 121, 0, 0}},
        {__LINE__, {kKindBeetle, 1, 2, 2, 1, 180, 0}, 11, {}, {1, 0, 2, 1, 180, 0, 0}},
    };
    for (const Case& c : cases) {
        Enemy enemy = EnemyGiven(c.given);
        SeedDraws(c.draws);
        WalkShootAi(enemy, c.attack);
        ExpectThen(enemy, c.then, c.line);
    }
}

TEST(CarabosseAiTest, NeverCastsTheSameSpellTwiceInARowAndWalksAfterEachSpell) {
    struct Case {
        int line;
        Given given;
        int draw;  // RandomInt(4) in phase 0, else -1
        int attackTaken;  // 1: attack 9's request has already been taken
        Then then;
    };
    const Case cases[] = {
        {__LINE__, {kKindCarabosse, 1, 0, 0, 0, 0, 0}, 0, 0, {1, 2, 2, 0, 0, 0, 0}},
        {__LINE__, {kKindCarabosse, 1, 0, 0, 0, 0, 0}, 1, 0, {1, 3, 3, 0, 0, 0, 0}},
        {__LINE__, {kKindCarabosse, 1, 0, 0, 0, 0, 0}, 2, 0, {1, 4, 4, 0, 0, 0, 0}},
        // A walk keeps the last spell on record.
        {__LINE__, {kKindCarabosse, 1, 0, 3, 0, 0, 0}, 3, 0, {1, 1, 3, 0, 0, 0, 0}},
        {__LINE__, {kKindCarabosse, 1, 0, 4, 0, 0, 0}, 4, 0, {1, 1, 4, 0, 0, 0, 0}},
        {__LINE__, {kKindCarabosse, 1, 0, 2, 0, 0, 0}, 0, 0, {1, 1, 2, 0, 0, 0, 0}},
        {__LINE__, {kKindCarabosse, 1, 0, 3, 0, 0, 0}, 1, 0, {1, 1, 3, 0, 0, 0, 0}},
        {__LINE__, {kKindCarabosse, 1, 0, 4, 0, 0, 0}, 2, 0, {1, 1, 4, 0, 0, 0, 0}},
        {__LINE__, {kKindCarabosse, 1, 0, 4, 0, 0, 0}, 1, 0, {1, 3, 3, 0, 0, 0, 0}},
        // Five steps, then choose.
        {__LINE__, {kKindCarabosse, 1, 1, 2, 4, 0, 0}, -1, 0, {1, 1, 2, 5, 0, 1, 0}},
        {__LINE__, {kKindCarabosse, 1, 1, 2, 5, 0, 0}, -1, 0, {1, 0, 2, 5, 0, 0, 0}},
        // A spell waits for the step under way, is asked for once, pauses, then walks.
        {__LINE__, {kKindCarabosse, 1, 2, 2, 0, 0, 1}, -1, 0, {1, 2, 2, 0, 0, 1, 0}},
        {__LINE__, {kKindCarabosse, 1, 2, 2, 0, 0, 0}, -1, 0, {1, 2, 2, 1, 0, 0, 8}},
        {__LINE__, {kKindCarabosse, 1, 2, 2, 1, 99, 0}, -1, 0, {1, 2, 2, 1, 100, 0, 0}},
        {__LINE__, {kKindCarabosse, 1, 2, 2, 1, 100, 0}, -1, 0, {1, 1, 2, 0, 0, 0, 0}},
        {__LINE__, {kKindCarabosse, 1, 4, 4, 0, 0, 0}, -1, 0, {1, 4, 4, 1, 0, 0, 7}},
        {__LINE__, {kKindCarabosse, 1, 4, 4, 1, 90, 0}, -1, 0, {1, 1, 4, 0, 0, 0, 0}},
        {__LINE__, {kKindCarabosse, 1, 3, 3, 0, 0, 0}, -1, 0, {1, 3, 3, 1, 0, 0, 9}},
        // Attack 9's pause runs only once its request has been taken.
        {__LINE__, {kKindCarabosse, 1, 3, 3, 1, 10, 0}, -1, 0, {1, 3, 3, 1, 10, 0, 9}},
        {__LINE__, {kKindCarabosse, 1, 3, 3, 1, 10, 0}, -1, 1, {1, 3, 3, 1, 11, 0, 0}},
        {__LINE__, {kKindCarabosse, 1, 3, 3, 1, 60, 0}, -1, 1, {1, 1, 3, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Enemy enemy = EnemyGiven(c.given);
        if (c.given.phase == 3 && c.given.c0 == 1 && c.attackTaken == 0) enemy.attackRequest[9] = 1;
        enemy.pulled = 1;
        if (c.draw >= 0) SeedDraws({{4, c.draw}});
        CarabosseAi(enemy);
        ExpectThen(enemy, c.then, c.line);
        // She cannot be dragged while casting attack 9.
        EXPECT_EQ(enemy.pulled, c.given.phase == 3 ? 0 : 1) << "line " << c.line;
    }
}
