/*
 * Checks sound requests as plain state with no kit: how StepSoundRequest starts, times and ends
 * one request in each mode, the volumes SetUpSoundRequests gives each effect, and which requests a
 * map change withdraws. Each step returns whether to play, loop or stop, so the timing is checked
 * frame by frame without any sound.
 */
#include "audio/sound_effects.h"

#include <gtest/gtest.h>

namespace {

struct RequestCase {
    const char* name;
    int mode;
    int length;
    int endFrame;   // the processed frame (1-based) in which the request ends
    bool stopped;   // whether its sound is stopped then
    bool looped;
};

TEST(SoundRequestTest, StartsInTheFirstFrameAndEndsAfterItsLength) {
    const RequestCase cases[] = {
        {"loop of 60 stops in the 61st frame", kSoundModeLoop, 60, 61, true, true},
        {"once of 0 plays and ends at once", kSoundModeOnce, 0, 1, false, false},
        {"once of 10 is left to end by itself", kSoundModeOnce, 10, 11, false, false},
        {"cut of 50 stops in the 51st frame", kSoundModeOnceCut, 50, 51, true, false},
        {"loop of 0 starts and stops in one frame", kSoundModeLoop, 0, 1, true, true},
    };
    for (const RequestCase& c : cases) {
        // Each case builds a fresh active request, so no state carries between cases.
        SoundRequest request{3, 114, 1, c.mode, c.length, c.length};
        // Two frames past the end check that an ended request neither replays nor stops again.
        for (int frame = 1; frame <= c.endFrame + 2; ++frame) {
            const SoundRequestStep step = StepSoundRequest(request);
            // Play comes only in frame 1, e.g. a loop of 60 plays in frame 1, stays active through
            // frame 60 and stops in frame 61.
            EXPECT_EQ(step.play, frame == 1) << c.name << " frame " << frame;
            if (step.play) {
                EXPECT_EQ(step.loop, c.looped) << c.name;
            }
            // Only loop and cut modes stop their sound; a once request is left to end by itself.
            EXPECT_EQ(step.stop, c.stopped && frame == c.endFrame) << c.name << " frame " << frame;
            EXPECT_EQ(request.active, frame < c.endFrame ? 1 : 0) << c.name << " frame " << frame;
        }
    }
}

TEST(SoundRequestTest, RequestsAtRestStartWithTheirEffectsVolume) {
    SoundRequest sounds[kSoundEffectCount];
    SetUpSoundRequests(sounds);
    // Most effects default to 114; the others have their own volumes.
    const int expectedVolume[kSoundEffectCount] = {114, 114, 114, 114, 114, 114, 255, 114, 114,
                                                   114, 114, 114, 153, 114, 114, 63,  114, 25,
                                                   114, 114, 114, 114, 114, 114, 114, 114, 114,
                                                   255, 255, 114, 255, 255, 178, 25,  63};
    for (int n = 0; n < kSoundEffectCount; ++n) {
        EXPECT_EQ(sounds[n].sound, n);
        EXPECT_EQ(sounds[n].volume, expectedVolume[n]) << n;
        EXPECT_EQ(sounds[n].active, 0);
        EXPECT_EQ(sounds[n].mode, kSoundModeLoop);
        EXPECT_EQ(sounds[n].length, 0);
        EXPECT_EQ(sounds[n].countdown, 0);
        // A request at rest never asks to play.
        EXPECT_EQ(StepSoundRequest(sounds[n]).play, false);
    }
    // Indexes outside the effect table give volume 0.
    EXPECT_EQ(SoundEffectVolume(-1), 0);
    EXPECT_EQ(SoundEffectVolume(kSoundEffectCount), 0);
}

TEST(SoundRequestTest, MapChangeWithdrawsEveryRequestButTheMapChangeSound) {
    SoundRequest sounds[kSoundEffectCount];
    SetUpSoundRequests(sounds);
    for (SoundRequest& request : sounds) {
        request.active = 1;
        request.length = 30;
        request.countdown = 12;
    }
    SeBank bank{};
    for (int& handle : bank.handle) {
        handle = -1;  // nothing loaded: the stops do nothing
    }
    WithdrawSoundRequestsForMapChange(sounds, bank);
    for (int n = 0; n < kSoundEffectCount; ++n) {
        // Only the map-change request stays active, and no countdown is touched.
        EXPECT_EQ(sounds[n].active, n == kSoundMapChange ? 1 : 0) << n;
        EXPECT_EQ(sounds[n].countdown, 12);
    }
}

}  // namespace
