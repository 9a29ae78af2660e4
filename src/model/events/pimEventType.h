#pragma once

#include "platform/support/Types.h"

enum pimEventType : uint32 {
    kEventAppointment = 'appt',
    kEventToDo = 'todo',
    kEventCall = 'call',
    kEventHoliday = 'holi',
    kEventSpecial = 'spec',
    kEventLaunch = 'lnch',
};

inline constexpr pimEventType kAllEventTypes[] = {kEventAppointment, kEventToDo,    kEventCall,
                                                  kEventHoliday,     kEventSpecial, kEventLaunch};

/// Empty for a code that is none of the six.
const char* NameOfEventType(pimEventType type);
