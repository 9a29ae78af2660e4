/*
 * Edits an event's repeat and answers which days it falls on. The cycle and the end are held as
 * two texts, which are joined into one rule when a pimRepeat reads the event. Queries on a
 * repeating event go through a RepeatSchedule that is built on first use, and the setters here
 * drop it. Other events are worked out directly from the start date and the number of further
 * days.
 */
#include "model/events/RepeatSchedule.h"
#include "model/events/pimEvent.h"

#include <algorithm>

void pimEvent::SetRepeatCyclePart(const char* cycle) {
    m_datesWatch.Touch();
    m_repeatCycle = cycle;
    // The schedule was built from the old cycle, so the next query must build a new one.
    m_schedule.reset();
}

void pimEvent::SetRepeatEndPart(const char* end) {
    m_datesWatch.Touch();
    m_repeatEnd = end;
    m_schedule.reset();
}

void pimEvent::SetRepeatStart(const LibDate& date) {
    m_datesWatch.Touch();
    m_repeatStart = date;
    m_schedule.reset();
}

LibString pimEvent::GetRepeatCycle() const {
    LibString rule = m_repeatCycle;
    if (HasRepeat()) {
        rule += ' ';
        rule += m_repeatEnd;
    }
    return rule;
}

// Splits at the last blank: "W1 MO WE #10" gives the cycle "W1 MO WE" and the end "#10". A single
// word such as "D1" is all cycle and repeats without end.
void pimEvent::SetRepeatCycle(const char* rule) {
    LibString cycle = rule;
    cycle.StripLeadingSpaces();
    cycle.StripTrailingSpaces();
    LibString end = pimRepeat::kNoEnd;
    if (const size_t blank = cycle.View().rfind(' '); blank != std::string_view::npos) {
        end.SetTo(cycle.View().substr(blank + 1));
        cycle.SetTo(cycle.View().substr(0, blank));
        cycle.StripTrailingSpaces();
    }
    SetRepeatCyclePart(cycle);
    SetRepeatEndPart(end);
}

pimEvent::RepeatEnd pimEvent::RepeatDuration() const {
    if (!HasRepeat())
        return kNoRepeat;
    if (m_repeatEnd == pimRepeat::kNoEnd)
        return kRepeatsForever;
    return m_repeatEnd.Contain('#') ? kRepeatsForCount : kRepeatsUntilDate;
}

int32 pimEvent::GetRepeatFor() const {
    LibString number = m_repeatEnd;
    // Drops the '#', so "#10" gives 10.
    number.FromIndex(1);
    int32 count = 0;
    number.GetInt32(count);
    return count;
}

LibDateTime pimEvent::GetRepeatUntil() const {
    LibDateTime until(1, 1, 1970);
    until.SetIso8601(m_repeatEnd);
    return until;
}

RepeatSchedule& pimEvent::Schedule() const {
    if (!m_schedule)
        m_schedule = std::make_unique<RepeatSchedule>(pimRepeat(*this));
    return *m_schedule;
}

std::vector<pimOccurrence> pimEvent::OccurrencesBetween(const LibDate& first,
                                                        const LibDate& last) const {
    if (HasRepeat())
        return Schedule().Between(first, last);

    std::vector<pimOccurrence> days;
    // With 2 further days from the 10th, asking for the 11th to the 20th runs from index 1 to 2
    // and gives the 11th and 12th.
    const int32 lastIndex = std::min(m_days, last - StartDate());
    for (int32 index = std::max(0, first - StartDate()); index <= lastIndex; ++index)
        days.push_back({StartDate() + index, index});
    return days;
}

bool pimEvent::OccursBetween(const LibDate& first, const LibDate& last) const {
    if (HasRepeat())
        return HasRepeatDuring(first, last);
    // Two spans overlap when each starts no later than the other ends. A reversed range matches
    // nothing.
    return first <= last && StartDate() <= last && first - StartDate() <= m_days;
}

int32 pimEvent::Occurance(const LibDate& date) const {
    const std::vector<pimOccurrence> found = OccurrencesBetween(date, date);
    return found.empty() ? -1 : found.front().index;
}

bool pimEvent::HasRepeatDuring(const LibDate& first, const LibDate& last) const {
    return HasRepeat() && !Schedule().Between(first, last, 1).empty();
}

bool pimEvent::IsInside(const LibDate& first, const LibDate& last) const {
    if (StartDate() < first)
        return false;
    if (!HasRepeat())
        return EndDate() <= last;
    return RepeatDuration() != kRepeatsUntilDate || GetRepeatUntil().Date() <= last;
}
