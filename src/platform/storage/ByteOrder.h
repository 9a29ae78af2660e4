#pragma once

#include "platform/support/Types.h"

#include <string>
#include <string_view>

inline void AppendLittleEndian(std::string& bytes, uint32 value, size_t size = 4) {
    for (size_t index = 0; index < size; ++index) {
        bytes += static_cast<char>(value >> (8 * index));
    }
}

/// The number in the `size` bytes at `offset`, which the caller knows to be there.
inline uint32 LittleEndianAt(std::string_view bytes, size_t offset, size_t size = 4) {
    uint32 value = 0;
    for (size_t index = 0; index < size; ++index) {
        value |= uint32{static_cast<uint8>(bytes[offset + index])} << (8 * index);
    }
    return value;
}

inline uint32 BigEndianAt(std::string_view bytes, size_t offset) {
    return __builtin_bswap32(LittleEndianAt(bytes, offset));
}
