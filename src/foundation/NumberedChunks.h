#pragma once

#include "platform/support/Types.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

/// Chunks of a `BlockPool` whose blocks are known by a number of four bytes instead of an address
/// of eight, for the links of list nodes, of which a large file has several for each record.
///
/// A chunk lies on a multiple of its size and keeps its own number in its first bytes, so that a
/// block's number follows from its address as its address follows from its number. The number 0
/// stands for null and is never a block's. The chunks are kept until the process ends.
class NumberedChunks {
public:
    static constexpr size_t kSize = 64 * 1024;
    static constexpr bool kNumbered = true;
    /// Blocks are numbered in steps of this size, the smallest block that may be numbered.
    static constexpr size_t kStep = 16;
    static constexpr size_t kHeader = kStep;

    /// Aborts, as when memory runs out, once every number is in use.
    static char* Make();

    static void* At(uint32 number) {
        if (number == 0)
            return nullptr;
        char* const chunk = s_chunks[number >> kStepBits].load(std::memory_order_relaxed);
        return chunk + (number & kStepMask) * kStep;
    }

    static uint32 NumberOf(const void* block) {
        if (!block)
            return 0;
        const auto address = reinterpret_cast<uintptr_t>(block);
        const uintptr_t chunk = address & ~static_cast<uintptr_t>(kSize - 1);
        const uint32 chunkNumber = *reinterpret_cast<const uint32*>(chunk);
        return chunkNumber << kStepBits | static_cast<uint32>((address - chunk) / kStep);
    }

private:
    static constexpr int kStepBits = 12;
    static_assert(kStep << kStepBits == kSize);
    static constexpr uint32 kStepMask = (1U << kStepBits) - 1;
    /// Up to 64 GiB of blocks. The table takes memory only as far as it is filled.
    static constexpr size_t kMaxChunks = size_t(1) << (32 - kStepBits);

    static std::atomic<char*> s_chunks[kMaxChunks];
};
