#include "foundation/FreeBlocks.h"
#include "foundation/LinkList.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using Blocks = FreeBlocks<48>;

TEST(FreeBlocks, HandsBackOnlyBlocksOfItsOwnSize) {
#ifdef FOUNDATION_SANITIZED
    GTEST_SKIP() << "the sanitizers see every block on the heap";
#endif
    void* block = Blocks::Allocate(48);
    Blocks::Release(block, 48);
    EXPECT_EQ(Blocks::Allocate(48), block);

    // A larger block, as of a derived class, must never come from the cache, nor go into it.
    Blocks::Release(block, 48);
    void* larger = Blocks::Allocate(96);
    EXPECT_NE(larger, block);
    Blocks::Release(larger, 96);
    EXPECT_EQ(Blocks::Allocate(48), block);
    Blocks::Release(block, 48);
}

// Nodes are made on one thread and dropped on another, and threads end with blocks in their cache.
TEST(FreeBlocks, ListsPassedBetweenThreadsKeepTheirItems) {
    for (int round = 0; round < 20; ++round) {
        auto list = std::make_unique<LinkList<std::string>>();
        std::thread([&] {
            for (int item = 0; item < 500; ++item)
                list->Insert(new std::string(std::to_string(item)));
        }).join();
        std::thread([&] {
            int expected = 0;
            for (const std::string* item : *list)
                EXPECT_EQ(*item, std::to_string(expected++));
            EXPECT_EQ(expected, 500);
            list.reset();
        }).join();
    }
}

} // namespace
