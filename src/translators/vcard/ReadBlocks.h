#pragma once

#include "platform/support/Heap.h"
#include "translators/vcard/ContentLineReader.h"

#include <cstddef>

/// Hands each outermost block of the file that is a valid `Block` to `take`, holding only one at a
/// time. False, with nothing taken, when the file begins with anything else.
template <typename Block>
bool ReadBlocks(const char* path, auto take) {
    // The text of a large file goes back to the system when it is read; the heap would keep it.
    ScratchMemory memory;
    const std::pmr::string text = ContentLineReader::Load(path, memory);
    ContentLineReader lines(text);
    // A block keeps nothing of the text, so what has been read goes back as the records grow.
    constexpr std::ptrdiff_t kForgetEvery = std::ptrdiff_t{4} << 20;
    const char* forgotten = text.data();
    bool isFirst = true;
    do {
        Block block;
        block.Parse(lines);
        if (block.IsValid())
            take(block);
        else if (isFirst)
            return false;
        isFirst = false;
        if (const char* read = lines.Rest().data(); read - forgotten >= kForgetEvery) {
            memory.Forget(text.data(), read);
            forgotten = read;
        }
    } while (!lines.AtEnd());
    return true;
}
