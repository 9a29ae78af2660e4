#pragma once

#include "foundation/time/LibDate.h"

/// A day on which an event falls.
struct pimOccurrence {
    LibDate date;
    /// Counts from 0 in the order of `pimEventIterator`; the event's statuses go by it.
    int32 index;

    bool operator==(const pimOccurrence&) const = default;
};
