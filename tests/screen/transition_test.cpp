#include "screen/transition.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kNone = 0;
constexpr int kLetterbox = 1;
constexpr int kToBlack = 2;
constexpr int kMapChange = 3;
constexpr int kBlack = 4;
constexpr int kEnding = 5;

// One frame's drawing as a number: -1 nothing, 256 opaque, else the blend alpha.
int Drawn(const TransitionFrame& frame) {
    if (!frame.drawn) {
        return -1;
    }
    return frame.blended ? frame.alpha : 256;
}

std::vector<int> RunFrames(ScreenTransition& transition, int fadeMode, int frames) {
    std::vector<int> drawn;
    for (int i = 0; i < frames; ++i) {
        drawn.push_back(Drawn(AdvanceScreenTransition(transition, fadeMode)));
    }
    return drawn;
}

const std::vector<int> kRampToBlack = {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 255, 255};
const std::vector<int> kRampBack = {255, 229, 204, 178, 153, 127, 102, 76, 51, 25, 0, 0};

TEST(ScreenTransitionTest, IdleDrawsNothingInTheModesWithoutBlack) {
    for (int mode : {kNone, kLetterbox, kEnding}) {
        ScreenTransition transition{};
        EXPECT_EQ(RunFrames(transition, mode, 3), std::vector<int>({-1, -1, -1})) << mode;
        EXPECT_EQ(transition.active, 0);
    }
}

TEST(ScreenTransitionTest, RampsToBlackOverTwelveFramesThenHoldsOpaque) {
    for (int mode : {kToBlack, kMapChange}) {
        ScreenTransition transition{};
        for (int frame = 0; frame < kTransitionRampFrames; ++frame) {
            EXPECT_EQ(transition.ramping, frame == 0 ? 0 : 1) << frame;
            EXPECT_EQ(Drawn(AdvanceScreenTransition(transition, mode)), kRampToBlack[frame])
                << "mode " << mode << " frame " << frame;
        }
        EXPECT_EQ(transition.ramping, 0);
        EXPECT_EQ(transition.active, 1);
        EXPECT_EQ(RunFrames(transition, mode, 30), std::vector<int>(30, 256));
        EXPECT_EQ(transition.ramping, 0);
    }
}

TEST(ScreenTransitionTest, MapChangeCycleFrameByFrame) {
    // FadeMode 3 is set in frame N = 0; the map change puts it back to 0 in the
    // first frame whose world update runs again.
    ScreenTransition transition{};
    std::vector<int> drawn = RunFrames(transition, kMapChange, 12);
    EXPECT_EQ(drawn, kRampToBlack);
    EXPECT_EQ(transition.ramping, 0);  // frame 12's world update runs
    drawn = RunFrames(transition, kNone, 12);
    EXPECT_EQ(drawn, kRampBack);  // 255 in frame 12, 0 in frames 22 and 23
    EXPECT_EQ(transition.ramping, 0);  // frame 24's world update runs
    EXPECT_EQ(transition.active, 0);
    EXPECT_EQ(RunFrames(transition, kNone, 2), std::vector<int>({-1, -1}));
}

TEST(ScreenTransitionTest, LeavingBlackModeMidRampStartsTheRampBackAtOnce) {
    for (int mode : {kNone, kLetterbox, kEnding}) {
        ScreenTransition transition{};
        RunFrames(transition, kToBlack, 5);
        EXPECT_EQ(RunFrames(transition, mode, 12), kRampBack) << mode;
        EXPECT_EQ(transition.active, 0);
    }
}

TEST(ScreenTransitionTest, BlackAskedDuringTheRampBackWaitsForItsEnd) {
    ScreenTransition transition{};
    RunFrames(transition, kToBlack, 12);
    RunFrames(transition, kNone, 4);
    // The rest of the ramp back finishes although black is asked again.
    const std::vector<int> rest(kRampBack.begin() + 4, kRampBack.end());
    EXPECT_EQ(RunFrames(transition, kMapChange, 8), rest);
    EXPECT_EQ(transition.active, 0);
    EXPECT_EQ(RunFrames(transition, kMapChange, 12), kRampToBlack);
}

TEST(ScreenTransitionTest, BlackModeGoesOpaqueAtOnceWithoutRamping) {
    ScreenTransition transition{};
    EXPECT_EQ(RunFrames(transition, kBlack, 20), std::vector<int>(20, 256));
    EXPECT_EQ(transition.ramping, 0);
    EXPECT_EQ(transition.step, 0);
    EXPECT_EQ(transition.direction, kTransitionBlackAtOnce);
    EXPECT_EQ(RunFrames(transition, kNone, 12), kRampBack);
    EXPECT_EQ(transition.active, 0);
}

TEST(ScreenTransitionTest, BlackModeDuringTheRampBackGoesBlackAfterIt) {
    ScreenTransition transition{};
    RunFrames(transition, kToBlack, 12);
    RunFrames(transition, kNone, 6);
    const std::vector<int> rest(kRampBack.begin() + 6, kRampBack.end());
    EXPECT_EQ(RunFrames(transition, kBlack, 6), rest);
    EXPECT_EQ(RunFrames(transition, kBlack, 2), std::vector<int>({256, 256}));
}

TEST(ScreenTransitionTest, FadeHeldLetsTheWorldRunOnlyAfterTheRamp) {
    ScreenTransition transition{};
    int rampingFrames = 0;
    int worldFrames = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // The world update of a frame looks at ramping before the transition steps.
        if (transition.ramping == 0) {
            ++worldFrames;
        }
        AdvanceScreenTransition(transition, kToBlack);
        rampingFrames += transition.ramping;
    }
    EXPECT_EQ(worldFrames, 89);  // frame 0, before the ramp starts, and the 88 black frames
    EXPECT_EQ(rampingFrames, 11);
}

// A map change through the frame order: detection at the end of the world
// update of frame N, the change in the first world update after the ramp.
TEST(ScreenTransitionTest, WorldUpdateIsSuspendedWhileTheMapChangeRamps) {
    constexpr int kDetectFrame = 7;
    ScreenTransition transition{};
    int fadeMode = kNone;
    int changePending = 0;
    int changeFrame = -1;
    std::vector<int> worldFrames;
    for (int frame = 0; frame < 60; ++frame) {
        if (transition.ramping == 0) {
            worldFrames.push_back(frame);
            if (changePending == 1) {
                changePending = 0;
                fadeMode = kNone;
                changeFrame = frame;
            }
            if (frame == kDetectFrame) {
                changePending = 1;
                fadeMode = kMapChange;
            }
        }
        AdvanceScreenTransition(transition, fadeMode);
    }
    EXPECT_EQ(changeFrame, kDetectFrame + 12);
    std::vector<int> expected;
    for (int frame = 0; frame < 60; ++frame) {
        const bool frozen = (frame > kDetectFrame && frame < kDetectFrame + 12) ||
                            (frame > kDetectFrame + 12 && frame < kDetectFrame + 24);
        if (!frozen) {
            expected.push_back(frame);
        }
    }
    EXPECT_EQ(worldFrames, expected);
}

}  // namespace
