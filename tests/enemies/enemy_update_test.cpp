// The common update of the room's enemies: alert, steps, drag, contact damage,
// animation, death, and the services the behaviours and scenes use.
#include <gtest/gtest.h>

#include "enemies/enemy_fixture.h"
#include "enemies/enemy_update.h"
#include "frame/mode_flags.h"
#include "maps/tile_layers.h"

namespace {

// An open room; slots hold asleep kings (they never wake by themselves) unless
// a case puts something else there.
class EnemyUpdateTest : public testing::Test {
protected:
    void SetUp() override {
        ClearLayers();
        MenuOpen = 0;
        EventRunning = 0;
        for (Enemy& enemy : slots) ResetEnemySlot(enemy);
        player = MakePlayer(640, 640);
    }
    void TearDown() override {
        ClearLayers();
        MenuOpen = 0;
        EventRunning = 0;
    }
    static void ClearLayers() {
        ClearTileGrid(TileLayers[kMapObs]);
        ClearTileGrid(TileLayers[kMapOut]);
    }
    static void Wall(int column, int row) { SetCell(TileLayers[kMapObs], row * kGridSize + column, 0); }

    void Updates(int count) {
        for (int i = 0; i < count; ++i) UpdateEnemies(slots, player, StormArea{}, RoomBlockers{});
    }

    Enemy slots[kEnemySlotCount];
    Player player;
};

}  // namespace

TEST_F(EnemyUpdateTest, ChaseStepsTakeOneTileInThirtyTwoOverSpeedUpdatesAndReAimOnlyBetweenSteps) {
    struct Case {
        int kind;
        int framesPerStep;
    };
    for (const Case c : {Case{kKindRat, 16}, Case{kKindKing, 32}}) {
        slots[0] = MakeEnemy(c.kind, 320, 320);
        slots[0].alert = 1000;
        player = MakePlayer(640, 640);
        // The first update chooses the walk; the step starts in the next.
        Updates(1);
        EXPECT_EQ(slots[0].x, 320);
        Updates(1);
        EXPECT_EQ(slots[0].moving, 1);
        // The player moves away mid-step: the step still ends on its tile.
        player.x = 0;
        Updates(c.framesPerStep - 1);
        EXPECT_EQ(slots[0].x, 352) << c.kind;
        EXPECT_EQ(slots[0].y, 352) << c.kind;
        EXPECT_EQ(slots[0].moving, 0);
        Updates(2);
        EXPECT_LT(slots[0].x, 352) << "the next step aims at the player's new place";
    }
}

TEST_F(EnemyUpdateTest, AStepAimsOnlyAlongTheAxesWhereThePlayerIsOffLine) {
    Enemy enemy = MakeEnemy(kKindRat, 320, 320);
    enemy.stepRequest = 1;
    player = MakePlayer(640, 320);
    MoveEnemy(enemy, player, StormArea{}, RoomBlockers{});
    EXPECT_EQ(enemy.stepX, 2);
    EXPECT_EQ(enemy.stepY, 0);
    EXPECT_EQ(enemy.stepTargetX, 352);
    EXPECT_EQ(enemy.stepTargetY, 320);
}

TEST_F(EnemyUpdateTest, AStepBlockedOnBothAxesEndsAtOnceAndTheNextIsAskedForInTheNextUpdate) {
    slots[0] = MakeEnemy(kKindRat, 320, 320);
    slots[0].alert = 1000;
    Wall(11, 10);
    Wall(10, 11);
    Wall(11, 11);
    Updates(2);
    EXPECT_EQ(slots[0].x, 320);
    EXPECT_EQ(slots[0].y, 320);
    EXPECT_EQ(slots[0].moving, 0);
    EXPECT_EQ(slots[0].stepRequest, 0);
    EXPECT_EQ(slots[0].aiCounter[0], 1);
    Updates(1);
    EXPECT_EQ(slots[0].aiCounter[0], 2);
}

TEST_F(EnemyUpdateTest, ARatSeenOnceHuntsForThreeHundredUpdatesThenStops) {
    slots[0] = MakeEnemy(kKindRat, 320, 320);
    player = MakePlayer(320, 400);  // inside its 96 x 160 sight box
    Updates(1);
    EXPECT_EQ(slots[0].alert, 299);
    player = MakePlayer(2000, 2000);
    Updates(298);
    EXPECT_EQ(slots[0].alert, 1);
    EXPECT_EQ(slots[0].aiPhase, 1);
    Updates(1);
    EXPECT_EQ(slots[0].alert, 0);
    EXPECT_EQ(slots[0].aiPhase, 0);
    // Without alert the routine no longer runs: once its last step ends it stands.
    Updates(40);
    EXPECT_EQ(slots[0].moving, 0);
    const int x = slots[0].x;
    Updates(40);
    EXPECT_EQ(slots[0].x, x);
}

TEST_F(EnemyUpdateTest, TheAlertIsCappedAndAZeroSightBoxIsOnlyItsCentrePoint) {
    struct Case {
        int kind;
        int playerX;
        int playerY;
        int alertBefore;
        int alertAfter;
    };
    const Case cases[] = {
        {kKindRat, 320, 400, 1700, 1800},   // capped
        {kKindKing, 336, 336, 0, 600},      // covering the centre point (336, 336)
        {kKindKing, 337, 337, 0, 0},        // the centre is just outside the player's box
        {kKindKing, 305, 305, 0, 600},
        {kKindKing, 304, 304, 0, 0},
    };
    for (const Case& c : cases) {
        Enemy enemy = MakeEnemy(c.kind, 320, 320);
        enemy.alert = c.alertBefore;
        player = MakePlayer(c.playerX, c.playerY);
        UpdateAlert(enemy, player);
        EXPECT_EQ(enemy.alert, c.alertAfter) << c.kind << " player at " << c.playerX << ", " << c.playerY;
        EXPECT_EQ(enemy.previousAlert, c.alertBefore);
    }
}

TEST_F(EnemyUpdateTest, ContactHurtsOnceUntilThePlayersHurtTimerRunsDown) {
    for (int s = 0; s < 3; ++s) slots[s] = MakeEnemy(kKindPawn, 640, 640);
    slots[2] = MakeEnemy(kKindButterfly, 640, 640);
    Updates(1);
    EXPECT_EQ(player.hp, 94);
    EXPECT_EQ(player.hurtTimer, 40);
    EXPECT_EQ(player.sounds[15].active, 1);
    player.hurtTimer = 1;
    Updates(1);
    EXPECT_EQ(player.hp, 94);
    // The butterfly costs nothing but still gives the protection frames.
    player.hurtTimer = 0;
    slots[0].active = 0;
    slots[1].active = 0;
    Updates(1);
    EXPECT_EQ(player.hp, 94);
    EXPECT_EQ(player.hurtTimer, 40);
}

TEST_F(EnemyUpdateTest, AnEnemyWithNoHealthDiesInItsNextUpdateWithABurstAndASound) {
    slots[3] = MakeEnemy(kKindKing, 320, 320);
    slots[3].hp = 0;
    MenuOpen = 1;
    Updates(1);
    EXPECT_EQ(slots[3].active, 1) << "nothing dies under a menu";
    MenuOpen = 0;
    Updates(1);
    EXPECT_EQ(slots[3].active, 0);
    EXPECT_EQ(slots[3].hp, 0);
    EXPECT_EQ(slots[3].sounds[27].active, 1);
    const Animator& burst = slots[3].deathAnim;
    EXPECT_EQ(burst.x, 320 - 32);
    EXPECT_EQ(burst.y, 320 - 32);
    EXPECT_GT(burst.remaining, 0);
    EXPECT_EQ(burst.remaining, burst.total);
}

TEST_F(EnemyUpdateTest, UnderAMenuOrASceneNothingMovesButIdleWalkersTakeTheirStandingPose) {
    for (int* flag : {&MenuOpen, &EventRunning}) {
        slots[0] = MakeEnemy(kKindRat, 320, 320);
        slots[0].alert = 1000;
        slots[0].facingBase = FacingLeft;
        slots[0].frame = 7;
        slots[0].animTick = 13;
        slots[1] = MakeEnemy(kKindQueen, 320, 320);
        slots[1].animMode = kAnimCycle;
        slots[1].frame = 30;
        *flag = 1;
        Updates(5);
        *flag = 0;
        EXPECT_EQ(slots[0].x, 320);
        EXPECT_EQ(slots[0].alert, 1000);
        EXPECT_EQ(slots[0].frame, FacingLeft);
        EXPECT_EQ(slots[0].animTick, 0);
        EXPECT_EQ(slots[1].frame, 30) << "a pose is left alone";
        EXPECT_EQ(player.hp, 100);
    }
}

TEST_F(EnemyUpdateTest, WalkingPicksTheDirectionsFramesAndPosesCycleOrHold) {
    struct Case {
        int stepX;
        int stepY;
        int base;
    };
    const Case cases[] = {{-2, -2, 24}, {-2, 2, 16}, {2, -2, 28}, {2, 2, 20},
                          {-2, 0, 4},   {2, 0, 8},   {0, -2, 12}, {0, 2, 0}};
    for (const Case& c : cases) {
        Enemy enemy = MakeEnemy(kKindGaugau);
        enemy.mirrored = 1;
        enemy.stepX = c.stepX;
        enemy.stepY = c.stepY;
        enemy.animTick = 19;
        AnimateEnemy(enemy);
        EXPECT_EQ(enemy.facingBase, c.base);
        EXPECT_EQ(enemy.frame, c.base + 2);
        EXPECT_EQ(enemy.mirrored, 0) << "walking is never drawn flipped";
    }
    Enemy enemy = MakeEnemy(kKindGaugau);
    enemy.animMode = kAnimCycle;
    enemy.facingBase = 41;
    enemy.animTick = 29;
    AnimateEnemy(enemy);
    EXPECT_EQ(enemy.frame, 41);
    enemy.animTick = 19;
    AnimateEnemy(enemy);
    EXPECT_EQ(enemy.frame, 43);
    enemy.animMode = kAnimHold;
    enemy.mirrored = 1;
    AnimateEnemy(enemy);
    EXPECT_EQ(enemy.frame, 43);
    EXPECT_EQ(enemy.mirrored, 1);
}

TEST_F(EnemyUpdateTest, PlayerWithinCountsWholeTilesAndNeedsBothAlive) {
    Enemy enemy = MakeEnemy(kKindGaugau, 320, 320);
    EXPECT_EQ(PlayerWithin(enemy, 64, MakePlayer(384, 320), 64), 1);
    EXPECT_EQ(PlayerWithin(enemy, 64, MakePlayer(416, 320), 64), 0);
    EXPECT_EQ(PlayerWithin(enemy, 64, MakePlayer(224, 224), 64), 0);
    EXPECT_EQ(PlayerWithin(enemy, 64, MakePlayer(256, 256), 64), 1);
    Player dead = MakePlayer(352, 320);
    dead.hp = 0;
    EXPECT_EQ(PlayerWithin(enemy, 64, dead, 64), 0);
    enemy.hp = 0;
    EXPECT_EQ(PlayerWithin(enemy, 64, MakePlayer(352, 320), 64), 0);
}

TEST_F(EnemyUpdateTest, WalkToArrivesOnTheTargetWithoutOvershooting) {
    Enemy enemy = MakeEnemy(kKindButterfly, 0, 0);
    EXPECT_EQ(WalkEnemyTo(4, enemy, 10, 0, FacingUp), 0);
    EXPECT_EQ(enemy.x, 4);
    EXPECT_EQ(WalkEnemyTo(4, enemy, 10, 0, FacingUp), 0);
    EXPECT_EQ(enemy.x, 8);
    EXPECT_EQ(WalkEnemyTo(4, enemy, 10, 0, FacingUp), 1);
    EXPECT_EQ(enemy.x, 10);
    EXPECT_EQ(enemy.stepX, 0);
    EXPECT_EQ(enemy.facingBase, FacingUp);
    // Straight through a wall.
    Wall(0, 2);
    EXPECT_EQ(WalkEnemyTo(8, enemy, 10, 96, FacingDown), 0);
    EXPECT_EQ(enemy.y, 8);
}

TEST_F(EnemyUpdateTest, TheStormDragsAPixelAFrameAndLetsGoOnTheTargetOrOnTheGridAfterTheStorm) {
    Enemy enemy = MakeEnemy(kKindRat, 320, 320);
    enemy.pulled = 1;
    enemy.pullTargetX = 330;
    enemy.pullTargetY = 318;
    enemy.stepRequest = 1;
    player = MakePlayer(0, 0);
    const StormArea blowing{256, 256, 192, 192, 30};
    MoveEnemy(enemy, player, blowing, RoomBlockers{});
    EXPECT_EQ(enemy.x, 321) << "the chase step does not move a dragged enemy";
    EXPECT_EQ(enemy.y, 319);
    for (int i = 0; i < 9; ++i) MoveEnemy(enemy, player, blowing, RoomBlockers{});
    EXPECT_EQ(enemy.x, 330);
    EXPECT_EQ(enemy.pulled, 0);
    EXPECT_EQ(enemy.moving, 0);
    EXPECT_EQ(enemy.stepRequest, 0);

    // After the storm, an enemy inside its area stops on the first whole tile.
    enemy = MakeEnemy(kKindRat, 318, 320);
    enemy.pulled = 1;
    enemy.pullTargetX = 400;
    enemy.pullTargetY = 320;
    const StormArea over{256, 256, 192, 192, 0};
    MoveEnemy(enemy, player, over, RoomBlockers{});
    EXPECT_EQ(enemy.pulled, 1);
    MoveEnemy(enemy, player, over, RoomBlockers{});
    EXPECT_EQ(enemy.x, 320);
    EXPECT_EQ(enemy.pulled, 0);

    // Walled in short of its target after the storm, it is let go.
    enemy = MakeEnemy(kKindRat, 900, 320);
    enemy.pulled = 1;
    enemy.pullTargetX = 1000;
    enemy.pullTargetY = 320;
    Wall(29, 10);
    MoveEnemy(enemy, player, blowing, RoomBlockers{});
    EXPECT_EQ(enemy.x, 900);
    EXPECT_EQ(enemy.pulled, 1) << "held while the storm blows";
    MoveEnemy(enemy, player, over, RoomBlockers{});
    EXPECT_EQ(enemy.pulled, 0);
}

TEST_F(EnemyUpdateTest, ANewlyRaisedAlertWakesTheRoomsOtherPieces) {
    auto wakeAll = [this](int risingSlot) {
        for (int s = 0; s < kEnemySlotCount; ++s) {
            slots[s] = MakeEnemy(kKindPawn);
            slots[s].alertGain = 10 + s;
        }
        slots[risingSlot].alert = 5;
        SpreadAlert(slots);
    };
    wakeAll(0);
    for (int s = 1; s < kEnemySlotCount; ++s) EXPECT_EQ(slots[s].alert, 10 + s) << s;
    wakeAll(1);
    EXPECT_EQ(slots[0].alert, 0);
    for (int s = 2; s < kEnemySlotCount; ++s) EXPECT_EQ(slots[s].alert, 10 + s) << s;
    // The back-row pieces wake slots 4, 6, 7, 8 with the gains of slots 0..3.
    for (int rising : {2, 3, 5}) {
        wakeAll(rising);
        const int expected[kEnemySlotCount] = {0, 0, rising == 2 ? 5 : 0, rising == 3 ? 5 : 0, 10,
                                               rising == 5 ? 5 : 0, 11, 12, 13};
        for (int s = 0; s < kEnemySlotCount; ++s) EXPECT_EQ(slots[s].alert, expected[s]) << rising << " " << s;
    }
    // An alert that was already up, or an absent piece, wakes no one and is not woken.
    wakeAll(0);
    for (Enemy& enemy : slots) enemy.previousAlert = enemy.alert;
    slots[4].alert = 0;
    slots[4].active = 0;
    slots[1].alert = 0;
    slots[1].previousAlert = 0;
    slots[0].alert = 7;
    SpreadAlert(slots);
    EXPECT_EQ(slots[1].alert, 0);
    EXPECT_EQ(slots[4].alert, 0);
}

// Each kind's behaviour raises its own attack through the update: an alerted
// enemy in its shooting phase asks for the attack its kind throws; the chasers
// ask for none; Carabosse acts only while alerted.
TEST_F(EnemyUpdateTest, EachKindRaisesItsOwnAttackThroughTheUpdate) {
    struct Case {
        int kind;
        int alert;
        int attack;  // the request raised, 0 for none
    };
    const Case cases[] = {
        {kKindQueen, 1, 7},     {kKindBishop, 1, 7}, {kKindRook, 1, 7},
        {kKindRedBeetle, 1, 11}, {kKindBeetle, 1, 11}, {kKindPawn, 1, 10},
        {kKindCarabosse, 1, 8},  {kKindCarabosse, 0, 0},
        {kKindRat, 1, 0},   {kKindKnight, 1, 0}, {kKindKing, 1, 0}, {kKindButterfly, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " alert " << c.alert);
        for (Enemy& enemy : slots) ResetEnemySlot(enemy);
        slots[0] = MakeEnemy(c.kind, 320, 320);
        Enemy& enemy = slots[0];
        enemy.alert = c.alert;
        enemy.alertGain = 0;
        if (c.attack != 0 || c.kind == kKindCarabosse) {
            // The shooting phase (a spell: attack 8's phase), just come from a walk.
            enemy.aiPhase = 2;
            enemy.lastAiPhase = 2;
        }
        Updates(1);
        for (int k = 0; k < kAttackRequestCount; ++k) {
            EXPECT_EQ(enemy.attackRequest[k], k == c.attack && c.attack != 0 ? 1 : 0) << "attack " << k;
        }
        if (c.kind == kKindCarabosse && c.alert == 0) {
            EXPECT_EQ(enemy.aiPhase, 2) << "asleep, Carabosse's routine does not run";
            EXPECT_EQ(enemy.aiCounter[0], 0);
        }
    }
}

// An enemy's hurt time runs down one a frame, so the next hit can land.
TEST_F(EnemyUpdateTest, TheHurtTimeRunsDownOneAnUpdate) {
    slots[0] = MakeEnemy(kKindKing, 320, 320);
    slots[0].hurtTimer = 3;
    Updates(1);
    EXPECT_EQ(slots[0].hurtTimer, 2);
    Updates(2);
    EXPECT_EQ(slots[0].hurtTimer, 0);
    Updates(1);
    EXPECT_EQ(slots[0].hurtTimer, 0);
}

// Neither a chase step nor the storm's drag takes an enemy onto an exit cell
// leading down, left or right. An exit leading up (value 0) does not stop them:
// it lies in the top wall, under the door's arch, so an enemy can stand in the
// doorway and get no further, and a room's enemies are spawned anew whenever
// the player comes back.
TEST_F(EnemyUpdateTest, EnemiesNeverStepOrAreDraggedOntoAnExitButOneLeadingUp) {
    auto onExit = [](const Enemy& enemy) { return enemy.x + enemy.boxWidth > 352 && enemy.x < 384 &&
                                                  enemy.y + enemy.boxHeight > 320 && enemy.y < 352; };
    for (int direction = 0; direction <= 3; ++direction) {
        SCOPED_TRACE(testing::Message() << "exit leading " << direction);
        const bool walksOver = direction == 0;
        ClearLayers();
        for (Enemy& enemy : slots) ResetEnemySlot(enemy);
        SetCell(TileLayers[kMapOut], 10 * kGridSize + 11, direction);  // the exit cell at (352, 320)
        slots[0] = MakeEnemy(kKindRat, 320, 320);
        slots[0].alert = 300;
        player = MakePlayer(448, 320);
        bool reached = false;
        for (int i = 0; i < 120; ++i) {
            Updates(1);
            reached = reached || onExit(slots[0]);
            if (!walksOver) {
                ASSERT_FALSE(onExit(slots[0])) << "update " << i << " at " << slots[0].x << ", " << slots[0].y;
            }
        }
        EXPECT_EQ(reached, walksOver) << "the chase";
        slots[1] = MakeEnemy(kKindKing, 320, 384);
        slots[1].pulled = 1;
        slots[1].pullTargetX = 352;
        slots[1].pullTargetY = 320;
        reached = false;
        for (int i = 0; i < 64; ++i) {
            UpdateEnemies(slots, player, StormArea{352, 320, 32, 32, 30}, RoomBlockers{});
            reached = reached || onExit(slots[1]);
            if (!walksOver) {
                ASSERT_FALSE(onExit(slots[1])) << "drag " << i << " at " << slots[1].x << ", " << slots[1].y;
            }
        }
        EXPECT_EQ(reached, walksOver) << "the drag";
    }
}

// The burst lasts 24 frames (five cells at 0.2, one short); the butterfly's
// larger burst is centred on its box as the others are.
TEST_F(EnemyUpdateTest, DeathBurstsLast24FramesCentredOnTheBox) {
    struct Case {
        int kind;
        int width;
    };
    for (const Case& c : {Case{kKindRat, 96}, Case{kKindButterfly, 0}}) {
        SCOPED_TRACE(c.kind);
        slots[0] = MakeEnemy(c.kind, 320, 320);
        slots[0].hp = 0;
        Updates(1);
        const Animator& burst = slots[0].deathAnim;
        EXPECT_EQ(burst.total, 24);
        EXPECT_EQ(burst.remaining, 24);
        if (c.width != 0) {
            EXPECT_EQ(burst.width, c.width);
        }
        EXPECT_EQ(burst.x, 320 + (32 - burst.width) / 2);
        EXPECT_EQ(burst.y, 320 + (32 - burst.height) / 2);
        if (c.kind == kKindButterfly) {
            EXPECT_GT(burst.width, 96) << "the butterfly's burst is the larger one";
        }
    }
}
