#pragma once

#include "platform/support/CopyBytes.h"
#include "platform/support/Types.h"

#include <bit>
#include <cstring>
#include <string_view>

/// The flattened form of a message; see docs/message-format.md.
namespace FlatFormat {

static_assert(std::endian::native == std::endian::little,
              "values are stored as they lie in memory");

constexpr std::string_view kMagic{"TWM\1", 4};
constexpr size_t kSizeOffset = 4;
constexpr size_t kWhatOffset = 8;
constexpr size_t kHeaderSize = 12;
constexpr size_t kMaxSize = size_t{1} << 30;
constexpr int kMaxDepth = 64;

struct KnownType {
    type_code type;
    /// 0 when each item carries its own size.
    uint32 size;
};

/// A field's tag is its type's place in this table. Tag 0 is followed by the type code itself.
constexpr KnownType kKnownTypes[] = {
    {0, 0},
    {B_INT32_TYPE, 4},
    {B_STRING_TYPE, 0},
    {B_BOOL_TYPE, 1},
    {B_MESSAGE_TYPE, 0},
    {B_INT8_TYPE, 1},
    {B_INT16_TYPE, 2},
    {B_INT64_TYPE, 8},
    {B_FLOAT_TYPE, 4},
    {B_DOUBLE_TYPE, 8},
    {B_POINT_TYPE, 8},
    {B_RECT_TYPE, 16},
    {B_POINTER_TYPE, 8},
    {B_MESSENGER_TYPE, 12},
    {B_REF_TYPE, 0},
};

constexpr uint8 TagOf(type_code type) {
    for (size_t tag = 1; tag < std::size(kKnownTypes); ++tag) {
        if (kKnownTypes[tag].type == type)
            return static_cast<uint8>(tag);
    }
    return 0;
}

constexpr uint32 FixedSizeOf(type_code type) {
    return kKnownTypes[TagOf(type)].size;
}

constexpr bool IsText(type_code type) {
    return type == B_STRING_TYPE || type == B_REF_TYPE;
}

/// The bytes that a count takes: seven bits to a byte.
constexpr size_t CountSize(size_t count) {
    constexpr int kDigitBits = 7;
    return count < (size_t{1} << kDigitBits)
               ? 1
               : (std::bit_width(count) + kDigitBits - 1) / kDigitBits;
}

inline uint32 Load32(const char* at) {
    uint32 value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

/// The size that a header claims for its message; 0 when it is no header of ours.
inline size_t ClaimedSize(const char* header) {
    const size_t size = Load32(header + kSizeOffset);
    // One word compared, not a call: every nested message is judged by this.
    const bool ours = Load32(header) == Load32(kMagic.data());
    return ours && size > kHeaderSize && size <= kMaxSize ? size : 0;
}

/// Whether `item` may be an item of this type in a message that is not itself nested.
bool IsWellFormedItem(type_code type, std::string_view item);

} // namespace FlatFormat
