/*
 * Plays sound requests through the headless kit, with a player and an enemy request array sharing
 * one bank whose every effect is a separate load of the 30-frame tone. Each test frame runs the
 * request processing for both owners and then presents a frame, and the tests check in which
 * frames a sound is heard and what stops it.
 */
#include <gtest/gtest.h>

#include "audio/sound_effects.h"
#include "audio_kit_fixture.h"
#include "platform/kit.h"

namespace {

class SoundRequestPlayTest : public AudioKitTest {
protected:
    static void SetUpTestSuite() {
        AudioKitTest::SetUpTestSuite();
        // One load per slot, so each effect gets a handle of its own on the same tone.
        for (int& handle : loadedBank.handle) handle = LoadSound(kToneFixture);
    }
    void SetUp() override {
        bank = loadedBank;
        SetUpSoundRequests(player);
        SetUpSoundRequests(enemy);
    }
    // Stopping through loadedBank reaches the real handles even after a test sets one to -1.
    void TearDown() override { StopAllSoundEffects(loadedBank); }

    // One playing frame's sound step, then the next frame's loop head.
    void RunFrame() {
        SoundRequest* owners[] = {player, enemy};
        // Both owners' requests are processed against the one bank, so they act on the same
        // handles.
        ProcessSoundRequests(bank, owners, 2);
    }

    static SeBank loadedBank;
    SeBank bank{};
    SoundRequest player[kSoundEffectCount];
    SoundRequest enemy[kSoundEffectCount];
};

SeBank SoundRequestPlayTest::loadedBank{};

void Start(SoundRequest& request, int mode, int length) {
    request.mode = mode;
    request.length = length;
    request.countdown = length;
    request.active = 1;
}

// The frames (1-based) in which the sound is heard, over a run of frames.
TEST_F(SoundRequestPlayTest, EachModeHoldsItsSoundForItsLength) {
    struct Case {
        const char* name;
        int mode;
        int length;
        int lastPlayingFrame;  // the sound is silent from the next frame on
    };
    const Case cases[] = {
        {"a loop of 60 stops in the 61st frame", kSoundModeLoop, 60, 60},
        {"once, of length 0, plays to its end", kSoundModeOnce, 0, kToneFrames},
        {"once, of length 10, still plays to its end", kSoundModeOnce, 10, kToneFrames},
        {"once and cut after 10", kSoundModeOnceCut, 10, 10},
    };
    for (const Case& c : cases) {
        // The same slot is reused by each case; every earlier case has ended within its 70 frames,
        // which cover the 30-frame tone and a 61-frame loop.
        SoundRequest& request = player[5];
        Start(request, c.mode, c.length);
        const int handle = bank.handle[5];
        for (int frame = 1; frame <= 70; ++frame) {
            RunFrame();
            EXPECT_EQ(IsSoundPlaying(handle), frame <= c.lastPlayingFrame ? 1 : 0)
                << c.name << ", frame " << frame;
            // Presenting the frame is what advances playback in the headless kit.
            PresentFrame();
        }
        EXPECT_EQ(request.active, 0) << c.name;
    }
}

TEST_F(SoundRequestPlayTest, OwnersShareTheSoundsOneHandle) {
    Start(player[3], kSoundModeLoop, 40);
    // The enemy's 5-frame cut ends in frame 6 and stops handle 3 although the player's 40-frame
    // loop is still active.
    Start(enemy[3], kSoundModeOnceCut, 5);
    for (int frame = 1; frame <= 6; ++frame) {
        RunFrame();
        PresentFrame();
    }
    // The enemy's request ended in its 6th frame and stopped the shared sound.
    EXPECT_EQ(enemy[3].active, 0);
    EXPECT_EQ(player[3].active, 1);
    EXPECT_EQ(IsSoundPlaying(bank.handle[3]), 0);
}

TEST_F(SoundRequestPlayTest, CancellingAndTheMapChangeCutStopAllButTheMapChangeSound) {
    Start(player[kSoundMapChange], kSoundModeOnce, 0);
    Start(player[10], kSoundModeLoop, 100);
    Start(enemy[11], kSoundModeLoop, 100);
    RunFrame();
    ASSERT_EQ(IsSoundPlaying(bank.handle[10]), 1);

    WithdrawSoundRequestsForMapChange(player, bank);
    WithdrawSoundRequestsForMapChange(enemy, bank);
    EXPECT_EQ(IsSoundPlaying(bank.handle[10]), 0);
    EXPECT_EQ(IsSoundPlaying(bank.handle[11]), 0);
    // The map-change sound survives both owners' withdrawals.
    EXPECT_EQ(IsSoundPlaying(bank.handle[kSoundMapChange]), 1);
    EXPECT_EQ(player[10].active, 0);
    EXPECT_EQ(enemy[11].active, 0);

    // An explicit cancel stops even the map-change sound.
    CancelSoundRequest(player[kSoundMapChange], bank.handle[kSoundMapChange]);
    EXPECT_EQ(IsSoundPlaying(bank.handle[kSoundMapChange]), 0);
}

TEST_F(SoundRequestPlayTest, ASoundThatFailedToLoadIsTimedButSilent) {
    // With handle -1 the request still counts down its 3 frames and ends in the 4th, but nothing
    // is heard and the kit reports -1 for the bad handle.
    bank.handle[7] = -1;
    Start(player[7], kSoundModeLoop, 3);
    for (int frame = 1; frame <= 4; ++frame) RunFrame();
    EXPECT_EQ(player[7].active, 0);
    EXPECT_EQ(IsSoundPlaying(bank.handle[7]), -1);
}

}  // namespace
