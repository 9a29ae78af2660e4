/*
 * Keeps the pointer's state and a stack of input grabs behind one lock, so that other threads can
 * read what the display thread writes. A diverted message is queued for a grab, and its reader is
 * woken through a condition variable that the watcher's handshake shares. Wait scopes are cleared
 * under the same lock in which news arrives, so no thread still counts as waiting once there is
 * something for it.
 */
#include "platform/display/InputState.h"

#include <chrono>

namespace {

constexpr std::chrono::milliseconds kWatcherPatience(1000);

} // namespace

InputState& InputState::Get() {
    static auto* const state = new InputState;
    return *state;
}

PointerState InputState::Pointer() const {
    const std::lock_guard guard(m_lock);
    return m_pointer;
}

void InputState::SetPointer(const PointerState& pointer) {
    const std::lock_guard guard(m_lock);
    if (pointer == m_pointer)
        return;
    m_pointer = pointer;
    // A watcher that last saw all buttons up has no gesture to follow, so nobody needs to wait for
    // it. One that saw a button down must report again.
    m_watcherIsUpToDate = m_watched.buttons == 0;
    for (std::optional<WaitScope>* waiting : m_pollers)
        waiting->reset();
    m_pollers.clear();
}

InputQueue::InputQueue() : m_reader(current_thread()) {}

uint32 InputState::BeginGrab(InputQueue* queue) {
    const std::lock_guard guard(m_lock);
    m_grabs.push_back(queue);
    return m_pointer.buttons;
}

void InputState::EndGrab(InputQueue* queue) {
    const std::lock_guard guard(m_lock);
    std::erase(m_grabs, queue);
}

bool InputState::IsGrabbed() const {
    const std::lock_guard guard(m_lock);
    return !m_grabs.empty();
}

bool InputState::Divert(const BMessage& message) {
    const std::lock_guard guard(m_lock);
    if (m_grabs.empty())
        return false;
    m_grabs.back()->m_messages.push_back(message);
    // Cleared here rather than by the reader when it wakes, which may be a good while later.
    m_grabs.back()->m_waiting.reset();
    m_changed.notify_all();
    return true;
}

void InputState::DivertFor(thread_id reader, const BMessage& message) {
    const std::lock_guard guard(m_lock);
    for (InputQueue* queue : m_grabs) {
        if (queue->m_reader == reader) {
            queue->m_messages.push_back(message);
            queue->m_waiting.reset();
        }
    }
    m_changed.notify_all();
}

BMessage InputState::NextGrabbed(InputQueue* queue, bigtime_t timeout) {
    std::unique_lock guard(m_lock);
    // Checked again after every wake-up, since one condition variable serves all queues and the
    // watcher. A timeout leaves the queue empty and gives a default message.
    const auto hasInput = [queue] { return !queue->m_messages.empty(); };
    if (!hasInput()) {
        queue->m_waiting.emplace();
        if (timeout == B_INFINITE_TIMEOUT)
            m_changed.wait(guard, hasInput);
        else
            m_changed.wait_for(guard, std::chrono::microseconds(timeout), hasInput);
        queue->m_waiting.reset();
    }
    if (!hasInput())
        return {};
    BMessage message = std::move(queue->m_messages.front());
    queue->m_messages.pop_front();
    return message;
}

void InputState::WaitForChange(const PointerState& seen, std::optional<WaitScope>* waiting) {
    const std::lock_guard guard(m_lock);
    // If the pointer has changed since the caller read it, there is already something to do. The
    // second test keeps an address from being listed twice.
    if (seen != m_pointer || waiting->has_value())
        return;
    waiting->emplace();
    m_pollers.push_back(waiting);
}

void InputState::StopPolling(std::optional<WaitScope>* waiting) {
    const std::lock_guard guard(m_lock);
    waiting->reset();
    std::erase(m_pollers, waiting);
}

// While a button is held, the first report of a new state leaves the flag false and a second,
// equal one sets it.
void InputState::NoteWatcherPoll(const PointerState& seen) {
    const std::lock_guard guard(m_lock);
    // It reports after a poll, so only the next poll proves the report. A release ends its work.
    m_watcherIsUpToDate = seen == m_pointer && (seen == m_watched || seen.buttons == 0);
    m_watched = seen;
    m_changed.notify_all();
}

void InputState::WaitForWatcher() {
    std::unique_lock guard(m_lock);
    if (!m_changed.wait_for(guard, kWatcherPatience, [this] { return m_watcherIsUpToDate; })) {
        // A watcher that stays silent this long is forgotten, so later calls return at once until
        // one reports a held button again.
        m_watched = {};
        m_watcherIsUpToDate = true;
    }
}
