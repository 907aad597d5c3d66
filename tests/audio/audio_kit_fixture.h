// The kit started headless: sounds load from files and play silently, and
// whether one plays follows the presented frames, as in a replay.
#pragma once

#include <gtest/gtest.h>

#include "audio/bgm_bank.h"
#include "audio/sound_effects.h"
#include "platform/kit.h"
#include "platform/kit_fixture.h"

constexpr char kToneFixture[] = "tests/fixtures/audio/tone_half_second.ogg";  // 30 frames
constexpr int kToneFrames = 30;
constexpr char kMidiFixture[] = "tests/fixtures/audio/one_note.mid";

class AudioKitTest : public HeadlessKitTest {
protected:
    // A bank with the real volumes and kinds, each track a handle of its own on
    // the test tone (the MIDI track on the one-note file). The kit keeps what it
    // loads until it ends, so a suite loads once.
    static void LoadTestMusic(BgmBank& bgm) {
        bgm = BgmBank{};
        for (int track = 0; track < kMusicTrackCount; ++track) {
            bgm.kind[track] = kMusicKindStream;
            bgm.volume[track] = 102;
        }
        bgm.volume[1] = 165;
        bgm.volume[3] = 76;
        bgm.kind[kTrackMidi] = kMusicKindMidi;
        for (int track = 1; track < kMusicTrackCount; ++track) {
            bgm.handle[track] =
                track == kTrackMidi ? LoadMidi(kMidiFixture) : LoadSound(kToneFixture);
            EXPECT_GT(bgm.handle[track], 0) << track;
        }
    }

    static void StopEverything(const BgmBank& bgm) {
        StopAllMusic(bgm);
        for (int track = 1; track < kMusicTrackCount; ++track) {
            if (bgm.kind[track] == kMusicKindStream) StopSound(bgm.handle[track]);
        }
    }
};
