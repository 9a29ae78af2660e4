#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

/// Watches the requests that wait for the database server. When one has waited a short while for a
/// server whose process is stopped, or one has timed out, it tells so once, on a thread of its own,
/// since the thread that waits may be the one that would tell the user. It then asks the server now
/// and then until it answers, and tells that too. A server that runs but is slow, as on a machine
/// under load, is waited for without a word until a request times out.
class StallWatch {
public:
    using Clock = std::chrono::steady_clock;

private:
    struct Wait {
        Clock::time_point since;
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
    /// A request gave up waiting for a server that is still there.
    void TimedOut();

    /// Held while a request waits for the server; a null watch watches nothing.
    class Waiting {
    public:
        explicit Waiting(StallWatch* watch);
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
    bool AnyWaitPast(Clock::duration wait) const;

    Notice m_notice;
    std::function<bool()> m_probe;
    std::function<bool()> m_stopped;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::list<Wait> m_waits;
    bool m_stalled = false;
    bool m_timedOut = false;
    std::jthread m_thread;
};
