#pragma once

#include "foundation/text/LibString.h"

/// Which of the user's kinds of address, telephone or e-mail a vCard type stands for.
struct vCardMap {
    vCardMap() = default;
    explicit vCardMap(const char* typeWord) : name(typeWord) {}

    void PrintToStream() const;

    bool operator==(const vCardMap& other) const { return name == other.name; }
    bool operator>(const vCardMap& other) const { return name > other.name; }

    /// Of the kind; 0 when the type is not converted.
    uint32 uid = 0;
    /// The type's word in a card, in lower case, or several joined by semicolons ("home;fax"),
    /// for a line that has each of them.
    LibString name;
    LibString label;
    /// The row for lines that have no usable type.
    bool isDefault = false;
    /// Of the rows whose types a line has, the one that ranks highest takes it.
    int32 specificity = 0;
};
