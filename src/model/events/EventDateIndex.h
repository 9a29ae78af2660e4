#pragma once

#include "foundation/time/LibDate.h"

#include <vector>

class pimEvent;
class pimEventList;

/// Finds the events of a list that can fall within a range of dates without reading the others.
/// It holds the days of each event that does not repeat, in the order of their start, and reads
/// every repeating event and every long one on each search. It builds itself again whenever the
/// list, or the dates or the repeat rule of an event, changed since it last looked.
///
/// Callers hold the store lock, and do not change the list while they go through a result.
class EventDateIndex {
public:
    /// In the order of the list: each event that does not repeat and has a day in the range, and
    /// all that repeat or last long, which may yet have no occurrence there.
    [[nodiscard]] std::vector<pimEvent*> Between(const pimEventList& events, const LibDate& first,
                                                 const LibDate& last);

private:
    struct Entry {
        int32 order;
        pimEvent* event;
    };
    struct Span {
        int64 firstDay;
        int64 lastDay;
        Entry entry;
    };

    bool IsCurrent(const pimEventList& events) const;
    void Build(const pimEventList& events);

    /// Events that do not repeat and last no longer than a few weeks, by their first day.
    std::vector<Span> m_spans;
    /// The others, in the order of the list.
    std::vector<Entry> m_always;
    const pimEventList* m_events = nullptr;
    int32 m_size = -1;
    uint32 m_edits = 0;
};
