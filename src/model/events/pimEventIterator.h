#pragma once

#include "model/events/pimRepeat.h"

/// Walks the dates of an event from its first: the first day of each repeat or, for an event that
/// does not repeat, its start date and with `expandDays` its further days. To fill a range of
/// dates, `pimEvent::OccurrencesBetween` is quicker.
class pimEventIterator {
public:
    explicit pimEventIterator(bool expandDays = true) : m_expandDays(expandDays) {}
    explicit pimEventIterator(const pimEvent& event, bool expandDays = true);
    /// Starts over with this event.
    pimEventIterator& operator=(const pimEvent& event);

    /// `date` must still hold what the call before gave. False when the dates have run out.
    bool GetNextDate(LibDate& date);

private:
    bool m_expandDays;
    int32 m_index = 0;
    pimRepeat m_stepper;
    bool m_repeating = false;
};
