#include "platform/data_path.h"

#include <cstdio>
#include <cstring>

namespace {

char Folder[kMaxKitPath] = "";

}  // namespace

bool SetDataFolder(const char* folder) {
    if (folder == nullptr) return false;
    const std::size_t length = std::strlen(folder);
    // Room for the "/" this may add and the shortest content path after it.
    if (length + 2 >= sizeof Folder) return false;
    std::snprintf(Folder, sizeof Folder, "%s%s", folder, length > 0 && folder[length - 1] != '/' ? "/" : "");
    return true;
}

const char* DataFolder() { return Folder; }

const char* ResolveDataPath(const char* path, char* buffer) {
    if (path == nullptr || Folder[0] == '\0' || std::strncmp(path, "data/", 5) != 0) return path;
    const int written = std::snprintf(buffer, kMaxKitPath, "%s%s", Folder, path);
    return written >= 0 && written < kMaxKitPath ? buffer : nullptr;
}
