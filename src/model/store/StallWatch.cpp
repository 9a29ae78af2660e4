#include "model/store/StallWatch.h"

namespace {

using namespace std::chrono_literals;

/// The server answers an ordinary request in a few milliseconds, and within this even behind the
/// commit of a large batch.
constexpr auto kShortWait = 2s;
/// Opening, checking or copying a large file on a slow disk.
constexpr auto kLongWait = 15s;
/// Between questions to a server that does not answer.
constexpr auto kProbePause = 250ms;

} // namespace

StallWatch::StallWatch(Notice notice, std::function<bool()> probe, std::function<bool()> stopped)
    : m_notice(std::move(notice)), m_probe(std::move(probe)), m_stopped(std::move(stopped)),
      m_thread([this](std::stop_token stop) { Watch(stop); }) {}

StallWatch::~StallWatch() {
    m_thread.request_stop();
    m_changed.notify_all();
}

bool StallWatch::IsStalled() const {
    const std::lock_guard lock(m_mutex);
    return m_stalled;
}

StallWatch::Waiting::Waiting(StallWatch* watch, bool wholeFile) : m_watch(watch) {
    if (!m_watch)
        return;
    const std::lock_guard lock(m_watch->m_mutex);
    const bool first = m_watch->m_waits.empty();
    m_wait = m_watch->m_waits.insert(m_watch->m_waits.end(), {Clock::now(), wholeFile});
    // The watch looks at the others in its own time.
    if (first)
        m_watch->m_changed.notify_all();
}

StallWatch::Waiting::~Waiting() {
    if (!m_watch)
        return;
    const std::lock_guard lock(m_watch->m_mutex);
    m_watch->m_waits.erase(m_wait);
}

bool StallWatch::AnyWaitTooLong(Clock::time_point now) {
    for (const Wait& wait : m_waits) {
        if (now - wait.since >= (wait.wholeFile ? kLongWait : kShortWait))
            return true;
    }
    return false;
}

void StallWatch::Watch(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        if (!m_stalled) {
            // Whole-file requests are looked at as often, for a server that has been stopped.
            if (m_waits.empty())
                m_changed.wait(lock, stop, [&] { return !m_waits.empty(); });
            else
                m_changed.wait_for(lock, stop, kProbePause, [] { return false; });
            if (m_waits.empty() || stop.stop_requested())
                continue;
            const bool wholeFileOnly = !AnyWaitTooLong(Clock::now());
            bool overdue = false;
            for (const Wait& wait : m_waits)
                overdue |= Clock::now() - wait.since >= kShortWait;
            if (!overdue)
                continue;
            lock.unlock();
            const bool stalled = !wholeFileOnly || m_stopped();
            lock.lock();
            if (!stalled || m_waits.empty())
                continue;
            m_stalled = true;
            lock.unlock();
            m_notice(true);
            lock.lock();
        } else {
            lock.unlock();
            const bool answered = m_probe();
            lock.lock();
            if (answered) {
                m_stalled = false;
                lock.unlock();
                m_notice(false);
                lock.lock();
            } else {
                m_changed.wait_for(lock, stop, kProbePause, [] { return false; });
            }
        }
    }
}
