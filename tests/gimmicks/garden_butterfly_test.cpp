// The garden butterfly on a hand-made garden: which flower it flies to, eating
// the last flower, and leaving the garden.
#include "frame/mode_flags.h"
#include "gimmicks/gimmick_init.h"
#include "gimmicks/gimmick_table.h"
#include "gimmicks/gimmick_update.h"
#include "gimmicks/gimmick_world_records.h"
#include "gimmicks/room_puzzles.h"
#include "menus/menu_state.h"

#include <gtest/gtest.h>

namespace {

// The butterfly is the update's event enemy.
struct Garden : GimmickWorldRecords {
    // A reference, so setting butterfly sets the event enemy record that World() hands to the
    // update.
    Enemy& butterfly = eventEnemy;

    // The butterfly starts on the player's spot, in map 7. The leaving test treats map 7 as the
    // garden.
    Garden() {
        player.x = 320;
        player.y = 320;
        player.hp = 10;
        mapState.mapId = 7;
        // The slot is reset before InitEnemy, so the butterfly kind starts from a cleared record.
        // The other enemy slots are reset too.
        ResetEnemySlot(butterfly);
        InitEnemy(kKindButterfly, butterfly);
        butterfly.x = 320;
        butterfly.y = 320;
        butterfly.active = 1;
        for (Enemy& enemy : enemies) ResetEnemySlot(enemy);
    }
    // Shown and present both set, so the flower is one the butterfly can choose and eat.
    Gimmick& Flower(int index, int x, int y) {
        Gimmick& flower = gimmicks[kGimmickFlowers][index];
        flower.x = x;
        flower.y = y;
        flower.shown = kShown;
        flower.present = 1;
        return flower;
    }
};

class GardenButterflyTest : public testing::Test {
protected:
    // These mode flags are globals. TearDown clears them again so a later test in the process
    // starts with them off.
    void SetUp() override { MenuOpen = EventRunning = PlayerCasting = 0; }
    void TearDown() override { SetUp(); }
};

// Slots 1 and 3 are both in sight, at x 352 and x 288. The later slot, 3, becomes the target, so
// the scan keeps the last flower in sight rather than the first or the nearest. Slot 5, at 4000,
// is never taken.
TEST_F(GardenButterflyTest, FliesToTheLastFlowerInSightInSlotOrder) {
    Garden garden;
    garden.Flower(1, 352, 320);
    garden.Flower(3, 288, 320);
    garden.Flower(5, 4000, 4000);  // out of sight
    GimmickWorld world = garden.World();
    UpdateGardenButterfly(world);  // the sight box is placed on the butterfly
    // The first update only placed the sight box. Clearing moving and the flower state's flag lets
    // the second update choose a flower, and flag 1 then marks the butterfly as flying to it.
    garden.butterfly.moving = 0;
    garden.states[kGimmickFlowers].flag = 0;
    UpdateGardenButterfly(world);
    EXPECT_EQ(garden.states[kGimmickFlowers].flag, 1);
    EXPECT_EQ(garden.butterfly.stepTargetX, 288);
    EXPECT_EQ(garden.butterfly.stepTargetY, 320);
}

// Flag 2 with result 1 is resting with one update left. This flower is the only one placed, so
// eating it must also set done, request scene 7 and hide the flower for good within that same
// update.
TEST_F(GardenButterflyTest, EatingTheLastFlowerSolvesTheGardenInTheSameUpdate) {
    Garden garden;
    Gimmick& flower = garden.Flower(2, 320, 320);
    GimmickState& state = garden.states[kGimmickFlowers];
    state.flag = 2;  // resting on it, one update left
    state.result = 1;
    garden.butterfly.moving = 1;
    GimmickWorld world = garden.World();
    UpdateGardenButterfly(world);
    EXPECT_EQ(flower.present, 0);
    EXPECT_EQ(state.flag, 0);
    EXPECT_EQ(state.done, 1);
    EXPECT_EQ(garden.events[7].state, kSceneRequested);
    EXPECT_EQ(flower.shown, kHiddenForGood);
}

// Result 180 counts the rest down: after 179 updates the flower is still present and the 180th
// eats it. The far flower stays present, so done stays 0 and scene 7 stays idle.
TEST_F(GardenButterflyTest, RestsOnAFlowerBeforeEatingIt) {
    Garden garden;
    Gimmick& flower = garden.Flower(0, 320, 320);
    garden.Flower(4, 4000, 4000);  // another flower far away keeps the garden unsolved
    GimmickState& state = garden.states[kGimmickFlowers];
    state.flag = 2;
    state.result = 180;
    garden.butterfly.moving = 1;
    GimmickWorld world = garden.World();
    for (int i = 0; i < 179; ++i) UpdateGardenButterfly(world);
    EXPECT_EQ(flower.present, 1);
    UpdateGardenButterfly(world);
    EXPECT_EQ(flower.present, 0);
    EXPECT_EQ(state.done, 0);
    EXPECT_EQ(garden.events[7].state, kSceneIdle);
}

// Map 6 with previous map 7 is a move out of the garden. The update deactivates the butterfly,
// zeroes its hp and flag, and takes scene 8 from idle to finished.
TEST_F(GardenButterflyTest, LeavingTheGardenTakesItAwayAndEndsTheButterflysSpeech) {
    Garden garden;
    garden.events[8].state = kSceneIdle;
    garden.states[kGimmickFlowers].flag = 2;
    garden.mapState.mapId = 6;
    garden.mapState.previousMapId = 7;
    GimmickWorld world = garden.World();
    UpdateGardenButterfly(world);
    EXPECT_EQ(garden.butterfly.active, 0);
    EXPECT_EQ(garden.butterfly.hp, 0);
    EXPECT_EQ(garden.states[kGimmickFlowers].flag, 0);
    EXPECT_EQ(garden.events[8].state, kSceneFinished);
}

}  // namespace
