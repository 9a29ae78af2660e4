#include "foundation/BlockPool.h"
#include "foundation/NumberedChunks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Pool = BlockPool<24, 8>;
using Numbered = BlockPool<NumberedChunks::kStep, 8, NumberedChunks>;

TEST(BlockPool, CutsBlocksOfItsSizeSideBySideAndReusesFreedOnes) {
#ifdef FOUNDATION_SANITIZED
    GTEST_SKIP() << "the sanitizers see every block on the heap";
#endif
    // Blocks that other tests freed come first; the rest are cut side by side.
    std::vector<void*> blocks;
    for (int count = 0; count < 20'000; ++count)
        blocks.push_back(Pool::Allocate(24));
    std::vector<void*> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    int adjacent = 0;
    for (size_t index = 1; index < sorted.size(); ++index) {
        const auto gap = static_cast<char*>(sorted[index]) - static_cast<char*>(sorted[index - 1]);
        ASSERT_GE(gap, 24) << "two blocks overlap";
        adjacent += gap == 24;
    }
    EXPECT_GT(adjacent, 10'000);

    Pool::Release(blocks[7], 24);
    Pool::Release(blocks[8], 24);
    EXPECT_EQ(Pool::Allocate(24), blocks[8]);
    EXPECT_EQ(Pool::Allocate(24), blocks[7]);

    // A larger block, as of a derived class, goes to the heap and never into the pool.
    void* larger = Pool::Allocate(48);
    Pool::Release(larger, 48);
    Pool::Release(blocks[9], 24);
    EXPECT_EQ(Pool::Allocate(24), blocks[9]);
    for (void* block : blocks)
        Pool::Release(block, 24);
}

/// Blocks are taken on one thread and given back on another, by several at once.
template <typename Pool, size_t Size>
void ShareBetweenThreads() {
    constexpr int kThreads = 4;
    constexpr int kBlocks = 20'000;
    constexpr size_t kWords = Size / sizeof(int);
    std::vector<std::vector<void*>> taken(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&taken, thread] {
            for (int count = 0; count < kBlocks; ++count) {
                auto* block = static_cast<int*>(Pool::Allocate(Size));
                std::fill_n(block, kWords, thread);
                taken[thread].push_back(block);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();

    for (int thread = 0; thread < kThreads; ++thread) {
        for (void* block : taken[thread]) {
            const auto* words = static_cast<const int*>(block);
            ASSERT_TRUE(
                std::all_of(words, words + kWords, [&](int word) { return word == thread; }));
        }
    }
    // Each thread gives back the blocks that another one took.
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&taken, thread] {
            for (void* block : taken[(thread + 1) % kThreads])
                Pool::Release(block, Size);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

TEST(BlockPool, ThreadsShareItWithoutHandingOutABlockTwice) {
    ShareBetweenThreads<Pool, 24>();
    ShareBetweenThreads<Numbered, NumberedChunks::kStep>();
}

// Enough blocks for several chunks, freed and taken again in another order.
TEST(BlockPool, NumbersEachBlockOfNumberedChunksOnceAndFindsItByItsNumber) {
    constexpr size_t kSize = NumberedChunks::kStep;
    EXPECT_EQ(NumberedChunks::NumberOf(nullptr), 0U);
    EXPECT_EQ(NumberedChunks::At(0), nullptr);

    std::vector<void*> blocks;
    for (int count = 0; count < 10'000; ++count)
        blocks.push_back(Numbered::Allocate(kSize));
    for (size_t index = 0; index < blocks.size(); index += 3)
        Numbered::Release(std::exchange(blocks[index], nullptr), kSize);
    for (void*& block : blocks) {
        if (!block)
            block = Numbered::Allocate(kSize);
    }

    std::set<uint32> numbers;
    for (void* block : blocks) {
        const uint32 number = NumberedChunks::NumberOf(block);
        ASSERT_NE(number, 0U);
        ASSERT_EQ(NumberedChunks::At(number), block);
        numbers.insert(number);
    }
    EXPECT_EQ(numbers.size(), blocks.size());

#ifdef BLOCK_POOL_POISONS
    // The sanitizer still sees a node used after it was freed.
    Numbered::Release(blocks.front(), kSize);
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(blocks.front()) + sizeof(void*)));
    blocks.erase(blocks.begin());
#endif
    for (void* block : blocks)
        Numbered::Release(block, kSize);
}

} // namespace
