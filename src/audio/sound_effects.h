// The thirty-five sound effects and the frame step that turns the characters'
// sound requests into playing, looping and stopping sounds.
#pragma once

#include "audio/sound_request.h"

constexpr int kSoundMapChange = 23;  // "data/se/mapchange.ogg", which outlives a map change

struct SeBank {
    int handle[kSoundEffectCount];
};

// The default volume (0..255) of sound effect n; n outside 0..34 gives 0.
int SoundEffectVolume(int sound);

// Request n of a character's table, for sound effect n, at rest.
void SetUpSoundRequests(SoundRequest (&sounds)[kSoundEffectCount]);

void LoadSoundEffect(int sound, int& handle, int volume);

// What one frame of a request asks of its sound.
struct SoundRequestStep {
    bool play;  // start the sound from its beginning
    bool loop;  // ... looped
    bool stop;  // stop the sound
};
// Advances the request's timer by one processed frame.
SoundRequestStep StepSoundRequest(SoundRequest& request);

// Runs every active request of the given owners, sound number-major, owner by
// owner in the order given (the player, the event enemy, then the current
// room's enemies).
constexpr int kMaxSoundOwners = 11;
void ProcessSoundRequests(const SeBank& seBank, SoundRequest* const* owners, int ownerCount);

void CancelSoundRequest(SoundRequest& request, int handle);

// The start of a map change: every request of the owner except the map-change
// sound becomes inactive and its sound stops if it plays.
void WithdrawSoundRequestsForMapChange(SoundRequest (&sounds)[kSoundEffectCount],
                                       const SeBank& seBank);

// The reset: every sound effect that plays stops.
void StopAllSoundEffects(const SeBank& seBank);
