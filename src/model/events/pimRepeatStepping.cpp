#include "foundation/time/TimeUnits.h"
#include "model/events/pimRepeat.h"

#include <algorithm>
#include <cstdlib>

using time_units::kDaysPerWeek;

namespace {

/// Dates go no further, so a series that gets here would stand still.
constexpr int32 kLastYear = 32767;
/// Every day of a month and every fifth weekday come round within this many months.
constexpr size_t kMostMonthsPassed = 24;

/// Moves to the `count`th such weekday, not counting the day that the date is on.
void MoveByWeekdays(LibDate& date, LibWeekDay weekday, int32 count, bool backwards) {
    if (count < 1)
        return;
    if (backwards)
        date.SetToPrev(weekday);
    else
        date.SetToNext(weekday);
    date.AddDays((backwards ? 1 - count : count - 1) * kDaysPerWeek);
}

} // namespace

bool pimRepeat::NextDate(int32 occurrence, LibDate& date) {
    if (m_rule.IsEmpty())
        return false;
    const bool isFirst = occurrence == 0;
    if (isFirst)
        date = m_startDate;
    else if (!Advances())
        return false;
    bool stepped = Step(isFirst, date);
    // A month without that day is passed over, the 31st in April as a fifth Monday that it lacks.
    const size_t mostPassed = kMostMonthsPassed * std::max<size_t>(1, m_days.size());
    for (size_t passed = 0; !stepped && m_cycle == kMonthly && passed < mostPassed; ++passed)
        stepped = Step(false, date);
    return stepped && IsWithinEnd(occurrence, date);
}

bool pimRepeat::IsWithinEnd(int32 occurrence, const LibDate& date) const {
    if (occurrence > 0 && date.GetYear() >= kLastYear)
        return false;
    if (m_endsAtDate)
        return date <= m_until.Date();
    return m_count <= 0 || occurrence < m_count;
}

int32 pimRepeat::Occurance(const LibDate& date) {
    Reset();
    LibDate stepped = m_startDate;
    for (int32 occurrence = 0; NextDate(occurrence, stepped) && stepped <= date; ++occurrence) {
        if (stepped == date)
            return occurrence;
    }
    return -1;
}

bool pimRepeat::Advances() const {
    return m_interval > 0 &&
           (m_cycle == kDaily || m_cycle == kWeekly || m_cycle == kMonthly || m_cycle == kYearly);
}

bool pimRepeat::Step(bool isFirst, LibDate& date) {
    const int32 cycles = isFirst ? 0 : m_interval;
    switch (m_cycle) {
    case kDaily:
        date += cycles;
        return true;
    case kWeekly:
        if (m_days.empty())
            date += cycles * kDaysPerWeek;
        else
            StepToWeekday(isFirst, date);
        return true;
    case kMonthly:
        return m_days.empty() ? date.AddMonths(cycles) : StepWithinMonth(isFirst, date);
    case kYearly:
        // Every entry of the list falls in each year of the cycle.
        if (m_cursor == 0)
            date.AddYears(cycles);
        return m_days.empty() || StepWithinYear(date);
    default:
        return true;
    }
}

const pimDay& pimRepeat::TakeDay() {
    const pimDay& day = m_days[m_cursor];
    m_cursor = (m_cursor + 1) % m_days.size();
    return day;
}

void pimRepeat::StepToWeekday(bool isFirst, LibDate& date) {
    // A new round of the list lies `m_interval` weeks after the last. The start's own week is the
    // first round, unless none of its listed days is left on or after the start.
    const bool startsLater =
        !isFirst || WeekPosition(m_days[m_cursor].WeekDay()) < WeekPosition(date.DayOfWeek());
    if (m_cursor == 0 && m_interval > 1 && startsLater)
        date += (m_interval - 1) * kDaysPerWeek;
    const LibWeekDay weekday = TakeDay().WeekDay();
    if (!isFirst || date.DayOfWeek() != weekday)
        date.SetToNext(weekday);
}

bool pimRepeat::StepWithinMonth(bool isFirst, LibDate& date) {
    if (m_cursor == 0) {
        date.SetDay(1);
        if (!isFirst)
            date.AddMonths(m_interval);
        m_lastPosition = 0;
        m_cycleMonth = date;
    }

    // An entry with the position of the one before goes on from that one's date.
    const pimDay& day = TakeDay();
    const int32 which = day.Which();
    const bool newPosition = which != m_lastPosition;
    m_lastPosition = which;
    if (newPosition)
        date.SetDay(which < 1 ? date.DaysInMonth() : 1);

    if (m_subKind == kByPosition) {
        const int32 count = newPosition ? std::abs(which) : 1;
        const bool onIt = date.DayOfWeek() == day.WeekDay();
        MoveByWeekdays(date, day.WeekDay(), count - onIt, newPosition && which < 0);
    } else if (which < 1) {
        date.AddDays(which + 1);
    } else {
        date.SetDay(which);
    }

    // A day that the month lacks, before or after it, lets the next step go on from the month.
    if (date.GetMonth() == m_cycleMonth.GetMonth() && date.GetYear() == m_cycleMonth.GetYear())
        return true;
    date = m_cycleMonth;
    return false;
}

bool pimRepeat::StepWithinYear(LibDate& date) {
    const int32 which = TakeDay().Which();
    if (m_subKind == kByMonth)
        return which >= 1 && which <= time_units::kMonthsPerYear && date.SetMonth(which);

    const int32 year = date.GetYear();
    date = which < 1 ? LibDate(31, 12, year) + (which + 1) : LibDate(1, 1, year) + (which - 1);
    // From the year before, the next step would only return to this one.
    return date.GetYear() >= year;
}
