#pragma once

#include "foundation/text/LibString.h"
#include "translators/KindMenu.h"

class BMessage;

/// One vCard type as the settings panel edits it: by labels rather than by uids.
struct PrefMap {
    PrefMap() = default;
    PrefMap(const char* sourceLabel, const char* destinationName)
        : source(sourceLabel), destination(destinationName) {}

    void Archive(BMessage& archive) const;
    void Restore(const BMessage& archive, int32 index);
    void PrintToStream() const;

    bool operator==(const PrefMap& other) const { return source == other.source; }
    bool operator>(const PrefMap& other) const { return source > other.source; }

    LibString source;
    /// The name of a kind.
    LibString destination{kDoNotConvert};
    bool isDefault = false;
};
