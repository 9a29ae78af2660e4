#pragma once

#include <cstddef>
#include <memory_resource>

/// Asks the system to back the heap of this process with large pages, where it offers them. Opening
/// a big data file otherwise spends more time on page faults than on its records. In exchange, the
/// process keeps what it frees for its own reuse. `BApplication` calls this; later calls do
/// nothing.
void UseLargePagesForHeap();

/// The same for the heap that the calling thread allocates from, where that is one of the others
/// that threads share, for threads that allocate much at length, such as those that restore the
/// records of a file: past the part of it that a file of ordinary size fills, which stays on small
/// pages. Does nothing until `UseLargePagesForHeap` has done its part, and costs little once the
/// thread's heap has been seen to.
void UseLargePagesForThreadHeap();

/// Gives back to the system the whole pages that lie free inside the heaps, and keeps the heap's
/// reserve. For the end of work that many threads did at once, such as reading a file: what a
/// thread frees stays in the heap that it used, where the threads that come later seldom look.
void GiveBackFreePages();

/// Memory for work that needs much of it for a short while, as a sort does: it comes from the
/// system in large blocks and goes back whole when this ends, where the heap would keep it for
/// good. What is freed before then is not reused. One thread at a time.
class ScratchMemory : public std::pmr::memory_resource {
public:
    /// Large pages spare the page faults of much work, but a large page is taken whole once any
    /// byte of it is used: memory that grows a little at a time, and may stop anywhere, is better
    /// on small ones. There, what is freed gives its whole pages back at once, as a growing list's
    /// earlier room.
    enum class Pages { Large, Small };

    explicit ScratchMemory(Pages pages = Pages::Large) : m_pages(pages) {}
    ~ScratchMemory() override;
    ScratchMemory(const ScratchMemory&) = delete;
    ScratchMemory& operator=(const ScratchMemory&) = delete;

    /// Gives the whole pages between `begin` and `end` back to the system, for work that will not
    /// read them again: a large file's text once it has been read past. Does nothing for memory
    /// that did not come from here.
    void Forget(const void* begin, const void* end);

private:
    struct Block;

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    Pages m_pages;
    Block* m_last = nullptr;
    char* m_free = nullptr;
    char* m_end = nullptr;
};
