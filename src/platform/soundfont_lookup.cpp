/*
 * Picks a soundfont path by walking the places in a fixed order, returning at the first hit and
 * copying it into found. FindIn joins one folder with the fixed subpath and each candidate name
 * and asks the caller's exists about each. Folders from the colon list are passed by length, so no
 * entry is copied out before testing.
 */
#include "platform/soundfont_lookup.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kSoundFontNames[] = {"TimGM6mb.sf2", "FluidR3_GM.sf2", "default-GM.sf2"};

// Rejects an empty text and one that leaves no room for the terminator.
bool Copy(const char* text, std::size_t length, char* found, int size) {
    if (length == 0 || length >= static_cast<std::size_t>(size)) return false;
    std::memcpy(found, text, length);
    found[length] = '\0';
    return true;
}

// folder (length bytes of it) + "/sounds/sf2/" + each name, the first that exists.
bool FindIn(const char* folder, std::size_t length, bool (*exists)(const char*), char* found, int size) {
    if (length == 0) return false;
    for (const char* name : kSoundFontNames) {
        char path[1024];
        // "%.*s" takes only length bytes of folder, so a colon-list entry needs no terminator of
        // its own; paths too long for 1024 bytes are skipped.
        const int written = std::snprintf(path, sizeof path, "%.*s/sounds/sf2/%s", static_cast<int>(length), folder, name);
        if (written <= 0 || written >= static_cast<int>(sizeof path) || !exists(path)) continue;
        if (Copy(path, static_cast<std::size_t>(written), found, size)) return true;
    }
    return false;
}

}  // namespace

bool FindSoundFont(const SoundFontPlaces& places, bool (*exists)(const char* path), char* found, int size) {
    if (found == nullptr || size <= 0 || exists == nullptr) return false;
    // Cleared first, and no failing path writes to found, so every false return leaves it empty.
    found[0] = '\0';
    if (places.sdlSoundFonts != nullptr && places.sdlSoundFonts[0] != '\0') {
        // SDL_SOUNDFONTS is taken without asking exists.
        return Copy(places.sdlSoundFonts, std::strlen(places.sdlSoundFonts), found, size);
    }
    if (places.setting != nullptr && places.setting[0] != '\0' && exists(places.setting)) {
        return Copy(places.setting, std::strlen(places.setting), found, size);
    }
    if (places.dataHome != nullptr && places.dataHome[0] == '/') {
        if (FindIn(places.dataHome, std::strlen(places.dataHome), exists, found, size)) return true;
    } else if (places.home != nullptr && places.home[0] == '/') {
        char home[1024];
        const int written = std::snprintf(home, sizeof home, "%s/.local/share", places.home);
        if (written > 0 && written < static_cast<int>(sizeof home) &&
            FindIn(home, static_cast<std::size_t>(written), exists, found, size)) {
            return true;
        }
    }
    const char* dirs = places.dataDirs != nullptr && places.dataDirs[0] != '\0' ? places.dataDirs
                                                                               : "/usr/local/share:/usr/share";
    for (const char* at = dirs; *at != '\0';) {
        const char* colon = std::strchr(at, ':');
        // For "/opt/share::rel" the empty entry and "rel" are skipped; a trailing colon ends the
        // loop on the empty rest.
        const std::size_t length = colon != nullptr ? static_cast<std::size_t>(colon - at) : std::strlen(at);
        // Only absolute folders, as the base directory rules ask.
        if (at[0] == '/' && FindIn(at, length, exists, found, size)) return true;
        if (colon == nullptr) break;
        at = colon + 1;
    }
    return false;
}
