#pragma once

#include "foundation/FreeBlocks.h"

#include <cstddef>
#include <mutex>
#include <new>
#include <utility>

/// Blocks of one size and alignment cut from large chunks, without the word that the heap puts in
/// front of each of its blocks. A list node is three pointers, which the heap rounds up by a third,
/// and a large file has several nodes for each of its records.
///
/// A freed block waits for the next allocation of its size, from any thread; the chunks are kept
/// until the process ends. A class takes part as with `FreeBlocks`. Under the sanitizers every
/// block goes to the heap, so that they still see each one come and go.
template <size_t Size, size_t Align>
class BlockPool {
public:
    static void* Allocate(size_t size) {
#ifndef FOUNDATION_SANITIZED
        if (size == Size)
            return Shared().Take();
#endif
        return ::operator new(size);
    }

    static void Release(void* block, size_t size) {
#ifndef FOUNDATION_SANITIZED
        if (size == Size)
            return Shared().Give(block);
#endif
        ::operator delete(block);
    }

private:
    static_assert(Size >= sizeof(void*) && Size % alignof(void*) == 0);
    // Blocks lie a whole number of sizes apart from the start of a chunk, which the heap aligns
    // for any class that has no alignment of its own.
    static_assert(Size % Align == 0 && Align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    static constexpr size_t kChunk = 64 * 1024;

    struct FreeBlock {
        FreeBlock* next;
    };

    class Pool {
    public:
        void* Take() {
            const std::lock_guard lock(m_mutex);
            if (FreeBlock* block = m_free) {
                m_free = block->next;
                return block;
            }
            // Cut as needed, so that a chunk takes memory only as far as it is used.
            if (m_end - m_next < static_cast<std::ptrdiff_t>(Size)) {
                m_next = static_cast<char*>(::operator new(kChunk));
                m_end = m_next + kChunk;
            }
            return std::exchange(m_next, m_next + Size);
        }

        void Give(void* block) {
            const std::lock_guard lock(m_mutex);
            m_free = new (block) FreeBlock{m_free};
        }

    private:
        std::mutex m_mutex;
        FreeBlock* m_free = nullptr;
        char* m_next = nullptr;
        char* m_end = nullptr;
    };

    // Never destroyed: blocks are still given back while the process ends.
    static Pool& Shared() {
        static Pool& pool = *new Pool;
        return pool;
    }
};

/// The pool for the blocks of one class. Classes of one size and alignment share it.
template <typename T>
using BlockPoolOf = BlockPool<sizeof(T), alignof(T)>;
