/*
 * Takes a lock on construction and records it only on success, so that Unlock releases just what
 * was taken and does nothing the second time.
 */
#include "platform/support/BAutolock.h"

#include "platform/app/LooperPort.h"

BAutolock::BAutolock(BLooper* looper, bigtime_t timeout) {
    const auto port = LooperPort::Find(looper);
    // The stored pointer shares ownership of the port, which keeps the locker alive until Unlock.
    if (port && port->Locker().LockWithTimeout(timeout) == B_OK)
        m_locker = {port, &port->Locker()};
}

BAutolock::BAutolock(BLocker* locker) {
    // With an empty owner the pointer does not keep the locker alive; the caller must.
    if (locker && locker->Lock())
        m_locker = {std::shared_ptr<void>(), locker};
}

void BAutolock::Unlock() {
    if (m_locker)
        m_locker->Unlock();
    m_locker.reset();
}
