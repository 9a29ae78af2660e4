#include "foundation/BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

using Pool = BlockPool<24, 8>;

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

// Blocks are taken on one thread and given back on another, by several at once.
TEST(BlockPool, ThreadsShareItWithoutHandingOutABlockTwice) {
    constexpr int kThreads = 4;
    constexpr int kBlocks = 20'000;
    std::vector<std::vector<void*>> taken(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&taken, thread] {
            for (int count = 0; count < kBlocks; ++count) {
                auto* block = static_cast<int*>(Pool::Allocate(24));
                std::fill_n(block, 6, thread);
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
            ASSERT_TRUE(std::all_of(words, words + 6, [&](int word) { return word == thread; }));
        }
    }
    // Each thread gives back the blocks that another one took.
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&taken, thread] {
            for (void* block : taken[(thread + 1) % kThreads])
                Pool::Release(block, 24);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace
