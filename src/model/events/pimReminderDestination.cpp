/*
 * Prints a destination's state and location to standard error for debugging.
 */
#include "model/events/pimReminderDestination.h"

#include <cstdio>

void pimReminderDestination::PrintToStream() const {
    std::fprintf(stderr, "Active %d, location (%s)\n", m_active, m_location.String());
}
