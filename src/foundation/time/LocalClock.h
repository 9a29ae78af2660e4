#pragma once

#include <ctime>

/// The present second, broken down as local time.
///
/// Every record stamps itself with "now" several times, so each thread keeps the answer until the
/// clock moves on.
[[nodiscard]] tm LibLocalNow();

/// The present second, broken down as local time or as UTC.
[[nodiscard]] tm LibNow(bool local);

/// A count of seconds since 1970, broken down as local time or as UTC. A count that the C library
/// cannot represent gives the start of 1970.
[[nodiscard]] tm LibBreakDownTime(time_t seconds, bool local);
