#include "model/records/TelephoneNumber.h"

#include "foundation/text/Ascii.h"

#include <algorithm>

namespace {

constexpr char kPlace = '#';
constexpr std::string_view kKeypadDigits = "22233344455566677778889999";

bool IsAscii(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return static_cast<uint8>(c) >= 0x80; });
}

/// Fills the mask's places from the front of `characters`, which it takes away.
void Place(std::string_view mask, std::string_view& characters, LibString& result) {
    for (const char c : mask) {
        if (c != kPlace) {
            result += c;
        } else if (!characters.empty()) {
            result += characters.front();
            characters.remove_prefix(1);
        }
    }
}

/// The mask with `extra` more places beside its first one, or at its end when it has none.
std::string Widened(std::string_view mask, int32 extra) {
    std::string widened(mask);
    return widened.insert(std::min(mask.find(kPlace), mask.size()), std::max(extra, 0), kPlace);
}

} // namespace

void TelephoneNumber::StripNumber(LibString& digits) const {
    LibString stripped;
    for (const char c : View()) {
        if (ascii::IsDigit(c))
            stripped += c;
        else if (ascii::IsAlpha(c))
            stripped += kKeypadDigits[ascii::ToUpper(c) - 'A'];
    }
    digits = std::move(stripped);
}

void TelephoneNumber::Reformat(const LibString& areaCode, const LibString& numberMask,
                               const LibString& areaCodeMask, LibString& result) {
    LibString typed = *this;
    StripAllSpaces();
    StripPunct();

    const int32 localLength = numberMask.Count(kPlace);
    const int32 areaLength = areaCodeMask.Count(kPlace);
    const bool isLocal = Length() == localLength;
    const bool hasAreaCode = Length() == localLength + areaLength;
    // A place takes one byte, so the mask would tear a longer character apart.
    if ((!isLocal && !hasAreaCode) || !IsAscii(View())) {
        result = std::move(typed);
        return;
    }

    LibString text = isLocal ? areaCode : LibString();
    const int32 surplus = text.Length() - areaLength;
    const bool showAreaCode = hasAreaCode || !text.IsEmpty();
    text += *this;

    std::string_view characters = text.View();
    LibString laidOut;
    if (showAreaCode)
        Place(Widened(areaCodeMask.View(), surplus), characters, laidOut);
    Place(numberMask.View(), characters, laidOut);
    result = std::move(laidOut);
}
