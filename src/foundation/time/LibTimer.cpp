/*
 * Measures the seconds between a stored start moment and now, dividing the clock's microseconds as
 * double before narrowing to float.
 */
#include "foundation/time/LibTimer.h"

#include "platform/support/Clock.h"

void LibTimer::Start() {
    m_start = system_time();
}

float LibTimer::Stop() {
    m_stop = system_time();
    return SecondsUntil(m_stop);
}

float LibTimer::Elapsed() const {
    return SecondsUntil(system_time());
}

float LibTimer::SecondsUntil(bigtime_t moment) const {
    return static_cast<float>(static_cast<double>(moment - m_start) / 1e6);
}
