#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

/// Copies at most 16 bytes between regions that do not overlap, in a few words and without a call:
/// most names, values and texts are that short.
inline void CopyFewBytes(char* to, const char* from, std::size_t size) {
    const auto copy = [&]<typename Word>(Word) {
        Word first;
        Word last;
        std::memcpy(&first, from, sizeof(Word));
        std::memcpy(&last, from + size - sizeof(Word), sizeof(Word));
        std::memcpy(to, &first, sizeof(Word));
        std::memcpy(to + size - sizeof(Word), &last, sizeof(Word));
    };
    if (size >= sizeof(std::uint64_t)) {
        copy(std::uint64_t{});
    } else if (size >= sizeof(std::uint32_t)) {
        copy(std::uint32_t{});
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

/// Like memcpy, for regions that do not overlap, and quicker for a few bytes.
inline void CopyBytes(char* to, const char* from, std::size_t size) {
    if (size > 2 * sizeof(std::uint64_t))
        std::memcpy(to, from, size);
    else
        CopyFewBytes(to, from, size);
}
