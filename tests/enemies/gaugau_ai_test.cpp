// Gaugau's phase machine: choosing by distance and hurt count, the charge and
// bite, the hurt reaction and his two pose attacks.
#include <gtest/gtest.h>

#include "enemies/enemy_ai.h"
#include "enemies/enemy_fixture.h"

namespace {

constexpr int kAny = -99;
constexpr int kGaugauX = 320;
constexpr int kGaugauY = 320;

struct GaugauCase {
    int line;
    // Given: phase, last phase, counters c0..c4, hurt count, hurt since the
    // last update, step request, the player's offset in pixels and hurt timer,
    // and the draw of RandomInt (1) (-1: none).
    int phase;
    int last;
    int c[5];
    int hurtCount;
    int hurtNow;
    int stepRequest;
    int playerDx;
    int playerHurtTimer;
    int draw;
    // Then.
    int nextPhase;
    int nextLast;
    int nextCounters[5];  // kAny to skip one
    int nextHurtCount;
    int animMode;
    int facingBase;
    int mirrored;
    int attack;      // the attack flag raised, or 0
    int playerHp;    // of 100
};

void RunCase(const GaugauCase& c) {
    SCOPED_TRACE(testing::Message() << "case on line " << c.line);
    Enemy enemy = MakeEnemy(kKindGaugau, kGaugauX, kGaugauY);
    enemy.aiPhase = c.phase;
    enemy.lastAiPhase = c.last;
    for (int i = 0; i < 5; ++i) enemy.aiCounter[i] = c.c[i];
    enemy.hurtCount = c.hurtCount;
    if (c.hurtNow == 1) enemy.hp -= 10;
    enemy.stepRequest = c.stepRequest;
    Player player = MakePlayer(kGaugauX + c.playerDx, kGaugauY);
    player.hurtTimer = c.playerHurtTimer;
    if (c.draw >= 0) SeedDraws({{1, c.draw}});
    GaugauAi(enemy, player);
    EXPECT_EQ(enemy.aiPhase, c.nextPhase);
    EXPECT_EQ(enemy.lastAiPhase, c.nextLast);
    for (int i = 0; i < 5; ++i) {
        if (c.nextCounters[i] != kAny) { EXPECT_EQ(enemy.aiCounter[i], c.nextCounters[i]) << "c" << i; }
    }
    EXPECT_EQ(enemy.hurtCount, c.nextHurtCount);
    if (c.animMode != kAny) { EXPECT_EQ(enemy.animMode, c.animMode); }
    if (c.facingBase != kAny) { EXPECT_EQ(enemy.facingBase, c.facingBase); }
    if (c.mirrored != kAny) { EXPECT_EQ(enemy.mirrored, c.mirrored); }
    for (int k = 0; k < kAttackRequestCount; ++k) EXPECT_EQ(enemy.attackRequest[k], c.attack != 0 && k == c.attack ? 1 : 0) << k;
    EXPECT_EQ(player.hp, c.playerHp);
}

constexpr int kFar = 5 * 32;

}  // namespace

TEST(GaugauAiTest, ChoosesByDistanceAndAfterEverySecondHurtUsesAttackFive) {
    const GaugauCase cases[] = {
        // Far away: a charge on 0, attack 6 on 1.
        {__LINE__, 0, 1, {}, 0, 0, 0, kFar, 0, 0, 2, 2, {0, 0, 0, 0, 0}, 0, kAny, kAny, kAny, 0, 100},
        {__LINE__, 0, 1, {}, 0, 0, 0, kFar, 0, 1, 5, 5, {0, 0, 0, 0, 0}, 0, kAny, kAny, kAny, 0, 100},
        // Never a charge within two tiles, never attack 6 within three.
        {__LINE__, 0, 1, {}, 0, 0, 0, 64, 0, 0, 1, 1, {0, 0, 0, 0, 0}, 0, kAny, kAny, kAny, 0, 100},
        {__LINE__, 0, 1, {}, 0, 0, 0, 96, 0, 1, 1, 1, {0, 0, 0, 0, 0}, 0, kAny, kAny, kAny, 0, 100},
        {__LINE__, 0, 1, {}, 0, 0, 0, 128, 0, 1, 5, 5, {0, 0, 0, 0, 0}, 0, kAny, kAny, kAny, 0, 100},
        // Neither twice in a row.
        {__LINE__, 0, 2, {}, 0, 0, 0, kFar, 0, 0, 1, 1, {0, 0, 0, 0, 0}, 0, kAny, kAny, kAny, 0, 100},
        {__LINE__, 0, 5, {}, 0, 0, 0, kFar, 0, 1, 1, 1, {0, 0, 0, 0, 0}, 0, kAny, kAny, kAny, 0, 100},
        // After the first hurt reaction he walks; after the second, attack 5 and the count restarts.
        {__LINE__, 0, 3, {}, 1, 0, 0, kFar, 0, 0, 1, 1, {0, 0, 0, 0, 0}, 1, kAny, kAny, kAny, 0, 100},
        {__LINE__, 0, 3, {}, 2, 0, 0, kFar, 0, 1, 4, 4, {0, 0, 0, 0, 0}, 0, kAny, kAny, kAny, 0, 100},
        // Walking: five steps at speed 2.
        {__LINE__, 1, 1, {4}, 0, 0, 0, kFar, 0, -1, 1, 1, {5, 0, 0, 0, 0}, 0, kAny, kAny, kAny, 0, 100},
        {__LINE__, 1, 1, {5}, 0, 0, 0, kFar, 0, -1, 0, 1, {5, 0, 0, 0, 0}, 0, kAny, kAny, kAny, 0, 100},
    };
    for (const GaugauCase& c : cases) RunCase(c);
}

TEST(GaugauAiTest, ChargesRunsAndBitesOnceAfterItsHarmlessFrames) {
    const int right = 3 * 32;
    const GaugauCase cases[] = {
        // Wind-up, crouched and turned to the player.
        {__LINE__, 2, 2, {0}, 0, 0, 0, right, 0, -1, 2, 2, {1, 0, 0, 0, 0}, 0, 1, 32, 1, 0, 100},
        {__LINE__, 2, 2, {59}, 0, 0, 0, -right, 0, -1, 2, 2, {60, 0, 0, 0, 0}, 0, 1, 32, 0, 0, 100},
        // The run: a fast step toward the player, one at a time.
        {__LINE__, 2, 2, {60, 0}, 0, 0, 0, right, 0, -1, 2, 2, {60, 1, 0, 0, 0}, 0, kAny, 47, 1, 0, 100},
        {__LINE__, 2, 2, {60, 3}, 0, 0, 1, right, 0, -1, 2, 2, {60, 3, 0, 0, 0}, 0, kAny, kAny, kAny, 0, 100},
        // Within half a tile the run ends.
        {__LINE__, 2, 2, {60, 3}, 0, 0, 0, 40, 0, -1, 2, 2, {60, 10, 0, 0, 0}, 0, kAny, kAny, kAny, 0, 100},
        // Hurt during the run: the hurt reaction.
        {__LINE__, 2, 2, {60, 3}, 0, 1, 1, right, 0, -1, 3, 3, {0, 0, 0, 0, 0}, 1, kAny, kAny, kAny, 0, 100},
        {__LINE__, 2, 2, {60, 10, 0}, 0, 0, 0, 32, 0, -1, 2, 2, {60, 10, 1, 0, 0}, 0, 2, kAny, kAny, 0, 100},
        // The bite: the player beside him (mirrored 0 bites to the left).
        {__LINE__, 2, 2, {60, 10, 1, 5}, 0, 0, 0, -32, 0, -1, 2, 2, {60, 10, 1, 6, 0}, 0, 1, 41, kAny, 0, 100},
        {__LINE__, 2, 2, {60, 10, 1, 6}, 0, 0, 0, -32, 0, -1, 2, 2, {60, 10, 1, 7, 0}, 0, 1, 41, kAny, 0, 80},
        {__LINE__, 2, 2, {60, 10, 1, 7}, 0, 0, 0, -32, 40, -1, 2, 2, {60, 10, 1, 8, 0}, 0, 1, 41, kAny, 0, 100},
        // The player on the side he does not face is safe.
        {__LINE__, 2, 2, {60, 10, 1, 7}, 0, 0, 0, 32, 0, -1, 2, 2, {60, 10, 1, 8, 0}, 0, 1, 41, kAny, 0, 100},
        {__LINE__, 2, 2, {60, 10, 1, 29, 59}, 0, 0, 0, kFar, 0, -1, 2, 2, {kAny, kAny, kAny, 29, 60}, 0, kAny, 32, kAny, 0, 100},
        {__LINE__, 2, 2, {60, 10, 1, 29, 60}, 0, 0, 0, kFar, 0, -1, 0, 2, {kAny, kAny, kAny, kAny, 60}, 0, 0, kAny, kAny, 0, 100},
    };
    for (const GaugauCase& c : cases) RunCase(c);
}

TEST(GaugauAiTest, HurtReactionAndPoseAttacks) {
    const GaugauCase cases[] = {
        // The hurt reaction waits for the step under way.
        {__LINE__, 3, 3, {0}, 1, 0, 1, kFar, 0, -1, 3, 3, {0, 0, 0, 0, 0}, 1, kAny, kAny, kAny, 0, 100},
        {__LINE__, 3, 3, {0}, 1, 0, 0, kFar, 0, -1, 3, 3, {1, 0, 0, 0, 0}, 1, 2, 38, kAny, 0, 100},
        {__LINE__, 3, 3, {1, 29}, 1, 0, 0, kFar, 0, -1, 3, 3, {1, 29, 1, 0, 0}, 1, kAny, 44, kAny, 0, 100},
        // It ends walking after an odd count, holding after an even one.
        {__LINE__, 3, 3, {1, 29, 60}, 1, 0, 0, kFar, 0, -1, 0, 3, {1, 29, 60, 0, 0}, 1, 0, kAny, kAny, 0, 100},
        {__LINE__, 3, 3, {1, 29, 60}, 2, 0, 0, kFar, 0, -1, 0, 3, {1, 29, 60, 0, 0}, 2, 2, kAny, kAny, 0, 100},
        // Attack 5 after its 29-frame pose; then 180 updates.
        {__LINE__, 4, 4, {0}, 0, 0, 0, kFar, 0, -1, 4, 4, {1, 0, 0, 0, 0}, 0, 2, 35, kAny, 0, 100},
        {__LINE__, 4, 4, {1, 28}, 0, 0, 0, kFar, 0, -1, 4, 4, {1, 29, 0, 0, 0}, 0, 1, kAny, kAny, 0, 100},
        {__LINE__, 4, 4, {1, 29}, 0, 0, 0, kFar, 0, -1, 4, 4, {1, 29, 1, 0, 0}, 0, 2, kAny, kAny, 5, 100},
        {__LINE__, 4, 4, {1, 29, 1, 180}, 0, 0, 0, kFar, 0, -1, 0, 4, {1, 29, 1, 180, 0}, 0, 0, kAny, kAny, 0, 100},
        // Attack 6 turns to the player and asks after 19 frames.
        {__LINE__, 5, 5, {0}, 0, 0, 0, kFar, 0, -1, 5, 5, {1, 0, 0, 0, 0}, 0, 2, 36, 1, 0, 100},
        {__LINE__, 5, 5, {1, 19}, 0, 0, 0, kFar, 0, -1, 5, 5, {1, 19, 1, 0, 0}, 0, 2, kAny, kAny, 6, 100},
    };
    for (const GaugauCase& c : cases) RunCase(c);
}

// Turned right (mirrored) Gaugau bites the cell to his right, and the bite's
// eighth frame asks for the kick sound.
TEST(GaugauAiTest, BitesOnTheSideHeFacesWithTheKickSound) {
    for (int mirrored : {0, 1}) {
        for (int side : {-32, 32}) {
            SCOPED_TRACE(testing::Message() << "mirrored " << mirrored << " player at " << side);
            Enemy enemy = MakeEnemy(kKindGaugau, kGaugauX, kGaugauY);
            enemy.aiPhase = enemy.lastAiPhase = 2;
            const int counters[5] = {60, 10, 1, 7, 0};
            for (int i = 0; i < 5; ++i) enemy.aiCounter[i] = counters[i];
            enemy.mirrored = mirrored;
            Player player = MakePlayer(kGaugauX + side, kGaugauY);
            GaugauAi(enemy, player);
            const bool faced = (side > 0) == (mirrored == 1);
            EXPECT_EQ(player.hp, faced ? 80 : 100);
            EXPECT_EQ(player.hurtTimer, faced ? kPlayerHurtFrames : 0);
            EXPECT_EQ(player.sounds[kPlayerHurtSound].active, faced ? 1 : 0);
            EXPECT_EQ(enemy.sounds[14].active, 0) << "the kick sounds at frame 8";
            GaugauAi(enemy, player);
            EXPECT_EQ(enemy.sounds[14].active, 1);
        }
    }
}
