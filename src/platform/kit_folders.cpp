// The folders the game reads and writes outside its data: where data/ is, the
// user's folder for saves and settings, and the pictures folder for screenshots.
#include "platform/data_path.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/screenshot_names.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef VELMORA_INSTALLED_DATA
#define VELMORA_INSTALLED_DATA "/usr/local/share/velmora"
#endif

namespace {

bool IsFolder(const char* path) {
    struct stat info {};
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// Appends "folder/data" to the report of folders looked in, one a line, with
// the file it lacks when the folder is there.
void Report(char* searched, int searchedSize, const char* folder, const char* lacking) {
    if (searched == nullptr || searchedSize <= 0) return;
    const std::size_t used = std::strlen(searched);
    if (used >= static_cast<std::size_t>(searchedSize)) return;
    if (lacking != nullptr) {
        std::snprintf(searched + used, static_cast<std::size_t>(searchedSize) - used, "  %sdata (it has no %s)\n",
                      folder, lacking + 5);
    } else {
        std::snprintf(searched + used, static_cast<std::size_t>(searchedSize) - used, "  %sdata\n", folder);
    }
}

// folder with exactly one "/" at its end, in buffer; false when it does not fit.
bool WithSlash(const char* folder, char* buffer, int size) {
    const std::size_t length = std::strlen(folder);
    const bool slash = length > 0 && folder[length - 1] == '/';
    const int written = std::snprintf(buffer, static_cast<std::size_t>(size), "%s%s", folder, slash ? "" : "/");
    return written > 0 && written < size;
}

bool TryDataFolder(const char* folder, char* searched, int searchedSize) {
    char withSlash[kMaxKitPath];
    char data[kMaxKitPath];
    if (!WithSlash(folder, withSlash, sizeof withSlash)) return false;
    const int written = std::snprintf(data, sizeof data, "%sdata", withSlash);
    if (written <= 0 || written >= static_cast<int>(sizeof data)) return false;
    if (!IsFolder(data)) {
        Report(searched, searchedSize, withSlash, nullptr);
        return false;
    }
    // A folder that is there but empty or half copied is not the game's.
    const char* lacking = MissingDataFile(withSlash);
    if (lacking != nullptr) {
        Report(searched, searchedSize, withSlash, lacking);
        return false;
    }
    return SetDataFolder(withSlash);
}

// Makes the folder and every missing folder above it, as mkdir -p does (a
// settings file must not be lost to a missing parent). True when it is a folder.
bool MakeFolders(const char* path) {
    char partial[kMaxKitPath];
    const std::size_t length = std::strlen(path);
    if (length == 0 || length >= sizeof partial) return false;
    for (std::size_t end = 1; end <= length; ++end) {
        if (end < length && path[end] != '/') continue;
        std::memcpy(partial, path, end);
        partial[end] = '\0';
        if (mkdir(partial, 0700) != 0 && errno != EEXIST) return false;
    }
    return IsFolder(path);
}

// The user's folder with its "/" at the end, or nullptr. Found once for each
// value of VELMORA_USER_DIR, so a change of the variable (a test's own scratch
// folder) is followed whatever looked for the folder before.
const char* UserFolder() {
    static char folder[kMaxKitPath] = "";
    static char foundFor[kMaxKitPath] = "";
    const char* chosen = std::getenv("VELMORA_USER_DIR");
    const char* source = chosen != nullptr ? chosen : "";
    if (folder[0] != '\0' && std::strcmp(foundFor, source) == 0) return folder;
    folder[0] = '\0';
    if (std::snprintf(foundFor, sizeof foundFor, "%s", source) >= static_cast<int>(sizeof foundFor)) return nullptr;
    if (chosen != nullptr && chosen[0] != '\0') {
        if (!WithSlash(chosen, folder, sizeof folder) || !MakeFolders(folder)) {
            folder[0] = '\0';
            return nullptr;
        }
        return folder;
    }
    char* preference = SDL_GetPrefPath("", "velmora");
    if (preference == nullptr) return nullptr;
    const bool fits = WithSlash(preference, folder, sizeof folder);
    SDL_free(preference);
    if (!fits) folder[0] = '\0';
    return fits ? folder : nullptr;
}

}  // namespace

int FindDataFolder(char* searched, int searchedSize) {
    if (searched != nullptr && searchedSize > 0) searched[0] = '\0';
    char* base = SDL_GetBasePath();
    bool found = false;
    if (base != nullptr) {
        found = TryDataFolder(base, searched, searchedSize);
        // The base path ends in "/": its parent is what comes before the "/"
        // ahead of that one ("/usr/bin/" gives "/usr/").
        std::size_t parent = std::strlen(base);
        if (parent > 0) --parent;
        while (parent > 0 && base[parent - 1] != '/') --parent;
        char installed[kMaxKitPath];
        const int written = std::snprintf(installed, sizeof installed, "%.*sshare/velmora/",
                                          static_cast<int>(parent), base);
        if (!found && parent > 0 && written > 0 && written < static_cast<int>(sizeof installed)) {
            found = TryDataFolder(installed, searched, searchedSize);
        }
        SDL_free(base);
    }
    if (!found) found = TryDataFolder(VELMORA_INSTALLED_DATA, searched, searchedSize);
    return found ? 0 : -1;
}

int UserFilePath(const char* name, char* path, int size) {
    const char* folder = UserFolder();
    if (folder == nullptr || name == nullptr || path == nullptr || size <= 0) return -1;
    const int written = std::snprintf(path, static_cast<std::size_t>(size), "%s%s", folder, name);
    return written > 0 && written < size ? 0 : -1;
}

bool ScreenshotFolder(char* folder, int size) {
    // A user folder chosen by hand holds everything the game writes.
    const char* chosen = std::getenv("VELMORA_USER_DIR");
    if (chosen != nullptr && chosen[0] != '\0') return UserFilePath("", folder, size) == 0;
    char userDirs[kMaxKitPath];
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    int written = -1;
    if (config != nullptr && config[0] == '/') {
        written = std::snprintf(userDirs, sizeof userDirs, "%s/user-dirs.dirs", config);
    } else if (home != nullptr && home[0] != '\0') {
        written = std::snprintf(userDirs, sizeof userDirs, "%s/.config/user-dirs.dirs", home);
    }
    if (written > 0 && written < static_cast<int>(sizeof userDirs)) {
        char text[8192];
        std::size_t length = 0;
        if (std::FILE* file = std::fopen(userDirs, "rb")) {
            length = std::fread(text, 1, sizeof text - 1, file);
            std::fclose(file);
        }
        text[length] = '\0';
        char pictures[kMaxKitPath];
        if (PicturesFolderFromUserDirs(text, home, pictures, sizeof pictures) && IsFolder(pictures) &&
            WithSlash(pictures, folder, size)) {
            return true;
        }
    }
    return UserFilePath("", folder, size) == 0;
}
