#include "platform/support/Heap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace {

/// Heaps that the threads share. Only the first is on large pages, and the others grow a small page
/// at a time; but threads that allocate at once and at length, as those that restore the records of
/// a file, would wait on each other for a single one.
constexpr int kHeaps = 3;

/// Of address space only: no page of it is taken before it is used.
constexpr int kReserve = 1 << 30;

// The advice does not pass to what the heap grows by later, so it grows once and never shrinks.
void ReserveAndAdvise() {
    if (mallinfo2().arena == 0)
        return; // Another allocator is in use, such as a sanitizer's.

    const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, kReserve + kReserve / 2);
    void* volatile block = std::malloc(kReserve);
    std::free(block);
    const auto after = reinterpret_cast<uintptr_t>(sbrk(0));

    const uintptr_t start = before & ~static_cast<uintptr_t>(getpagesize() - 1);
    if (after > before &&
        madvise(reinterpret_cast<void*>(start), after - start, MADV_HUGEPAGE) == 0)
        mallopt(M_ARENA_MAX, kHeaps);
}

} // namespace

void UseLargePagesForHeap() {
    static std::once_flag once;
    std::call_once(once, ReserveAndAdvise);
}
