#pragma once

#include "platform/support/Types.h"

#include <atomic>

/// Whether a thread is at work, as `BLooper::WaitUntilAllQuiet` sees it.
class ThreadActivity {
public:
    /// Null for a thread that runs no looper.
    static ThreadActivity* Current();
    static void SetCurrent(ThreadActivity* activity);

    /// Rises whenever any thread is given work, so that a survey of all threads can tell whether
    /// work slipped past it.
    static uint64 Generation();
    static void NoteWork();

    bool IsWaiting() const { return m_waits > 0; }

private:
    friend class WaitScope;
    std::atomic<int32> m_waits = 0;
};

/// Marks the calling thread as waiting for someone else, such as the user in front of an alert.
class WaitScope {
public:
    WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
    ~WaitScope() { End(); }

    /// Whoever wakes the thread calls this first; the thread then never looks quiet in between.
    void End();

private:
    std::atomic<ThreadActivity*> m_activity;
};
