/*
 * Passes a recursive lock between threads in order of arrival. UnlockFully makes the first waiter
 * the owner before waking it, so the lock is never free in between and a newcomer cannot overtake.
 * The mutex guards the queue and changes of owner, while the depth belongs to the owning thread,
 * which can therefore lock again without the mutex.
 */
#include "platform/support/BLocker.h"

#include "platform/support/SpawnedThread.h"
#include "platform/support/TimedWait.h"
#include "platform/support/WaitScope.h"

namespace {

bool IsWorkerThread() {
    return SpawnedThread::Current() && !ThreadActivity::Current();
}

} // namespace

// Lives on the stack of the waiting thread, while the queue holds a bare pointer to it. The
// initialisers run in that thread and so record its identity for the one that unlocks. Wake is
// called with the mutex held, which keeps the waiter from leaving before it has been notified.
struct BLocker::Waiter {
    void Wake() {
        waiting.End();
        changed.notify_one();
    }

    thread_id thread = current_thread();
    bool isWorker = IsWorkerThread();
    std::condition_variable changed;
    WaitScope waiting;
};

status_t BLocker::LockWithTimeout(bigtime_t timeout) {
    if (IsLocked()) {
        ++m_depth;
        return B_OK;
    }

    std::unique_lock lock(m_mutex);
    if (m_closed)
        return B_BAD_VALUE;
    if (m_owner < 0) {
        m_owner = current_thread();
        m_ownerIsWorker = IsWorkerThread();
    } else {
        Waiter waiter;
        // No survey of the loopers sees a worker thread, so one that it holds up is not at rest.
        if (m_ownerIsWorker)
            waiter.waiting.End();
        m_waiters.push_back(&waiter);
        WaitUntil(waiter.changed, lock, DeadlineAfter(timeout),
                  [this] { return m_closed || IsLocked(); });
        // Needed after a timeout too, or a later unlock would hand the lock to a thread that no
        // longer waits.
        std::erase(m_waiters, &waiter);
        // Ownership decides, not the result of the wait, so a handover right at the deadline still
        // counts.
        if (!IsLocked())
            return m_closed ? B_BAD_VALUE : B_TIMED_OUT;
    }
    m_depth = 1;
    return B_OK;
}

void BLocker::Unlock() {
    if (CountLocks() > 1)
        --m_depth;
    else
        UnlockFully();
}

void BLocker::UnlockFully() {
    if (!IsLocked())
        return;
    const std::lock_guard lock(m_mutex);
    if (m_waiters.empty()) {
        m_owner = -1;
        return;
    }
    m_owner = m_waiters.front()->thread;
    m_ownerIsWorker = m_waiters.front()->isWorker;
    // The new owner takes itself out of the queue before LockWithTimeout returns, and so before it
    // can unlock in turn.
    m_waiters.front()->Wake();
}

void BLocker::Close() {
    const std::lock_guard lock(m_mutex);
    m_closed = true;
    // Even the present holder loses the lock, and its later Unlock does nothing.
    m_owner = -1;
    for (Waiter* waiter : m_waiters)
        waiter->Wake();
}
