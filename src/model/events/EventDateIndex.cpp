/*
 * Turns an event list into day ranges sorted by first day, so that a search reads only a stretch
 * of them. Between rebuilds the ranges if they are out of date, picks those that touch the wanted
 * days, and merges in the events that have to be returned every time, so that the result keeps the
 * list's order.
 */
#include "model/events/EventDateIndex.h"

#include "model/events/pimEventList.h"
#include "model/records/EditWatch.h"

#include <algorithm>

namespace {

/// Longer events are read on every search, so that a search need only start this far back.
constexpr int32 kLongestSpan = 62;

} // namespace

bool EventDateIndex::IsCurrent(const pimEventList& events) const {
    return m_events == &events && m_size == events.Size() && m_edits == EditWatch::Edits();
}

void EventDateIndex::Build(const pimEventList& events) {
    // Taken first, so that a change from now on makes the index old again.
    m_edits = EditWatch::Edits();
    m_events = &events;
    m_size = events.Size();
    m_spans.clear();
    m_always.clear();
    events.m_watch.Arm();
    int32 order = 0;
    for (pimEvent* event : events) {
        event->m_datesWatch.Arm();
        const Entry entry{order++, event};
        const int64 firstDay = event->StartDate().GetJulian();
        if (event->HasRepeat() || event->NumberOfDays() > kLongestSpan)
            m_always.push_back(entry);
        else
            m_spans.push_back({firstDay, firstDay + event->NumberOfDays(), entry});
    }
    std::ranges::sort(m_spans, {}, &Span::firstDay);
}

std::vector<pimEvent*> EventDateIndex::Between(const pimEventList& events, const LibDate& first,
                                               const LibDate& last) {
    if (!IsCurrent(events))
        Build(events);

    const int64 firstDay = first.GetJulian();
    const int64 lastDay = last.GetJulian();
    std::vector<Entry> within;
    // No span is longer than 62 days, so for a first day of 1000 the search starts at 938: an
    // event from 938 can still reach 1000, one from 937 ends by 999.
    for (auto span =
             std::ranges::lower_bound(m_spans, firstDay - kLongestSpan, {}, &Span::firstDay);
         span != m_spans.end() && span->firstDay <= lastDay; ++span) {
        if (span->lastDay >= firstDay)
            within.push_back(span->entry);
    }
    // Merging needs both inputs in list order. m_always was filled in it, but these come by first
    // day.
    std::ranges::sort(within, {}, &Entry::order);

    std::vector<Entry> merged(within.size() + m_always.size());
    std::ranges::merge(within, m_always, merged.begin(), {}, &Entry::order, &Entry::order);
    std::vector<pimEvent*> found(merged.size());
    std::ranges::transform(merged, found.begin(), &Entry::event);
    return found;
}
