/*
 * Files each text's number under the runs of one to three bytes that it holds, each run packed
 * into one key. A look-up cuts the sought text into runs of the longest such length that fits it
 * and gives the shortest list found. The texts are not kept, so a caller has to check the
 * candidates itself.
 */
#include "model/records/SubstringIndex.h"

#include <algorithm>

namespace {

constexpr size_t kLongestRun = 3;

uint32 Packed(std::string_view run) {
    uint32 packed = 0;
    for (const char c : run)
        packed = packed << 8 | static_cast<uint8>(c);
    return packed;
}

} // namespace

void SubstringIndex::Add(uint32 number, std::string_view text) {
    const auto file = [&](std::string_view run) {
        std::vector<uint32>& holders = m_holders[Packed(run)];
        // Numbers rise, so a repeat can only be the last one: "aaa" is filed once under "a".
        if (holders.empty() || holders.back() != number)
            holders.push_back(number);
    };

    if (text.empty())
        file(text);
    for (size_t length = 1; length <= kLongestRun; ++length) {
        for (size_t start = 0; start + length <= text.size(); ++start)
            file(text.substr(start, length));
    }
}

std::span<const uint32> SubstringIndex::Candidates(std::string_view sought) const {
    const size_t length = std::min(sought.size(), kLongestRun);
    std::span<const uint32> fewest;
    for (size_t start = 0; start + length <= sought.size(); ++start) {
        const auto found = m_holders.find(Packed(sought.substr(start, length)));
        // A text that contains `sought` holds each of its runs, so one unknown run rules out every
        // text.
        if (found == m_holders.end())
            return {};
        if (start == 0 || found->second.size() < fewest.size())
            fewest = found->second;
    }
    return fewest;
}
