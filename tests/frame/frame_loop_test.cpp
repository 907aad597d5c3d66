// The frame loop's handling of the keyboard snapshot, the reset frame and the
// frames that run nothing.
#include <gtest/gtest.h>

#include "frame/frame_loop.h"
#include "frame/game_start.h"
#include "frame/mode_flags.h"
#include "platform/key_codes.h"
#include "platform/kit_fixture.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Each test starts from the start-up state with both key snapshots cleared and no reset or load
// waiting. The fixture has no TearDown, so a test that changes GameMode or another shared flag
// puts it back itself.
class FrameLoopTest : public HeadlessKitTest {
protected:
    void SetUp() override {
        HeadlessKitTest::SetUp();
        game = std::make_unique<GameState>();
        std::memset(KeyState, 0, sizeof KeyState);
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        ResetGameState(*game, ResetForm::kStartUp);
        ResetRequest = 0;
        LoadPending = 0;
    }

    // Builds a fresh 256-entry key array with 1 at each listed code and runs one frame on it, so
    // any key not listed counts as released in that frame.
    FrameResult Frame(std::initializer_list<int> held) {
        std::uint8_t keys[256] = {};
        for (const int key : held) keys[key] = 1;
        return RunFrame(*game, keys);
    }

    // Reads the 640x480 screen back and checks only the low 24 bits of each pixel, so the alpha
    // byte never matters. A failed read is recorded as a test failure, but the scan still runs on
    // whatever was read.
    static bool ScreenIsBlack() {
        std::vector<std::uint32_t> pixels(640 * 480);
        EXPECT_EQ(ReadScreenPixels(pixels.data()), 0);
        for (const std::uint32_t pixel : pixels) {
            if ((pixel & 0xFFFFFFu) != 0) return false;
        }
        return true;
    }

    std::unique_ptr<GameState> game;
};

}  // namespace

// Of the four cases, only held now and released in the previous snapshot counts as a press. The
// key is released afterwards because both snapshots are globals that later tests also read.
TEST(KeyPressTest, APressIsHeldNowAndNotHeldBefore) {
    struct Case {
        std::uint8_t now, before;
        bool pressed;
    };
    const Case cases[] = {{1, 0, true}, {1, 1, false}, {0, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        KeyState[kKeySpace] = c.now;
        PrevKeyState[kKeySpace] = c.before;
        EXPECT_EQ(KeyPressed(kKeySpace), c.pressed) << int(c.now) << int(c.before);
    }
    KeyState[kKeySpace] = 0;
    PrevKeyState[kKeySpace] = 0;
}

// The first frame holds Q and ends by copying KeyState into PrevKeyState. The second frame also
// holds Q, so Q is held in both snapshots and is no press. Three frames raise FrameCount by
// exactly 3.
TEST_F(FrameLoopTest, EveryFrameEndsByCopyingTheKeysSoAHeldKeyIsOnePress) {
    const int start = FrameCount;
    EXPECT_EQ(Frame({kKeyQ}), FrameResult::kContinue);
    EXPECT_EQ(KeyState[kKeyQ], 1);
    EXPECT_EQ(PrevKeyState[kKeyQ], 1);
    EXPECT_EQ(Frame({kKeyQ}), FrameResult::kContinue);
    EXPECT_FALSE(KeyPressed(kKeyQ));
    EXPECT_EQ(Frame({}), FrameResult::kContinue);
    EXPECT_EQ(PrevKeyState[kKeyQ], 0);
    EXPECT_EQ(FrameCount, start + 3);
}

// The grey rectangle is drawn so that a black screen afterwards shows the reset frame cleared it
// rather than drawing. Q was copied by the frame before the reset and stays in PrevKeyState. Left
// Shift was held only during the reset frame and was not copied, so the next frame still sees it
// as a new press.
TEST_F(FrameLoopTest, TheResetFrameNeitherDrawsNorCopiesTheKeys) {
    // Held through the reset frame: not a new press afterwards.
    Frame({kKeyQ});
    ResetRequest = 1;
    DrawRect(0, 0, 640, 480, MakeColor(200, 200, 200), 1);
    EXPECT_EQ(Frame({kKeyQ, kKeyLeftShift}), FrameResult::kContinue);
    EXPECT_EQ(ResetRequest, 0);
    EXPECT_TRUE(ScreenIsBlack());
    EXPECT_EQ(PrevKeyState[kKeyQ], 1);
    EXPECT_EQ(PrevKeyState[kKeyLeftShift], 0) << "the reset frame's keys are not copied";
    EXPECT_FALSE(KeyPressed(kKeyQ));
    // Pressed during the reset frame and still held: the next frame sees the press.
    EXPECT_TRUE(KeyPressed(kKeyLeftShift));
}

TEST_F(FrameLoopTest, AResetEndsACastPoseSoThePlayerIsNotLeftFrozen) {
    // A cast cut short never launches, and only a launch ends the pose.
    GameMode = kGameModePlaying;
    PlayerCasting = 1;
    ResetRequest = 1;
    // Only the reset frame clears PlayerCasting here; nothing else in this test launches the cast.
    Frame({});
    EXPECT_EQ(ResetRequest, 0);
    EXPECT_EQ(PlayerCasting, 0);
    GameMode = kGameModeTitle;
}

// With GameMode set to quit, the reset frame still returns kContinue. The frame after it runs to
// its end, copying Q into PrevKeyState, and only then returns kQuit.
TEST_F(FrameLoopTest, TheResetFrameDoesNotTestForQuitting) {
    GameMode = kGameModeQuit;
    ResetRequest = 1;
    EXPECT_EQ(Frame({}), FrameResult::kContinue);
    EXPECT_EQ(Frame({kKeyQ}), FrameResult::kQuit) << "the next frame runs to its end, then quits";
    EXPECT_EQ(PrevKeyState[kKeyQ], 1);
    GameMode = kGameModeTitle;
}

// While LoadPending is set, a frame only clears the screen but still copies the keys. The load
// stays waiting until a reset frame takes it and clears LoadPending.
TEST_F(FrameLoopTest, ALoadWaitingForItsResetOnlyClearsTheScreen) {
    GameMode = kGameModePlaying;
    LoadPending = 1;
    EXPECT_EQ(Frame({kKeySpace}), FrameResult::kContinue);
    EXPECT_TRUE(ScreenIsBlack());
    EXPECT_EQ(PrevKeyState[kKeySpace], 1);
    EXPECT_EQ(LoadPending, 1);
    ResetRequest = 1;
    Frame({});
    EXPECT_EQ(LoadPending, 0) << "the reset frame takes the load";
    GameMode = kGameModeTitle;
}

// Two markers show what ran. EventRunningPrev catching up with EventRunning means the world update
// ran. prevX catching up with x means the steps that always run were not skipped. The 7-pixel gap
// makes that second change visible.
TEST_F(FrameLoopTest, AFadeRampSuspendsTheWorldUpdateButNotTheStepsThatAlwaysRun) {
    GameMode = kGameModePlaying;
    EventRunning = 1;
    EventRunningPrev = 0;
    game->transition.ramping = 1;
    game->player.prevX = game->player.x - 7;
    Frame({});
    EXPECT_EQ(EventRunningPrev, 0) << "the world update ran during a ramp";
    EXPECT_EQ(game->player.prevX, game->player.x) << "the always-run steps were skipped";

    // A default-built transition has no ramp, so the second frame runs the world update as normal.
    game->transition = ScreenTransition{};
    Frame({});
    EXPECT_EQ(EventRunningPrev, 1) << "without a ramp the world update runs";
    EventRunning = 0;
    EventRunningPrev = 0;
    GameMode = kGameModeTitle;
}
