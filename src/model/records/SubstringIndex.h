#pragma once

#include "platform/support/Types.h"

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Narrows down which of many numbered texts can contain a given one, by the runs of up to three
/// bytes that each of them holds.
class SubstringIndex {
public:
    /// Numbers must rise from call to call.
    void Add(uint32 number, std::string_view text);
    /// In rising order, every text that contains `sought`, and perhaps others. For the empty text,
    /// only the empty ones. Valid until the next `Add`.
    std::span<const uint32> Candidates(std::string_view sought) const;

private:
    std::unordered_map<uint32, std::vector<uint32>> m_holders;
};
