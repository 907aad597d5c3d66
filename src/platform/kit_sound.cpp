// Sounds and the one MIDI track, on SDL_mixer.
//
// Whether a sound is playing follows the frame clock (frames presented since
// start-up) and the sound's length read from its Ogg pages, with or without an
// audio device. So a session recorded with sound and replayed headless sees the
// same answers, frame for frame. The device, when there is one, only makes the
// sound heard.
//
// Each sound handle owns three voices (mixer channels): playing a handle again
// starts it from the beginning on a free voice, or on the one started longest
// ago, so a sound asked for twice in quick succession overlaps itself.
// Without an audio device (headless, or the device cannot be opened) the kit is
// silent: a load still gives a handle for a valid Ogg Vorbis (or MIDI) file and
// every operation answers as if the sound were heard.
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/ogg_length.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxSounds = 256;
constexpr int kVoicesPerSound = 3;
constexpr int kMaxMidis = 4;
constexpr int kMixerFullVolume = 128;
constexpr char kSoundFont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

struct Voice {
    bool active = false;  // started and not stopped
    bool looping = false;
    std::uint64_t startFrame = 0;
};

struct Sound {
    bool loaded = false;
    Mix_Chunk* chunk = nullptr;  // null when silent
    int lengthFrames = 0;
    int volume = kMixerFullVolume;
    Voice voices[kVoicesPerSound];
};

struct Midi {
    bool loaded = false;
    Mix_Music* music = nullptr;  // null when silent
};

Sound Sounds[kMaxSounds];
Midi Midis[kMaxMidis];
bool AudioOpen = false;  // a real device: play through the mixer
bool MixerReady = false;
int PlayingMidi = 0;     // handle of the MIDI track started and not stopped, 0 for none

Sound* SoundOf(int handle) {
    if (handle < 1 || handle > kMaxSounds || !Sounds[handle - 1].loaded) return nullptr;
    return &Sounds[handle - 1];
}

Midi* MidiOf(int handle) {
    if (handle < 1 || handle > kMaxMidis || !Midis[handle - 1].loaded) return nullptr;
    return &Midis[handle - 1];
}

int ChannelOf(int handle, int voice) { return (handle - 1) * kVoicesPerSound + voice; }

bool IsVoicePlaying(const Sound& sound, const Voice& voice) {
    if (!voice.active) return false;
    if (voice.looping) return true;
    return KitFramesPresented - voice.startFrame < static_cast<std::uint64_t>(sound.lengthFrames);
}

// A voice that is not playing, else the one started longest ago.
int ChooseVoice(const Sound& sound) {
    int oldest = 0;
    for (int v = 0; v < kVoicesPerSound; ++v) {
        if (!IsVoicePlaying(sound, sound.voices[v])) return v;
        if (sound.voices[v].startFrame < sound.voices[oldest].startFrame) oldest = v;
    }
    return oldest;
}

bool IsMidiFile(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    char magic[4] = {};
    const bool valid = std::fread(magic, 1, 4, file) == 4 && std::memcmp(magic, "MThd", 4) == 0;
    std::fclose(file);
    return valid;
}

}  // namespace

void InitKitSound() {
    for (Sound& sound : Sounds) sound = Sound{};
    for (Midi& midi : Midis) midi = Midi{};
    PlayingMidi = 0;
    AudioOpen = false;
    MixerReady = false;
    if (KitWindow.headless) return;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MID);
    Mix_SetSoundFonts(kSoundFont);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return;
    MixerReady = true;
    Mix_AllocateChannels(kMaxSounds * kVoicesPerSound);
    AudioOpen = true;
}

void EndKitSound() {
    for (Sound& sound : Sounds) {
        if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
        sound = Sound{};
    }
    if (MixerReady) Mix_HaltMusic();
    for (Midi& midi : Midis) {
        if (midi.music != nullptr) Mix_FreeMusic(midi.music);
        midi = Midi{};
    }
    if (MixerReady) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    AudioOpen = false;
    MixerReady = false;
}

int LoadSound(const char* path) {
    if (KitRenderer == nullptr || path == nullptr) return -1;
    int slot = 0;
    while (slot < kMaxSounds && Sounds[slot].loaded) ++slot;
    if (slot == kMaxSounds) return -1;
    OggLength length;
    if (!ReadOggLength(path, &length)) return -1;
    Sound sound;
    if (AudioOpen) {
        sound.chunk = Mix_LoadWAV(path);
        if (sound.chunk == nullptr) return -1;
    }
    sound.loaded = true;
    sound.lengthFrames = OggLengthInFrames(length);
    Sounds[slot] = sound;
    return slot + 1;
}

// Always starts from the beginning (fromStart is accepted and not needed).
int PlaySound(int handle, int playType, int fromStart) {
    Sound* sound = SoundOf(handle);
    if (sound == nullptr) return -1;
    const int v = ChooseVoice(*sound);
    Voice& voice = sound->voices[v];
    voice.active = true;
    voice.looping = playType == kPlayLoop;
    voice.startFrame = KitFramesPresented;
    if (sound->chunk != nullptr) {
        Mix_Volume(ChannelOf(handle, v), sound->volume);
        Mix_PlayChannel(ChannelOf(handle, v), sound->chunk, voice.looping ? -1 : 0);
    }
    return 0;
}

int IsSoundPlaying(int handle) {
    Sound* sound = SoundOf(handle);
    if (sound == nullptr) return -1;
    for (const Voice& voice : sound->voices) {
        if (IsVoicePlaying(*sound, voice)) return 1;
    }
    return 0;
}

int StopSound(int handle) {
    Sound* sound = SoundOf(handle);
    if (sound == nullptr) return -1;
    for (int v = 0; v < kVoicesPerSound; ++v) {
        sound->voices[v].active = false;
        if (sound->chunk != nullptr) Mix_HaltChannel(ChannelOf(handle, v));
    }
    return 0;
}

int SetSoundVolume(int volume, int handle) {
    Sound* sound = SoundOf(handle);
    if (sound == nullptr) return -1;
    const int clamped = volume < 0 ? 0 : (volume > 255 ? 255 : volume);
    sound->volume = (clamped * kMixerFullVolume + 127) / 255;
    if (sound->chunk != nullptr) {
        for (int v = 0; v < kVoicesPerSound; ++v) Mix_Volume(ChannelOf(handle, v), sound->volume);
    }
    return 0;
}

int LoadMidi(const char* path) {
    if (KitRenderer == nullptr || path == nullptr || !IsMidiFile(path)) return -1;
    int slot = 0;
    while (slot < kMaxMidis && Midis[slot].loaded) ++slot;
    if (slot == kMaxMidis) return -1;
    Midi midi;
    if (AudioOpen) {
        midi.music = Mix_LoadMUS(path);
        if (midi.music == nullptr) return -1;
    }
    midi.loaded = true;
    Midis[slot] = midi;
    return slot + 1;
}

// The track counts as playing from PlayMidi until StopMidi: the game only loops it.
int PlayMidi(int handle, int playType) {
    Midi* midi = MidiOf(handle);
    if (midi == nullptr) return -1;
    PlayingMidi = handle;
    if (midi->music != nullptr) Mix_PlayMusic(midi->music, playType == kPlayLoop ? -1 : 1);
    return 0;
}

int StopMidi() {
    if (PlayingMidi != 0 && AudioOpen) Mix_HaltMusic();
    PlayingMidi = 0;
    return 0;
}

int IsMidiPlaying() { return PlayingMidi != 0 ? 1 : 0; }
