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
//
// A long sound (a music track) is not decoded whole: it is streamed from its
// file through the mixer's one music stream, which it shares with the MIDI
// track, so one of them is heard at a time (the one started last). The game
// plays one track at a time. The stream is driven from the kit's music thread
// (kit_music.h): a track, and the MIDI track's soundfont, are opened there at
// their first play, and the main thread never waits for the mixer's set-up.
//
// Sound effects are not decoded at load, which would hold up start-up: a
// thread of the sound's own decodes them once the first frame has been shown
// (StartDecodingSounds), and a play before the thread has a sound waits for it,
// or decodes it itself when the thread has not begun it.
#include "platform/data_path.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/kit_music.h"
#include "platform/ogg_length.h"
#include "platform/soundfont_lookup.h"

#include <SDL_mixer.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaxSounds = 256;
constexpr int kVoicesPerSound = 3;
constexpr int kMaxMidis = 4;
constexpr int kMixerFullVolume = 128;
// The music thread's tracks: a sound's slot, then the MIDI slots.
constexpr int kMidiTrackBase = kMaxSounds;
static_assert(kMidiTrackBase + kMaxMidis <= kMaxMusicTracks);
// Sounds longer than this are streamed rather than decoded whole.
constexpr int kStreamedAfterFrames = 10 * 60;

struct Voice {
    bool active = false;  // started and not stopped
    bool looping = false;
    std::uint64_t startFrame = 0;
};

struct Sound {
    bool loaded = false;
    bool undecoded = false;  // its chunk is still to come from the decoding (see Decoding)
    Mix_Chunk* chunk = nullptr;  // null when silent or streamed
    bool streamed = false;        // a long sound heard through the music stream
    int lengthFrames = 0;
    int volume = kMixerFullVolume;
    Voice voices[kVoicesPerSound];
};

struct Midi {
    bool loaded = false;
    char path[256] = "";
};

Sound Sounds[kMaxSounds];

// The decoding of sound effects after start-up, per sound slot. The main thread
// writes a path and then queues it; the thread (or the main thread, for a sound
// played before the thread has begun it) claims it, decodes it and hands the
// chunk back as done. Only the main thread reads a done chunk into Sounds.
enum DecodeStep : int { kNotQueued, kQueued, kDecodingOnThread, kDecoded, kDecodingOnMain };
std::atomic<int> Decoding[kMaxSounds];
char DecodingPath[kMaxSounds][kMaxKitPath];
Mix_Chunk* DecodedChunk[kMaxSounds];
std::atomic<bool> StopDecoding{false};
SDL_Thread* Decoder = nullptr;  // started and joined by the main thread only
std::atomic<bool> DecoderFinished{false};

int DecodeSounds(void*) {
    for (int slot = 0; slot < kMaxSounds && !StopDecoding.load(); ++slot) {
        int queued = kQueued;
        if (!Decoding[slot].compare_exchange_strong(queued, kDecodingOnThread)) continue;
        DecodedChunk[slot] = Mix_LoadWAV(DecodingPath[slot]);
        Decoding[slot].store(kDecoded, std::memory_order_release);
    }
    DecoderFinished.store(true, std::memory_order_release);
    return 0;
}

void StopDecoder() {
    JoinSoundDecoder();
    for (int slot = 0; slot < kMaxSounds; ++slot) {
        if (Decoding[slot].load() == kDecoded && DecodedChunk[slot] != nullptr) Mix_FreeChunk(DecodedChunk[slot]);
        DecodedChunk[slot] = nullptr;
        Decoding[slot].store(kNotQueued);
    }
}

// The sound's chunk from the decoding, waiting for the thread if it is under
// way there; decoded here if the thread has not begun it.
void FinishDecoding(int slot, Sound& sound) {
    if (!sound.undecoded) return;
    int queued = kQueued;
    if (Decoding[slot].compare_exchange_strong(queued, kDecodingOnMain)) {
        DecodedChunk[slot] = Mix_LoadWAV(DecodingPath[slot]);
    } else {
        while (Decoding[slot].load(std::memory_order_acquire) != kDecoded) SDL_Delay(1);
    }
    sound.chunk = DecodedChunk[slot];
    DecodedChunk[slot] = nullptr;
    Decoding[slot].store(kNotQueued);
    sound.undecoded = false;
    if (sound.chunk == nullptr) {
        char reason[320];
        std::snprintf(reason, sizeof reason, "the sound cannot be decoded (%s): not played", Mix_GetError());
        ReportBrokenFile(DecodingPath[slot], reason);
    }
}
Midi Midis[kMaxMidis];
bool AudioOpen = false;  // a real device: play through the mixer
bool MixerReady = false;
int PlayingMidi = 0;     // handle of the MIDI track started and not stopped, 0 for none
// Who is heard through the mixer's music stream: a streamed sound's handle, or
// -1 for the MIDI track, 0 for nobody.
int MusicOwner = 0;
constexpr int kMidiOwner = -1;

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

bool FileExists(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

}  // namespace

void JoinSoundDecoder() {
    if (Decoder == nullptr || SDL_GetThreadID(Decoder) == SDL_ThreadID()) return;
    StopDecoding.store(true);
    SDL_WaitThread(Decoder, nullptr);  // after the sound under way, if any
    Decoder = nullptr;
    StopDecoding.store(false);
}

void InitKitSound(const char* soundFontSetting) {
    StopDecoder();
    for (Sound& sound : Sounds) sound = Sound{};
    for (Midi& midi : Midis) midi = Midi{};
    PlayingMidi = 0;
    MusicOwner = 0;
    AudioOpen = false;
    MixerReady = false;
    if (KitWindow.headless && !KitWindow.headlessSound) return;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MID);
    SoundFontPlaces places;
    places.sdlSoundFonts = std::getenv("SDL_SOUNDFONTS");
    places.setting = soundFontSetting;
    places.dataHome = std::getenv("XDG_DATA_HOME");
    places.home = std::getenv("HOME");
    places.dataDirs = std::getenv("XDG_DATA_DIRS");
    char soundFont[kMaxKitPath];
    if (FindSoundFont(places, FileExists, soundFont, sizeof soundFont)) Mix_SetSoundFonts(soundFont);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return;
    MixerReady = true;
    Mix_AllocateChannels(kMaxSounds * kVoicesPerSound);
    StartMusicThread();
    AudioOpen = true;
}

// Sounds loaded after the thread has finished (the game started again in the
// same kit) get a thread of their own in turn.
void StartDecodingSounds() {
    if (!AudioOpen) return;
    if (Decoder != nullptr) {
        if (!DecoderFinished.load(std::memory_order_acquire)) return;
        // Joined as soon as it has finished, so that no ended thread is left
        // unjoined when a lost display ends the game through exit().
        SDL_WaitThread(Decoder, nullptr);
        Decoder = nullptr;
    }
    bool queued = false;
    for (const std::atomic<int>& step : Decoding) queued = queued || step.load() == kQueued;
    if (!queued) return;
    DecoderFinished.store(false);
    Decoder = SDL_CreateThread(DecodeSounds, "velmora-sounds", nullptr);
}

int SoundsBeingDecoded() {
    int waiting = 0;
    for (const std::atomic<int>& step : Decoding) {
        const int now = step.load();
        waiting += now == kQueued || now == kDecodingOnThread ? 1 : 0;
    }
    return waiting;
}

void EndKitSound() {
    StopDecoder();
    if (MixerReady) StopMusicThread();
    MusicOwner = 0;
    for (Sound& sound : Sounds) {
        if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
        sound = Sound{};
    }
    for (Midi& midi : Midis) midi = Midi{};
    if (MixerReady) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    AudioOpen = false;
    MixerReady = false;
}

int LoadSound(const char* path) {
    char resolved[kMaxKitPath];
    path = ResolveDataPath(path, resolved);
    if (KitRenderer == nullptr || path == nullptr) return -1;
    int slot = 0;
    while (slot < kMaxSounds && Sounds[slot].loaded) ++slot;
    if (slot == kMaxSounds) return -1;
    OggLength length;
    if (!ReadOggLength(path, &length)) {
        ReportBrokenFile(path, FileExists(path) ? "not an Ogg Vorbis sound: not loaded"
                                                : "the sound cannot be found: not loaded");
        return -1;
    }
    Sound sound;
    sound.lengthFrames = OggLengthInFrames(length);
    if (AudioOpen && sound.lengthFrames > kStreamedAfterFrames) {
        if (!NameMusicTrack(slot, path)) return -1;
        sound.streamed = true;
    } else if (AudioOpen) {
        // Decoded after start-up, or at the first play (see Decoding).
        if (std::strlen(path) >= sizeof DecodingPath[slot]) return -1;
        std::snprintf(DecodingPath[slot], sizeof DecodingPath[slot], "%s", path);
        Decoding[slot].store(kQueued, std::memory_order_release);
        sound.undecoded = true;
    }
    sound.loaded = true;
    Sounds[slot] = sound;
    return slot + 1;
}

// Always starts from the beginning (fromStart is accepted and not needed).
int PlaySound(int handle, int playType, int fromStart) {
    Sound* sound = SoundOf(handle);
    if (sound == nullptr) return -1;
    FinishDecoding(handle - 1, *sound);
    const int v = ChooseVoice(*sound);
    Voice& voice = sound->voices[v];
    voice.active = true;
    voice.looping = playType == kPlayLoop;
    voice.startFrame = KitFramesPresented;
    if (sound->chunk != nullptr) {
        Mix_Volume(ChannelOf(handle, v), sound->volume);
        Mix_PlayChannel(ChannelOf(handle, v), sound->chunk, voice.looping ? -1 : 0);
    }
    if (sound->streamed) {
        QueueMusicPlay(handle - 1, voice.looping ? -1 : 1, sound->volume);
        MusicOwner = handle;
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
    if (MusicOwner == handle) {
        QueueMusicHalt();
        MusicOwner = 0;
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
    if (MusicOwner == handle) QueueMusicVolume(sound->volume);
    return 0;
}

int LoadMidi(const char* path) {
    char resolved[kMaxKitPath];
    path = ResolveDataPath(path, resolved);
    if (KitRenderer == nullptr || path == nullptr) return -1;
    if (!IsMidiFile(path)) {
        ReportBrokenFile(path, FileExists(path) ? "not a MIDI file: not loaded"
                                                : "the MIDI file cannot be found: not loaded");
        return -1;
    }
    int slot = 0;
    while (slot < kMaxMidis && Midis[slot].loaded) ++slot;
    if (slot == kMaxMidis) return -1;
    Midi midi;
    if (std::strlen(path) >= sizeof midi.path) return -1;
    std::snprintf(midi.path, sizeof midi.path, "%s", path);
    if (AudioOpen && !NameMusicTrack(kMidiTrackBase + slot, path)) return -1;
    midi.loaded = true;
    Midis[slot] = midi;
    return slot + 1;
}

// The track counts as playing from PlayMidi until StopMidi: the game only loops it.
int PlayMidi(int handle, int playType) {
    Midi* midi = MidiOf(handle);
    if (midi == nullptr) return -1;
    PlayingMidi = handle;
    // The synthesizer reads its soundfont when the track is opened, on the
    // music thread at the first play: only a game that reaches the track pays.
    if (AudioOpen) {
        QueueMusicPlay(kMidiTrackBase + handle - 1, playType == kPlayLoop ? -1 : 1, MIX_MAX_VOLUME);
        MusicOwner = kMidiOwner;
    }
    return 0;
}

int StopMidi() {
    if (MusicOwner == kMidiOwner) {
        QueueMusicHalt();
        MusicOwner = 0;
    }
    PlayingMidi = 0;
    return 0;
}

int IsMidiPlaying() { return PlayingMidi != 0 ? 1 : 0; }

static_assert(kKitRewindVoices == kMaxSounds * kVoicesPerSound);

void TakeKitRewindState(KitRewindState* state) {
    state->random = KitRandomState();
    state->framesPresented = KitFramesPresented;
    state->playingMidi = PlayingMidi;
    state->musicOwner = MusicOwner;
    for (int slot = 0; slot < kMaxSounds; ++slot) {
        for (int v = 0; v < kVoicesPerSound; ++v) {
            const Voice& voice = Sounds[slot].voices[v];
            state->voices[slot * kVoicesPerSound + v] = {voice.active, voice.looping, voice.startFrame};
        }
    }
}

void PutKitRewindState(const KitRewindState& state) {
    KitRandomState() = state.random;
    KitFramesPresented = state.framesPresented;
    PlayingMidi = state.playingMidi;
    MusicOwner = state.musicOwner;
    for (int slot = 0; slot < kMaxSounds; ++slot) {
        for (int v = 0; v < kVoicesPerSound; ++v) {
            const KitRewindState::Voice& voice = state.voices[slot * kVoicesPerSound + v];
            Sounds[slot].voices[v] = Voice{voice.active, voice.looping, voice.startFrame};
        }
    }
}
