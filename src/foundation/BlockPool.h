#pragma once

#include "foundation/FreeBlocks.h"

// Freed blocks that stay in a pool under the address sanitizer are poisoned for it.
#if defined(__SANITIZE_ADDRESS__)
#define BLOCK_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BLOCK_POOL_POISONS 1
#endif
#endif
#ifdef BLOCK_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <new>
#include <utility>

/// Chunks of a `BlockPool` taken from the heap as they are, for blocks known only by address.
struct HeapChunks {
    static constexpr size_t kSize = 64 * 1024;
    /// Bytes at the start of each chunk that no block takes.
    static constexpr size_t kHeader = 0;
    /// Whether blocks stay in the pool under the sanitizers.
    static constexpr bool kNumbered = false;
    static char* Make() { return static_cast<char*>(::operator new(kSize)); }
};

/// Blocks of one size and alignment cut from large chunks, without the word that the heap puts in
/// front of each of its blocks. A record's item of a few words grows by a third or more on the
/// heap, and a large file has several items and list nodes for each of its records.
///
/// A freed block waits for the next allocation of its size, from any thread; the chunks are kept
/// until the process ends. Each thread keeps a few blocks of its own, taken from and given back to
/// the shared pool a run at a time, so that threads that restore records side by side do not wait
/// for each other at every block. What a thread keeps goes back to the pool when it ends. A class
/// takes part as with `FreeBlocks`. Under the sanitizers every block goes to the heap, so that they
/// still see each one come and go, unless the chunks are numbered: the address sanitizer then sees
/// a freed block as out of bounds beyond its first word.
///
/// `Chunks` makes the chunks; see `HeapChunks`.
template <size_t Size, size_t Align, typename Chunks = HeapChunks>
class BlockPool {
public:
    static void* Allocate(size_t size) {
        if (kPooled && size == Size)
            return Take();
        return ::operator new(size);
    }

    static void Release(void* block, size_t size) {
        if (kPooled && size == Size)
            return Give(block);
        ::operator delete(block);
    }

private:
    static_assert(Size >= sizeof(void*) && Size % alignof(void*) == 0);
    // Blocks lie a whole number of sizes apart from the start of a chunk, which the heap aligns
    // for any class that has no alignment of its own.
    static_assert(Size % Align == 0 && Align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    static constexpr size_t kChunk = Chunks::kSize;
#ifdef FOUNDATION_SANITIZED
    static constexpr bool kPooled = Chunks::kNumbered;
#else
    static constexpr bool kPooled = true;
#endif
    /// Blocks that a thread takes from the pool at once, and gives back at once.
    static constexpr size_t kRun = 64;
    static_assert(kRun * Size <= kChunk);

    struct FreeBlock {
        FreeBlock* next;
    };

    /// The blocks of one thread: freed ones, and a run not yet handed out.
    struct Own {
        FreeBlock* free;
        size_t count;
        char* next;
        char* end;
        bool kept;
        bool closed;
    };

    class Pool {
    public:
        /// Fills `own`, which has no block left, with a run of freed blocks or of new ones.
        void Refill(Own& own) {
            const std::lock_guard lock(m_mutex);
            if (m_free) {
                FreeBlock* last = m_free;
                size_t count = 1;
                for (; count < kRun && last->next; ++count)
                    last = last->next;
                own.free = std::exchange(m_free, last->next);
                last->next = nullptr;
                own.count = count;
                return;
            }
            // Cut as needed, so that a chunk takes memory only as far as it is used.
            if (m_end - m_next < static_cast<std::ptrdiff_t>(Size))
                NewChunk();
            const size_t blocks = std::min(kRun, static_cast<size_t>(m_end - m_next) / Size);
            own.next = std::exchange(m_next, m_next + blocks * Size);
            own.end = m_next;
        }

        /// Takes the first `count` blocks of the list.
        void GiveRun(FreeBlock*& list, size_t count) {
            const std::lock_guard lock(m_mutex);
            while (count-- > 0 && list)
                m_free = new (std::exchange(list, list->next)) FreeBlock{m_free};
        }

        /// For a thread that has ended, which keeps no blocks of its own.
        void* TakeOne() {
            const std::lock_guard lock(m_mutex);
            if (FreeBlock* block = m_free) {
                m_free = block->next;
                Unpoison(block);
                return block;
            }
            if (m_end - m_next < static_cast<std::ptrdiff_t>(Size))
                NewChunk();
            return std::exchange(m_next, m_next + Size);
        }

        void GiveOne(void* block) {
            const std::lock_guard lock(m_mutex);
            Poison(block);
            m_free = new (block) FreeBlock{m_free};
        }

    private:
        void NewChunk() {
            char* const chunk = Chunks::Make();
            m_next = chunk + Chunks::kHeader;
            m_end = chunk + kChunk;
        }

        std::mutex m_mutex;
        FreeBlock* m_free = nullptr;
        char* m_next = nullptr;
        char* m_end = nullptr;
    };

    static void* Take() {
        Own& own = OwnBlocks();
        if (own.closed)
            return Shared().TakeOne();
        if (!own.free && own.next == own.end) {
            if (!own.kept)
                Keep();
            Shared().Refill(own);
        }
        if (FreeBlock* block = own.free) {
            own.free = block->next;
            --own.count;
            Unpoison(block);
            return block;
        }
        return std::exchange(own.next, own.next + Size);
    }

    static void Give(void* block) {
        Own& own = OwnBlocks();
        if (own.closed)
            return Shared().GiveOne(block);
        if (!own.kept)
            Keep();
        Poison(block);
        own.free = new (block) FreeBlock{own.free};
        if (++own.count >= 2 * kRun) {
            Shared().GiveRun(own.free, kRun);
            own.count -= kRun;
        }
    }

    /// All but the word that links a freed block.
    static void Poison([[maybe_unused]] void* block) {
#ifdef BLOCK_POOL_POISONS
        ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(FreeBlock),
                                  Size - sizeof(FreeBlock));
#endif
    }

    static void Unpoison([[maybe_unused]] void* block) {
#ifdef BLOCK_POOL_POISONS
        ASAN_UNPOISON_MEMORY_REGION(block, Size);
#endif
    }

    // Never destroyed: blocks are still given back while the process ends.
    static Pool& Shared() {
        static Pool& pool = *new Pool;
        return pool;
    }

    /// Gives back what the thread kept when it ends.
    struct Keeper {
        void Open() { OwnBlocks().kept = true; }
        ~Keeper() {
            Own& own = OwnBlocks();
            own.closed = true;
            Shared().GiveRun(own.free, own.count);
            for (; own.next < own.end; own.next += Size)
                Shared().GiveOne(own.next);
        }
    };

    // Plain data, so that it stays usable for whatever is freed after the keeper has ended.
    static Own& OwnBlocks() {
        static thread_local Own own{};
        return own;
    }

    /// Made at the first use on each thread.
    static void Keep() {
        static thread_local Keeper keeper;
        keeper.Open();
    }
};

/// The pool for the blocks of one class. Classes of one size and alignment share it.
template <typename T>
using BlockPoolOf = BlockPool<sizeof(T), alignof(T)>;
