/*
 * Writes and reads the slot files and the last-slot file as raw bytes. Every write goes through
 * ReplaceFile: make the save folder if it is missing, write a temporary file beside the target,
 * flush it, close it, rename it over the target, then flush the folder. A failure at any of these
 * steps removes the temporary file and leaves the old file as it was. PathOf builds each path from
 * SaveRoot when one is set, and from UserFilePath otherwise. StepsUntilFailure and
 * StepFailureHappened form a test seam that every step shares: FailSaveStep arms it and StepFails
 * uses it up.
 */
#include "saves/save_files.h"

#include "platform/kit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kPathSize = 1024;
constexpr char kSaveFolder[] = "save";
constexpr char kSlotFileFormat[] = "save/savedata%d.dat";
constexpr char kLastSlotFile[] = "save/systemdata.dat";
constexpr char kTemporarySuffix[] = ".tmp";

char SaveRoot[kPathSize] = "";

// The file-system steps left before the forced failure; 0 means none is armed, and after the
// failure fires the count stays 0, so each arming fails once.
int StepsUntilFailure = 0;
bool StepFailureHappened = false;

// True when the failure seam makes this step fail; errno is then set as a
// failing disk would set it.
bool StepFails() {
    if (StepsUntilFailure <= 0) return false;
    // With step 3 armed, the first call leaves 2, the second leaves 1, and the third reaches 0 and
    // fails.
    if (--StepsUntilFailure > 0) return false;
    StepFailureHappened = true;
    errno = EIO;
    return true;
}

void Report(const char* what, const char* path) {
    std::fprintf(stderr, "velmora: save: %s %s: %s\n", what, path, std::strerror(errno));
}

// name ("save/...") under the save root; false when it does not fit.
bool PathOf(const char* name, char (&path)[kPathSize]) {
    // With SaveRoot "/tmp/t", "save/savedata1.dat" becomes "/tmp/t/save/savedata1.dat"; a result
    // of kPathSize bytes or more was cut short by snprintf and counts as not fitting.
    if (SaveRoot[0] != '\0') {
        const int written = std::snprintf(path, sizeof path, "%s/%s", SaveRoot, name);
        return written > 0 && written < static_cast<int>(sizeof path);
    }
    return UserFilePath(name, path, sizeof path) == 0;
}

bool SlotPath(int slot, char (&path)[kPathSize]) {
    char name[32];
    // Slots count from 0 and file names from 1: slot 0 is savedata1.dat.
    std::snprintf(name, sizeof name, kSlotFileFormat, slot + 1);
    return PathOf(name, path);
}

bool MakeSaveFolder() {
    char folder[kPathSize];
    if (!PathOf(kSaveFolder, folder)) {
        errno = ENAMETOOLONG;
        Report("no folder for", kSaveFolder);
        return false;
    }
    struct stat info {};
    // An existing folder is used as it is, and a non-folder with that name stops the save.
    // StepFails is consulted only on the mkdir path, so this step takes from the seam's count only
    // when the folder is missing.
    if (stat(folder, &info) == 0) {
        if (S_ISDIR(info.st_mode)) return true;
        errno = ENOTDIR;
        Report("cannot save into", folder);
        return false;
    }
    if (StepFails() || mkdir(folder, 0755) != 0) {
        Report("cannot make the folder", folder);
        return false;
    }
    return true;
}

bool WriteAll(int file, const std::uint8_t* bytes, int size) {
    if (StepFails()) {
        // A disk that fills up midway: half the bytes reach the file.
        const ssize_t ignored = write(file, bytes, static_cast<std::size_t>(size / 2));
        (void)ignored;
        errno = ENOSPC;
        return false;
    }
    // write may take fewer bytes than asked, so the loop resumes from done and retries calls that
    // a signal interrupted. A write of 0 bytes fails, so the loop cannot spin.
    int done = 0;
    while (done < size) {
        const ssize_t written = write(file, bytes + done, static_cast<std::size_t>(size - done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<int>(written);
    }
    return true;
}

// Flushes the folder's entry list, so that the rename survives a power cut.
// The new file is in place whether or not this works; a failure is reported.
void FlushFolder() {
    char folder[kPathSize];
    if (!PathOf(kSaveFolder, folder)) return;
    const int handle = StepFails() ? -1 : open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0 || fsync(handle) != 0) Report("cannot flush the folder", folder);
    if (handle >= 0) close(handle);
}

// The bytes to a temporary file beside path, flushed, then renamed over path.
bool ReplaceFile(const char* path, const std::uint8_t* bytes, int size) {
    if (!MakeSaveFolder()) return false;
    char temporary[kPathSize];
    // The temporary file sits in the target's folder, so the rename replaces the target in one
    // step: "savedata2.dat" gets "savedata2.dat.tmp".
    const int written = std::snprintf(temporary, sizeof temporary, "%s%s", path, kTemporarySuffix);
    if (written <= 0 || written >= static_cast<int>(sizeof temporary)) {
        errno = ENAMETOOLONG;
        Report("cannot name a file beside", path);
        return false;
    }
    const int file = StepFails() ? -1 : open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        Report("cannot create", temporary);
        return false;
    }
    // The first failure is the one reported; the file is closed either way.
    const char* failure = nullptr;
    int failureErrno = 0;
    auto fail = [&](const char* what) {
        if (failure != nullptr) return;
        failure = what;
        // errno is kept here because close, rename and the later calls can overwrite it before
        // Report reads it.
        failureErrno = errno;
    };
    if (!WriteAll(file, bytes, size)) {
        fail("cannot write");
    } else if (StepFails() || fsync(file) != 0) {
        fail("cannot flush");
    }
    if (StepFails() || close(file) != 0) fail("cannot close");
    // The rename runs only when the write, flush and close all succeeded, so a partial temporary
    // file never replaces the real one.
    if (failure == nullptr && (StepFails() || std::rename(temporary, path) != 0)) fail("cannot rename over its file");
    if (failure != nullptr) {
        errno = failureErrno;
        Report(failure, temporary);
        unlink(temporary);
        return false;
    }
    // A failure of the folder flush is only reported; the new file is already in place, so the
    // result stays true.
    FlushFolder();
    return true;
}

}  // namespace

void SetSaveRoot(const char* folder) {
    // A null or over-long folder clears the root instead of truncating it, so paths fall back to
    // the user's folder.
    if (folder == nullptr || std::strlen(folder) >= sizeof SaveRoot) {
        SaveRoot[0] = '\0';
        return;
    }
    std::snprintf(SaveRoot, sizeof SaveRoot, "%s", folder);
}

bool WriteSlotFile(int slot, const SaveSlot& content) {
    char path[kPathSize];
    if (slot < 0 || slot >= kSaveSlotCount || !SlotPath(slot, path)) return false;
    static std::uint8_t bytes[kSaveSlotBytes];
    EncodeSaveSlot(content, bytes);
    return ReplaceFile(path, bytes, kSaveSlotBytes);
}

bool WriteLastSlotFile(int slot) {
    char path[kPathSize];
    if (!PathOf(kLastSlotFile, path)) return false;
    // The slot is stored low byte first: slot 3 gives 03 00 00 00.
    const auto value = static_cast<std::uint32_t>(slot);
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                   static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    return ReplaceFile(path, bytes, sizeof bytes);
}

int ReadSlotFile(int slot, std::uint8_t (&bytes)[kSaveSlotBytes]) {
    char path[kPathSize];
    if (slot < 0 || slot >= kSaveSlotCount || !SlotPath(slot, path)) return -1;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        // A missing file or a missing folder is just an empty slot and is not reported; any other
        // open error is.
        if (errno != ENOENT && errno != ENOTDIR) Report("cannot open", path);
        return -1;
    }
    // A short file gives a smaller count; a longer file is read only up to kSaveSlotBytes.
    const std::size_t got = std::fread(bytes, 1, sizeof bytes, file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        Report("cannot read", path);
        return -1;
    }
    return static_cast<int>(got);
}

int SlotFileSize(int slot) {
    char path[kPathSize];
    struct stat info {};
    if (slot < 0 || slot >= kSaveSlotCount || !SlotPath(slot, path) || stat(path, &info) != 0) return -1;
    return info.st_size > 0x7fffffff ? 0x7fffffff : static_cast<int>(info.st_size);
}

int SlotFileValue(int slot, int index) {
    static std::uint8_t bytes[kSaveSlotBytes];
    if (index < 0 || index >= kSaveSlotInts) return -1;
    const int size = ReadSlotFile(slot, bytes);
    // Integer index needs bytes up to 4*index+3, so index 2027 needs all 8112 bytes.
    // ReadSlotFile's -1 fails this same test.
    if (size < 4 * index + 4) return -1;
    SaveSlot decoded;
    DecodeSaveSlot(bytes, size, decoded);
    return decoded.values[index];
}

int ReadLastSlotFile() {
    char path[kPathSize];
    if (!PathOf(kLastSlotFile, path)) return -1;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return -1;
    std::uint8_t bytes[4];
    const std::size_t got = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    // Reading anything but exactly 4 bytes counts as a missing file; bytes past the fourth are
    // ignored.
    if (got != sizeof bytes) return -1;
    const std::uint32_t value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return static_cast<int>(value);
}

void FailSaveStep(int step) {
    // A zero or negative step disarms the seam. Arming also clears the flag, so SaveStepFailed
    // reports on this arming only.
    StepsUntilFailure = step > 0 ? step : 0;
    StepFailureHappened = false;
}

bool SaveStepFailed() { return StepFailureHappened; }
