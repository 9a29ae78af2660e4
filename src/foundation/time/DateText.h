#pragma once

#include "foundation/text/Ascii.h"
#include "platform/support/Types.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

/// Reading and writing the pieces of date and time text, whatever the C library's locale is.
namespace date_text {

using namespace ascii;

constexpr bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

/// Null reads as the empty text.
constexpr std::string_view View(const char* text) {
    return text ? text : "";
}

/// At most `count` bytes from `from` on; empty behind the end.
constexpr std::string_view Slice(std::string_view text, size_t from,
                                 size_t count = std::string_view::npos) {
    return text.substr(std::min(from, text.size()), count);
}

constexpr size_t CountLeadingDigits(std::string_view text) {
    return static_cast<size_t>(std::ranges::find_if_not(text, IsDigit) - text.begin());
}

/// The value of the digits that start the text after any blanks: 0 without digits, and the
/// largest int32 when there are too many.
constexpr int32 ReadNumber(std::string_view text) {
    text = TrimStart(text);
    int64 value = 0;
    for (char digit : text.substr(0, CountLeadingDigits(text)))
        value = std::min<int64>(value * 10 + (digit - '0'), std::numeric_limits<int32>::max());
    return static_cast<int32>(value);
}

/// Cuts the digits at the front, and the one byte that ends them, off the text.
constexpr std::string_view TakeDigitRun(std::string_view& text) {
    const std::string_view run = text.substr(0, CountLeadingDigits(text));
    text = Slice(text, run.size() + 1);
    return run;
}

/// With `pad`, a value below 10 gets a leading zero.
inline std::string WriteNumber(int32 value, bool pad) {
    return (pad && value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace date_text
