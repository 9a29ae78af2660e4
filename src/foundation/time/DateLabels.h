#pragma once

#include "platform/support/Types.h"

#include <span>
#include <string_view>

/// The month and weekday names of the twelve languages, by language code. A code outside the
/// table is English.

using DateLabels = std::span<const std::string_view>;

constexpr int32 kEnglishLabels = 0;
constexpr int32 kLabelLanguageCount = 12;

[[nodiscard]] const char* LanguageName(int32 language);
/// January first.
[[nodiscard]] DateLabels MonthLabels(int32 language);
/// Sunday first.
[[nodiscard]] DateLabels WeekdayLabels(int32 language);
