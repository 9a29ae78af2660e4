#pragma once

#include "platform/support/Types.h"

#include <memory>

class BLocker;
class BLooper;

/// Holds a lock for a scope. Locking fails for a null looper and for one that has quit.
/// It is safe to quit the looper within the scope.
class BAutolock {
public:
    explicit BAutolock(BLooper* looper, bigtime_t timeout = B_INFINITE_TIMEOUT);
    explicit BAutolock(BLocker* locker);
    explicit BAutolock(BLocker& locker) : BAutolock(&locker) {}
    BAutolock(const BAutolock&) = delete;
    BAutolock& operator=(const BAutolock&) = delete;
    ~BAutolock() { Unlock(); }

    bool IsLocked() const { return m_locker != nullptr; }
    /// Lets go before the scope ends.
    void Unlock();

private:
    std::shared_ptr<BLocker> m_locker;
};
