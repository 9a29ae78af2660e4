#pragma once

#include "platform/support/Types.h"

class BRect;
class BResources;
struct rgb_color;

// Each is false, with the value untouched, when the resource is missing or of another size.
bool LibFindRGBResource(const BResources& resources, int32 id, rgb_color& value);
bool LibFindRectResource(const BResources& resources, int32 id, BRect& value);
bool LibFindShortResource(const BResources& resources, int32 id, int8& value);
bool LibFindLongResource(const BResources& resources, int32 id, int32& value);
bool LibFindBoolResource(const BResources& resources, int32 id, bool& value);

/// False, with the buffer empty, when the text is missing or does not fit.
bool LibFindStringResource(const BResources& resources, int32 id, char* buffer, size_t capacity);

template <size_t capacity>
bool LibFindStringResource(const BResources& resources, int32 id, char (&buffer)[capacity]) {
    return LibFindStringResource(resources, id, buffer, capacity);
}
