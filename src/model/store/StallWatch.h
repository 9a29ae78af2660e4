#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

/// Watches the requests that wait for the database server. When one has waited a short while, it
/// tells so once, on a thread of its own, since the thread that waits may be the one that would
/// tell the user. It then asks the server now and then until it answers, and tells that too.
class StallWatch {
public:
    using Clock = std::chrono::steady_clock;

private:
    struct Wait {
        Clock::time_point since;
        bool wholeFile = false;
    };

public:
    /// True when the server does not answer, false once it does again.
    using Notice = std::function<void(bool stalled)>;

    /// `probe` asks the server something small, and says whether it answered; `stopped` whether
    /// its process is stopped. Both are called on the watch's thread.
    StallWatch(Notice notice, std::function<bool()> probe, std::function<bool()> stopped);
    ~StallWatch();
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

    bool IsStalled() const;

    /// Held while a request waits for the server. A request that has the server read or write the
    /// whole file may keep it busy for long, and counts only once its process is found stopped, or
    /// after a longer wait.
    class Waiting {
    public:
        Waiting(StallWatch* watch, bool wholeFile);
        ~Waiting();
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;

    private:
        StallWatch* m_watch;
        std::list<Wait>::iterator m_wait;
    };

private:
    void Watch(std::stop_token stop);
    /// With the lock held.
    bool AnyWaitTooLong(Clock::time_point now);

    Notice m_notice;
    std::function<bool()> m_probe;
    std::function<bool()> m_stopped;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::list<Wait> m_waits;
    bool m_stalled = false;
    std::jthread m_thread;
};
