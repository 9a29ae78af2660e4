#pragma once

#include "platform/support/Types.h"

/// Never goes back, and is the same for every process.
bigtime_t system_time();
/// Since 1970.
bigtime_t real_time_clock_usecs();

/// The `system_time` at which a time-out that starts now ends; an infinite one never does.
bigtime_t DeadlineAfter(bigtime_t timeout);
