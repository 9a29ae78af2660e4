#include "platform/support/Heap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace {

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
    // The other threads' own heaps would grow a small page at a time.
    if (after > before &&
        madvise(reinterpret_cast<void*>(start), after - start, MADV_HUGEPAGE) == 0)
        mallopt(M_ARENA_MAX, 1);
}

} // namespace

void UseLargePagesForHeap() {
    static std::once_flag once;
    std::call_once(once, ReserveAndAdvise);
}
