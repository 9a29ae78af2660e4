#pragma once

#include "platform/support/Types.h"

/// A stopwatch that reads in seconds.
class LibTimer {
public:
    virtual ~LibTimer() = default;

    void Start();
    /// The seconds since Start.
    float Stop();
    /// The seconds since Start, without stopping.
    [[nodiscard]] float Elapsed() const;

private:
    [[nodiscard]] float SecondsUntil(bigtime_t moment) const;

    bigtime_t m_start = 0;
    bigtime_t m_stop = 0;
};
