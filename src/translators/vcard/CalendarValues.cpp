/*
 * Reads the dates and repeat rules of vCalendar text. ParseCalendarMoment brings a date to one
 * basic form before parsing it. ApplyCalendarRule sorts the words of a rule into a cycle and an
 * end, and touches the event only after the last word has been accepted.
 */
#include "translators/vcard/CalendarValues.h"

#include "foundation/text/Ascii.h"
#include "foundation/text/LibStringIterator.h"
#include "model/events/pimRepeat.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr size_t kDateLength = 8;
constexpr size_t kTimeOfDayLength = 4;
constexpr size_t kLongestInterval = 5;
constexpr size_t kLongestDayNumber = 3;
constexpr size_t kLongestCount = 9;
constexpr char kMidnight[] = "T000000";

constexpr std::string_view kCycles[] = {"D", "W", "MP", "MD", "YM", "YD"};
constexpr std::string_view kWeekdays[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

bool IsNumber(std::string_view text, size_t mostDigits) {
    return !text.empty() && text.size() <= mostDigits && std::ranges::all_of(text, ascii::IsDigit);
}

bool IsPositiveNumber(std::string_view text, size_t mostDigits) {
    return IsNumber(text, mostDigits) && text.find_first_not_of('0') != text.npos;
}

// "W2" passes, while "W" and "W0" fail for want of a positive interval. No cycle is the beginning
// of another, so their order does not matter.
bool IsCycleWord(std::string_view word) {
    return std::ranges::any_of(kCycles, [word](std::string_view cycle) {
        return word.starts_with(cycle) &&
               IsPositiveNumber(word.substr(cycle.size()), kLongestInterval);
    });
}

/// A weekday, or a number that may count from the start or from the end.
bool IsDayWord(std::string_view word) {
    if (std::ranges::count(kWeekdays, word) > 0)
        return true;
    // Only one sign is dropped: "2-" is tested as "2", but "2--" fails.
    if (word.ends_with('+') || word.ends_with('-'))
        word.remove_suffix(1);
    return IsPositiveNumber(word, kLongestDayNumber);
}

// The moment holds UTC digits read as if they were local. timegm takes the same digits as UTC, so
// 12:00 becomes 14:00 where the clock is two hours ahead.
LibDateTime LocalFromUtc(LibDateTime moment) {
    tm fields{};
    moment.GetDateTime(&fields);
    moment.SetDateTime(timegm(&fields), true);
    return moment;
}

} // namespace

std::optional<CalendarMoment> ParseCalendarMoment(std::string_view text) {
    LibString basic(ascii::Trim(text));
    // "2024-05-03" becomes "20240503", and the length test below counts on that.
    basic.RemoveAllChar('-');
    basic.RemoveAllChar(':');
    const bool isBareDate = basic.Length() == kDateLength;
    if (isBareDate)
        basic += kMidnight;

    LibDateTime moment;
    if (!moment.SetIso8601(basic) || basic.BeginsWith("0000"))
        return std::nullopt;
    // A bare date now ends in a zero, never in Z, so no time zone can move it to another day.
    return CalendarMoment{basic.EndsWith("Z", true) ? LocalFromUtc(moment) : moment, isBareDate};
}

void ApplyCalendarRule(std::string_view rule, pimEvent& event) {
    LibStringIterator words{LibString(rule)};
    words.ToUpperCase();
    // Splits a count from the word before it: "MO#10" becomes "MO #10".
    words.Replace("#", " #");

    LibString cycle;
    if (!words.GetNextWord(cycle) || !IsCycleWord(cycle.View()))
        return;
    LibString end = pimRepeat::kNoEnd;
    for (LibString word; words.GetNextWord(word);) {
        const std::string_view text = word.View();
        // Digits are told apart by length: up to three are a day, four a time, eight a date.
        if (IsDayWord(text)) {
            cycle.Append(" ").Append(text);
        } else if (text == "LD") {
            // The last day is the first counted from the end.
            cycle += " 1-";
        } else if (text.size() == kTimeOfDayLength && IsNumber(text, kTimeOfDayLength)) {
            continue; // Every occurrence has the event's own time of day.
        } else if (text.starts_with('#') && IsNumber(text.substr(1), kLongestCount)) {
            // "#0" is accepted but sets no end.
            if (IsPositiveNumber(text.substr(1), kLongestCount))
                end = word;
        } else if (IsNumber(text, kDateLength) && text.size() == kDateLength) {
            end = word += kMidnight;
        } else if (LibDateTime().SetIso8601(word)) {
            // Not converted from UTC: our own rules carry a Z too, and mean the local day.
            end = word;
        } else {
            // One unknown word, such as the cycle of a second rule, drops the whole rule.
            return;
        }
    }
    event.SetRepeatCyclePart(cycle);
    event.SetRepeatEndPart(end);
    // The event must already have its start date.
    event.SetRepeatStart(event.StartDate());
}
