#include "platform/support/Heap.h"

#include <algorithm>
#include <barrier>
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

struct Mapping {
    std::string line;
    std::string flags;
};

/// The mapping that holds `address`, as the system lists it.
Mapping MappingOf(const void* address) {
    const auto at = reinterpret_cast<uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    Mapping mapping;
    bool holds = false;
    for (std::string line; std::getline(smaps, line);) {
        uintptr_t start = 0;
        uintptr_t end = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &start, &end) == 2) {
            holds = start <= at && at < end;
            mapping = {line, ""};
        } else if (holds && line.starts_with("VmFlags:")) {
            mapping.flags = line;
            return mapping;
        }
    }
    return {};
}

// Threads that share heaps allocate at once and free what the others allocated, and the end of
// each heap besides the first, where large files take room, is writable and on large pages.
TEST(Heap, PutsTheEndsOfTheHeapsOfThreadsOnLargePages) {
    UseLargePagesForHeap();
    if (mallinfo2().arena == 0)
        GTEST_SKIP() << "another allocator is in use";
    constexpr int kThreads = 6;
    constexpr size_t kBlocks = 4000;
    // So the C library reserves each of the heaps that the threads share, on 64-bit systems.
    constexpr uintptr_t kHeapSize = uintptr_t{64} << 20;
    const auto sizeOf = [](size_t block) { return 16 + block % 7 * 300; };
    std::vector<std::vector<char*>> blocks(kThreads);
    std::vector<Mapping> heapEnds(kThreads);
    std::barrier allocated(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            UseLargePagesForThreadHeap();
            for (size_t block = 0; block < kBlocks; ++block) {
                blocks[thread].push_back(static_cast<char*>(std::malloc(sizeOf(block))));
                std::fill_n(blocks[thread].back(), sizeOf(block), static_cast<char>('a' + thread));
            }
            if (!MappingOf(blocks[thread].front()).line.ends_with("[heap]")) {
                const auto heap =
                    reinterpret_cast<uintptr_t>(blocks[thread].front()) & ~(kHeapSize - 1);
                heapEnds[thread] = MappingOf(reinterpret_cast<void*>(heap + kHeapSize - 1));
            }
            allocated.arrive_and_wait();
            // The next thread's blocks, freed here while it frees another's.
            const int other = (thread + 1) % kThreads;
            for (size_t block = 0; block < kBlocks; ++block) {
                char* memory = blocks[other][block];
                EXPECT_EQ(std::count(memory, memory + sizeOf(block), 'a' + other),
                          static_cast<std::ptrdiff_t>(sizeOf(block)));
                std::free(memory);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    int others = 0;
    for (const Mapping& end : heapEnds) {
        if (end.line.empty())
            continue;
        ++others;
        EXPECT_NE(end.line.find(" rw-p "), std::string::npos) << end.line;
        EXPECT_NE(end.flags.find(" hg"), std::string::npos) << end.line;
    }
    EXPECT_GT(others, 0);
}

} // namespace
