// A map change's fade-out shows the room being left as it stood: its enemies
// and their death bursts go on being drawn until the screen is black, though
// from the change's first frame the room number already names the destination.
#include <gtest/gtest.h>

#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "frame/replay.h"
#include "maps/map_change.h"
#include "platform/kit_fixture.h"

#include <cstring>
#include <memory>

namespace {

constexpr int kDiningRoom = 2;  // rats in slots 0 and 1
constexpr int kEntranceHall = 0;
constexpr int kFadeFrames = 12;

class FadeOutDrawingTest : public HeadlessKitTest {
protected:
    void SetUp() override {
        HeadlessKitTest::SetUp();
        game = std::make_unique<GameState>();
        std::memset(KeyState, 0, sizeof KeyState);
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        ResetGameState(*game, ResetForm::kStartUp);
        ResetRequest = 0;
        LoadPending = 0;
        StartGameAfterOpening(*game, 1);
    }
    void TearDown() override { GameMode = kGameModeTitle; }

    void Frame() {
        std::uint8_t keys[256] = {};
        RunFrame(*game, keys);
    }
    // Runs frames until the change is carried out and the screen is back.
    void WarpAndSettle(int room, int x, int y) {
        ASSERT_TRUE(RequestWarp(room, x, y));
        for (int i = 0; i < 40; ++i) Frame();
        ASSERT_EQ(game->mapState.mapId, room);
        ASSERT_EQ(game->mapState.changePending, 0);
    }

    std::unique_ptr<GameState> game;
};

TEST_F(FadeOutDrawingTest, TheRoomBeingLeftKeepsItsEnemiesAndBurstsOnScreen) {
    WarpAndSettle(kDiningRoom, 320, 352);
    Enemy& dying = game->enemies[kDiningRoom][0];
    Enemy& standing = game->enemies[kDiningRoom][1];
    ASSERT_EQ(dying.active, 1);
    ASSERT_EQ(standing.active, 1);
    dying.hp = 0;
    Frame();  // the rat dies in its update: its burst starts
    ASSERT_EQ(dying.active, 0);
    ASSERT_GT(dying.deathAnim.remaining, kFadeFrames + 1);

    ASSERT_TRUE(RequestWarp(kEntranceHall, 288, 608));
    Frame();  // the change is found at the end of this world update
    ASSERT_EQ(game->mapState.changePending, 1);
    ASSERT_EQ(game->mapState.mapId, kEntranceHall);
    for (int frame = 0; frame < kFadeFrames; ++frame) {
        SCOPED_TRACE(frame);
        const int burstBefore = dying.deathAnim.remaining;
        standing.drawX = -9999;  // set again by the drawing when the rat is drawn
        Frame();
        if (game->mapState.changePending != 1) break;
        EXPECT_EQ(dying.deathAnim.remaining, burstBefore - 1) << "the burst stood still, not drawn";
        EXPECT_NE(standing.drawX, -9999) << "the standing rat was not drawn";
    }
}

}  // namespace
