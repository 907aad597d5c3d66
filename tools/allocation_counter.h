// Counts the heap allocations of the whole program (malloc, calloc, realloc,
// aligned allocations, and so operator new), whoever makes them: the game, SDL
// and its libraries. Include it in exactly one file of a program.
//
// In a build with AddressSanitizer or ThreadSanitizer the count comes from the
// sanitizer's allocation hook (the sanitizer owns malloc there, and a second
// stand-in would break its start-up); otherwise this file stands in for the C
// library's allocation functions and forwards to them.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

inline std::atomic<std::uint64_t> HeapAllocations{0};
// The calling thread's own: a frame's, without what the kit's threads (pictures
// prepared, sounds decoded, music started) allocate meanwhile.
inline thread_local std::uint64_t ThisThreadAllocations = 0;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// From the sanitizer's runtime (its header is not always installed).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                                          void (*freeHook)(const volatile void*));

namespace allocation_counter {
inline void CountMalloc(const volatile void*, std::size_t) {
    HeapAllocations.fetch_add(1, std::memory_order_relaxed);
    ++ThisThreadAllocations;
}
inline void CountFree(const volatile void*) {}
inline const int kInstalled = __sanitizer_install_malloc_and_free_hooks(CountMalloc, CountFree);
}  // namespace allocation_counter

#else

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
    HeapAllocations.fetch_add(1, std::memory_order_relaxed);
    ++ThisThreadAllocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    HeapAllocations.fetch_add(1, std::memory_order_relaxed);
    ++ThisThreadAllocations;
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    HeapAllocations.fetch_add(1, std::memory_order_relaxed);
    ++ThisThreadAllocations;
    return __libc_realloc(pointer, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    HeapAllocations.fetch_add(1, std::memory_order_relaxed);
    ++ThisThreadAllocations;
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    void* pointer = memalign(alignment, size);
    if (pointer == nullptr) return 12;  // ENOMEM
    *result = pointer;
    return 0;
}
}

#endif
