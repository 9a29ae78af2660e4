#pragma once

#include "foundation/text/LibString.h"
#include "platform/storage/BResources.h"

class BBitmap;

/// A program's pictures and strings, by name. Cheap enough to open for each button.
class qResources : public BResources {
public:
    /// A null path is the running program. Where the file cannot be opened, nothing is found.
    explicit qResources(uint32 mode = B_READ_ONLY, const char* path = nullptr);

    /// A new bitmap, which the caller owns; null when there is none.
    [[nodiscard]] BBitmap* GetBitmap(const char* name) const;

    /// Empty when there is none.
    LibString GetString(const char* name) const;
    bool HasString(const char* name) const;
    /// Adds the text under the lowest free id. Needs a mode that writes.
    status_t SetString(const char* name, const char* text);

    /// The lowest id, from 0, that the type has free.
    int32 GetNextId(type_code type) const;

    /// Changes are stored as they are made, so there is nothing to do.
    void Close() {}
};
