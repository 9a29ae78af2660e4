#pragma once

#include "foundation/text/LibString.h"

#include <unordered_map>

struct FormatContext;

/// Finds the contacts that the master list held when it was made, by their full names. It lives
/// under the store lock.
class AttendeeFinder {
public:
    /// Of the context's contacts, and its prefixes and suffixes of names.
    explicit AttendeeFinder(const FormatContext& context);

    /// The first contact with this very name, else the first with its first and last name. 0 when
    /// there is none, and for an empty name.
    uint32 Find(const LibString& fullName) const;

private:
    const FormatContext& m_context;
    std::unordered_map<LibString, uint32> m_byFullName;
    std::unordered_map<LibString, uint32> m_byFirstAndLast;
};
