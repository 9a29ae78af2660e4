#include "platform/support/Heap.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Only whole pages inside the range go, and only memory of the resource itself.
TEST(ScratchMemory, ForgetsOnlyTheWholePagesOfItsOwnMemory) {
    const size_t page = static_cast<size_t>(getpagesize());
    ScratchMemory memory;
    std::pmr::string text(&memory);
    text.assign(4 * page, 'x');
    const size_t pageStart = page - reinterpret_cast<uintptr_t>(text.data()) % page;
    const char* begin = text.data() + pageStart - 1;
    memory.Forget(begin, begin + 2 * page + 2);

    std::string expected(4 * page, 'x');
    expected.replace(pageStart, 2 * page, 2 * page, '\0');
    EXPECT_EQ(std::string_view(text), expected);

    std::vector<char> heap(4 * page, 'y');
    memory.Forget(heap.data(), heap.data() + heap.size());
    EXPECT_EQ(std::string(heap.begin(), heap.end()), std::string(4 * page, 'y'));
}

// Freed room is never handed out again, so on small pages its whole pages go back at once, and
// a list that grows keeps only its last room; on large pages it stays until the end.
TEST(ScratchMemory, GivesBackWhatIsFreedOnlyOnSmallPages) {
    const size_t page = static_cast<size_t>(getpagesize());
    for (const auto pages : {ScratchMemory::Pages::Small, ScratchMemory::Pages::Large}) {
        ScratchMemory memory(pages);
        auto* block = static_cast<char*>(memory.allocate(4 * page));
        std::fill_n(block, 4 * page, 'x');
        auto* kept = static_cast<char*>(memory.allocate(page));
        std::fill_n(kept, page, 'y');
        memory.deallocate(block, 4 * page);

        const size_t pageStart = (page - reinterpret_cast<uintptr_t>(block) % page) % page;
        const bool small = pages == ScratchMemory::Pages::Small;
        EXPECT_EQ(block[pageStart + page], small ? '\0' : 'x');
        EXPECT_EQ(std::string_view(kept, page), std::string(page, 'y'));
    }
}

size_t AnonymousKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:"))
            return std::stoul(line.substr(line.find(':') + 1));
    }
    return 0;
}

// What a thread that has ended freed between the blocks that it left in use goes back to the
// system, and the first heap keeps its reserve.
TEST(Heap, GivesBackTheFreePagesOfThreadsThatHaveEnded) {
    UseLargePagesForHeap();
    if (mallinfo2().arena == 0)
        GTEST_SKIP() << "another allocator is in use";
    constexpr size_t kBlocks = 64;
    constexpr size_t kBlock = 128 * 1024;
    std::vector<std::unique_ptr<char[]>> kept;
    std::thread([&] {
        std::vector<std::unique_ptr<char[]>> freed;
        for (size_t block = 0; block < kBlocks; ++block) {
            freed.push_back(std::make_unique<char[]>(kBlock));
            std::fill_n(freed.back().get(), kBlock, 'x');
            kept.push_back(std::make_unique<char[]>(64));
        }
    }).join();
    const void* end = sbrk(0);
    const size_t before = AnonymousKib();
    GiveBackFreePages();
    EXPECT_GT(before, AnonymousKib() + kBlocks * kBlock / 1024 / 2);
    EXPECT_EQ(sbrk(0), end);
}

} // namespace
