// The enemies' seven attacks, each run as the world update runs it for one
// enemy slot, with the drawing between updates.
#include "combat/combat_fixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "screen/darkness.h"

namespace {

class EnemyAttackTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        DarknessTarget = 0;
        DarknessFrames = 1;
        DarknessChanging = 0;
    }
    void TearDown() override {
        DarknessTarget = 0;
        DarknessChanging = 0;
        CombatTest::TearDown();
    }
    void AttackUpdates(int slot, int count) {
        for (int i = 0; i < count; ++i) AttackUpdate(slot);
    }
    // The player's hurt time runs down as the player update makes it.
    void AttackUpdatesWithHurtTime(int slot, int count) {
        for (int i = 0; i < count; ++i) {
            if (player.hurtTimer > 0) player.hurtTimer -= 1;
            AttackUpdate(slot);
        }
    }
};

TEST_F(EnemyAttackTest, HitPlayerNeedsOverlapALiveEffectAndLivingSides) {
    struct Case {
        const char* name;
        double effectX, effectY;
        int remaining, playerHp, hurtTimer, casterHp;
        bool hurts;
    };
    // The player's box covers 320..351 on both axes; the effect's 16 x 16.
    const Case cases[] = {
        {"hit", 330.0, 330.0, 5, 100, 0, 10, true},
        {"last pixels meet, left", 305.0, 330.0, 5, 100, 0, 10, true},
        {"one pixel apart, left", 304.0, 330.0, 5, 100, 0, 10, false},
        {"last pixels meet, right", 351.0, 330.0, 5, 100, 0, 10, true},
        {"one pixel apart, right", 352.0, 330.0, 5, 100, 0, 10, false},
        {"last pixels meet, top", 330.0, 305.0, 5, 100, 0, 10, true},
        {"one pixel apart, top", 330.0, 304.0, 5, 100, 0, 10, false},
        {"last pixels meet, bottom", 330.0, 351.0, 5, 100, 0, 10, true},
        {"one pixel apart, bottom", 330.0, 352.0, 5, 100, 0, 10, false},
        {"effect idle", 330.0, 330.0, 0, 100, 0, 10, false},
        {"player dead", 330.0, 330.0, 5, 0, 0, 10, false},
        {"player hurt", 330.0, 330.0, 5, 100, 1, 10, false},
        {"caster dead", 330.0, 330.0, 5, 100, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy& caster = PlaceEnemy(0, kKindQueen, 100, 100);
        caster.hp = c.casterHp;
        ResetPlayer(player);
        MovePlayerTo(kPlayerX, kPlayerY);
        player.hp = c.playerHp;
        player.hurtTimer = c.hurtTimer;
        Effect shot;
        SetUpEffect(shot, 7, EffectSide::kEnemy);
        shot.x = c.effectX;
        shot.y = c.effectY;
        shot.hitWidth = 16;
        shot.hitHeight = 16;
        shot.damage = 7;
        shot.hitStun = 30;
        shot.remaining = c.remaining;
        HitPlayer(player, shot, caster);
        EXPECT_EQ(player.hp, c.hurts ? c.playerHp - 7 : c.playerHp);
        EXPECT_EQ(player.hurtTimer, c.hurts ? 30 : c.hurtTimer);
        EXPECT_EQ(player.sounds[kPlayerHurtSound].active, c.hurts ? 1 : 0);
    }
}

TEST_F(EnemyAttackTest, ARedBurstRequestedWhileTheLastOneFliesIsDropped) {
    Enemy& queen = PlaceEnemy(0, kKindQueen, 200, 200);
    queen.attackRequest[7] = 1;
    AttackUpdate(0);
    EXPECT_EQ(queen.attackRequest[7], 0);
    EXPECT_EQ(enemyEffects.circles[7][0].remaining, 65);
    AttackUpdates(0, 65);
    const Effect (&shots)[kEffectInstanceCount] = enemyEffects.effects[7];
    EXPECT_EQ(shots[0].remaining, 80);
    EXPECT_EQ(shots[0].x, 200 + 30);
    EXPECT_NEAR(shots[1].y, 200 + 30 * std::sin(1.0471975803375244), 1e-9);
    EXPECT_EQ(queen.sounds[10].active, 1);
    AttackUpdate(0);
    EXPECT_EQ(shots[0].x, 234);
    queen.attackRequest[7] = 1;
    AttackUpdate(0);
    EXPECT_EQ(queen.attackRequest[7], 0) << "taken and dropped";
    EXPECT_EQ(enemyEffects.circles[7][0].remaining, 0);
    EXPECT_EQ(shots[0].remaining, 78);
    AttackUpdates(0, 78);
    EXPECT_EQ(shots[0].x, 230 + 80 * 4);
    EXPECT_EQ(shots[5].remaining, 0);
}

TEST_F(EnemyAttackTest, AQueensBurstHurtsOncePerHurtTimeAndPassesThroughAHurtPlayer) {
    Enemy& queen = PlaceEnemy(0, kKindQueen, 200, 200);
    MovePlayerTo(260, 200);  // in the path of shot 0, to the right
    queen.attackRequest[7] = 1;
    AttackUpdates(0, 66);
    int hits = 0;
    for (int i = 0; i < 80; ++i) {
        const int hp = player.hp;
        AttackUpdatesWithHurtTime(0, 1);
        if (player.hp < hp) ++hits;
    }
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(player.hp, 100 - 34);
    EXPECT_EQ(player.sounds[15].active, 1);
    EXPECT_EQ(enemyEffects.effects[7][0].remaining, 0) << "the shot flew on to its end";
    EXPECT_EQ(enemyEffects.effects[7][0].x, 230 + 80 * 4);
}

TEST_F(EnemyAttackTest, FreezesLandWhereTheWalkingPlayerIsGoing) {
    Enemy& gaugau = PlaceEnemy(0, kKindGaugau, 100, 100);
    gaugau.attackRequest[6] = 1;
    AttackUpdates(0, 49);
    MovePlayerTo(300, 300);
    player.moving = 1;
    player.stepTargetX = 332;
    player.stepTargetY = 268;
    AttackUpdate(0);  // the cast ends and the first freeze starts in this update
    const Effect (&freezes)[kEffectInstanceCount] = enemyEffects.effects[6];
    EXPECT_EQ(freezes[0].remaining, 57);
    EXPECT_EQ(freezes[0].x, 332 - 29);
    EXPECT_EQ(freezes[0].y, 268 - 29);
    // The second starts 56 frames later, aimed then.
    player.moving = 0;
    MovePlayerTo(500, 100);
    AttackUpdates(0, 55);
    EXPECT_EQ(freezes[1].remaining, 0);
    AttackUpdate(0);
    EXPECT_EQ(freezes[1].remaining, 57);
    EXPECT_EQ(freezes[1].x, 500 - 29);
}

TEST_F(EnemyAttackTest, AFreezeHurtsOnlyInItsCells15To17) {
    Enemy& gaugau = PlaceEnemy(0, kKindGaugau, 100, 100);
    gaugau.attackRequest[6] = 1;
    AttackUpdates(0, 50);
    int firstHit = 0;
    int lastHit = 0;
    for (int i = 1; i <= 57; ++i) {
        player.hp = 100;
        player.hurtTimer = 0;
        AttackUpdate(0);
        if (player.hp < 100) {
            if (firstHit == 0) firstHit = i;
            lastHit = i;
        }
    }
    EXPECT_EQ(firstHit, 30);  // cell 15 drawn after the freeze's 30th frame
    EXPECT_EQ(lastHit, 35);
}

TEST_F(EnemyAttackTest, TheSwordRingDarkensOrbitsStrikesAndLiftsTheDarknessEvenWhenItsCasterDies) {
    Enemy& carabosse = PlaceEnemy(0, kKindCarabosse, 100, 100);
    carabosse.attackRequest[8] = 1;
    AttackUpdates(0, 74);
    const Effect (&swords)[kEffectInstanceCount] = enemyEffects.effects[8];
    ASSERT_EQ(swords[0].remaining, 91);
    EXPECT_EQ(swords[0].x, kPlayerX + 200);
    EXPECT_NEAR(swords[2].y, kPlayerY + 200, 1e-4);
    EXPECT_EQ(swords[8].remaining, 49);
    EXPECT_EQ(swords[8].x, (40 - 240) / 2 + player.drawX);
    EXPECT_EQ(DarknessTarget, kSwordRingDarkness);
    EXPECT_EQ(DarknessChanging, 1);
    EXPECT_EQ(carabosse.sounds[7].length, 147);
    DarknessChanging = 0;  // the veil has finished its change
    carabosse.hp = 0;
    AttackUpdates(0, 33);
    EXPECT_EQ(swords[8].remaining, 16);
    EXPECT_EQ(DarknessTarget, kSwordRingDarkness);
    AttackUpdate(0);
    EXPECT_EQ(swords[8].remaining, 15);
    EXPECT_EQ(DarknessTarget, 0) << "the darkness lifts with 15 frames of the eye left";
    AttackUpdates(0, 91 - 34);
    EXPECT_EQ(swords[0].remaining, 28) << "the wind-up took over from the orbit";
    AttackUpdates(0, 28);
    EXPECT_EQ(swords[0].remaining, 55) << "the strike took over from the wind-up";
    // Inward along its radius at 12 pixels a frame, through the centre and on.
    const double startX = swords[0].x - kPlayerX;
    const double startY = swords[0].y - kPlayerY;
    EXPECT_NEAR(std::hypot(startX, startY), 200.0, 12.5);
    AttackUpdates(0, 55);
    const double endX = swords[0].x - kPlayerX;
    const double endY = swords[0].y - kPlayerY;
    EXPECT_NEAR(std::hypot(endX - startX, endY - startY), 12.0 * 55, 1e-6);
    EXPECT_LT(startX * endX + startY * endY, 0.0) << "it ends on the far side";
    EXPECT_EQ(player.hp, 100) << "a dead caster's swords do not hurt";
}

TEST_F(EnemyAttackTest, TheBubbleChargeRunsThroughWallsAndEndsInItsOwnShape) {
    Enemy& carabosse = PlaceEnemy(0, kKindCarabosse, 96, 96);
    MovePlayerTo(320, 256);
    carabosse.attackRequest[9] = 1;
    carabosse.pulled = 1;
    AttackUpdates(0, 18);
    EXPECT_EQ(carabosse.pulled, 0);
    EXPECT_EQ(carabosse.imageSet, kKindButterfly);
    EXPECT_EQ(carabosse.drawWidth, 24);
    EXPECT_EQ(carabosse.drawHeight, 40);
    AttackUpdates(0, 17);
    EXPECT_EQ(enemyEffects.effects[9][0].remaining, 4040);
    EXPECT_EQ(carabosse.stepTargetX, 320);
    AttackUpdate(0);
    EXPECT_EQ(carabosse.x, 104);
    EXPECT_EQ(carabosse.y, 104);
    EXPECT_EQ(carabosse.facingBase, FacingDownRight);
    // 28 steps of 8 reach x 320; y arrives at 256 after 20 and holds.
    AttackUpdates(0, 27);
    EXPECT_EQ(carabosse.x, 320);
    EXPECT_EQ(carabosse.y, 256);
    EXPECT_EQ(enemyEffects.effects[9][0].remaining, 0);
    EXPECT_EQ(enemyEffects.effects[9][1].remaining, 29);
    EXPECT_EQ(player.hp, 100 - 45);
    AttackUpdates(0, 28);
    EXPECT_EQ(carabosse.attackRequest[9], 1);
    AttackUpdate(0);
    EXPECT_EQ(carabosse.attackRequest[9], 0);
    EXPECT_EQ(carabosse.imageSet, kKindCarabosse);
    EXPECT_EQ(carabosse.drawWidth, 40);
    EXPECT_EQ(carabosse.drawHeight, 56);
}

TEST_F(EnemyAttackTest, TheGreenFanPointsAtThePlayerAndOpensRightWhenOnTop) {
    struct Case {
        int playerX, playerY;
        int fan;  // the first shot's direction in 45-degree steps from right, clockwise
        int facing;
    };
    const Case cases[] = {
        {200, 200, 0, FacingDown},  // on the enemy: right, down-right, down; facing kept
        {300, 300, 0, FacingDownRight},
        {200, 300, 1, FacingDown},
        {100, 200, 3, FacingLeft},
        {300, 100, 6, FacingUpRight},
    };
    for (const Case& c : cases) {
        SetUp();
        Enemy& pawn = PlaceEnemy(3, kKindPawn, 200, 200);
        pawn.facingBase = FacingDown;
        MovePlayerTo(c.playerX, c.playerY);
        pawn.attackRequest[10] = 1;
        AttackUpdate(3);
        EXPECT_EQ(pawn.facingBase, c.facing) << c.playerX << "," << c.playerY;
        for (int j = 0; j < 3; ++j) {
            const double angle = (c.fan + j) * 45 * 0.017453293005625408;
            EXPECT_NEAR(enemyEffects.effects[10][j].x, 200 + 30 * std::cos(angle), 1e-9) << j;
            EXPECT_NEAR(enemyEffects.effects[10][j].y, 200 + 30 * std::sin(angle), 1e-9) << j;
        }
        AttackUpdates(3, 65);
        EXPECT_EQ(enemyEffects.effects[10][1].remaining, 60);
    }
}

TEST_F(EnemyAttackTest, SlashersChaseInTheDirectionAimedAtTheirStartTheSecond48FramesLater) {
    Enemy& beetle = PlaceEnemy(1, kKindRedBeetle, 200, 200);
    MovePlayerTo(400, 200);
    beetle.attackRequest[11] = 1;
    AttackUpdates(1, 66);
    const Effect (&blades)[kEffectInstanceCount] = enemyEffects.effects[11];
    EXPECT_EQ(blades[0].remaining, 79);
    EXPECT_EQ(blades[0].x, 204);
    EXPECT_EQ(beetle.sounds[4].mode, kSoundModeLoop);
    EXPECT_EQ(beetle.sounds[4].length, 112);
    MovePlayerTo(200, 400);
    AttackUpdates(1, 47);
    EXPECT_EQ(blades[1].remaining, 0);
    AttackUpdate(1);
    EXPECT_EQ(blades[1].remaining, 79);
    EXPECT_EQ(blades[1].x, 200);
    EXPECT_EQ(blades[1].y, 204) << "aimed down at the player's new place";
    EXPECT_EQ(blades[0].x, 204 + 48 * 4) << "the first keeps going right";
    EXPECT_EQ(blades[0].y, 200);
}

TEST_F(EnemyAttackTest, TheIceRingRisesAroundTheEnemy) {
    Enemy& gaugau = PlaceEnemy(0, kKindGaugau, 400, 400);
    gaugau.attackRequest[5] = 1;
    AttackUpdates(0, 35);
    const Effect (&blocks)[kEffectInstanceCount] = enemyEffects.effects[5];
    EXPECT_EQ(blocks[0].remaining, 60);
    EXPECT_EQ(blocks[0].x, 400 - 54);
    EXPECT_NEAR(blocks[2].y, 400 - 54 - 180, 1e-3);
    AttackUpdates(0, 20);
    EXPECT_EQ(blocks[1].remaining, 59);
    EXPECT_EQ(gaugau.sounds[5].active, 1);
}

// The update numbers, counted from the request, in which the player is hurt,
// as ranges "a..b"; the player's health and hurt time are restored before each
// update so that every update in which an effect may hurt shows.
std::string HurtUpdates(const std::vector<int>& updates) {
    std::string out;
    for (size_t i = 0; i < updates.size(); ++i) {
        if (i == 0 || updates[i] != updates[i - 1] + 1) {
            out += (out.empty() ? "" : " ") + std::to_string(updates[i]) + "..";
        }
        if (i + 1 == updates.size() || updates[i + 1] != updates[i] + 1) out += std::to_string(updates[i]);
    }
    return out;
}

TEST_F(EnemyAttackTest, EachAttackHurtsALivePlayerOnlyInItsHitWindow) {
    struct Case {
        const char* name;
        int kind, attack;
        int enemyX, enemyY, playerX, playerY;
        int updates;
        const char* hurt;
    };
    const Case cases[] = {
        // Ice ring: a 35-update cast, then the middle block, centred on the
        // enemy, hurts in its cells 5..20 at half speed: 32 updates.
        {"ice ring, on the enemy", kKindGaugau, 5, 400, 400, 400, 400, 140, "46..77"},
        // Red burst: a 66-update cast, then shot 0 flies right 4 a frame from
        // x 230, hurting while its box meets the player's.
        {"red burst, in the path", kKindQueen, 7, 200, 200, 260, 200, 160, "67..81"},
        // Sword ring: 74 cast, 91 orbit, 29 wind-up; only the strike (from
        // update 194) hurts, when the swords reach the ring's centre.
        {"sword ring, at the centre", kKindCarabosse, 8, 200, 200, 320, 320, 260, "207..212"},
        // Bubble charge: 35 cast, then 8 a frame to the player's place, met
        // in update 63; the burst that follows does not hurt.
        {"bubble charge, at the target", kKindCarabosse, 9, 96, 96, 320, 256, 160, "58..63"},
        // Green fan: a 66-update cast, then the middle shot flies right from
        // x 230 for 60 updates. Standing where it starts hurts only from the
        // launch; at its end, not in its last update (it has no frames left)
        // nor after it.
        {"green fan, on the way", kKindPawn, 10, 200, 200, 300, 200, 140, "76..91"},
        {"green fan, where it starts", kKindPawn, 10, 200, 200, 230, 200, 140, "67..73"},
        {"green fan, where it ends", kKindPawn, 10, 200, 200, 470, 200, 160, "119..125"},
        // Slasher pair, aimed at a player on the enemy: the blades stay put and
        // hurt in cells 14..19 of each of their two passes. Blade 0 starts in
        // update 66 (94..105, 134..144: its last update hurts no more), blade 1
        // 48 later (142..153, 182..192).
        {"slasher pair, on the enemy", kKindRedBeetle, 11, 200, 200, 200, 200, 220, "94..105 134..153 182..192"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Enemy& enemy = PlaceEnemy(0, c.kind, c.enemyX, c.enemyY);
        MovePlayerTo(c.playerX, c.playerY);
        enemy.attackRequest[c.attack] = 1;
        std::vector<int> hurt;
        for (int i = 1; i <= c.updates; ++i) {
            player.hp = 100;
            player.hurtTimer = 0;
            AttackUpdate(0);
            if (player.hp < 100) hurt.push_back(i);
        }
        EXPECT_EQ(HurtUpdates(hurt), c.hurt);
    }
}

// The swords strike along their own radius: a player standing on a sword
// through the wind-up is not hurt until the strike; standing half-way along a
// sword's line, it is hurt as that sword passes and again as the opposite sword
// flies out; between two lines, never.
TEST_F(EnemyAttackTest, TheSwordsHurtOnlyInTheStrikeAlongTheirLines) {
    const Effect (&swords)[kEffectInstanceCount] = enemyEffects.effects[8];
    // The ring's centre is the player's place at the end of the orbit.
    auto pointOnLine = [&](double angle, double radius, int* x, int* y) {
        *x = kPlayerX + static_cast<int>(std::lround(radius * std::cos(angle)));
        *y = kPlayerY + static_cast<int>(std::lround(radius * std::sin(angle)));
    };
    struct Case {
        const char* name;
        int stand;  // 0 on sword 3, 1 half-way along its line, 2 half-way between the lines of 3 and 4
        const char* hurt;
    };
    const Case cases[] = {
        // The strike starts in update 28; sword 7 passes out through sword 3's
        // place 33 updates later, and through the half-way point 18 later.
        {"on the sword", 0, "28..28 60..63"},
        {"half-way along its line", 1, "33..36 51..54"},
        {"between two lines", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Enemy& carabosse = PlaceEnemy(0, kKindCarabosse, 100, 100);
        carabosse.attackRequest[8] = 1;
        AttackUpdates(0, 74 + 91 + 1);  // the cast, the orbit, the wind-up's first update
        const double angle3 = std::atan2(swords[3].y - kPlayerY, swords[3].x - kPlayerX);
        const double angle4 = std::atan2(swords[4].y - kPlayerY, swords[4].x - kPlayerX);
        const double radius = std::hypot(swords[3].x - kPlayerX, swords[3].y - kPlayerY);
        ASSERT_NEAR(radius, 200.0, 1e-6);
        int x = 0;
        int y = 0;
        if (c.stand == 0) pointOnLine(angle3, radius, &x, &y);
        if (c.stand == 1) pointOnLine(angle3, radius / 2, &x, &y);
        if (c.stand == 2) pointOnLine((angle3 + angle4) / 2, radius / 2, &x, &y);
        MovePlayerTo(x, y);
        std::vector<int> hurt;
        for (int i = 1; i <= 28 + 56 + 10; ++i) {  // the rest of the wind-up, the strike and after
            player.hp = 100;
            player.hurtTimer = 0;
            AttackUpdate(0);
            if (player.hp < 100) hurt.push_back(i);
        }
        EXPECT_EQ(HurtUpdates(hurt), c.hurt);
    }
}

}  // namespace
