/*
 * Drives UpdatePlayer one frame at a time over an open obstacle grid, with arrows simulated
 * through KeyState and the shared mode flags. It checks one-tile steps, walls, the walk cycle, the
 * hurt timer, regeneration, death and reset, and separate tests cover WalkPlayerTo and
 * PlayerInBox. Frame copies EventRunning into EventRunningPrev after each update, as the frame
 * loop does. The key arrays, mode flags and obstacle layer are globals, so SetUp and TearDown
 * reset them, and looped cases call SetUp again.
 */
#include "combat/items.h"
#include "combat/player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "frame/mode_flags.h"
#include "maps/collision.h"
#include "maps/tile_layers.h"
#include "platform/key_codes.h"

namespace {

// An open room with single obstacle tiles placed by each case; the player starts
// on tile (5, 5) at (160, 160).
class PlayerWalkTest : public testing::Test {
protected:
    // 160 is tile 5 of 32-pixel tiles, and one whole step in the cases below moves exactly one
    // tile.
    static constexpr int kStartX = 160;
    static constexpr int kStartY = 160;

    void SetUp() override {
        ClearObstacles();
        std::memset(KeyState, 0, sizeof KeyState);
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        MenuOpen = 0;
        EventRunning = 0;
        EventRunningPrev = 0;
        PlayerCasting = 0;
        ResetPlayer(player);
        player.x = kStartX;
        player.y = kStartY;
    }
    void TearDown() override {
        std::memset(KeyState, 0, sizeof KeyState);
        MenuOpen = 0;
        EventRunning = 0;
        EventRunningPrev = 0;
        PlayerCasting = 0;
    }

    // -1 marks a free cell and Wall writes 0, which blocks. The index is row times kGridSize plus
    // column, so swapping the two would wall a different tile.
    static void ClearObstacles() {
        FillTileGrid(TileLayers[kMapObs], -1);
    }
    static void Wall(int tileColumn, int tileRow) {
        SetCell(TileLayers[kMapObs], tileRow * kGridSize + tileColumn, 0);
    }
    // Replaces the whole held set, so an empty list releases every key.
    static void Hold(std::initializer_list<int> keys) {
        std::memset(KeyState, 0, sizeof KeyState);
        for (int key : keys) KeyState[key] = 1;
    }
    // One world update as the frame loop makes it.
    void Frame() {
        UpdatePlayer(player, potion, RoomBlockers{});
        EventRunningPrev = EventRunning;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    Player player;
    Item potion{};
};

TEST_F(PlayerWalkTest, HeldArrowsPickTheStepDirection) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        int x, y, facing;  // after one whole step
    };
    // Opposite arrows do not cancel: right wins over left and down over up, so holding all four
    // walks down-right.
    const Case cases[] = {
        {"left", {kKeyLeft}, kStartX - 32, kStartY, FacingLeft},
        {"left and right walk right", {kKeyLeft, kKeyRight}, kStartX + 32, kStartY, FacingRight},
        {"up and down walk down", {kKeyUp, kKeyDown}, kStartX, kStartY + 32, FacingDown},
        {"left and up walk up-left", {kKeyLeft, kKeyUp}, kStartX - 32, kStartY - 32, FacingUpLeft},
        {"all four walk down-right", {kKeyLeft, kKeyRight, kKeyUp, kKeyDown}, kStartX + 32,
         kStartY + 32, FacingDownRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // TEST_F runs SetUp only once, so each case calls it again to put the player back on the
        // start tile with cleared flags.
        SetUp();
        Hold(c.keys);
        Frames(8);  // a tile at 4 pixels a frame
        EXPECT_EQ(player.x, c.x);
        EXPECT_EQ(player.y, c.y);
        EXPECT_EQ(player.facing, c.facing);
        EXPECT_EQ(player.moving, 0);
    }
}

TEST_F(PlayerWalkTest, StepMovesFourPixelsAFrameAndFinishesOnTheTile) {
    // The first update starts the step and already moves 4 pixels. Updates 2 to 8 finish it at 160
    // + 32, and with no arrow held a ninth update does not move.
    Hold({kKeyRight});
    Frame();
    Hold({});  // releasing mid-step does not stop it
    for (int f = 2; f <= 8; ++f) {
        EXPECT_EQ(player.moving, 1) << f;
        Frame();
        EXPECT_EQ(player.x, kStartX + 4 * f) << f;
    }
    EXPECT_EQ(player.moving, 0);
    Frame();
    EXPECT_EQ(player.x, kStartX + 32);
}

TEST_F(PlayerWalkTest, ArrowsPressedMidStepWaitForTheStepToEnd) {
    Hold({kKeyDown});
    // Three updates bring the down step to 12 pixels. The left arrow is only read once the
    // remaining five updates finish the step, and the ninth update then moves 4 to the left.
    Frames(3);
    Hold({kKeyLeft});
    Frames(5);
    EXPECT_EQ(player.x, kStartX);
    EXPECT_EQ(player.y, kStartY + 32);
    Frame();  // the next step reads the new arrow
    EXPECT_EQ(player.x, kStartX - 4);
    EXPECT_EQ(player.y, kStartY + 32);
}

TEST_F(PlayerWalkTest, WallsBlockTheirAxisOnly) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        std::initializer_list<std::pair<int, int>> walls;  // tile column, row
        int x, y, facing;
    };
    // Only the blocked axis of a step is dropped, and the facing still turns to the requested
    // direction. With the single wall on the diagonal target (6, 6), neither axis is blocked on
    // its own, yet the step goes down only.
    const Case cases[] = {
        {"wall ahead: turned and treading in place", {kKeyRight}, {{6, 5}}, kStartX, kStartY,
         FacingRight},
        {"diagonal along a wall on x moves on y", {kKeyRight, kKeyDown}, {{6, 5}}, kStartX,
         kStartY + 32, FacingDownRight},
        {"diagonal along a wall on y moves on x", {kKeyRight, kKeyDown}, {{5, 6}}, kStartX + 32,
         kStartY, FacingDownRight},
        {"blocked corner only turns the diagonal vertical", {kKeyRight, kKeyDown}, {{6, 6}},
         kStartX, kStartY + 32, FacingDownRight},
        {"walled on both axes stays put", {kKeyLeft, kKeyUp}, {{4, 5}, {5, 4}}, kStartX, kStartY,
         FacingUpLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (const auto& [column, row] : c.walls) Wall(column, row);
        Hold(c.keys);
        Frames(8);
        EXPECT_EQ(player.x, c.x);
        EXPECT_EQ(player.y, c.y);
        EXPECT_EQ(player.facing, c.facing);
    }
}

TEST_F(PlayerWalkTest, TreadingAgainstAWallShowsTheWalkCycle) {
    Wall(6, 5);
    Hold({kKeyRight});
    std::vector<int> frames;
    // Each update's frame is recorded because the walk cycle must keep running even though the
    // wall stops every step before it moves.
    for (int f = 0; f < 40; ++f) {
        Frame();
        EXPECT_EQ(player.moving, 0);  // a step blocked on both axes ends as it starts
        frames.push_back(player.frame);
    }
    EXPECT_EQ(player.x, kStartX);
    EXPECT_EQ(player.stepX, 4);  // the requested step is kept until the next reading
    // animTick 1..9 step 0, 10..19 step 1, 20..29 step 2, 30..39 step 3, 40 step 0.
    EXPECT_EQ(frames[0], FacingRight + 0);
    EXPECT_EQ(frames[9], FacingRight + 1);
    EXPECT_EQ(frames[19], FacingRight + 2);
    EXPECT_EQ(frames[29], FacingRight + 3);
    EXPECT_EQ(frames[39], FacingRight + 0);
    Hold({});
    Frame();
    EXPECT_EQ(player.frame, FacingRight);  // standing pose once the arrow is let go
    EXPECT_EQ(player.animTick, 0);
}

TEST_F(PlayerWalkTest, MenuEventAndCastHoldTheArrows) {
    Hold({kKeyRight});
    MenuOpen = 1;
    Frames(4);
    EXPECT_EQ(player.x, kStartX);
    MenuOpen = 0;
    EventRunning = 1;
    Frames(4);
    EXPECT_EQ(player.x, kStartX);
    EventRunning = 0;
    // A cast reads no new step and stops the walk cycle, but a step under way completes.
    Frames(2);
    // Two free updates have moved 8 pixels. The six under the cast carry the step to 8 + 24 = 32,
    // and the last four read no new step although the arrow is still held.
    PlayerCasting = 1;
    const int frameAtCast = player.frame;
    const int tickAtCast = player.animTick;
    Frames(6);
    EXPECT_EQ(player.x, kStartX + 32);
    EXPECT_EQ(player.frame, frameAtCast);
    EXPECT_EQ(player.animTick, tickAtCast);
    Frames(4);
    EXPECT_EQ(player.x, kStartX + 32);
}

TEST_F(PlayerWalkTest, AnEventStartingMidWalkShowsTheStandingPose) {
    Hold({kKeyUp});
    // Fifteen updates leave animTick mid-cycle, and the first update with an event running resets
    // it.
    Frames(15);
    ASSERT_NE(player.animTick, 0);
    EventRunning = 1;
    Frame();
    EXPECT_EQ(player.animTick, 0);
    EXPECT_EQ(player.frame, FacingUp);
}

TEST_F(PlayerWalkTest, HurtTimerCountsDownOnlyWhileThePlayerIsFree) {
    // The timer drops from 3 to 2, and the menu update leaves it there. Of the next five updates,
    // two bring it to 0 and three leave it at 0.
    player.hurtTimer = 3;
    Frame();
    EXPECT_EQ(player.hurtTimer, 2);
    MenuOpen = 1;
    Frame();
    EXPECT_EQ(player.hurtTimer, 2);
    MenuOpen = 0;
    Frames(5);
    EXPECT_EQ(player.hurtTimer, 0);
}

TEST_F(PlayerWalkTest, MagicComesBackEvery55Frames) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        int regenTimer;
        std::initializer_list<std::pair<int, int>> mpAfter;  // (updates so far, mp)
    };
    // Ticks land on updates 1, 56 and 111, kRegenInterval apart, and standing gives 3 magic a tick
    // while walking gives 1. The walking case starts the timer full, so its first tick falls on
    // update 55.
    const Case cases[] = {
        // The timer starts at 0, so the first update after a reset already ticks.
        {"standing gains 3", {}, 0, {{1, 3}, {55, 3}, {56, 6}, {110, 6}, {111, 9}}},
        {"walking gains 1", {kKeyDown}, kRegenInterval, {{54, 0}, {55, 1}, {110, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        player.mp = 0;
        player.regenTimer = c.regenTimer;
        Hold(c.keys);
        int updates = 0;
        for (const auto& [after, mp] : c.mpAfter) {
            // mpAfter counts updates from the start, so only the difference is run each time.
            Frames(after - updates);
            updates = after;
            EXPECT_EQ(player.mp, mp) << "after " << after;
        }
    }
}

TEST_F(PlayerWalkTest, AMenuEventOrCastSwallowsTheRegenerationTick) {
    // Each of the three flags is raised in turn. With the timer at 2, the tick would fall inside
    // the two held updates.
    int* const holders[] = {&MenuOpen, &EventRunning, &PlayerCasting};
    for (int* holder : holders) {
        SetUp();
        player.mp = 0;
        player.regenTimer = 2;
        *holder = 1;
        Frames(2);  // the tick falls inside the hold: lost, and the timer restarts
        *holder = 0;
        EXPECT_EQ(player.mp, 0);
        EXPECT_EQ(player.regenTimer, kRegenInterval);
        // After the lost tick a full 55 free updates pass before the next one: 54 give nothing and
        // the 55th gives 3.
        Frames(54);
        EXPECT_EQ(player.mp, 0);
        Frame();
        EXPECT_EQ(player.mp, 3);
    }
}

TEST_F(PlayerWalkTest, RegenerationClampsHealthAndMagic) {
    player.hp = 130;
    player.mp = 99;
    // The timer is 0 after reset, so this first update both ticks (99 + 3 = 102) and clamps both
    // values to 100.
    Frame();
    EXPECT_EQ(player.hp, 100);
    EXPECT_EQ(player.mp, 100);
}

TEST_F(PlayerWalkTest, DeathWaitsForTheEventThenStartsTheBubble) {
    // Death with hp at 0 waits while an event runs and while a menu is open. The first free update
    // clears alive and starts the bubble.
    player.hp = 0;
    EventRunning = 1;
    Frames(3);
    EXPECT_EQ(player.alive, 1);
    EXPECT_EQ(player.deathAnim.remaining, 0);
    MenuOpen = 1;
    EventRunning = 0;
    Frame();
    EXPECT_EQ(player.alive, 1);
    MenuOpen = 0;
    Frame();
    EXPECT_EQ(player.alive, 0);
    const Animator& bubble = player.deathAnim;
    EXPECT_EQ(bubble.sheet, kBubbleSheet);
    EXPECT_EQ(bubble.width, 96);
    EXPECT_EQ(bubble.height, 96);
    // The 96-pixel bubble sits (96 - 32) / 2 = 32 pixels up and left of the 32-pixel box.
    EXPECT_EQ(bubble.x, kStartX - 32);  // centred on the box
    EXPECT_EQ(bubble.y, kStartY - 32);
    EXPECT_EQ(bubble.total, 24);
    EXPECT_EQ(bubble.remaining, 24);
    EXPECT_EQ(player.sounds[kPlayerDeathSound].active, 1);
    EXPECT_EQ(player.sounds[kPlayerDeathSound].mode, kSoundModeOnce);
    // From then on the update does nothing, arrows or not.
    Hold({kKeyLeft});
    Frames(10);
    EXPECT_EQ(player.x, kStartX);
    EXPECT_EQ(bubble.remaining, 24);
}

TEST_F(PlayerWalkTest, ResetGivesTheStartValues) {
    // Filling with 0x5a means every checked field proves that ResetPlayer writes it. The image
    // indexes placed afterwards must come through unchanged.
    std::memset(&player, 0x5a, sizeof player);
    player.cellImages[1][3] = 77;
    player.faces[2] = 78;
    ResetPlayer(player);
    EXPECT_EQ(player.drawX, -4);
    EXPECT_EQ(player.drawY, -24);
    EXPECT_EQ(player.speed, 4);
    EXPECT_EQ(player.hp, 100);
    EXPECT_EQ(player.mp, 100);
    EXPECT_EQ(player.canMoveX, 1);
    EXPECT_EQ(player.canMoveY, 1);
    // 22 is the first cell of the up-right group in layout type 0, so reset builds that layout.
    EXPECT_EQ(player.frameTable.cells[FacingUpRight], 22);
    EXPECT_EQ(player.alive, 1);
    EXPECT_EQ(player.angle, 0.0);
    EXPECT_EQ(player.sounds[28].sound, 28);
    EXPECT_EQ(player.sounds[28].volume, 255);
    EXPECT_EQ(player.sounds[12].volume, 153);
    EXPECT_EQ(player.sounds[12].active, 0);
    EXPECT_EQ(player.deathAnim.alpha, 255);
    EXPECT_EQ(player.deathAnim.remaining, 0);
    // The images are loaded once and survive resets.
    EXPECT_EQ(player.cellImages[1][3], 77);
    EXPECT_EQ(player.faces[2], 78);
}

TEST(PlayerServicesTest, WalkToGoesThroughTheTilesAtTheEventsSpeed) {
    // WalkPlayerTo returns 0 until the player stands on the target. 64 pixels at 2 a frame take 32
    // calls, and the last one reports 1. The final facing is the one passed in, not the walking
    // direction, and the 100-call cap stops a walk that never arrives.
    Player player;
    ResetPlayer(player);
    player.x = 288;
    player.y = 288;
    int done = 0;
    int frames = 0;
    while (done == 0 && frames < 100) {
        done = WalkPlayerTo(2, player, 224, 288, FacingUp);
        ++frames;
        if (frames <= 16) {
            EXPECT_EQ(player.x, 288 - 2 * frames);
        }
    }
    EXPECT_EQ(frames, 32);
    EXPECT_EQ(player.x, 224);
    EXPECT_EQ(player.y, 288);
    EXPECT_EQ(player.facing, FacingUp);
    EXPECT_EQ(player.moving, 0);
    EXPECT_EQ(WalkPlayerTo(2, player, 224, 288, FacingUp), 1);
}

TEST(PlayerServicesTest, WalkToCrossesWallsDiagonally) {
    // Obstacles are ignored here. From (64, 64) both axes move 4 a frame until y reaches 96, then
    // x alone goes on to 128. The grid is global, so it is refilled with -1 at the end.
    TileGrid& obstacles = TileLayers[kMapObs];
    FillTileGrid(obstacles, 0);  // walls everywhere
    Player player;
    ResetPlayer(player);
    player.x = 64;
    player.y = 64;
    for (int f = 0; f < 8; ++f) WalkPlayerTo(4, player, 128, 96, FacingDown);
    EXPECT_EQ(player.x, 96);
    EXPECT_EQ(player.y, 96);
    for (int f = 0; f < 8; ++f) WalkPlayerTo(4, player, 128, 96, FacingDown);
    EXPECT_EQ(player.x, 128);
    EXPECT_EQ(player.y, 96);
    FillTileGrid(obstacles, -1);
}

TEST(PlayerServicesTest, InBoxNeedsOverlapOnBothAxesAndALivingPlayer) {
    struct Case {
        int boxX, boxY, hp, inside;
    };
    // With the player at (100, 100), the cases pin each edge to one pixel: box x 131 is in and 132
    // is out, y 131 is in and 132 is out, and y 5 is in and 4 is out. hp 1 is enough, and hp 0
    // never counts.
    const Case cases[] = {
        {70, 40, 100, 1},  {68, 40, 100, 0},  {131, 100, 100, 1}, {132, 100, 100, 0},
        {100, 131, 100, 1}, {100, 132, 100, 0}, {100, 5, 100, 1},  {100, 4, 100, 0},
        {70, 40, 0, 0},    {70, 40, 1, 1},
    };
    Player player;
    ResetPlayer(player);
    player.x = 100;
    player.y = 100;
    for (const Case& c : cases) {
        player.hp = c.hp;
        EXPECT_EQ(PlayerInBox(player, c.boxX, c.boxY), c.inside)
            << "box " << c.boxX << "," << c.boxY << " hp " << c.hp;
    }
}

}  // namespace
