// The music bank: eleven tracks, at most one playing at a time, looped, and
// the fade-out that lowers one streamed track to silence over some frames.
#pragma once

constexpr int kMusicTrackCount = 11;
constexpr int kMusicKindStream = 0;
constexpr int kMusicKindMidi = 1;

constexpr int kTrackRoomTheme = 1;  // map changes, event scenes 1 and 11
constexpr int kTrackTitle = 2;
constexpr int kTrackPrincess = 4;   // map 9
constexpr int kTrackCarabosse = 5;  // map 8
constexpr int kTrackGaugau = 7;     // map 6
constexpr int kTrackGarden = 8;     // map 7
constexpr int kTrackMidi = 9;

struct BgmBank {
    int kind[kMusicTrackCount];
    int fadeActive;
    int fadeTrack;
    int fadeFrames;
    int handle[kMusicTrackCount];  // 0 for track 0, which is never loaded
    int volume[kMusicTrackCount];  // 0..255, the volume each track starts at
    int fadeVolume;
};

// The stream track 1..10 found playing at the end of the last playing frame,
// 0 when none. Saved with the game.
extern int CurrentMusic;

void LoadMusic(BgmBank& bgm);
void PlayMusic(BgmBank& bgm, int track);
void StopAllMusic(const BgmBank& bgm);
void ClearMusicFade(BgmBank& bgm);

void StartMusicFadeOut(BgmBank& bgm, int frames);
void StepMusicFade(BgmBank& bgm);
// The fading volume one frame later: the track's volume / frames is taken off
// each frame, and anything below 1 becomes silence.
int NextFadeVolume(int fadeVolume, int trackVolume, int fadeFrames);

// While the title shows: starts the title track again whenever it does not play.
// A title track that failed to load is not retried.
void KeepTitleMusicPlaying(BgmBank& bgm);

// The last step of every playing frame: records the first stream track that plays.
void ScanCurrentMusic(const BgmBank& bgm);
