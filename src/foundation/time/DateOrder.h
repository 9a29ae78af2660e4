#pragma once

#include "platform/support/Types.h"

#include <optional>
#include <string>
#include <string_view>

/// Order strings such as "W, D M Y", and reading a text that was written by one.
namespace date_order {

/// Drops every element letter that has occurred before.
[[nodiscard]] std::string WithoutRepeats(std::string_view order);

/// Drops an element with its separators, but for one between the elements on both sides.
[[nodiscard]] std::string WithoutElement(std::string_view order, char letter);

/// A month or weekday name within a text.
struct Name {
    /// Points into the text; empty when there is no name.
    std::string_view written;
    /// The position in the label table.
    size_t index = 0;
};

struct Reading {
    int32 day = 0;
    int32 month = 0;
    /// A calendar year; the current one when the order has none.
    int32 year = 0;
    Name monthName;
    Name weekdayName;
};

struct Shape {
    std::string_view order;
    int32 language;
    bool ignoreCase;
    /// How many digits the year has where it touches another number.
    size_t yearDigits;
};

/// Nothing unless the whole text is a valid date of that shape. Blanks are free, the weekday may
/// be left out, and the month may be a name or a number.
[[nodiscard]] std::optional<Reading> Read(std::string_view text, const Shape& shape);

} // namespace date_order
