#include "platform/support/Heap.h"

#include <gtest/gtest.h>
#include <string>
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

} // namespace
