#pragma once

#include "platform/support/Threads.h"

#include <atomic>
#include <mutex>
#include <vector>

/// A recursive lock owned by a thread. Waiting threads get it in the order they came, so that a
/// looper with a long queue cannot starve the others.
class BLocker {
public:
    BLocker() = default;
    explicit BLocker(const char* name) {}

    bool Lock() { return LockWithTimeout(B_INFINITE_TIMEOUT) == B_OK; }
    status_t LockWithTimeout(bigtime_t timeout);
    /// Both do nothing when the calling thread does not hold the lock.
    void Unlock();
    void UnlockFully();

    /// Whether the calling thread holds the lock.
    bool IsLocked() const { return m_owner == current_thread(); }
    thread_id LockingThread() const { return m_owner; }
    /// How often the calling thread holds the lock.
    int32 CountLocks() const { return IsLocked() ? m_depth : 0; }

    /// Fails every present and future attempt to lock, for a lock whose object is gone.
    void Close();

private:
    struct Waiter;

    std::mutex m_mutex;
    std::vector<Waiter*> m_waiters;
    std::atomic<thread_id> m_owner = -1;
    bool m_ownerIsWorker = false;
    int32 m_depth = 0;
    bool m_closed = false;
};
