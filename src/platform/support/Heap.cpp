#include "platform/support/Heap.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <mutex>
#include <new>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

/// Heaps that the threads share: threads that allocate at once and at length, as those that restore
/// the records of a file, would wait on each other for a single one.
constexpr int kHeaps = 3;

/// Of address space only: no page of it is taken before it is used.
constexpr int kReserve = 1 << 30;

/// Each of the other heaps is a reservation of this size, aligned to it, whose pages become
/// writable as the heap grows into it: so the C library lays them out in a 64-bit process.
constexpr uintptr_t kOtherHeapSize = uintptr_t{64} << 20;
/// The start of each of them stays on small pages. A large page is taken whole once any byte of
/// it is used, so that a heap on them ends with half of one unused, on the average: more than
/// what they spare in a heap of ordinary size, such as those that the records of 50,000 contacts
/// fill to 15-23 MiB. Those of a larger file go on past it.
constexpr uintptr_t kSmallPart = uintptr_t{24} << 20;
/// Larger than any block that a thread keeps for itself, so that it comes from the heap that the
/// thread allocates from, and not from another whose block the thread freed.
constexpr size_t kProbeSize = 4096;

/// Set once the first heap is on large pages, which only a heap of the C library's own is.
std::atomic<bool> g_firstAdvised = false;
uintptr_t g_firstStart = 0;
uintptr_t g_firstEnd = 0;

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
        madvise(reinterpret_cast<void*>(start), after - start, MADV_HUGEPAGE) == 0) {
        mallopt(M_ARENA_MAX, kHeaps);
        g_firstStart = start;
        g_firstEnd = after;
        g_firstAdvised.store(true, std::memory_order_release);
    }
}

/// Whether the heap at `heap` is laid out as expected: private mappings of no file, writable up to
/// some point past `inside` and reserved after it, that begin and end with it. Anything else is
/// left alone, since making it writable could open what another part of the process reserved.
bool IsOtherHeap(uintptr_t heap, uintptr_t inside) {
    std::ifstream maps("/proc/self/maps");
    uintptr_t covered = heap;
    bool reserved = false;
    bool holdsInside = false;
    for (std::string line; std::getline(maps, line) && covered < heap + kOtherHeapSize;) {
        uintptr_t start = 0;
        uintptr_t end = 0;
        char access[5] = {};
        unsigned long long inode = 1;
        int path = 0;
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s %*x %*x:%*x %llu %n", &start,
                        &end, access, &inode, &path) < 4)
            return false;
        if (end <= covered)
            continue;
        if (start != covered || inode != 0 || line.size() > static_cast<size_t>(path) ||
            end > heap + kOtherHeapSize)
            return false;
        const std::string_view kind = access;
        if (kind == "rw-p" && !reserved) {
            holdsInside = holdsInside || (start <= inside && inside < end);
        } else if (kind == "---p") {
            reserved = true;
        } else {
            return false;
        }
        covered = end;
    }
    return covered == heap + kOtherHeapSize && holdsInside;
}

/// Opens the reservation past its small part at once, since a large page is only used where it
/// lies whole inside what is writable, and the heap grows into it a few pages at a time. The advice
/// then covers all of that part.
void AdviseOtherHeap(uintptr_t heap, uintptr_t inside) {
    if (!IsOtherHeap(heap, inside))
        return;
    void* const start = reinterpret_cast<void*>(heap + kSmallPart);
    const size_t size = kOtherHeapSize - kSmallPart;
    if (mprotect(start, size, PROT_READ | PROT_WRITE) == 0)
        madvise(start, size, MADV_HUGEPAGE);
}

} // namespace

void UseLargePagesForHeap() {
    static std::once_flag once;
    std::call_once(once, ReserveAndAdvise);
}

void UseLargePagesForThreadHeap() {
    if (!g_firstAdvised.load(std::memory_order_acquire))
        return;
    void* const probe = std::malloc(kProbeSize);
    const auto inside = reinterpret_cast<uintptr_t>(probe);
    std::free(probe);
    if (!probe || (inside >= g_firstStart && inside < g_firstEnd))
        return;
    const uintptr_t heap = inside & ~(kOtherHeapSize - 1);
    // Each heap is looked at once: few threads share them.
    static std::mutex mutex;
    static std::array<uintptr_t, 16> seen{};
    static size_t count = 0;
    const std::lock_guard lock(mutex);
    if (std::find(seen.begin(), seen.begin() + count, heap) != seen.begin() + count ||
        count == seen.size())
        return;
    seen[count++] = heap;
    AdviseOtherHeap(heap, inside);
}

void GiveBackFreePages() {
    if (mallinfo2().arena == 0)
        return;
    // Keeping that much of the first heap's end keeps all of it: given back, it would come again
    // without its advice.
    malloc_trim(2 * static_cast<size_t>(kReserve));
}

/// At the start of each block, which goes back to the system with it.
struct ScratchMemory::Block {
    Block* previous;
    std::size_t size;
};

ScratchMemory::~ScratchMemory() {
    while (Block* block = m_last) {
        m_last = block->previous;
        munmap(block, block->size);
    }
}

void ScratchMemory::Forget(const void* begin, const void* end) {
    const auto page = static_cast<uintptr_t>(getpagesize());
    const uintptr_t from = (reinterpret_cast<uintptr_t>(begin) + page - 1) & ~(page - 1);
    const uintptr_t to = reinterpret_cast<uintptr_t>(end) & ~(page - 1);
    if (to <= from)
        return;
    for (const Block* block = m_last; block; block = block->previous) {
        const auto start = reinterpret_cast<uintptr_t>(block);
        if (from >= start + sizeof(Block) && to <= start + block->size) {
            madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
            return;
        }
    }
}

void ScratchMemory::do_deallocate(void* block, std::size_t bytes, std::size_t) {
    // On large pages, giving back part of one would split it.
    if (m_pages == Pages::Small)
        Forget(block, static_cast<char*>(block) + bytes);
}

void* ScratchMemory::do_allocate(std::size_t bytes, std::size_t alignment) {
    const auto aligned = [&](char* at) {
        const auto address = reinterpret_cast<uintptr_t>(at);
        return at + ((alignment - address % alignment) % alignment);
    };
    if (!m_free || aligned(m_free) + bytes > m_end) {
        // Each block doubles the last, so that growing work takes few of them.
        constexpr std::size_t kFirstBlock = std::size_t{1} << 20;
        const std::size_t page = static_cast<std::size_t>(getpagesize());
        std::size_t size = m_last ? 2 * m_last->size : kFirstBlock;
        size = std::max(size, (sizeof(Block) + alignment + bytes + page - 1) / page * page);
        void* memory =
            mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        // Fewer page faults, as for the heap.
        if (m_pages == Pages::Large)
            madvise(memory, size, MADV_HUGEPAGE);
        m_last = new (memory) Block{m_last, size};
        m_free = static_cast<char*>(memory) + sizeof(Block);
        m_end = static_cast<char*>(memory) + size;
    }
    char* at = aligned(m_free);
    m_free = at + bytes;
    return at;
}
