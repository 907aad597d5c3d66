// The 60-frames-a-second schedule, on made-up clock times: no test waits.
#include <gtest/gtest.h>

#include "platform/frame_pacing.h"

namespace {

constexpr std::int64_t kStart = 5 * kNanosecondsPerSecond;

// Runs frames that each take drawTime to draw; returns when the last is shown.
std::int64_t ShowFrames(FrameSchedule& schedule, int frames, std::int64_t drawTime) {
    std::int64_t now = kStart;
    std::int64_t shown = 0;
    for (int i = 0; i < frames; ++i) {
        shown = NextPresentTime(schedule, now);
        EXPECT_GE(shown, now) << "a frame is never shown before it is asked for";
        now = shown + drawTime;
    }
    return shown;
}

}  // namespace

TEST(FramePacingTest, FramesFallOnExactSixtiethsWithoutDrift) {
    struct Case {
        int frames;
        std::int64_t drawTime;
        std::int64_t lastShownAfterStart;
    };
    const Case cases[] = {
        {1, 0, 0},                                 // the first frame is shown at once
        {61, 0, kNanosecondsPerSecond},            // a fast frame waits for its time
        {61, 16000000, kNanosecondsPerSecond},     // a frame that nearly fills its time
        {3601, 1000, 60 * kNanosecondsPerSecond},  // a minute later, not a nanosecond off
    };
    for (const Case& c : cases) {
        FrameSchedule schedule;
        EXPECT_EQ(ShowFrames(schedule, c.frames, c.drawTime) - kStart, c.lastShownAfterStart)
            << c.frames << " frames of " << c.drawTime << " ns";
    }
}

TEST(FramePacingTest, ALateFrameCatchesUpButAStallStartsAFreshSchedule) {
    constexpr std::int64_t kFrame = kNanosecondsPerSecond / kPacedFramesPerSecond;
    FrameSchedule schedule;
    EXPECT_EQ(NextPresentTime(schedule, kStart), kStart);
    // Frame 1 drawn half a frame late is shown at once; frame 2 keeps its time.
    EXPECT_EQ(NextPresentTime(schedule, kStart + kFrame + kFrame / 2), kStart + kFrame + kFrame / 2);
    EXPECT_EQ(NextPresentTime(schedule, kStart + kFrame + kFrame / 2 + 10), kStart + 2 * kFrame + 1);
    // Four frames late: a fresh schedule from now, not a burst of frames.
    const std::int64_t stalled = kStart + 7 * kFrame;
    EXPECT_EQ(NextPresentTime(schedule, stalled), stalled);
    EXPECT_EQ(NextPresentTime(schedule, stalled), stalled + kFrame);
}
