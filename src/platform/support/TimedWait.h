#pragma once

#include "platform/support/Types.h"

#include <condition_variable>

/// Waits for `done`, but no longer than until `deadline`, a `system_time` that may be infinite.
template <typename Predicate>
bool WaitUntil(std::condition_variable& changed, std::unique_lock<std::mutex>& lock,
               bigtime_t deadline, Predicate done) {
    if (deadline == B_INFINITE_TIMEOUT) {
        changed.wait(lock, done);
        return true;
    }
    const std::chrono::steady_clock::time_point end{std::chrono::microseconds(deadline)};
    return changed.wait_until(lock, end, done);
}
