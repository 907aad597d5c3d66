#include "platform/start_heap.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

#if defined(__GLIBC__)

// About what the main thread allocates between InitKit and the first frame.
constexpr std::size_t kStartUpHeapBytes = 12u << 20;
// The usual rules once frames run: pictures are decoded into large buffers
// that are freed soon after, on the preparing thread; each is its own mapping,
// handed back to the system when freed, so that what the decoding needed for a
// moment is not kept for the whole session (left to itself the C library would
// keep the largest in its arenas). Their pages fault in on that thread.
constexpr int kUsualMmapThreshold = 256 << 10;
constexpr int kUsualTrimThreshold = 1 << 20;

bool Begun = false;
SDL_Thread* Helper = nullptr;
std::atomic<bool> Stop{false};
std::uintptr_t PagesBegin = 0;
std::uintptr_t PagesEnd = 0;

int PageIn(void*) {
    // A megabyte at a time from the bottom, where the heap is carved first.
    // Paging in changes no byte, so the main thread may already use the memory.
    constexpr std::uintptr_t kStep = 1u << 20;
    for (std::uintptr_t at = PagesBegin; at < PagesEnd && !Stop.load(std::memory_order_relaxed); at += kStep) {
        const std::uintptr_t end = at + kStep < PagesEnd ? at + kStep : PagesEnd;
        if (madvise(reinterpret_cast<void*>(at), end - at, MADV_POPULATE_WRITE) != 0) break;
    }
    return 0;
}

#endif

}  // namespace

void BeginStartUpHeap() {
#if defined(__GLIBC__)
    if (Begun) return;
    Begun = true;
    // Everything from the heap's top, which is not handed back meanwhile.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kStartUpHeapBytes * 2));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kStartUpHeapBytes * 4));
    // Grows the heap by the block, which freed joins its free top.
    void* block = std::malloc(kStartUpHeapBytes);
    if (block == nullptr) return;
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    PagesBegin = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    PagesEnd = (reinterpret_cast<std::uintptr_t>(block) + kStartUpHeapBytes) & ~(page - 1);
    std::free(block);
    Stop.store(false);
    Helper = SDL_CreateThread(PageIn, "velmora-pages", nullptr);
#endif
}

void EndStartUpHeap() {
#if defined(__GLIBC__)
    if (!Begun) return;
    Begun = false;
    // The helper stops after the megabyte under way.
    Stop.store(true, std::memory_order_relaxed);
    if (Helper != nullptr) SDL_WaitThread(Helper, nullptr);
    Helper = nullptr;
    mallopt(M_MMAP_THRESHOLD, kUsualMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kUsualTrimThreshold);
#endif
}
