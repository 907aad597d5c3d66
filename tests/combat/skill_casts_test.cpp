// The five skills frame by frame, the damage rule of the player's effects and
// the wrath trap.
#include "combat/combat_fixture.h"

namespace {

using SkillTest = CombatTest;

TEST_F(SkillTest, FireCostsNothingFliesStraightAndOnlyOneAtATime) {
    // Fire is cast with 0 magic and leaves it at 0. The spawn x of 360 is already one 8-pixel move
    // past 352, so after all 39 frames x = 352 + 39 * 8 = 664.
    player.mp = 0;
    player.facing = FacingRight;
    Update(kSkillFire);
    const Effect& fire = effects.effects[kKindFire][0];
    EXPECT_EQ(fire.remaining, 38);  // 39 frames, the first one in the frame of the press
    EXPECT_EQ(fire.x, 320 + 32 + 8);
    EXPECT_EQ(fire.y, 320 + 8);
    // 4.712389 is 3π/2, the angle stored for a fireball flying right.
    EXPECT_FLOAT_EQ(fire.angle, 4.712389f);
    EXPECT_EQ(player.mp, 0);
    EXPECT_EQ(player.sounds[0].active, 1);
    player.facing = FacingUp;
    Update(kSkillFire);  // pressed again while it flies: nothing new
    EXPECT_EQ(fire.remaining, 37);
    // Its direction stays right although the player now faces up, so the second press changed
    // nothing.
    EXPECT_EQ(fire.direction, FacingRight);
    Updates(37);
    EXPECT_EQ(fire.remaining, 0);
    EXPECT_EQ(fire.x, 352 + 39 * 8);
    Update();
    EXPECT_EQ(fire.x, 352 + 39 * 8) << "a spent fireball stays where it went out";
}

TEST_F(SkillTest, AFireballIsSpentOnTheFirstEnemyItTouchesEvenOneStillHurt) {
    player.facing = FacingRight;
    Enemy& hurt = PlaceEnemy(0, kKindRat, 400, 320);
    hurt.hurtTimer = 5;
    Enemy& behind = PlaceEnemy(1, kKindRat, 440, 320);
    Updates(1);
    // A second fire is ignored while one flies, so each loop waits, at most ten updates, until the
    // fireball is spent before the next press.
    for (int i = 0; i < 10 && effects.effects[kKindFire][0].remaining > 0; ++i) Update(i == 0 ? kSkillFire : 0);
    Update(kSkillFire);
    EXPECT_EQ(hurt.hp, 20) << "no damage while its hurt time runs";
    EXPECT_EQ(behind.hp, 20) << "the fireball went out at the first enemy";
    hurt.hurtTimer = 0;
    for (int i = 0; i < 10 && effects.effects[kKindFire][0].remaining > 0; ++i) Update();
    Update(kSkillFire);
    for (int i = 0; i < 10 && effects.effects[kKindFire][0].remaining > 0; ++i) Update();
    // One fireball takes 3 hp, starts a 30-update hurt time, sets alert to 300 and plays sound 34
    // on the enemy.
    EXPECT_EQ(hurt.hp, 17);
    EXPECT_EQ(hurt.hurtTimer, 30);
    EXPECT_EQ(hurt.alert, 300);
    EXPECT_EQ(hurt.sounds[34].active, 1);
    EXPECT_EQ(behind.hp, 20);
}

TEST_F(SkillTest, FlameCastsFor58UpdatesThenCreepsAndRushes) {
    player.facing = FacingDown;
    const Effect& flame = effects.effects[kKindFlame][0];
    const CastCircle& circle = effects.circles[kKindFlame][0];
    struct Row {
        int update;  // counted from the press, 1
        int circleRemaining, casting, flameRemaining;
        double flameY;
    };
    // The circle runs 57 more updates after the press and holds PlayerCasting. The flame appears
    // on update 58 at 320 + 32 and creeps 1 pixel a frame to 378 on update 84. It then moves 8 a
    // frame, reaching 386 on update 85 and 378 + 24 * 8 = 570 when it runs out.
    const Row rows[] = {
        {1, 57, 1, 0, 0.0},   {57, 1, 1, 0, 0.0},   {58, 0, 0, 50, 352.0},
        {59, 0, 0, 49, 353.0}, {84, 0, 0, 24, 378.0},  // 26 frames of 1 pixel
        {85, 0, 0, 23, 386.0}, {108, 0, 0, 0, 378.0 + 24 * 8},
    };
    int update = 0;
    for (const Row& row : rows) {
        while (update < row.update) {
            Update(update == 0 ? kSkillFlame : 0);
            ++update;
        }
        EXPECT_EQ(circle.remaining, row.circleRemaining) << "update " << row.update;
        EXPECT_EQ(PlayerCasting, row.casting) << "update " << row.update;
        EXPECT_EQ(flame.remaining, row.flameRemaining) << "update " << row.update;
        if (row.flameY != 0.0) {
            EXPECT_EQ(flame.y, row.flameY) << "update " << row.update;
            EXPECT_EQ(flame.x, 320 - 34) << "update " << row.update;
        }
    }
    // (40 - 192) / 2 = -76 centres the 192-wide circle on the 40-wide drawn player, and the cast
    // cost 8 magic.
    EXPECT_EQ(circle.x, (40 - 192) / 2 + player.drawX);
    EXPECT_EQ(player.mp, 92);
}

TEST_F(SkillTest, FlameWithTooLittleMagicDoesNothingAndCostsNothing) {
    // 7 is one short of the flame's cost of 8, so the circle, the casting flag, the magic and
    // sound 12 all stay unchanged.
    player.mp = 7;
    Update(kSkillFlame);
    EXPECT_EQ(effects.circles[kKindFlame][0].remaining, 0);
    EXPECT_EQ(PlayerCasting, 0);
    EXPECT_EQ(player.mp, 7);
    EXPECT_EQ(player.sounds[12].active, 0);
}

TEST_F(SkillTest, DarknessFillsTwoMinesAndAThirdCastDoesNothing) {
    // Each accepted darkness cast costs 10. The circle lasts 31 updates after the press, and the
    // mine then stands for 248 updates.
    Update(kSkillDarkness);
    Update(kSkillDarkness);  // during the first cast: waits, nothing paid
    EXPECT_EQ(player.mp, 90);
    Updates(30);
    EXPECT_EQ(effects.effects[kKindDarknessMine][0].remaining, 248);
    EXPECT_EQ(effects.effects[kKindDarknessMine][0].x, 320 - 8);
    EXPECT_EQ(effects.effects[kKindDarknessExplosion][0].x, 320 - 61);
    EXPECT_EQ(PlayerCasting, 0);
    Update(kSkillDarkness);
    EXPECT_EQ(effects.circles[kKindDarknessMine][1].remaining, 31);
    Updates(31);
    EXPECT_EQ(effects.effects[kKindDarknessMine][1].remaining, 248);
    EXPECT_EQ(player.mp, 80);
    // With both mine slots in use, a third press starts no circle, sets no casting flag and costs
    // nothing.
    Update(kSkillDarkness);
    EXPECT_EQ(effects.circles[kKindDarknessMine][0].remaining, 0);
    EXPECT_EQ(effects.circles[kKindDarknessMine][1].remaining, 0);
    EXPECT_EQ(PlayerCasting, 0);
    EXPECT_EQ(player.mp, 80);
}

TEST_F(SkillTest, AMineNobodyStepsOnGoesOutWithoutExploding) {
    Update(kSkillDarkness);
    Updates(31);
    // 1 + 31 updates bring the mine out, and 247 more leave it at 1. It then goes out with no
    // explosion and no sound 6.
    Updates(247);
    EXPECT_EQ(effects.effects[kKindDarknessMine][0].remaining, 1);
    Update();
    EXPECT_EQ(effects.effects[kKindDarknessMine][0].remaining, 0);
    Updates(30);
    EXPECT_EQ(effects.effects[kKindDarknessExplosion][0].remaining, 0);
    EXPECT_EQ(player.sounds[6].active, 0);
}

TEST_F(SkillTest, AnEnemyOnTheMineTriggersItInTheFirstUpdateAfterTheCast) {
    // The rat 20 pixels right of the player stands on the mine but is untouched through the cast.
    // The first update after the cast swaps the mine for a 25-update explosion that deals 8 and
    // starts a 40-update hurt time.
    Enemy& rat = PlaceEnemy(4, kKindRat, kPlayerX + 20, kPlayerY);
    Update(kSkillDarkness);
    Updates(31);
    EXPECT_EQ(rat.hp, 20);
    Update();
    EXPECT_EQ(effects.effects[kKindDarknessMine][0].remaining, 0);
    EXPECT_EQ(effects.effects[kKindDarknessExplosion][0].remaining, 25);
    EXPECT_EQ(rat.hp, 12);
    EXPECT_EQ(rat.hurtTimer, 40);
    EXPECT_EQ(player.sounds[6].active, 1);
    Updates(25);
    EXPECT_EQ(effects.effects[kKindDarknessExplosion][0].remaining, 0);
}

TEST_F(SkillTest, TheStormMarksAnEnemyOnceHurtsNothingAndRaisesItsAlertEachUpdate) {
    Enemy& rat = PlaceEnemy(2, kKindRat, 360, 300);
    // After 1 + 29 updates the storm has 308 updates left at (272, 256). The next update marks the
    // rat once with the pull target (320, 320) and raises its alert by 300 on every update,
    // without damage.
    Update(kSkillStorm);
    Updates(29);
    const Effect& storm = effects.effects[kKindStorm][0];
    EXPECT_EQ(storm.remaining, 308);
    EXPECT_EQ(storm.x, 320 - 48);
    EXPECT_EQ(storm.y, 320 - 64);
    EXPECT_EQ(rat.pulled, 0);
    Update();
    EXPECT_EQ(rat.pulled, 1);
    EXPECT_EQ(rat.pullTargetX, 320);
    EXPECT_EQ(rat.pullTargetY, 320);
    EXPECT_EQ(rat.alert, 300);
    rat.pullTargetX = 999;  // already marked: left alone
    Update();
    EXPECT_EQ(rat.pullTargetX, 999);
    EXPECT_EQ(rat.alert, 600);
    EXPECT_EQ(rat.hp, 20);
    EXPECT_EQ(rat.sounds[34].active, 0);
}

// Each block raises the next when 40 of its 60 frames are left; the raised block
// takes its first frame in that same update, so after the first rise (20 frames
// after the launch) the others follow every 19 frames.
TEST_F(SkillTest, IceBlocksRiseOneAfterAnotherAndTheSkillIsFreeWhenAllAreGone) {
    Update(kSkillIceBlock);
    Updates(34);
    // blocks is a reference to the ice-block row of effect slots, so the checks follow the live
    // blocks as updates run.
    const Effect (&blocks)[kEffectInstanceCount] = effects.effects[kKindIceBlock];
    ASSERT_EQ(blocks[0].remaining, 60);
    EXPECT_EQ(blocks[0].x, 320 - 34);
    // The other blocks stand 120 pixels from the centre block: block 2 straight above, and block 1
    // at lower left, 120 * cos 30° = 103.923 across and 120 * sin 30° = 60 down.
    EXPECT_NEAR(blocks[2].y, 320 - 34 - 120, 1e-9);  // top
    EXPECT_NEAR(blocks[1].x, 320 - 34 - 103.923, 1e-3);  // lower left
    EXPECT_NEAR(blocks[1].y, 320 - 34 + 60, 1e-3);
    Enemy& rat = PlaceEnemy(0, kKindRat, kPlayerX, kPlayerY);
    int firstHit = 0;
    int lastHit = 0;
    for (int after = 1; after <= 60; ++after) {
        // hp and hurtTimer are reset every update, so each damaging update registers rather than
        // one per hurt time.
        rat.hp = 20;
        rat.hurtTimer = 0;
        Update();
        if (rat.hp < 20) {
            if (firstHit == 0) firstHit = after;
            lastHit = after;
        }
        if (after == 20) { EXPECT_EQ(blocks[1].remaining, 59) << "the second block rose"; }
    }
    // Cells 5..20 of the centre block: its frames 10..41.
    EXPECT_EQ(firstHit, 11);
    EXPECT_EQ(lastHit, 42);
    rat.hp = 0;
    // Block 6 rises 20 + 5 * 19 = 115 updates after the launch.
    Updates(54);  // 114 after the launch
    EXPECT_EQ(blocks[6].remaining, 0);
    Update();
    EXPECT_EQ(blocks[6].remaining, 59);
    Updates(58);  // 173
    // A press is refused while any block still stands, and it costs nothing. The next press is
    // accepted, starting a 34-update circle for 9 magic (91 to 82).
    Update(kSkillIceBlock);  // 174: the last block still stands
    EXPECT_EQ(effects.circles[kKindIceBlock][0].remaining, 0);
    EXPECT_EQ(player.mp, 91);
    Update(kSkillIceBlock);  // 175
    EXPECT_EQ(effects.circles[kKindIceBlock][0].remaining, 34);
    EXPECT_EQ(player.mp, 82);
}

TEST_F(SkillTest, HitEnemyNeedsOverlapALiveEffectAndLivingTargets) {
    struct Case {
        const char* name;
        double effectX;
        int remaining, enemyHp, playerHp, hurtTimer;
        int hpAfter;
    };
    // Flame deals 10. A flame starting at x = 1 reaches pixel 100 and just meets the box, while
    // one at 132 misses the box that ends at 131. An idle effect, a dead enemy, a dead player or a
    // running hurt time prevents the hit, and sound 34 plays only when damage is done.
    const Case cases[] = {
        // The enemy's box covers 100..131 and the flame's 100 pixels from effectX.
        {"hit", 100.0, 5, 20, 100, 0, 10},
        {"last pixels meet, left", 1.0, 5, 20, 100, 0, 10},
        {"one pixel apart, left", 0.0, 5, 20, 100, 0, 20},
        {"last pixels meet, right", 131.0, 5, 20, 100, 0, 10},
        {"one pixel apart, right", 132.0, 5, 20, 100, 0, 20},
        {"effect idle", 100.0, 0, 20, 100, 0, 20},
        {"enemy dead", 100.0, 5, 0, 100, 0, 0},
        {"player dead", 100.0, 5, 20, 0, 0, 20},
        {"enemy hurt", 100.0, 5, 20, 100, 3, 20},
    };
    for (const Case& c : cases) {
        Enemy& enemy = PlaceEnemy(0, kKindRat, 100, 100);
        enemy.hp = c.enemyHp;
        enemy.hurtTimer = c.hurtTimer;
        player.hp = c.playerHp;
        Effect flame;
        SetUpEffect(flame, kKindFlame, EffectSide::kPlayer);
        flame.x = c.effectX;
        flame.y = 80.0;
        flame.remaining = c.remaining;
        HitEnemy(enemy, flame, player);
        EXPECT_EQ(enemy.hp, c.hpAfter) << c.name;
        EXPECT_EQ(enemy.sounds[34].active, c.hpAfter != c.enemyHp ? 1 : 0) << c.name;
    }
}

TEST_F(SkillTest, TheWrathTrapHurtsOncePerHurtTimeAndNeverInItsLastFrame) {
    Effect trap;
    SetUpEffect(trap, kWrathTrapKind, EffectSide::kPlayer);
    CastCircle circle;
    ClearCastCircle(circle, 192);
    Animator effectAnim;
    Animator castAnim;
    ClearAnimator(effectAnim);
    ClearAnimator(castAnim);
    // armed is the statues' flag. At 1 it starts the trap, and RunWrathTrap sets it to 2 on the
    // first run. It returns to 0 when the fire goes out, which ends the loop.
    int armed = 1;
    const WrathTrapPoints points{64, 64, kPlayerX, kPlayerY};
    int hits[81] = {};
    int update = 0;
    for (; update < 200 && (armed != 0 || update == 0); ++update) {
        player.hp = 100;
        player.hurtTimer = 0;
        RunWrathTrap(player, trap, circle, effectAnim, castAnim, armed, points);
        DrawEffect(circle, trap, effectAnim, castAnim, sheets, camera);
        const int trapUpdate = update + 1 - 50;  // the fire's own updates, 1..80
        if (update == 0) { EXPECT_EQ(armed, 2); }
        // The fire appears on the 50th run with 80 updates left, 34 pixels left of the player's x,
        // and the circle sits at 64 - 80.
        if (update == 49) {
            EXPECT_EQ(trap.remaining, 80);
            EXPECT_EQ(trap.x, kPlayerX - 34);
            EXPECT_EQ(circle.x, 64 - 80);
        }
        if (trapUpdate >= 1 && trapUpdate <= 80) hits[trapUpdate] = player.hp < 100 ? 1 : 0;
        if (trapUpdate == 40) { EXPECT_EQ(player.sounds[9].active, 1); }
    }
    EXPECT_EQ(update, 130) << "the statues' flag returns to 0 when the fire is out";
    // Damage comes on fire updates 41 to 79 and never on the 80th, and sound 9 is active on update
    // 40.
    for (int j = 1; j <= 80; ++j) EXPECT_EQ(hits[j], j >= 41 && j <= 79 ? 1 : 0) << "fire update " << j;
    // With the hurt time running, one hit only.
    armed = 1;
    player.hp = 100;
    player.hurtTimer = 0;
    for (int i = 0; i < 130; ++i) {
        RunWrathTrap(player, trap, circle, effectAnim, castAnim, armed, points);
        DrawEffect(circle, trap, effectAnim, castAnim, sheets, camera);
        if (player.hurtTimer > 0) player.hurtTimer -= 1;
    }
    EXPECT_EQ(player.hp, 70);
}

}  // namespace
