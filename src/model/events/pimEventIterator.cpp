/*
 * Walks an event's dates by handing a running index to a pimRepeat stepper. An event that does not
 * repeat gets a made-up daily rule.
 */
#include "model/events/pimEventIterator.h"

#include "model/events/pimEvent.h"

#include <cinttypes>

pimEventIterator::pimEventIterator(const pimEvent& event, bool expandDays)
    : m_expandDays(expandDays) {
    *this = event;
}

pimEventIterator& pimEventIterator::operator=(const pimEvent& event) {
    m_index = 0;
    m_repeating = event.HasRepeat();
    if (m_repeating) {
        m_stepper = event;
    } else {
        LibString rule;
        // An event with 2 further days gives "D1 #3", its start date and two more.
        if (m_expandDays)
            rule.Formatted("D1 #%" PRId64, int64{event.NumberOfDays()} + 1);
        m_stepper.SetRule(rule);
        m_stepper.SetStartDate(event.StartDate());
    }
    m_stepper.Reset();
    return *this;
}

bool pimEventIterator::GetNextDate(LibDate& date) {
    const int32 index = m_index++;
    // The rule is empty here and would yield nothing.
    if (!m_repeating && !m_expandDays && index == 0) {
        date = m_stepper.StartDate();
        return true;
    }
    return m_stepper.NextDate(index, date);
}
