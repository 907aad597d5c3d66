#include "platform/kit_preparing.h"
#include "platform/lasting.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

enum class JobState : std::uint8_t { kFree, kQueued, kDecoding, kDone, kCancelled };

// What the thread needs to decode a picture, copied when it is queued, and what
// it hands back.
struct Job {
    JobState state = JobState::kFree;
    std::uint64_t order = 0;  // jobs are decoded in the order they were queued
    char path[256] = "";
    std::uint32_t key = 0;
    int width = 0;
    int height = 0;
    CellGrid grid;
    bool copy = false;  // a spare block for the copy in the window's format too
    DecodedPicture result;
};

Lasting<std::mutex> LockStore;
Lasting<std::condition_variable> WorkQueuedStore;
Lasting<std::condition_variable> WorkFinishedStore;
std::mutex& Lock = LockStore.value;
std::condition_variable& WorkQueued = WorkQueuedStore.value;    // a job queued, or the thread asked to stop
std::condition_variable& WorkFinished = WorkFinishedStore.value;  // a job decoded
Job Jobs[kMaxPreparedPictures];
std::uint64_t NextOrder = 0;
bool Stopping = false;
// The thread waits for the first frame to be shown before it begins, so that
// start-up has the processor to itself.
bool Begun = false;
// Only the main thread starts and joins it. An SDL thread, so that what SDL keeps
// for the thread (its error message) is freed when it ends.
SDL_Thread* Worker = nullptr;

// Decoded pictures not yet taken hold their pixels twice over (the picture and
// its spare block): the thread waits while this many are.
constexpr int kMaxUntaken = 2;

// The queued job to decode next, or null when there is none or the thread
// must wait for results to be taken; the lock is held.
Job* NextQueued() {
    int untaken = 0;
    for (const Job& job : Jobs) untaken += job.state == JobState::kDone ? 1 : 0;
    if (untaken >= kMaxUntaken) return nullptr;
    Job* next = nullptr;
    for (Job& job : Jobs) {
        if (job.state == JobState::kQueued && (next == nullptr || job.order < next->order)) next = &job;
    }
    return next;
}

// SDL's own allocation functions, which the spare blocks come from and go back to.
SDL_malloc_func SdlMalloc = nullptr;
SDL_calloc_func SdlCalloc = nullptr;
SDL_realloc_func SdlRealloc = nullptr;
SDL_free_func SdlFree = nullptr;

// SDL asks for a surface's pixels with a little room for aligning them.
constexpr std::size_t kSpareSlack = 4096;

std::atomic<void*> Spare{nullptr};
// The pixels' size and the thread offering the block: set before Spare, read
// after it (atomic, as another thread may still read them for the last block).
std::atomic<std::size_t> SpareBytes{0};
std::atomic<SDL_threadID> SpareThread{0};

std::size_t PixelBytes(const SDL_Surface* pixels) {
    return static_cast<std::size_t>(pixels->pitch) * static_cast<std::size_t>(pixels->h);
}

// The record store: SDL's small records asked for on the main thread once
// frames run (a texture's, its surface's, its blit map's: 16 to 144 bytes).
// Blocks of one size on a stack of free ones, under a spin lock, as any thread
// may free a record. Its pages fault in as it fills, a page every 16 blocks.
constexpr std::size_t kRecordBytes = 256;
constexpr int kRecords = 2048;
alignas(64) unsigned char RecordBlocks[kRecords][kRecordBytes];
int FreeRecords[kRecords];
int FreeRecordCount = 0;
// A spin lock of our own atomics (not SDL's, whose atomics sit in a library
// the thread sanitizer does not see into): held for a few instructions.
std::atomic_flag RecordLock = ATOMIC_FLAG_INIT;

void LockRecords() {
    while (RecordLock.test_and_set(std::memory_order_acquire)) {
    }
}

void UnlockRecords() { RecordLock.clear(std::memory_order_release); }

std::atomic<bool> RecordsOpen{false};
std::atomic<SDL_threadID> MainThread{0};

bool IsRecord(const void* block) {
    const auto* at = static_cast<const unsigned char*>(block);
    return at >= &RecordBlocks[0][0] && at < &RecordBlocks[0][0] + sizeof RecordBlocks;
}

// A free block of the store for size bytes, or null: too large, not the main
// thread, frames not yet begun, or the store all in use.
void* TakeRecord(std::size_t size) {
    if (size > kRecordBytes || !RecordsOpen.load(std::memory_order_relaxed) ||
        SDL_ThreadID() != MainThread.load(std::memory_order_relaxed)) {
        return nullptr;
    }
    void* block = nullptr;
    LockRecords();
    if (FreeRecordCount > 0) {
        block = RecordBlocks[FreeRecords[--FreeRecordCount]];
    }
    UnlockRecords();
    return block;
}

void GiveBackRecord(void* block) {
    const auto index = static_cast<int>((static_cast<unsigned char*>(block) - &RecordBlocks[0][0]) / kRecordBytes);
    LockRecords();
    FreeRecords[FreeRecordCount++] = index;
    UnlockRecords();
}

void* MallocOrSpare(std::size_t size) {
    if (void* record = TakeRecord(size)) return record;
    void* spare = Spare.load(std::memory_order_acquire);
    if (spare == nullptr) return SdlMalloc(size);
    const std::size_t bytes = SpareBytes.load(std::memory_order_relaxed);
    if (size >= bytes && size <= bytes + kSpareSlack && SDL_ThreadID() == SpareThread.load(std::memory_order_relaxed) &&
        Spare.compare_exchange_strong(spare, nullptr)) {
        return spare;
    }
    return SdlMalloc(size);
}
void* Calloc(std::size_t count, std::size_t size) {
    if (size != 0 && count <= kRecordBytes / size) {
        if (void* record = TakeRecord(count * size)) return std::memset(record, 0, count * size);
    }
    return SdlCalloc(count, size);
}

void* Realloc(void* block, std::size_t size) {
    if (block == nullptr) return MallocOrSpare(size);
    if (!IsRecord(block)) return SdlRealloc(block, size);
    if (size <= kRecordBytes) return block;
    void* moved = SdlMalloc(size);
    if (moved == nullptr) return nullptr;
    std::memcpy(moved, block, kRecordBytes);
    GiveBackRecord(block);
    return moved;
}

void Free(void* block) {
    if (block != nullptr && IsRecord(block)) {
        GiveBackRecord(block);
    } else {
        SdlFree(block);
    }
}

}  // namespace

void InitKitPreparing() {
    MainThread.store(SDL_ThreadID(), std::memory_order_relaxed);
    // Puts the kit's functions in front of SDL's allocations, once.
    if (SdlMalloc != nullptr) return;
    LockRecords();
    for (int i = 0; i < kRecords; ++i) FreeRecords[i] = kRecords - 1 - i;
    FreeRecordCount = kRecords;
    UnlockRecords();
    SDL_GetMemoryFunctions(&SdlMalloc, &SdlCalloc, &SdlRealloc, &SdlFree);
    if (SDL_SetMemoryFunctions(MallocOrSpare, Calloc, Realloc, Free) != 0) SdlMalloc = nullptr;
}

void UseRecordStore() {
    if (SdlMalloc != nullptr) RecordsOpen.store(true, std::memory_order_relaxed);
}

int RecordsInUse() {
    LockRecords();
    const int inUse = SdlMalloc == nullptr ? 0 : kRecords - FreeRecordCount;
    UnlockRecords();
    return inUse;
}

namespace {

// A block the texture of the picture can take, its pages touched here.
void* MakeSpare(const SDL_Surface* pixels) {
    if (SdlMalloc == nullptr || pixels == nullptr) return nullptr;
    const std::size_t bytes = PixelBytes(pixels) + kSpareSlack;
    auto* block = static_cast<unsigned char*>(SdlMalloc(bytes));
    if (block == nullptr) return nullptr;
    for (std::size_t at = 0; at < bytes; at += 4096) block[at] = 0;
    return block;
}

int Work(void*) {
    std::unique_lock<std::mutex> hold(Lock);
    for (;;) {
        Job* job = nullptr;
        while (!Stopping && (!Begun || (job = NextQueued()) == nullptr)) WorkQueued.wait(hold);
        if (Stopping) return 0;
        job->state = JobState::kDecoding;
        char path[sizeof job->path];
        std::memcpy(path, job->path, sizeof path);
        const std::uint32_t key = job->key;
        const int width = job->width;
        const int height = job->height;
        const CellGrid grid = job->grid;
        const bool copy = job->copy;
        hold.unlock();
        DecodedPicture picture;
        if (DecodePicture(path, key, width, height, grid, &picture)) {
            picture.spare = MakeSpare(picture.pixels);
            // A copy is made only of a whole picture with transparent pixels.
            if (copy && !picture.allOpaque && picture.cells == nullptr) picture.copySpare = MakeSpare(picture.pixels);
        }
        hold.lock();
        if (job->state == JobState::kCancelled) {
            FreeDecodedPicture(&picture);
            job->state = JobState::kFree;
        } else {
            job->result = picture;
            job->state = JobState::kDone;
        }
        WorkFinished.notify_all();
    }
}

bool ValidJob(int job) { return job >= 0 && job < kMaxPreparedPictures; }


}  // namespace

int QueuePicture(const char* path, std::uint32_t key, int width, int height, const CellGrid& grid, bool copy) {
    if (path == nullptr || std::strlen(path) >= sizeof Jobs[0].path) return -1;
    if (Worker == nullptr) {
        Worker = SDL_CreateThread(Work, "velmora-prepare", nullptr);
        if (Worker == nullptr) return -1;
    }
    std::lock_guard<std::mutex> hold(Lock);
    for (int i = 0; i < kMaxPreparedPictures; ++i) {
        Job& job = Jobs[i];
        if (job.state != JobState::kFree) continue;
        job.state = JobState::kQueued;
        job.order = NextOrder++;
        std::snprintf(job.path, sizeof job.path, "%s", path);
        job.key = key;
        job.width = width;
        job.height = height;
        job.grid = grid;
        job.copy = copy;
        job.result = DecodedPicture{};
        WorkQueued.notify_one();
        return i;
    }
    return -1;
}

bool TakePicture(int job, DecodedPicture* picture) {
    if (!ValidJob(job)) return false;
    std::unique_lock<std::mutex> hold(Lock);
    Job& taken = Jobs[job];
    if (taken.state == JobState::kQueued) {
        taken.state = JobState::kFree;
        return false;
    }
    while (taken.state == JobState::kDecoding) WorkFinished.wait(hold);
    if (taken.state != JobState::kDone) return false;
    *picture = taken.result;
    taken.result = DecodedPicture{};
    taken.state = JobState::kFree;
    hold.unlock();
    WorkQueued.notify_all();  // room for the next result
    return true;
}

bool PictureReady(int job) {
    if (!ValidJob(job)) return false;
    std::lock_guard<std::mutex> hold(Lock);
    return Jobs[job].state == JobState::kDone;
}

void CancelPicture(int job) {
    if (!ValidJob(job)) return;
    std::lock_guard<std::mutex> hold(Lock);
    Job& cancelled = Jobs[job];
    switch (cancelled.state) {
        case JobState::kQueued:
            cancelled.state = JobState::kFree;
            break;
        case JobState::kDecoding:
            cancelled.state = JobState::kCancelled;  // the thread throws the result away
            break;
        case JobState::kDone:
            FreeDecodedPicture(&cancelled.result);
            cancelled.state = JobState::kFree;
            WorkQueued.notify_all();  // room for the next result
            break;
        case JobState::kFree:
        case JobState::kCancelled:
            break;
    }
}

int PicturesInQueue() {
    std::lock_guard<std::mutex> hold(Lock);
    int count = 0;
    for (const Job& job : Jobs) {
        count += job.state == JobState::kQueued || job.state == JobState::kDecoding ? 1 : 0;
    }
    return count;
}

void BeginPreparing() {
    {
        std::lock_guard<std::mutex> hold(Lock);
        if (Begun) return;
        Begun = true;
    }
    WorkQueued.notify_all();
}

void StopPreparingThread() {
    if (Worker == nullptr) return;
    // Never the thread itself (a library could call exit() from it).
    if (SDL_ThreadID() == SDL_GetThreadID(Worker)) return;
    {
        std::lock_guard<std::mutex> hold(Lock);
        Stopping = true;
    }
    WorkQueued.notify_all();
    SDL_WaitThread(Worker, nullptr);  // after the picture under way, if any
    Worker = nullptr;
}

void StopPreparing() {
    StopPreparingThread();
    std::lock_guard<std::mutex> hold(Lock);
    for (Job& job : Jobs) {
        if (job.state == JobState::kDone) FreeDecodedPicture(&job.result);
        job = Job{};
    }
    Stopping = false;
    Begun = false;
}

void OfferSpareMemory(void** block, const SDL_Surface* pixels) {
    if (*block == nullptr || pixels == nullptr) return;
    SpareBytes.store(PixelBytes(pixels), std::memory_order_relaxed);
    SpareThread.store(SDL_ThreadID(), std::memory_order_relaxed);
    Spare.store(*block, std::memory_order_release);
    *block = nullptr;
}

void WithdrawSpareMemory(void** block) {
    void* unused = Spare.exchange(nullptr);
    if (unused != nullptr) SdlFree(unused);
    if (*block != nullptr) SdlFree(*block);
    *block = nullptr;
}
