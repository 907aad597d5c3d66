/*
 * Checks the music bank on the headless kit: the suite loads the test tracks once, each test plays
 * on a copy of that bank with CurrentMusic reset, and teardown stops every track. Playing, fading,
 * scanning for the current track, keeping the title music and room music are each driven through
 * calls and checked through what the kit reports as playing.
 */
#include <gtest/gtest.h>

#include "audio/bgm_bank.h"
#include "audio/room_music.h"
#include "audio_kit_fixture.h"
#include "platform/kit.h"

namespace {

class MusicBankTest : public AudioKitTest {
protected:
    // The load runs once per suite because the kit keeps what it loads; SetUp hands each test its
    // own copy.
    static void SetUpTestSuite() {
        AudioKitTest::SetUpTestSuite();
        LoadTestMusic(loadedMusic);
    }
    void SetUp() override {
        bgm = loadedMusic;
        // CurrentMusic is shared global state, reset so one test's scan cannot leak into the next.
        CurrentMusic = 0;
    }
    void TearDown() override {
        // Stopping through loadedMusic reaches the real handles even when a test has set one of
        // its copy's handles to -1.
        StopEverything(loadedMusic);
        CurrentMusic = 0;
    }
    static BgmBank loadedMusic;
    BgmBank bgm{};
};

BgmBank MusicBankTest::loadedMusic{};

TEST_F(MusicBankTest, PlayingATrackStopsTheOneThatPlaysAndEndsItsFade) {
    PlayMusic(bgm, 1);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[1]), 1);
    StartMusicFadeOut(bgm, 10);
    // One step, so a fade is really running when the next track is asked for.
    StepMusicFade(bgm);
    ASSERT_EQ(bgm.fadeActive, 1);

    // Playing another track must stop the old one and clear every fade field.
    PlayMusic(bgm, 3);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[1]), 0);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[3]), 1);
    EXPECT_EQ(bgm.fadeActive, 0);
    EXPECT_EQ(bgm.fadeTrack, 0);
    EXPECT_EQ(bgm.fadeFrames, 0);
    EXPECT_EQ(bgm.fadeVolume, 0);

    // Music loops: it still plays long after its length.
    for (int frame = 0; frame < 3 * kToneFrames; ++frame) PresentFrame();
    EXPECT_EQ(IsSoundPlaying(bgm.handle[3]), 1);

    // Switching to the MIDI track stops the stream, and a stream back stops the MIDI.
    PlayMusic(bgm, kTrackMidi);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[3]), 0);
    EXPECT_EQ(IsMidiPlaying(), 1);
    PlayMusic(bgm, 2);
    EXPECT_EQ(IsMidiPlaying(), 0);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[2]), 1);
}

TEST_F(MusicBankTest, TenFrameFadeOfTrackOneStopsItInTheEleventhFrame) {
    PlayMusic(bgm, 1);
    StartMusicFadeOut(bgm, 10);
    EXPECT_EQ(bgm.fadeTrack, 1);
    // The fade starts from track 1's full volume, 165 as LoadTestMusic sets it.
    EXPECT_EQ(bgm.fadeVolume, 165);
    StartMusicFadeOut(bgm, 60);  // a second request while one runs is ignored
    EXPECT_EQ(bgm.fadeFrames, 10);
    for (int frame = 1; frame <= 10; ++frame) {
        StepMusicFade(bgm);
        // Each step takes 16 off: after 10 steps 165 - 160 = 5 remains, still audible, so only the
        // 11th step reaches 0 and stops the track.
        EXPECT_EQ(bgm.fadeVolume, 165 - 16 * frame) << frame;
        EXPECT_EQ(IsSoundPlaying(bgm.handle[1]), 1) << frame;
    }
    StepMusicFade(bgm);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[1]), 0);
    EXPECT_EQ(bgm.fadeActive, 0);
    EXPECT_EQ(bgm.fadeTrack, 0);

    // A faded track plays again at its full volume.
    PlayMusic(bgm, 1);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[1]), 1);
}

TEST_F(MusicBankTest, AskingForTheFadingTrackRestartsItAndEndsTheFade) {
    PlayMusic(bgm, 1);
    StartMusicFadeOut(bgm, 10);
    for (int frame = 0; frame < 10; ++frame) StepMusicFade(bgm);
    // Ten steps of 16 leave 5, so the fade is still running here.
    ASSERT_EQ(bgm.fadeVolume, 5);

    // Asking for the fading track restarts it and clears the fade instead of letting it finish.
    PlayMusic(bgm, 1);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[1]), 1);
    EXPECT_EQ(bgm.fadeActive, 0);
    EXPECT_EQ(bgm.fadeVolume, 0);
    // Without a fade running the frame step leaves it alone, and the next fade
    // starts again from the track's full volume.
    for (int frame = 0; frame < 20; ++frame) StepMusicFade(bgm);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[1]), 1);
    StartMusicFadeOut(bgm, 10);
    EXPECT_EQ(bgm.fadeVolume, 165);
}

TEST_F(MusicBankTest, FadeNeedsAStreamThatPlays) {
    // Nothing plays yet, so no fade may start; the MIDI track cannot be faded either.
    StartMusicFadeOut(bgm, 10);
    EXPECT_EQ(bgm.fadeActive, 0);
    PlayMusic(bgm, kTrackMidi);
    StartMusicFadeOut(bgm, 10);
    EXPECT_EQ(bgm.fadeActive, 0);
    StepMusicFade(bgm);
    EXPECT_EQ(IsMidiPlaying(), 1);
}

TEST_F(MusicBankTest, CurrentMusicRecordsTheStreamThatPlaysButNeverTheMidiTrack) {
    // Track 8 is a stream, so the scan records it; the MIDI track leaves 0.
    PlayMusic(bgm, 8);
    ScanCurrentMusic(bgm);
    EXPECT_EQ(CurrentMusic, 8);
    PlayMusic(bgm, kTrackMidi);
    ScanCurrentMusic(bgm);
    EXPECT_EQ(CurrentMusic, 0);
    StopAllMusic(bgm);
    EXPECT_EQ(IsMidiPlaying(), 0);

    // A track that failed to load is never taken for the one that plays.
    bgm.handle[4] = -1;
    // With handle -1 nothing can play, and the scan must not match the bad handle.
    PlayMusic(bgm, 4);
    ScanCurrentMusic(bgm);
    EXPECT_EQ(CurrentMusic, 0);
}

TEST_F(MusicBankTest, TitleMusicStartsAgainWheneverItStopped) {
    PlayMusic(bgm, 5);
    // Any other track is stopped and the title track started.
    KeepTitleMusicPlaying(bgm);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[5]), 0);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[kTrackTitle]), 1);
    StopSound(bgm.handle[kTrackTitle]);
    KeepTitleMusicPlaying(bgm);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[kTrackTitle]), 1);

    // A title track that failed to load is not played, and nothing else stops.
    StopAllMusic(bgm);
    PlayMusic(bgm, 6);
    bgm.handle[kTrackTitle] = -1;
    // With the title handle at -1 the call must neither play it nor stop track 6.
    KeepTitleMusicPlaying(bgm);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[6]), 1);
}

TEST_F(MusicBankTest, EnteringARoomStartsItsMusicOrLeavesWhatPlays) {
    PlayMusic(bgm, 1);
    // Map 2 has no music in the room table, so track 1 keeps playing; map 6 entered from map 5
    // with neither puzzle done takes the Gaugau track.
    PlayRoomMusic(bgm, 2, 0, 0, 0);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[1]), 1);
    PlayRoomMusic(bgm, 6, 5, 0, 0);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[1]), 0);
    EXPECT_EQ(IsSoundPlaying(bgm.handle[kTrackGaugau]), 1);
}

TEST_F(MusicBankTest, LoadMusicFillsTheBankFromItsTable) {
    BgmBank loaded{};
    // LoadMusic reads the real music files, so a handle may be -1 where a file is absent.
    LoadMusic(loaded);
    // Track 1 is 165, track 3 is 76, every other track 102.
    const int volumes[kMusicTrackCount] = {102, 165, 102, 76, 102, 102, 102, 102, 102, 102, 102};
    for (int track = 0; track < kMusicTrackCount; ++track) {
        EXPECT_EQ(loaded.volume[track], volumes[track]) << track;
        EXPECT_EQ(loaded.kind[track], track == kTrackMidi ? kMusicKindMidi : kMusicKindStream);
        if (track > 0) {
            EXPECT_NE(loaded.handle[track], 0) << track;  // loaded, or -1 when the file is missing
        }
    }
    EXPECT_EQ(loaded.handle[0], 0);  // track 0 is never loaded
}

}  // namespace
