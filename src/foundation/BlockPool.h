#pragma once

#include "foundation/FreeBlocks.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <new>
#include <utility>

/// Blocks of one size and alignment cut from large chunks, without the word that the heap puts in
/// front of each of its blocks. A list node is three pointers, which the heap rounds up by a third,
/// and a large file has several nodes for each of its records.
///
/// A freed block waits for the next allocation of its size, from any thread; the chunks are kept
/// until the process ends. Each thread keeps a few blocks of its own, taken from and given back to
/// the shared pool a run at a time, so that threads that restore records side by side do not wait
/// for each other at every block. What a thread keeps goes back to the pool when it ends. A class
/// takes part as with `FreeBlocks`. Under the sanitizers every block goes to the heap, so that they
/// still see each one come and go.
template <size_t Size, size_t Align>
class BlockPool {
public:
    static void* Allocate(size_t size) {
#ifndef FOUNDATION_SANITIZED
        if (size == Size)
            return Take();
#endif
        return ::operator new(size);
    }

    static void Release(void* block, size_t size) {
#ifndef FOUNDATION_SANITIZED
        if (size == Size)
            return Give(block);
#endif
        ::operator delete(block);
    }

private:
    static_assert(Size >= sizeof(void*) && Size % alignof(void*) == 0);
    // Blocks lie a whole number of sizes apart from the start of a chunk, which the heap aligns
    // for any class that has no alignment of its own.
    static_assert(Size % Align == 0 && Align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    static constexpr size_t kChunk = 64 * 1024;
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
            if (m_end - m_next < static_cast<std::ptrdiff_t>(Size)) {
                m_next = static_cast<char*>(::operator new(kChunk));
                m_end = m_next + kChunk;
            }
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
                return block;
            }
            if (m_end - m_next < static_cast<std::ptrdiff_t>(Size)) {
                m_next = static_cast<char*>(::operator new(kChunk));
                m_end = m_next + kChunk;
            }
            return std::exchange(m_next, m_next + Size);
        }

        void GiveOne(void* block) {
            const std::lock_guard lock(m_mutex);
            m_free = new (block) FreeBlock{m_free};
        }

    private:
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
        own.free = new (block) FreeBlock{own.free};
        if (++own.count >= 2 * kRun) {
            Shared().GiveRun(own.free, kRun);
            own.count -= kRun;
        }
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
