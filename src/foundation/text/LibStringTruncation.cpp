#include "foundation/text/LibString.h"
#include "platform/interface/BFont.h"
#include "platform/support/BRect.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view kEllipsis = "...";

/// The lengths at which a text can be cut between two characters, or just 0 when it has only one.
std::vector<int32> CutPoints(const char* text) {
    std::vector<int32> cuts;
    int64 index = 0;
    uint32 size = 0;
    for (LibString::NextCharacter(text, index, size); text[index];
         LibString::NextCharacter(text, index, size))
        cuts.push_back(static_cast<int32>(index));
    if (cuts.empty())
        cuts.push_back(0);
    return cuts;
}

} // namespace

int32 LibString::Truncate(const BFont& font, int32 width, BRect& kept) {
    const auto fits = [&](const char* text) {
        return static_cast<int32>(font.StringWidth(text)) < width;
    };
    const int32 length = Length();
    if (length == 0 || fits(String()))
        return length;

    const std::vector<int32> cuts = CutPoints(String());
    std::string trial;
    // The shortest cut is taken even when it does not fit.
    const auto tooWide = std::partition_point(cuts.begin() + 1, cuts.end(), [&](int32 cut) {
        return fits(trial.assign(String(), cut).append(kEllipsis).c_str());
    });
    const int32 cut = *std::prev(tooWide);

    SetLength(cut);
    kept.left = 0;
    kept.right = font.StringWidth(String());
    Append(kEllipsis);
    return length - cut;
}
