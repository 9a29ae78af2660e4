#pragma once

#include "translators/vcard/ContentLineReader.h"

/// Hands each outermost block of the file that is a valid `Block` to `take`, holding only one at a
/// time. False, with nothing taken, when the file begins with anything else.
template <typename Block>
bool ReadBlocks(const char* path, auto take) {
    const std::string text = ContentLineReader::Load(path);
    ContentLineReader lines(text);
    bool isFirst = true;
    do {
        Block block;
        block.Parse(lines);
        if (block.IsValid())
            take(block);
        else if (isFirst)
            return false;
        isFirst = false;
    } while (!lines.AtEnd());
    return true;
}
