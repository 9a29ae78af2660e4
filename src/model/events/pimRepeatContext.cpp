/*
 * Prints a preset's name and rule to standard error for debugging.
 */
#include "model/events/pimRepeatContext.h"

#include <cstdio>

void pimRepeatContext::PrintToStream() const {
    std::fprintf(stderr, "Repeat (%s) cycle (%s)\n", m_name.String(), Rule().String());
}
