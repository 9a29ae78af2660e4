#include "foundation/NumberedChunks.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <sys/mman.h>

// The leak checker looks for pointers only where it is told to, and the nodes point to the items.
#if defined(__SANITIZE_ADDRESS__)
#define NUMBERED_CHUNKS_ARE_ROOTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUMBERED_CHUNKS_ARE_ROOTS 1
#endif
#endif
#ifdef NUMBERED_CHUNKS_ARE_ROOTS
#include <sanitizer/lsan_interface.h>
#endif

std::atomic<char*> NumberedChunks::s_chunks[kMaxChunks];

namespace {

/// Chunks are taken from mappings of this many, outside the heap. The heap would leave free room of
/// up to a chunk in front of each chunk to align it, which its pages of the large kind then keep
/// in memory; and a fuzzer that counts the heap's blocks would take each new chunk for a leak.
constexpr size_t kChunksAMapping = 32;

char* Aligned(size_t size) {
    static char* next = nullptr;
    static char* end = nullptr;
    if (next == end) {
        const size_t mapped = kChunksAMapping * size + size;
        void* mapping =
            mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping == MAP_FAILED)
            std::abort();
        // Only the aligned part is kept.
        char* const start = static_cast<char*>(mapping);
        const auto address = reinterpret_cast<uintptr_t>(start);
        char* const aligned = start + ((size - address % size) % size);
        if (aligned != start)
            munmap(start, aligned - start);
        next = aligned;
        end = aligned + kChunksAMapping * size;
        if (end != start + mapped)
            munmap(end, start + mapped - end);
#ifdef NUMBERED_CHUNKS_ARE_ROOTS
        __lsan_register_root_region(next, end - next);
#endif
    }
    char* const chunk = next;
    next += size;
    return chunk;
}

} // namespace

char* NumberedChunks::Make() {
    // Pools of several block sizes may share the numbers.
    static std::mutex mutex;
    static size_t made = 0;
    const std::lock_guard lock(mutex);
    if (made == kMaxChunks)
        std::abort();
    char* const chunk = Aligned(kSize);
    *reinterpret_cast<uint32*>(chunk) = static_cast<uint32>(made);
    // Published before any of its blocks is handed out, which happens under the pool's lock.
    s_chunks[made++].store(chunk, std::memory_order_release);
    return chunk;
}
