#pragma once

#include <cstddef>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define FOUNDATION_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define FOUNDATION_SANITIZED 1
#endif

/// Keeps a few freed blocks of one size for the thread that freed them, for the next allocation of
/// that size there. Parsed documents and lists make and drop their nodes by the hundred, and a
/// heap that is handed a burst of such blocks sorts them on its slow path.
///
/// A class takes part by routing its `operator new` and sized `operator delete` through here;
/// blocks of any other size, from derived classes, go to the heap as usual. Under the sanitizers
/// every block goes to the heap, so that they still see each one come and go.
template <size_t Size>
class FreeBlocks {
public:
    static void* Allocate(size_t size) {
#ifndef FOUNDATION_SANITIZED
        if (State& state = t_state; size == Size && state.count > 0)
            return state.blocks[--state.count];
#endif
        return ::operator new(size);
    }

    static void Release(void* block, size_t size) {
#ifndef FOUNDATION_SANITIZED
        State& state = t_state;
        if (size == Size && state.count < kKept && !state.closed) {
            // The keeper empties the cache when the thread ends; it is made at the first use.
            if (!state.kept)
                t_keeper.Open();
            state.blocks[state.count++] = block;
            return;
        }
#endif
        ::operator delete(block);
    }

private:
    /// Enough for the nodes of one record of an export file, and little memory for each thread.
    static constexpr int kKept = 256;

    // Plain data, so that it stays usable for whatever is freed after the keeper has ended.
    struct State {
        void* blocks[kKept];
        int count;
        bool kept;
        bool closed;
    };

    struct Keeper {
        void Open() { t_state.kept = true; }
        ~Keeper() {
            State& state = t_state;
            state.closed = true;
            while (state.count > 0)
                ::operator delete(state.blocks[--state.count]);
        }
    };

    static thread_local State t_state;
    static thread_local Keeper t_keeper;
};

template <size_t Size>
thread_local typename FreeBlocks<Size>::State FreeBlocks<Size>::t_state{};

template <size_t Size>
thread_local typename FreeBlocks<Size>::Keeper FreeBlocks<Size>::t_keeper;
