// Where the General MIDI soundfont for the MIDI track is. Pure lookup, no SDL:
// the caller hands in the environment and the settings.
#pragma once

struct SoundFontPlaces {
    const char* sdlSoundFonts = nullptr;  // SDL_SOUNDFONTS: SDL_mixer's own list, taken as it is
    const char* setting = nullptr;        // the "soundfont" line of settings.txt
    const char* dataHome = nullptr;       // XDG_DATA_HOME
    const char* home = nullptr;           // HOME, for ~/.local/share when XDG_DATA_HOME is unset
    const char* dataDirs = nullptr;       // XDG_DATA_DIRS, ':'-separated
};

// The soundfont to use, into found (size bytes), in this order: SDL_SOUNDFONTS
// when set, the settings' file when it exists, then sounds/sf2/TimGM6mb.sf2,
// FluidR3_GM.sf2 and default-GM.sf2 under the data home and each data folder
// (XDG_DATA_DIRS, or /usr/local/share:/usr/share when unset), so a sandboxed
// or relocated install can bring its own. exists tells whether a file is
// there. False when none is found.
bool FindSoundFont(const SoundFontPlaces& places, bool (*exists)(const char* path), char* found, int size);
