// Text files read line by line. A file is read whole when opened, so that the
// line rules can look ahead: only CR LF ends a line (a lone CR or LF is part of
// the line), a line longer than the buffer comes back in pieces, and a
// double-byte Shift-JIS character is never split between two pieces.
//
// The game's own files under data/ (maps, scripts) do not change while it runs:
// each is read from disk once and kept (all of them at start-up, KeepFile), so
// a room change or a script started in the middle of play opens no file and
// allocates nothing.
#include "platform/data_path.h"
#include "platform/kit.h"
#include "platform/shift_jis.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kMaxOpenFiles = 32;
constexpr unsigned char kCr = 0x0D;
constexpr unsigned char kLf = 0x0A;

constexpr int kMaxKeptFiles = 64;

struct TextFile {
    bool open = false;
    std::vector<unsigned char> owned;  // the bytes of a file that is not kept
    const std::vector<unsigned char>* bytes = nullptr;
    std::size_t position = 0;
};

struct KeptFile {
    char path[kMaxKitPath] = "";  // where it was read from
    std::vector<unsigned char> bytes;
};

TextFile Files[kMaxOpenFiles];
KeptFile KeptFiles[kMaxKeptFiles];
int KeptFileCount = 0;

bool ReadWhole(const char* path, std::vector<unsigned char>& bytes) {
    std::FILE* stream = std::fopen(path, "rb");
    if (stream == nullptr) return false;
    bytes.clear();
    unsigned char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    const bool failed = std::ferror(stream) != 0;
    std::fclose(stream);
    if (failed) bytes.clear();
    return !failed;
}

// The kept bytes of one of the game's own files (named "data/..."), read now
// if they are not kept yet; null for any other file or one that cannot be read.
const std::vector<unsigned char>* KeptBytes(const char* named, const char* resolved) {
    if (std::strncmp(named, "data/", 5) != 0 || std::strlen(resolved) >= kMaxKitPath) return nullptr;
    for (int i = 0; i < KeptFileCount; ++i) {
        if (std::strcmp(KeptFiles[i].path, resolved) == 0) return &KeptFiles[i].bytes;
    }
    if (KeptFileCount == kMaxKeptFiles) return nullptr;
    KeptFile& kept = KeptFiles[KeptFileCount];
    if (!ReadWhole(resolved, kept.bytes)) return nullptr;
    std::snprintf(kept.path, sizeof kept.path, "%s", resolved);
    ++KeptFileCount;
    return &kept.bytes;
}

// Handles are 1..kMaxOpenFiles; 0 is the failure value.
TextFile* FileOf(int handle) {
    if (handle < 1 || handle > kMaxOpenFiles || !Files[handle - 1].open) return nullptr;
    return &Files[handle - 1];
}

bool IsCrLfAt(const TextFile& file, std::size_t at) {
    const std::vector<unsigned char>& bytes = *file.bytes;
    return at + 1 < bytes.size() && bytes[at] == kCr && bytes[at + 1] == kLf;
}

}  // namespace

int OpenFile(const char* path) {
    if (path == nullptr) return 0;
    char resolved[kMaxKitPath];
    const char* found = ResolveDataPath(path, resolved);
    if (found == nullptr) return 0;
    int slot = 0;
    while (slot < kMaxOpenFiles && Files[slot].open) ++slot;
    if (slot == kMaxOpenFiles) return 0;
    TextFile& file = Files[slot];
    file.bytes = KeptBytes(path, found);
    if (file.bytes == nullptr) {
        if (!ReadWhole(found, file.owned)) return 0;
        file.bytes = &file.owned;
    }
    file.position = 0;
    file.open = true;
    return slot + 1;
}

int KeepFile(const char* path) {
    if (path == nullptr) return -1;
    char resolved[kMaxKitPath];
    const char* found = ResolveDataPath(path, resolved);
    return found != nullptr && KeptBytes(path, found) != nullptr ? 0 : -1;
}

int IsEndOfFile(int handle) {
    TextFile* file = FileOf(handle);
    if (file == nullptr) return -1;
    return file->position >= file->bytes->size() ? 1 : 0;
}

// Returns the number of bytes stored, or -1 at the end of the file, for a bad
// handle, or for a buffer under 3 bytes (too small to make progress through a
// double-byte character).
int ReadLine(char* buffer, int size, int handle) {
    TextFile* file = FileOf(handle);
    if (file == nullptr || buffer == nullptr || size < 3) return -1;
    if (file->position >= file->bytes->size()) {
        buffer[0] = '\0';
        return -1;
    }
    const std::vector<unsigned char>& bytes = *file->bytes;
    const int limit = size - 1;
    int stored = 0;
    std::size_t at = file->position;
    bool ended = false;
    while (at < bytes.size()) {
        if (IsCrLfAt(*file, at)) {
            at += 2;
            ended = true;
            break;
        }
        const bool pair = IsShiftJisLeadByte(bytes[at]) && at + 1 < bytes.size() &&
                          IsShiftJisTrailByte(bytes[at + 1]);
        const int width = pair ? 2 : 1;
        if (stored + width > limit) break;
        for (int i = 0; i < width; ++i) buffer[stored++] = static_cast<char>(bytes[at++]);
    }
    // A line that exactly fills the buffer is one line, not a line and an empty piece.
    if (!ended && IsCrLfAt(*file, at)) at += 2;
    buffer[stored] = '\0';
    file->position = at;
    return stored;
}

int CloseFile(int handle) {
    TextFile* file = FileOf(handle);
    if (file == nullptr) return -1;
    file->open = false;
    file->bytes = nullptr;
    file->owned.clear();
    file->owned.shrink_to_fit();
    file->position = 0;
    return 0;
}
