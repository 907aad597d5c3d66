/*
 * Loads the eleven music tracks from a fixed table into a BgmBank, then plays, stops and scans
 * them. LoadMusic must run first. It copies each entry's kind and volume and stores a handle from
 * the MIDI or the stream loader, leaving 0 for the pathless track 0. PlayMusic stops the first
 * track it finds playing, clears any fade and starts the requested track looped. ScanCurrentMusic
 * derives the shared CurrentMusic global from the bank's stream handles.
 */
#include "audio/bgm_bank.h"

#include "platform/kit.h"

// Written here only by ScanCurrentMusic, which resets it to 0 before each scan, so a frame with no
// stream playing records 0.
int CurrentMusic = 0;

namespace {

struct TrackFile {
    const char* path;
    int kind;
    int volume;
};

constexpr int kDefaultMusicVolume = 102;

// Indexed by track number. Entry 0 has no path, and entry 9 is the only MIDI entry, which is why
// the play, stop and scan paths branch on kind.
constexpr TrackFile kTrackFiles[kMusicTrackCount] = {
    {nullptr, kMusicKindStream, kDefaultMusicVolume},
    {"data/sound/n44_cat.ogg", kMusicKindStream, 165},
    {"data/sound/polon.ogg", kMusicKindStream, kDefaultMusicVolume},
    {"data/sound/boss.ogg", kMusicKindStream, 76},
    {"data/sound/ayatsuri.ogg", kMusicKindStream, kDefaultMusicVolume},
    {"data/sound/shinobiashi.ogg", kMusicKindStream, kDefaultMusicVolume},
    {"data/sound/oneesama.ogg", kMusicKindStream, kDefaultMusicVolume},
    {"data/sound/fairy2.ogg", kMusicKindStream, kDefaultMusicVolume},
    {"data/sound/n29.ogg", kMusicKindStream, kDefaultMusicVolume},
    {"data/sound/Halvern_kushikospost_mi.mid", kMusicKindMidi, kDefaultMusicVolume},
    {"data/sound/fairy.ogg", kMusicKindStream, kDefaultMusicVolume},
};

// Track 0 is never loaded; its handle 0 must not be taken for a sound of the kit's.
bool TrackPlays(const BgmBank& bgm, int track) {
    if (track == 0) {
        return false;
    }
    // IsMidiPlaying takes no handle, so the MIDI track counts as playing whenever the kit reports
    // any MIDI playing.
    if (bgm.kind[track] == kMusicKindMidi) {
        return IsMidiPlaying() == 1;
    }
    return IsSoundPlaying(bgm.handle[track]) == 1;
}

void StopTrack(const BgmBank& bgm, int track) {
    // StopMidi likewise takes no handle, so a track's MIDI handle is never used to stop it.
    if (bgm.kind[track] == kMusicKindMidi) {
        StopMidi();
    } else {
        StopSound(bgm.handle[track]);
    }
}

bool ValidTrack(int track) { return track >= 0 && track < kMusicTrackCount; }

}  // namespace

void LoadMusic(BgmBank& bgm) {
    for (int track = 0; track < kMusicTrackCount; ++track) {
        const TrackFile& file = kTrackFiles[track];
        bgm.kind[track] = file.kind;
        bgm.volume[track] = file.volume;
        bgm.handle[track] = 0;
        if (file.path == nullptr) {
            continue;
        }
        bgm.handle[track] = file.kind == kMusicKindMidi ? LoadMidi(file.path) : LoadSound(file.path);
    }
}

void ClearMusicFade(BgmBank& bgm) {
    bgm.fadeActive = 0;
    bgm.fadeTrack = 0;
    bgm.fadeFrames = 0;
    bgm.fadeVolume = 0;
}

void PlayMusic(BgmBank& bgm, int track) {
    // Track numbers come from code and scripts; one outside the bank plays nothing.
    if (!ValidTrack(track)) {
        return;
    }
    // Only the first track found playing is stopped before the loop breaks, and a running fade is
    // cleared only when something was stopped.
    for (int playing = 0; playing < kMusicTrackCount; ++playing) {
        if (TrackPlays(bgm, playing)) {
            StopTrack(bgm, playing);
            ClearMusicFade(bgm);
            break;
        }
    }
    if (bgm.kind[track] == kMusicKindMidi) {
        PlayMidi(bgm.handle[track], kPlayLoop);
        return;
    }
    // A stream's bank volume is set before every start, which also restores full volume on a
    // handle that a fade had lowered.
    SetSoundVolume(bgm.volume[track], bgm.handle[track]);
    PlaySound(bgm.handle[track], kPlayLoop, 1);
}

// Leaves the fade state untouched, unlike PlayMusic.
void StopAllMusic(const BgmBank& bgm) {
    for (int track = 0; track < kMusicTrackCount; ++track) {
        if (TrackPlays(bgm, track)) {
            StopTrack(bgm, track);
        }
    }
}

void KeepTitleMusicPlaying(BgmBank& bgm) {
    // Checks the title's stream handle directly. PlayMusic then stops whatever else plays before
    // restarting the title.
    if (IsSoundPlaying(bgm.handle[kTrackTitle]) == 0) {
        PlayMusic(bgm, kTrackTitle);
    }
}

void ScanCurrentMusic(const BgmBank& bgm) {
    CurrentMusic = 0;
    // Starts at 1 so track 0's zero handle is never queried, and the first match in track order
    // wins.
    for (int track = 1; track < kMusicTrackCount; ++track) {
        // The MIDI track's handle is not a sound handle, so it never counts here.
        if (bgm.kind[track] == kMusicKindStream && IsSoundPlaying(bgm.handle[track]) == 1) {
            CurrentMusic = track;
            return;
        }
    }
}
