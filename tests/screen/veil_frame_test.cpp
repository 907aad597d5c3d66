// The darkness veil inside the playing frame: it is a step of the world drawing,
// so while FadeMode 4 hides the world the veil neither moves nor shows, and a
// change asked for meanwhile goes on once the world is drawn again.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "platform/kit_fixture.h"
#include "screen/darkness.h"

namespace {

class VeilFrameTest : public HeadlessKitTest {
protected:
    void SetUp() override {
        HeadlessKitTest::SetUp();
        game = std::make_unique<GameState>();
        ResetGameState(*game, ResetForm::kStartUp);
        GameMode = kGameModePlaying;
        FadeMode = 0;
        DarknessTarget = 0;
        DarknessFrames = 0;
        DarknessChanging = 0;
    }
    void TearDown() override {
        FadeMode = 0;
        GameMode = kGameModeTitle;
        DarknessTarget = 0;
        DarknessFrames = 0;
        DarknessChanging = 0;
    }

    void Frames(int count) {
        const std::uint8_t noKeys[256] = {};
        for (int i = 0; i < count; ++i) ASSERT_EQ(RunFrame(*game, noKeys), FrameResult::kContinue);
    }

    std::unique_ptr<GameState> game;
};

TEST_F(VeilFrameTest, BlackModeHoldsTheVeilAndItsChangeGoesOnAfterwards) {
    FadeMode = 4;
    RequestDarkness(200, 10);
    Frames(5);
    EXPECT_EQ(game->darkness.alpha, 0);
    EXPECT_EQ(game->darkness.framesLeft, 0);
    EXPECT_EQ(DarknessChanging, 1);

    // Back to the world: the veil takes its 10 steps of 20 from here.
    FadeMode = 0;
    Frames(1);
    EXPECT_EQ(game->darkness.alpha, 20);
    Frames(9);
    EXPECT_EQ(game->darkness.alpha, 200);
    EXPECT_EQ(DarknessChanging, 0);
}

}  // namespace
