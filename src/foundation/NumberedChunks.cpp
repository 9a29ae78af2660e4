#include "foundation/NumberedChunks.h"

#include "foundation/FreeBlocks.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <sys/mman.h>

std::atomic<char*> NumberedChunks::s_chunks[kMaxChunks];

namespace {

#ifdef FOUNDATION_SANITIZED
// The leak checker looks for pointers in the heap, and the nodes point to the items.
char* Aligned(size_t size) {
    return static_cast<char*>(::operator new(size, std::align_val_t(size)));
}
#else
/// Chunks are taken from mappings of this many. The heap would leave free room of up to a chunk in
/// front of each chunk to align it, which its pages of the large kind then keep in memory.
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
    }
    char* const chunk = next;
    next += size;
    return chunk;
}
#endif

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
