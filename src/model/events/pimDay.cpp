/*
 * Prints an entry's weekday and position to standard output as plain numbers.
 */
#include "model/events/pimDay.h"

#include <cstdio>

void pimDay::PrintToStream() const {
    std::printf("day of week %d, which %d\n", m_weekday, m_which);
}
