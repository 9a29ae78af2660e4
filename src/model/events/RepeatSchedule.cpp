/*
 * Finds the occurrences of a repeat rule between two dates, each with its index in the series.
 * Daily rules, and weekly ones where the calendar allows it, are measured over one round and then
 * calculated. The others are stepped from the start, and the days reached are kept for later
 * searches.
 */
#include "model/events/RepeatSchedule.h"

#include <algorithm>

namespace {

/// Up to this year's calendar reform, weekdays and day numbers do not run in step.
constexpr int32 kReformYear = 1582;

} // namespace

RepeatSchedule::RepeatSchedule(const pimRepeat& rule) : m_stepper(rule) {
    m_stepper.Reset();
    MeasureRound();
}

void RepeatSchedule::MeasureRound() {
    const bool weekly = m_stepper.Cycle() == pimRepeat::kWeekly;
    if (!weekly && m_stepper.Cycle() != pimRepeat::kDaily)
        return;
    const bool byWeekday = weekly && !m_stepper.Days().empty();
    if (byWeekday && m_stepper.StartDate().GetYear() <= kReformYear)
        return;

    const auto size = byWeekday ? static_cast<int32>(m_stepper.Days().size()) : 1;
    // Reaching index size takes one date more than a round, to measure its length. Two weekdays
    // with days 0, 2 and 7 give a round of 7, so index 5 falls on 2 + 2 * 7 = 16. A rule that ends
    // sooner stays with stepping.
    if (StepTo(size)) {
        m_roundSize = size;
        m_roundDays = m_days[size] - m_days[0];
    }
}

bool RepeatSchedule::StepTo(int32 index) {
    while (index >= std::ssize(m_days) && !m_ended) {
        m_ended = !m_stepper.NextDate(static_cast<int32>(m_days.size()), m_steppedDate);
        if (m_ended)
            break;
        const int32 day = m_steppedDate.GetJulian();
        m_ascending = m_ascending && (m_days.empty() || day >= m_days.back());
        m_days.push_back(day);
    }
    return index < std::ssize(m_days);
}

bool RepeatSchedule::DayAt(int32 index, int32& day) {
    if (m_roundSize > 0) {
        day = m_days[index % m_roundSize] + index / m_roundSize * m_roundDays;
        // Days past the measured ones do not go through NextDate, so the rule's end is checked
        // here.
        return m_stepper.IsWithinEnd(index, LibDate(day));
    }
    if (!StepTo(index))
        return false;
    day = m_days[index];
    return true;
}

int32 RepeatSchedule::IndexBefore(const LibDate& date) const {
    if (m_roundSize > 0)
        return std::max(0, date.GetJulian() - m_days[0]) / m_roundDays * m_roundSize;
    if (!m_ascending)
        return 0;
    // If the date lies past the days kept so far, this is their count, and DayAt steps on from
    // there.
    return static_cast<int32>(std::ranges::lower_bound(m_days, date.GetJulian()) - m_days.begin());
}

std::vector<pimOccurrence> RepeatSchedule::Between(const LibDate& first, const LibDate& last,
                                                   size_t limit) {
    std::vector<pimOccurrence> found;
    int32 day = 0;
    for (int32 index = IndexBefore(first);
         found.size() < limit && DayAt(index, day) && day <= last.GetJulian(); ++index) {
        if (day >= first.GetJulian())
            found.push_back({LibDate(day), index});
    }
    return found;
}
