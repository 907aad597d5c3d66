/*
 * Holds the fixed table of 35 sound-effect files and default volumes, indexed by effect number,
 * and drives each character's SoundRequest table frame by frame. SetUpSoundRequests puts every
 * request at rest, and LoadSoundEffect fills the SeBank handles. ProcessSoundRequests steps each
 * owner's requests through StepSoundRequest and turns each play and stop answer into a call on the
 * matching handle. Cancelling, withdrawing and stopping all end requests or sounds early, outside
 * the timer.
 */
#include "audio/sound_effects.h"

#include "platform/kit.h"

namespace {

struct EffectFile {
    const char* path;
    int volume;
};

constexpr EffectFile kEffectFiles[kSoundEffectCount] = {
    {"data/se/skill_fire.ogg", 114},     {"data/se/skill_flame.ogg", 114},
    {"data/se/skill_storm.ogg", 114},    {"data/se/dog.ogg", 114},
    {"data/se/skill_slasher1.ogg", 114}, {"data/se/skill_ice.ogg", 114},
    {"data/se/slash.ogg", 255},          {"data/se/skill_evileye.ogg", 114},
    {"data/se/skill_sword.ogg", 114},    {"data/se/skill_wrath.ogg", 114},
    {"data/se/skill_red.ogg", 114},      {"data/se/skill_green.ogg", 114},
    {"data/se/cast.ogg", 153},           {"data/se/cast_storm.ogg", 114},
    {"data/se/kick.ogg", 114},           {"data/se/damage3.ogg", 63},
    {"data/se/damage2.ogg", 114},        {"data/se/korobu.ogg", 25},
    {"data/se/seal.ogg", 114},           {"data/se/break.ogg", 114},
    {"data/se/book.ogg", 114},           {"data/se/drink.ogg", 114},
    {"data/se/bottle.ogg", 114},         {"data/se/mapchange.ogg", 114},
    {"data/se/switch.ogg", 114},         {"data/se/glass.ogg", 114},
    {"data/se/warp.ogg", 114},           {"data/se/bubble_enemy.ogg", 255},
    {"data/se/bubble_player.ogg", 255},  {"data/se/candle.ogg", 114},
    {"data/se/rose.ogg", 255},           {"data/se/down.ogg", 255},
    {"data/se/korobu2.ogg", 178},        {"data/se/get.ogg", 25},
    {"data/se/damage.ogg", 63},
};

// Every lookup into kEffectFiles by an outside number passes through this range check.
bool ValidSound(int sound) { return sound >= 0 && sound < kSoundEffectCount; }

}  // namespace

int SoundEffectVolume(int sound) { return ValidSound(sound) ? kEffectFiles[sound].volume : 0; }

void SetUpSoundRequests(SoundRequest (&sounds)[kSoundEffectCount]) {
    for (int sound = 0; sound < kSoundEffectCount; ++sound) {
        // Each request's sound equals its index and its volume is the table's. It starts inactive
        // in loop mode with length and countdown 0, so nothing plays until RequestSoundOnce
        // activates it.
        sounds[sound] = SoundRequest{sound, kEffectFiles[sound].volume, 0, kSoundModeLoop, 0, 0};
    }
}

void LoadSoundEffect(int sound, int& handle, int volume) {
    if (!ValidSound(sound)) {
        // -1 marks an out-of-range effect: no file is loaded and no volume is set.
        handle = -1;
        return;
    }
    handle = LoadSound(kEffectFiles[sound].path);
    // The volume applied is the caller's argument, not the table's default.
    SetSoundVolume(volume, handle);
}

SoundRequestStep StepSoundRequest(SoundRequest& request) {
    SoundRequestStep step{false, false, false};
    if (request.active != 1) {
        return step;
    }
    // Play fires only on the first processed frame, while countdown still equals length. Example
    // with length 3 in loop mode: frame 1 plays looped, frames 1 to 3 count down to 0, and frame 4
    // finds 0, deactivates and stops, so the loop sounds over four processed frames.
    if (request.countdown == request.length) {
        step.play = true;
        step.loop = request.mode == kSoundModeLoop;
    }
    // Mode once is the only mode not stopped here, so its sound runs to its natural end. With
    // length 0 such a request plays and ends in the same frame.
    if (request.countdown < 1) {
        request.active = 0;
        step.stop = request.mode != kSoundModeOnce;
    }
    if (request.countdown > 0) {
        request.countdown -= 1;
    }
    return step;
}

void ProcessSoundRequests(const SeBank& seBank, SoundRequest* const* owners, int ownerCount) {
    // Every owner's request for one effect drives the same SeBank handle, and owners later in the
    // array act on it after earlier ones in the same frame.
    for (int sound = 0; sound < kSoundEffectCount; ++sound) {
        for (int owner = 0; owner < ownerCount; ++owner) {
            SoundRequest& request = owners[owner][sound];
            const SoundRequestStep step = StepSoundRequest(request);
            // A request names its sound; one naming no effect is timed but silent.
            const int handle = ValidSound(request.sound) ? seBank.handle[request.sound] : -1;
            if (step.play) {
                PlaySound(handle, step.loop ? kPlayLoop : kPlayOnce, 1);
            }
            if (step.stop) {
                StopSound(handle);
            }
        }
    }
}

// The request becomes inactive whatever its timer, and its countdown is left as it was. The handle
// is stopped only if it reports playing.
void CancelSoundRequest(SoundRequest& request, int handle) {
    request.active = 0;
    if (IsSoundPlaying(handle) == 1) {
        StopSound(handle);
    }
}

void WithdrawSoundRequestsForMapChange(SoundRequest (&sounds)[kSoundEffectCount],
                                       const SeBank& seBank) {
    for (int sound = 0; sound < kSoundEffectCount; ++sound) {
        // The map-change request stays active and its sound keeps playing across the change.
        if (sound == kSoundMapChange) {
            continue;
        }
        CancelSoundRequest(sounds[sound], seBank.handle[sound]);
    }
}

// Only handles are touched: requests keep their active state, so ProcessSoundRequests still times
// them afterwards.
void StopAllSoundEffects(const SeBank& seBank) {
    for (int sound = 0; sound < kSoundEffectCount; ++sound) {
        if (IsSoundPlaying(seBank.handle[sound]) == 1) {
            StopSound(seBank.handle[sound]);
        }
    }
}
