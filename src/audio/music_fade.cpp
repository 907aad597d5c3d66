#include "audio/bgm_bank.h"

#include "platform/kit.h"

void StartMusicFadeOut(BgmBank& bgm, int frames) {
    if (bgm.fadeActive == 1) {
        return;
    }
    // Only a stream can be faded: while the MIDI track plays nothing happens.
    for (int track = 1; track < kMusicTrackCount; ++track) {
        if (bgm.kind[track] == kMusicKindStream && IsSoundPlaying(bgm.handle[track]) == 1) {
            bgm.fadeTrack = track;
            bgm.fadeFrames = frames;
            bgm.fadeActive = 1;
            bgm.fadeVolume = bgm.volume[track];
            return;
        }
    }
}

int NextFadeVolume(int fadeVolume, int trackVolume, int fadeFrames) {
    // A fade asked for with no frames would divide by zero; it leaves the volume
    // as it is, like a fade longer than the volume (whose step is 0).
    if (fadeFrames == 0) {
        return fadeVolume;
    }
    const int step = static_cast<int>(static_cast<double>(trackVolume) / fadeFrames);
    const int next = fadeVolume - step;
    return next < 1 ? 0 : next;
}

void StepMusicFade(BgmBank& bgm) {
    if (bgm.fadeActive != 1) {
        return;
    }
    const int track = bgm.fadeTrack;
    bgm.fadeVolume = NextFadeVolume(bgm.fadeVolume, bgm.volume[track], bgm.fadeFrames);
    SetSoundVolume(bgm.fadeVolume, bgm.handle[track]);
    if (bgm.fadeVolume == 0) {
        StopSound(bgm.handle[track]);
        ClearMusicFade(bgm);
    }
}
