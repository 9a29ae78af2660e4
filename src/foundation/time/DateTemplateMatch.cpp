#include "foundation/time/DateTemplateMatch.h"

#include "foundation/time/TimeUnits.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace time_units;
using enum DateToken::Kind;

namespace {

constexpr int32 kLargestOffsetInHours = 12;
constexpr int32 kMinutesPerHour = 60;

bool IsSigned(const DateToken& token) {
    return token.kind == SignedNumber || token.kind == NegativeZero;
}

bool IsAnyNumber(const DateToken& token) {
    return token.kind == Number || IsSigned(token);
}

} // namespace

DateTemplateMatch::DateTemplateMatch(std::span<const DateToken> tokens, const tm& now)
    : m_tokens(tokens), m_now(now) {}

std::optional<DateTemplateMatch::Fields> DateTemplateMatch::Run(std::string_view layout) {
    bool optional = false;
    for (char letter : layout) {
        if (letter == '[' || letter == ']')
            optional = letter == '[';
        else if (letter != ' ' && !TakeElement(letter) && !optional)
            return std::nullopt;
    }
    if (Peek().kind != End || !Complete())
        return std::nullopt;
    return m_fields;
}

DateToken DateTemplateMatch::Peek(size_t ahead) const {
    if (m_position + ahead >= m_tokens.size())
        return {};
    const DateToken& token = m_tokens[m_position + ahead];
    return m_signTaken && ahead == 0 ? DateToken{Number, std::abs(token.value)} : token;
}

void DateTemplateMatch::Advance(size_t count) {
    m_position += count;
    m_signTaken = false;
}

bool DateTemplateMatch::Take(DateToken::Kind kind) {
    int32 unused = 0;
    return Take(kind, unused);
}

template <typename Field>
bool DateTemplateMatch::Take(DateToken::Kind kind, Field& field) {
    if (Peek().kind != kind)
        return false;
    field = Peek().value;
    Advance();
    return true;
}

bool DateTemplateMatch::TakeElement(char letter) {
    switch (letter) {
    case 'A':
    case 'a':
        return Take(Weekday, m_fields.weekday);
    case 'B':
    case 'b':
        return Take(Month, m_fields.month) || Take(Number, m_fields.month);
    case 'm':
        return Take(Number, m_fields.month);
    case 'd':
        if (!Take(Number, m_fields.day))
            return false;
        Take(OrdinalSuffix);
        return true;
    case 'Y':
    case 'y':
        if (!Take(Number, m_fields.year))
            return false;
        m_fields.year = date_written_year(m_fields.year);
        return true;
    case 'H':
    case 'I':
        return Take(Number, m_fields.hour);
    case 'M':
        return Take(Number, m_fields.minute);
    case 'S':
        return Take(Number, m_fields.second);
    case 'p':
        return Take(Meridian, m_fields.meridian);
    case 'Z':
    case 'z':
        return TakeZone();
    case 'T':
        return TakeRelative();
    case ':':
        return Take(Colon);
    case ',':
        return Take(Comma);
    case '.':
        return Take(Dot);
    case '-':
        return Take(Dash) || TakeSign(true);
    case '+':
        return Take(Plus) || TakeSign(false);
    default:
        return false;
    }
}

bool DateTemplateMatch::TakeSign(bool minus) {
    const DateToken token = Peek();
    const bool fits = minus ? IsSigned(token) && token.value <= 0
                            : token.kind == SignedNumber && token.value >= 0;
    if (fits)
        m_signTaken = true;
    return fits;
}

bool DateTemplateMatch::TakeZone() {
    const size_t start = m_position;
    if (Take(DaylightZone, m_fields.zone)) {
        m_fields.zone -= kMinutesPerHour;
    } else if (Take(Zone, m_fields.zone)) {
        int32 daylight = 0;
        Take(DaylightZone, daylight);
        m_fields.zone += daylight;
    }

    if (IsAnyNumber(Peek())) {
        const int32 value = Peek().value;
        m_fields.offset = std::abs(value) <= kLargestOffsetInHours
                              ? value * kMinutesPerHour
                              : value / 100 * kMinutesPerHour + value % 100;
        Advance();
    }
    return m_position != start;
}

bool DateTemplateMatch::TakeRelative() {
    if (!TakeRelativeAmount() && !TakeRelativeWeekday() && !TakeRelativeClock() && !TakeDayWord())
        return false;
    m_fields.relative = true;
    return true;
}

bool DateTemplateMatch::TakeRelativeAmount() {
    const DateToken unit = Peek(1);
    if (!IsAnyNumber(Peek()) || (unit.kind != SecondsUnit && unit.kind != MonthsUnit))
        return false;

    // Once the text points back, what follows does too: "-1 day 2 hours" is 26 hours ago.
    const int64 amount = int64{Peek().value} * unit.value;
    if (unit.kind == SecondsUnit) {
        m_fields.hour = m_now.tm_hour;
        m_fields.minute = m_now.tm_min;
        m_fields.second = m_now.tm_sec;
        m_fields.meridian = kNoMeridian;
        m_relativeSeconds += m_relativeSeconds >= 0 ? amount : -amount;
    } else {
        m_relativeMonths += m_relativeMonths >= 0 && m_relativeSeconds >= 0 ? amount : -amount;
    }
    Advance(2);
    return true;
}

bool DateTemplateMatch::TakeRelativeWeekday() {
    const DateToken sign = Peek();
    if (Peek(1).kind != Weekday || (!IsSigned(sign) && sign.kind != Dash && sign.kind != Plus))
        return false;

    int64 days = Peek(1).value - m_now.tm_wday;
    if (sign.kind == Dash || sign.kind == NegativeZero)
        days -= days > 0 ? kDaysPerWeek : 0;
    else if (sign.value == 0)
        days += days > 0 ? 0 : kDaysPerWeek;
    else
        days += int64{sign.value} * kDaysPerWeek;
    m_relativeSeconds += days * kSecondsPerDay;
    Advance(2);
    return true;
}

bool DateTemplateMatch::TakeRelativeClock() {
    const DateToken hours = Peek();
    if (!IsSigned(hours) || Peek(1).kind != Colon || Peek(2).kind != Number)
        return false;

    int64 seconds =
        int64{std::abs(hours.value)} * kSecondsPerHour + int64{Peek(2).value} * kSecondsPerMinute;
    Advance(3);
    if (Peek().kind == Colon && Peek(1).kind == Number) {
        seconds += Peek(1).value;
        Advance(2);
    }
    m_relativeSeconds = hours.kind == NegativeZero || hours.value < 0 ? -seconds : seconds;

    if (m_fields.hour <= 0)
        m_fields.hour = m_now.tm_hour;
    if (m_fields.minute <= 0)
        m_fields.minute = m_now.tm_min;
    if (m_fields.second <= 0)
        m_fields.second = m_now.tm_sec;
    return true;
}

bool DateTemplateMatch::TakeDayWord() {
    int64 days = 0;
    if (!Take(DayWord, days))
        return false;
    m_relativeSeconds += days * kSecondsPerDay;
    return true;
}

bool DateTemplateMatch::Complete() {
    Fields& f = m_fields;
    f.hour = std::max(f.hour, 0);
    f.minute = std::max(f.minute, 0);
    f.second = std::max<int64>(f.second, 0);
    if (f.month == kUnset)
        f.month = m_now.tm_mon + 1;
    if (f.year == kUnset)
        f.year = m_now.tm_year;
    if (f.weekday == kUnset)
        f.weekday = m_now.tm_wday;
    if (f.day == kUnset)
        ChooseDayFromWeekday();
    if (!check_date_fields(f.day, f.month, f.year, f.hour, f.minute, f.second, f.meridian))
        return false;

    int64 month = f.month + m_relativeMonths;
    int64 year = f.year;
    CarryMonths(month, year);
    if (!std::in_range<int16>(year))
        return false;
    f.month = static_cast<int>(month);
    f.year = static_cast<int>(year);
    f.second += m_relativeSeconds;
    return true;
}

void DateTemplateMatch::ChooseDayFromWeekday() {
    Fields& f = m_fields;
    f.day = m_now.tm_mday + f.weekday - m_now.tm_wday;
    if (m_now.tm_wday > f.weekday && m_relativeSeconds == 0)
        f.day += kDaysPerWeek;

    const int32 length = MonthLength(f.month, IsGregorianLeapYear(date_calendar_year(f.year)));
    if (f.day <= length || f.month > kMonthsPerYear)
        return;
    f.day -= length;
    int64 month = f.month + 1;
    int64 year = f.year;
    CarryMonths(month, year);
    f.month = static_cast<int>(month);
    f.year = static_cast<int>(year);
}
