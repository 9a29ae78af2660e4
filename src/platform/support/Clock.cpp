/*
 * Reads the steady or the system clock in whole microseconds through one template, and turns a
 * time-out into a moment on the steady clock.
 */
#include "platform/support/Clock.h"

#include <chrono>

namespace {

template <typename Clock>
bigtime_t Now() {
    const auto sinceEpoch = Clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

} // namespace

bigtime_t system_time() {
    return Now<std::chrono::steady_clock>();
}

bigtime_t real_time_clock_usecs() {
    return Now<std::chrono::system_clock>();
}

// A time-out of zero or less gives a moment that has already come.
bigtime_t DeadlineAfter(bigtime_t timeout) {
    // Anything this long would overflow once it is counted in nanoseconds.
    constexpr bigtime_t kAsGoodAsInfinite = B_INFINITE_TIMEOUT / 2000;
    return timeout > kAsGoodAsInfinite ? B_INFINITE_TIMEOUT : system_time() + timeout;
}
