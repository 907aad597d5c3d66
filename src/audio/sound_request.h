// A character's request for one sound effect. Gameplay never plays a sound
// itself: it fills a request and the frame loop starts, times and stops it.
#pragma once

constexpr int kSoundEffectCount = 35;

constexpr int kSoundModeOnce = 0;      // play once and let the sound end by itself
constexpr int kSoundModeLoop = 1;      // loop until the request ends, then stop
constexpr int kSoundModeOnceCut = 2;   // play once and stop when the request ends

struct SoundRequest {
    int sound;      // sound-effect number 0..34
    int volume;     // default volume of that sound, 0..255
    int active;     // 1 while the request runs
    int mode;
    int length;     // frames
    int countdown;  // frames left
};

// Sound request n of a character, unless it is already active: play once.
inline void RequestSoundOnce(SoundRequest (&sounds)[kSoundEffectCount], int n, int mode = kSoundModeOnce,
                             int length = 0) {
    SoundRequest& request = sounds[n];
    if (request.active == 1) return;
    request.mode = mode;
    request.length = length;
    request.countdown = length;
    request.active = 1;
}
