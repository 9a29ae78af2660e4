#pragma once

#include "platform/support/Types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One word, number or separator of a date text.
struct DateToken {
    enum class Kind {
        End,
        Number,
        /// Written with a sign; also "last", "this" and "next".
        SignedNumber,
        NegativeZero,
        Colon,
        Comma,
        Dot,
        /// "-" or "/".
        Dash,
        Plus,
        Weekday,
        Month,
        OrdinalSuffix,
        Meridian,
        /// The value is in minutes west of UTC.
        Zone,
        /// The value is that of the zone's standard time.
        DaylightZone,
        DayWord,
        SecondsUnit,
        MonthsUnit,
        UnlistedWord,
        OtherCharacter,
    };

    Kind kind = Kind::End;
    int32 value = 0;
};

/// Nothing when a comment is left open.
[[nodiscard]] std::optional<std::vector<DateToken>> TokenizeDate(std::string_view text);

/// Classifies an upper-case word, which loses its dots and its plural "S". `kind` and `value` stay
/// as they are for an unknown word.
void lookup_date_word(std::string& word, DateToken::Kind& kind, int32& value);
