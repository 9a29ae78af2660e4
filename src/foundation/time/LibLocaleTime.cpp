/*
 * Writes times of day in the user's format and reads them back. Format builds the text from the
 * flags, the separator and the suffixes. GetTime picks out up to three numbers and leaves it to
 * IsAfternoon to decide from the suffixes whether twelve hours must be added. FormatForEntry ties
 * the two together: it formats with an adjusted copy and uses IsAfternoon to check that the
 * afternoon mark will be recognised on reading.
 */
#include "foundation/time/LibLocaleTime.h"

#include "foundation/time/DateText.h"
#include "foundation/time/TimeUnits.h"
#include "platform/app/BMessage.h"

#include <cstdio>

using namespace date_text;
using time_units::kNoon;

namespace {

constexpr size_t kLongestDigitRun = 3;

std::string WithoutSpaces(std::string_view text) {
    std::string result(text);
    std::erase_if(result, IsSpace);
    return result;
}

/// The length of the suffix when the text holds it, blanks and case aside; else 0.
size_t MatchLength(std::string_view text, const char* suffix) {
    const std::string sought = WithoutSpaces(suffix);
    const std::string compact = WithoutSpaces(text);
    // The range found is either the whole suffix or empty. An empty suffix gives an empty range as
    // well and so never counts as a match.
    return std::ranges::search(compact, sought, {}, ToUpper, ToUpper).size();
}

} // namespace

bool LibLocaleTime::Has12ClockSuffix() const {
    return !View(m_beforeNoonSuffix).empty() || !View(m_afterNoonSuffix).empty();
}

LibString LibLocaleTime::Format(const LibTime& time) const {
    const int32 hours = time.GetHours();
    // A twelve-hour dial has no 0 and nothing above 12: hour 0 shows as 12, 12 stays and 13
    // becomes 1. Thus 00:05 is "12:05 AM" by default.
    const int32 dialHours = hours == 0 ? kNoon : hours > kNoon ? hours - kNoon : hours;
    std::string text = m_24HourClock ? WriteNumber(hours, true) : WriteNumber(dialHours, false);

    const auto append = [&](int32 field) {
        // A zero separator means none, so 09:05 on a 24-hour clock is written "0905".
        if (m_separator != '\0')
            text += m_separator;
        text += WriteNumber(field, true);
    };
    if (m_showMinutes)
        append(time.GetMinutes());
    if (m_showSeconds)
        append(time.GetSeconds());

    if (m_showSuffix && m_24HourClock)
        text += View(m_24HourSuffix);
    else if (m_showSuffix)
        text += View(hours < kNoon ? m_beforeNoonSuffix : m_afterNoonSuffix);
    return text.c_str();
}

LibString LibLocaleTime::FormatForEntry(const LibTime& time) const {
    LibLocaleTime format = *this;
    format.m_showMinutes = true;
    // Without a separator, or with a digit as one, the numbers would run together and GetTime
    // could not split them.
    if (m_separator == '\0' || IsDigit(m_separator))
        format.m_separator = ':';
    // Morning and 24-hour texts need no afternoon mark, so the user's choice about the suffix
    // stands.
    if (m_24HourClock || time.GetHours() < kNoon)
        return format.Format(time);

    format.m_showSuffix = true;
    // The user's suffix may be empty or the same as the one for the morning.
    for (const char* standIn : {" PM", " P"}) {
        // Asks this object, not the copy, because its suffixes will be used when the text is read.
        // The user's suffix is kept if it is recognised. If it is empty, " PM" is accepted for its
        // P; if the morning suffix is itself "PM", that fails and " P" is used.
        if (!IsAfternoon(format.m_afterNoonSuffix))
            format.m_afterNoonSuffix = standIn;
    }
    return format.Format(time);
}

LibTime LibLocaleTime::GetTime(const char* text) const {
    int32 fields[3] = {};
    size_t count = 0;
    for (std::string_view rest = View(text); !rest.empty() && count < std::size(fields);) {
        const size_t digits = std::min(CountLeadingDigits(rest), kLongestDigitRun);
        if (digits > 0)
            fields[count++] = ReadNumber(rest.substr(0, digits));
        // Steps over the digits and one character after them, so "9:05" gives 9 and then 5. Where
        // no digit stands in front, it moves on by one character.
        rest = Slice(rest, digits + 1);
    }

    auto [hours, minutes, seconds] = fields;
    const bool afternoon = IsAfternoon(text);
    // 1 PM becomes 13 while 12 PM stays 12. Without an afternoon mark, 12 on a twelve-hour clock
    // means midnight and becomes 0; on a 24-hour clock it stays noon.
    if (afternoon && hours < kNoon)
        hours += kNoon;
    else if (!afternoon && !m_24HourClock && hours == kNoon)
        hours = 0;
    // The LibTime constructor wraps what is out of range, so 25 hours become 01:00 and 90 minutes
    // carry into the hours.
    return {hours, minutes, seconds};
}

bool LibLocaleTime::IsAfternoon(const char* text) const {
    const std::string_view view = View(text);
    const size_t afterNoon = MatchLength(view, m_afterNoonSuffix);
    const size_t other = std::max(MatchLength(view, m_beforeNoonSuffix),
                                  m_24HourClock ? MatchLength(view, m_24HourSuffix) : 0);
    // One suffix may be a part of the other, as "m" is of "pm".
    if (afterNoon > 0 || other > 0)
        return afterNoon > other;

    const std::string suffix = WithoutSpaces(View(m_afterNoonSuffix));
    // No whole suffix was found, so a single letter may decide, as in "3p". The first byte of a
    // non-ASCII suffix may belong to many characters, and a separator also occurs in morning
    // times, so neither is used as a sign.
    const bool hasInitial = !suffix.empty() && IsAscii(suffix[0]) && suffix[0] != m_separator &&
                            view.find(suffix[0]) != std::string_view::npos;
    return hasInitial || view.find_first_of("Pp") != std::string_view::npos;
}

void LibLocaleTime::Archive(BMessage& message) const {
    message.AddBool("show_seconds", m_showSeconds);
    message.AddBool("show_minutes", m_showMinutes);
    message.AddInt16("seperator", m_separator);
    message.AddBool("24_hour_clock", m_24HourClock);
    message.AddBool("show_suffix", m_showSuffix);
    message.AddString("24_hour_suffix", m_24HourSuffix.String());
    message.AddString("12_hour_before_noon_suffix", Get12ClockBeforeNoonSuffix());
    message.AddString("12_hour_after_noon_suffix", Get12ClockAfterNoonSuffix());
}

void LibLocaleTime::Restore(const BMessage& message) {
    // These entries are assigned without a check for presence. Restoring from an empty message
    // therefore leaves a format that shows the hours alone.
    m_showSeconds = message.FindBool("show_seconds");
    m_showMinutes = message.FindBool("show_minutes");
    m_separator = static_cast<char>(message.FindInt16("seperator"));
    m_24HourClock = message.FindBool("24_hour_clock");
    m_showSuffix = message.FindBool("show_suffix");

    const auto restoreSuffix = [&message](const char* name, LibString& suffix) {
        if (const char* text = nullptr; message.FindString(name, &text) == B_OK)
            suffix = text;
    };
    restoreSuffix("24_hour_suffix", m_24HourSuffix);
    restoreSuffix("12_hour_before_noon_suffix", m_beforeNoonSuffix);
    restoreSuffix("12_hour_after_noon_suffix", m_afterNoonSuffix);
}

void LibLocaleTime::PrintToStream() const {
    fprintf(stderr, "show sec %d, min %d, sep '%c', 24hr %d, sufx %d\n", m_showSeconds,
            m_showMinutes, m_separator, m_24HourClock, m_showSuffix);
}
