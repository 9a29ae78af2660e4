/*
 * Requests enter their start times in a list, and one thread moves between two states over it
 * under a single mutex. While not stalled it sleeps until a wait or a timeout appears, then looks
 * at the waits every 250 ms. While stalled it calls the probe until that succeeds. All three
 * callbacks run with the mutex released, so requests can come and go meanwhile.
 */
#include "model/store/StallWatch.h"

#include <algorithm>
#include <utility>

namespace {

using namespace std::chrono_literals;

/// The server answers a request in a few milliseconds.
constexpr auto kShortWait = 2s;
/// Between looks at the requests that wait, and between questions to a server that does not answer.
constexpr auto kPause = 250ms;

} // namespace

StallWatch::StallWatch(Notice notice, std::function<bool()> probe, std::function<bool()> stopped)
    : m_notice(std::move(notice)), m_probe(std::move(probe)), m_stopped(std::move(stopped)),
      m_thread([this](std::stop_token stop) { Watch(stop); }) {}

StallWatch::~StallWatch() {
    m_thread.request_stop();
    // The thread is the last member, so it is destroyed, and thereby joined, before the mutex, the
    // list and the callbacks that it uses.
    m_changed.notify_all();
}

bool StallWatch::IsStalled() const {
    const std::lock_guard lock(m_mutex);
    return m_stalled;
}

StallWatch::Waiting::Waiting(StallWatch* watch) : m_watch(watch) {
    if (!m_watch)
        return;
    const std::lock_guard lock(m_watch->m_mutex);
    const bool first = m_watch->m_waits.empty();
    m_wait = m_watch->m_waits.insert(m_watch->m_waits.end(), {Clock::now()});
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

bool StallWatch::AnyWaitPast(Clock::duration wait) const {
    const Clock::time_point now = Clock::now();
    return std::ranges::any_of(m_waits, [&](const Wait& each) { return now - each.since >= wait; });
}

void StallWatch::TimedOut() {
    const std::lock_guard lock(m_mutex);
    m_timedOut = true;
    m_changed.notify_all();
}

void StallWatch::Watch(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        if (!m_stalled) {
            if (m_waits.empty() && !m_timedOut)
                m_changed.wait(lock, stop, [&] { return !m_waits.empty() || m_timedOut; });
            else if (!m_timedOut)
                m_changed.wait_for(lock, stop, kPause, [&] { return m_timedOut; });
            if (stop.stop_requested())
                break;
            // Taking the flag uses the timeout up. A timeout alone is enough for a stall, while a
            // wait past 2 s counts only if the process is also stopped.
            bool stalled = std::exchange(m_timedOut, false);
            if (!stalled && AnyWaitPast(kShortWait)) {
                lock.unlock();
                stalled = m_stopped();
                lock.lock();
            }
            if (!stalled)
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
                // Timeouts noted during the stall belong to it; one left set would announce a
                // second stall on the next round.
                m_timedOut = false;
                lock.unlock();
                m_notice(false);
                lock.lock();
            } else {
                m_changed.wait_for(lock, stop, kPause, [] { return false; });
            }
        }
    }
}
