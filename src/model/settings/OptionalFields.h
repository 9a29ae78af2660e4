#pragma once

#include "foundation/text/LibString.h"
#include "platform/app/BMessage.h"

// Each of these takes a field when the archive holds it, and otherwise leaves the value alone.

inline void RestoreIfPresent(const BMessage& archive, const char* key, bool& value) {
    if (archive.HasBool(key))
        value = archive.FindBool(key);
}

inline void RestoreIfPresent(const BMessage& archive, const char* key, LibString& value) {
    if (archive.HasString(key))
        value = archive.FindString(key);
}

/// For whatever is archived as an int32: numbers, enumerations and characters.
template <typename Number>
void RestoreIfPresent(const BMessage& archive, const char* key, Number& value) {
    if (archive.HasInt32(key))
        value = static_cast<Number>(archive.FindInt32(key));
}
