/*
 * Looks up bitmaps and strings by name in a resource file, and adds new strings under the first
 * free id.
 */
#include "foundation/files/qResources.h"

#include "platform/interface/BBitmap.h"
#include "platform/interface/Icons.h"

#include <cstring>

namespace {

constexpr type_code kBitmapType = 'BBMP';

} // namespace

qResources::qResources(uint32 mode, const char* path) {
    SetTo(path, mode);
}

BBitmap* qResources::GetBitmap(const char* name) const {
    return name ? LoadBitmapResource(*this, kBitmapType, name).release() : nullptr;
}

LibString qResources::GetString(const char* name) const {
    if (!HasString(name))
        return {};
    return static_cast<const char*>(LoadResource(B_STRING_TYPE, name));
}

bool qResources::HasString(const char* name) const {
    return name && HasResource(B_STRING_TYPE, name);
}

status_t qResources::SetString(const char* name, const char* text) {
    if (!text)
        return B_BAD_VALUE;
    // The extra byte stores the terminator, which GetString relies on when it reads the data as a
    // C string.
    return AddResource(B_STRING_TYPE, GetNextId(B_STRING_TYPE), text, std::strlen(text) + 1, name);
}

int32 qResources::GetNextId(type_code type) const {
    int32 id = 0;
    // Probes upwards from 0: with 0, 1 and 3 taken, the result is 2.
    while (HasResource(type, id))
        ++id;
    return id;
}
