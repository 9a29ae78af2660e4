#include "platform/support/Heap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <new>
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
