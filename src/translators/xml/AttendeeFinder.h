#pragma once

#include "foundation/text/LibString.h"

#include <unordered_map>

/// Finds the contacts that the master list held when it was made, by their full names. It lives
/// under the store lock.
class AttendeeFinder {
public:
    AttendeeFinder();

    /// The first contact with this very name, else the first with its first and last name. 0 when
    /// there is none, and for an empty name.
    uint32 Find(const LibString& fullName) const;

private:
    std::unordered_map<LibString, uint32> m_byFullName;
    std::unordered_map<LibString, uint32> m_byFirstAndLast;
};
