/*
 * Writes dates as text in the user's format and stores that format in messages. Format walks the
 * order string letter by letter: D, M, W and Y are handed to the matching Add method, and other
 * characters are copied as separators. The Add methods choose between number, shortened name and
 * whole name by the element's format, and take names from the label tables of the chosen language.
 * With the default settings 5 March 2024 comes out as "5 Mar 2024".
 */
#include "foundation/time/LibLocaleDate.h"

#include "foundation/text/LibStringList.h"
#include "foundation/time/DateLabels.h"
#include "foundation/time/DateOrder.h"
#include "foundation/time/DateText.h"
#include "foundation/time/TimeUnits.h"
#include "platform/app/BMessage.h"

using namespace date_text;
using namespace time_units;

namespace {

constexpr int32 kJuly = 7;

// A view need not end in a zero byte, but c_str needs one, so the label goes through a
// std::string.
LibString WholeName(std::string_view label) {
    return std::string(label).c_str();
}

// CharToIndex is given the index of the last character to keep, so a name of three characters
// passes 2.
LibString ShortName(std::string_view label, int32 characters) {
    LibString name = WholeName(label);
    name.CharToIndex(characters - 1);
    return name;
}

// Reads into a local first, so that a missing entry leaves the field alone. The number is cast
// without a range check, so a field may hold a value that has no enumerator.
template <typename Enum>
void RestoreEnum(const BMessage& message, const char* name, Enum& field) {
    int32 value = 0;
    if (message.FindInt32(name, &value) == B_OK)
        field = static_cast<Enum>(value);
}

} // namespace

void LibLocaleDate::RemoveFormat(char letter) {
    m_order = date_order::WithoutElement(GetFormat(), letter).c_str();
}

void LibLocaleDate::AvailableLanguages(LibStringList& names) {
    for (int32 language = 0; language < kLabelLanguageCount; ++language)
        names.Add(LanguageName(language));
}

LibString LibLocaleDate::Format(const LibDate& date) const {
    LibString text;
    for (char letter : date_order::WithoutRepeats(GetFormat())) {
        switch (letter) {
        case 'D':
            text.Concat(AddDay(date.GetDay()));
            break;
        case 'M':
            text.Concat(AddMonth(date.GetMonth()));
            break;
        case 'W':
            text.Concat(AddWeekDay(date));
            break;
        case 'Y':
            text.Concat(AddYear(date.GetYear()));
            break;
        default:
            text.Concat(letter);
        }
    }
    return text;
}

LibString LibLocaleDate::AddDay(int32 day) const {
    return WriteNumber(day, m_pad).c_str();
}

LibString LibLocaleDate::AddMonth(int32 month) const {
    if (m_monthFormat == kShort)
        return WriteNumber(month, m_pad).c_str();

    // Months count from 1 and labels from 0. The modulo keeps the index inside the table for any
    // number: month 13 gives January and month 0 gives December. Widening first keeps the
    // subtraction from overflowing.
    const std::string_view label =
        MonthLabels(m_language)[FloorModulo(int64{month} - 1, kMonthsPerYear)];
    // Japanese names are never cut. A format value outside the enum also ends up here and gives
    // the whole name.
    if (m_monthFormat != kMedium || KanjiLaunguage())
        return WholeName(label);
    // "Juin" and "Juillet" share three letters.
    return ShortName(label, m_language == kFrench && month == kJuly ? 4 : 3);
}

LibString LibLocaleDate::AddYear(int32 year) const {
    // Short and medium both give two digits. These are padded whatever m_pad says, so 2005 is
    // written "05" and not "5".
    return WriteNumber(m_yearFormat == kLong ? year : year % 100, true).c_str();
}

LibString LibLocaleDate::AddWeekDay(LibWeekDay weekday) const {
    const std::string_view label = WeekdayLabels(m_language)[FloorModulo(weekday, kDaysPerWeek)];
    // Tests for the two formats that shorten, so that every other value, known or not, gives the
    // whole name.
    if (KanjiLaunguage() || (m_weekdayFormat != kShort && m_weekdayFormat != kMedium))
        return WholeName(label);
    return ShortName(label, m_weekdayFormat == kShort ? 2 : 3);
}

LibString LibLocaleDate::AddWeekDay(const LibDate& date) const {
    return AddWeekDay(date.DayOfWeek());
}

void LibLocaleDate::AddWeekDay(LibWeekDay weekday, LibString& out) const {
    out = AddWeekDay(weekday);
}

// Enums are stored as their numbers, so reordering the enumerators would change the meaning of
// messages already written. The entry names must match those in Restore.
void LibLocaleDate::Archive(BMessage& message) const {
    message.AddInt32("weekday", m_weekdayFormat);
    message.AddInt32("month", m_monthFormat);
    message.AddInt32("day", m_dayFormat);
    message.AddInt32("year", m_yearFormat);
    message.AddBool("pad", m_pad);
    message.AddString("format", GetFormat());
    message.AddInt32("language", m_language);
}

void LibLocaleDate::Restore(const BMessage& message) {
    RestoreEnum(message, "weekday", m_weekdayFormat);
    RestoreEnum(message, "month", m_monthFormat);
    RestoreEnum(message, "day", m_dayFormat);
    RestoreEnum(message, "year", m_yearFormat);
    if (bool pad = false; message.FindBool("pad", &pad) == B_OK)
        m_pad = pad;
    if (const char* order = nullptr; message.FindString("format", &order) == B_OK)
        m_order = order;
    RestoreEnum(message, "language", m_language);
}
