/*
 * Keeps a looper's queue and timers under one mutex and lets its thread sleep until either has
 * work. Other threads add work through `Post` and `StartTimer`; the looper's thread calls
 * `EnterThread`, alternates `WaitForWork` with `Take`, and finishes with `LeaveThread`.
 * `m_changed` serves both new work and changes of the thread's state, so each waiter tests its own
 * condition.
 */
#include "platform/app/LooperPort.h"

#include "platform/app/MessageCodes.h"
#include "platform/support/Threads.h"
#include "platform/support/TimedWait.h"

#include <algorithm>

namespace {

// A looper that keeps posting to itself must still hear the keyboard.
constexpr int32 kMostOvertakings = 32;

} // namespace

status_t LooperPort::Post(Delivery delivery) {
    delivery.time = system_time();
    // `NextDelivery` uses this to let the looper's messages to itself pass a key press.
    delivery.fromOwnThread = m_thread == current_thread();
    {
        const std::lock_guard lock(m_mutex);
        if (m_closed)
            return B_BAD_PORT_ID;
        m_queue.push_back(std::move(delivery));
    }
    ThreadActivity::NoteWork();
    m_changed.notify_all();
    return B_OK;
}

void LooperPort::PostEnd() {
    Post({.message = std::make_unique<BMessage>(), .endsLoop = true});
}

int32 LooperPort::StartTimer(const BMessage& message, int32 handlerToken, bigtime_t delay,
                             bigtime_t interval) {
    const std::lock_guard lock(m_mutex);
    // Ids count up from 1, so they stay clear of `kPulseTimer`, which is -1.
    AddTimer({++m_lastTimer, message, handlerToken, DeadlineAfter(delay), interval});
    return m_lastTimer;
}

void LooperPort::StopTimer(int32 id) {
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_timers, [id](const Timer& timer) { return timer.id == id; });
}

void LooperPort::SetPulseRate(bigtime_t interval) {
    const std::lock_guard lock(m_mutex);
    // The old pulse goes first, so there is one at most; an interval of 0 or less just turns it
    // off.
    std::erase_if(m_timers, [](const Timer& timer) { return timer.id == kPulseTimer; });
    if (interval > 0)
        AddTimer({kPulseTimer, BMessage(B_PULSE), m_token, DeadlineAfter(interval), interval});
}

bigtime_t LooperPort::PulseRate() {
    const std::lock_guard lock(m_mutex);
    const auto pulse = std::ranges::find(m_timers, kPulseTimer, &Timer::id);
    return pulse == m_timers.end() ? 0 : pulse->interval;
}

// Call with `m_mutex` held. The wake-up is needed because the new timer may be due before the one
// being waited for.
void LooperPort::AddTimer(Timer timer) {
    m_timers.push_back(std::move(timer));
    ThreadActivity::NoteWork();
    m_changed.notify_all();
}

std::vector<LooperPort::Timer>::iterator LooperPort::NextTimer() {
    // Gives `end()` when there are no timers, so callers check for that first, as `NextDue` does.
    return std::ranges::min_element(m_timers, {}, &Timer::due);
}

bigtime_t LooperPort::NextDue() {
    return m_timers.empty() ? B_INFINITE_TIMEOUT : NextTimer()->due;
}

bool LooperPort::MarkStarted() {
    const std::lock_guard lock(m_mutex);
    if (m_started)
        return false;
    m_started = true;
    // Busy from the start, so that `IsQuiet` does not take a thread that has yet to reach
    // `WaitForWork` for an idle one.
    m_busy = true;
    ThreadActivity::NoteWork();
    return true;
}

bool LooperPort::IsRunning() {
    const std::lock_guard lock(m_mutex);
    return m_started && !m_ended;
}

void LooperPort::EnterThread() {
    ThreadActivity::SetCurrent(&m_activity);
    const std::lock_guard lock(m_mutex);
    m_thread = current_thread();
    m_changed.notify_all();
}

void LooperPort::LeaveThread() {
    ThreadActivity::SetCurrent(nullptr);
    const std::lock_guard lock(m_mutex);
    m_ended = true;
    m_changed.notify_all();
}

thread_id LooperPort::WaitForThread() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_thread >= 0; });
    return m_thread;
}

void LooperPort::WaitForEnd() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_ended; });
}

void LooperPort::WaitForWork() {
    std::unique_lock lock(m_mutex);
    m_busy = false;
    while (m_queue.empty() && NextDue() > system_time()) {
        const bigtime_t due = NextDue();
        // `StopTimer` wakes nobody, so a wait may run to a deadline that no longer exists; the
        // loop then looks again.
        WaitUntil(m_changed, lock, due, [&] { return !m_queue.empty() || NextDue() != due; });
    }
    m_busy = true;
}

std::optional<LooperPort::Delivery> LooperPort::Take() {
    const std::lock_guard lock(m_mutex);
    // Work goes in order of time, not of kind. With a message posted at 120, a timer due at 100
    // goes first and one due at 130 goes after, even if it is already 200.
    if (NextDue() <= (m_queue.empty() ? system_time() : m_queue.front().time)) {
        const auto timer = NextTimer();
        Delivery delivery{std::make_unique<BMessage>(timer->message), timer->handlerToken};
        // Counting from now means that a looper that was busy gets one tick, not a burst.
        if (timer->interval > 0)
            timer->due = DeadlineAfter(timer->interval);
        else
            m_timers.erase(timer);
        return delivery;
    }
    if (m_queue.empty())
        return std::nullopt;
    const auto next = NextDelivery();
    Delivery delivery = std::move(*next);
    m_queue.erase(next);
    return delivery;
}

std::deque<LooperPort::Delivery>::iterator LooperPort::NextDelivery() {
    Delivery& oldest = m_queue.front();
    // Each pass over a waiting key press is counted: 32 may go by, and the 33rd call returns the
    // key itself.
    if (oldest.message->what != B_KEY_DOWN || ++oldest.timesOvertaken > kMostOvertakings)
        return m_queue.begin();
    const auto own = std::ranges::find_if(m_queue, &Delivery::fromOwnThread);
    return own == m_queue.end() ? m_queue.begin() : own;
}

bool LooperPort::HasMessages() {
    const std::lock_guard lock(m_mutex);
    return !m_queue.empty();
}

bool LooperPort::IsQuiet() {
    const std::lock_guard lock(m_mutex);
    if (!m_started || m_ended)
        return true;
    // A timer that is not yet due does not disturb the quiet.
    return m_busy ? m_activity.IsWaiting() : m_queue.empty() && NextDue() > system_time();
}
