/*
 * Reads typed values and strings from a resource file into variables of the caller. The fixed-size
 * readers go through one template, which compares the stored size with that of the variable before
 * it copies; the string reader checks the length against the buffer instead.
 */
#include "foundation/files/TypedResources.h"

#include "platform/storage/BResources.h"
#include "platform/support/BRect.h"
#include "platform/support/Color.h"

#include <cstring>

namespace {

template <typename Value>
bool Find(const BResources& resources, type_code type, int32 id, Value& value) {
    size_t size = 0;
    const void* data = resources.LoadResource(type, id, &size);
    // The size has to match exactly: two stored bytes asked for as an int32 are refused, not
    // widened.
    if (!data || size != sizeof value)
        return false;
    // Copied bytewise, since the resource data need not be aligned for Value.
    std::memcpy(&value, data, size);
    return true;
}

} // namespace

bool LibFindRGBResource(const BResources& resources, int32 id, rgb_color& value) {
    return Find(resources, B_RGB_COLOR_TYPE, id, value);
}

bool LibFindRectResource(const BResources& resources, int32 id, BRect& value) {
    return Find(resources, B_RECT_TYPE, id, value);
}

bool LibFindShortResource(const BResources& resources, int32 id, int8& value) {
    return Find(resources, B_INT8_TYPE, id, value);
}

bool LibFindLongResource(const BResources& resources, int32 id, int32& value) {
    return Find(resources, B_INT32_TYPE, id, value);
}

bool LibFindBoolResource(const BResources& resources, int32 id, bool& value) {
    // Read as a byte, because a bool must not hold a bit pattern other than 0 or 1. A stored 2
    // becomes true.
    uint8 byte = 0;
    if (!Find(resources, B_BOOL_TYPE, id, byte))
        return false;
    value = byte != 0;
    return true;
}

bool LibFindStringResource(const BResources& resources, int32 id, char* buffer, size_t capacity) {
    if (capacity == 0)
        return false;
    buffer[0] = '\0';
    const auto* text = static_cast<const char*>(resources.LoadResource(B_STRING_TYPE, id));
    // Equal is too long as well, as the terminator needs a byte: a capacity of 4 takes "abc" but
    // not "abcd".
    if (!text || std::strlen(text) >= capacity)
        return false;
    std::strcpy(buffer, text);
    return true;
}
