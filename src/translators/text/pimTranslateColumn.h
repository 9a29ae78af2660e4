#pragma once

#include "foundation/text/LibString.h"

/// Ties a position in the records of a file to a data field of a contact or an event.
class pimTranslateColumn {
public:
    /// On import the position, from 0. On export 0 leaves the column out.
    int32 location = 0;
    /// The group of the data field, and the field within it.
    int32 category = 0;
    uint32 uid = 0;
    LibString label;

    /// The one number by which the panels know the data field.
    int32 Code() const { return static_cast<int32>(static_cast<uint32>(category) + uid); }

    bool operator==(const pimTranslateColumn& other) const { return location == other.location; }
    bool operator>(const pimTranslateColumn& other) const { return location > other.location; }

    void PrintToStream() const;
};
