/*
 * Keeps the folder that holds data/ and joins it to content paths. SetDataFolder stores the folder
 * with a trailing slash. ResolveDataPath prefixes that folder only to paths starting with "data/".
 * MissingDataFile checks a candidate folder for each required file before it is chosen.
 */
#include "platform/data_path.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

const char* const kRequiredDataFiles[kRequiredDataFileCount] = {
    "data/tmx/MAP_VELMORA.txt",
    "data/graph/tiles/castle.png",
    "data/text/event.txt",
    "data/graph/chip_player_m.png",
};

namespace {

char Folder[kMaxKitPath] = "";

}  // namespace

bool SetDataFolder(const char* folder) {
    if (folder == nullptr) return false;
    const std::size_t length = std::strlen(folder);
    // Room for the "/" this may add and the shortest content path after it.
    if (length + 2 >= sizeof Folder) return false;
    // "game" is stored as "game/" and "game/" is stored as it is. An empty folder gets no slash
    // and stays "".
    std::snprintf(Folder, sizeof Folder, "%s%s", folder, length > 0 && folder[length - 1] != '/' ? "/" : "");
    return true;
}

const char* DataFolder() { return Folder; }

const char* ResolveDataPath(const char* path, char* buffer) {
    // An empty Folder means the current directory, so the path is used unchanged.
    if (path == nullptr || Folder[0] == '\0' || std::strncmp(path, "data/", 5) != 0) return path;
    const int written = std::snprintf(buffer, kMaxKitPath, "%s%s", Folder, path);
    return written >= 0 && written < kMaxKitPath ? buffer : nullptr;
}

const char* MissingDataFile(const char* folder) {
    if (folder == nullptr) return kRequiredDataFiles[0];
    const std::size_t length = std::strlen(folder);
    const char* slash = length > 0 && folder[length - 1] != '/' ? "/" : "";
    for (const char* file : kRequiredDataFiles) {
        char path[kMaxKitPath];
        const int written = std::snprintf(path, sizeof path, "%s%s%s", folder, slash, file);
        struct stat info {};
        // A file must exist, be a regular file and hold at least one byte. A path that did not fit
        // counts as missing.
        if (written <= 0 || written >= static_cast<int>(sizeof path) || stat(path, &info) != 0 ||
            !S_ISREG(info.st_mode) || info.st_size == 0) {
            return file;
        }
    }
    return nullptr;
}
