// Sounds without an audio device: handles for valid files, and a playing state
// that follows the presented frames.
#include "platform/kit_fixture.h"
#include "platform/ogg_length.h"

namespace {

constexpr char kTone[] = "tests/fixtures/audio/tone_half_second.ogg";
constexpr char kMidi[] = "tests/fixtures/audio/one_note.mid";

using SoundTest = HeadlessKitTest;

void Present(int frames) {
    for (int i = 0; i < frames; ++i) PresentFrame();
}

}  // namespace

TEST_F(SoundTest, TheLengthComesFromTheOggPages) {
    OggLength length;
    ASSERT_TRUE(ReadOggLength(kTone, &length));
    EXPECT_GT(length.sampleRate, 0);
    EXPECT_EQ(OggLengthInFrames(length), 30);
    EXPECT_FALSE(ReadOggLength(kMidi, &length));
    EXPECT_FALSE(ReadOggLength("tests/fixtures/audio/missing.ogg", &length));
}

TEST_F(SoundTest, OncePlaysForItsLengthLoopUntilStopped) {
    const int once = LoadSound(kTone);
    const int loop = LoadSound(kTone);
    ASSERT_GT(once, 0);
    ASSERT_GT(loop, 0);
    EXPECT_NE(once, loop);
    EXPECT_EQ(IsSoundPlaying(once), 0);
    EXPECT_EQ(SetSoundVolume(200, once), 0);
    EXPECT_EQ(PlaySound(once, kPlayOnce, 1), 0);
    EXPECT_EQ(PlaySound(loop, kPlayLoop, 1), 0);
    Present(29);
    EXPECT_EQ(IsSoundPlaying(once), 1);
    Present(1);
    EXPECT_EQ(IsSoundPlaying(once), 0);
    EXPECT_EQ(PlaySound(once, kPlayOnce, 1), 0) << "a replay restarts it";
    Present(10);
    EXPECT_EQ(IsSoundPlaying(once), 1);
    EXPECT_EQ(StopSound(once), 0);
    EXPECT_EQ(IsSoundPlaying(once), 0);
    Present(100);
    EXPECT_EQ(IsSoundPlaying(loop), 1);
    EXPECT_EQ(StopSound(loop), 0);
    EXPECT_EQ(IsSoundPlaying(loop), 0);
}

TEST_F(SoundTest, TheMidiTrackPlaysUntilStopped) {
    const int midi = LoadMidi(kMidi);
    ASSERT_GT(midi, 0);
    EXPECT_EQ(IsMidiPlaying(), 0);
    EXPECT_EQ(PlayMidi(midi, kPlayLoop), 0);
    Present(5);
    EXPECT_EQ(IsMidiPlaying(), 1);
    EXPECT_EQ(StopMidi(), 0);
    EXPECT_EQ(IsMidiPlaying(), 0);
    EXPECT_EQ(LoadMidi(kTone), -1) << "not a MIDI file";
}

TEST_F(SoundTest, FailedLoadsAndBadHandlesDoNothing) {
    EXPECT_EQ(LoadSound("tests/fixtures/audio/missing.ogg"), -1);
    EXPECT_EQ(LoadSound(kMidi), -1);
    EXPECT_EQ(LoadMidi("tests/fixtures/audio/missing.mid"), -1);
    for (const int bad : {-1, 0, 9999}) {
        EXPECT_EQ(PlaySound(bad, kPlayOnce, 1), -1);
        EXPECT_EQ(IsSoundPlaying(bad), -1);
        EXPECT_EQ(StopSound(bad), -1);
        EXPECT_EQ(SetSoundVolume(100, bad), -1);
        EXPECT_EQ(PlayMidi(bad, kPlayLoop), -1);
    }
    EXPECT_EQ(IsMidiPlaying(), 0);
}
