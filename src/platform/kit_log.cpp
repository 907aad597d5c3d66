// The log of broken files: one line on the standard error stream the first time
// a file is reported, so a picture drawn every frame, or a room entered again,
// does not repeat it. No SDL here: the map reader's fuzzer links this too.
#include "platform/data_path.h"
#include "platform/kit.h"

#include <cstdint>
#include <cstdio>

namespace {

// Hashes of the files reported so far; past the table's end every report is
// written (a broken install is said loudly rather than hidden).
constexpr int kReportedCapacity = 1024;
std::uint64_t Reported[kReportedCapacity];
int ReportedCount = 0;

std::uint64_t PathHash(const char* path) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char* c = path; *c != '\0'; ++c) {
        hash ^= static_cast<unsigned char>(*c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

void ReportBrokenFile(const char* path, const char* reason) {
    if (path == nullptr || reason == nullptr) return;
    char resolved[kMaxKitPath];
    const char* shown = ResolveDataPath(path, resolved);
    if (shown == nullptr) shown = path;
    const std::uint64_t hash = PathHash(shown);
    for (int i = 0; i < ReportedCount; ++i) {
        if (Reported[i] == hash) return;
    }
    if (ReportedCount < kReportedCapacity) Reported[ReportedCount++] = hash;
    std::fprintf(stderr, "velmora: %s: %s\n", shown, reason);
}
