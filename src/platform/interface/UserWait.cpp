/*
 * Blocks a thread until another supplies an integer, through a shared mutex, condition variable
 * and answer. The waiting thread wakes about every 100 ms to let its window repaint, and an answer
 * stored before the wait begins ends it at once.
 */
#include "platform/interface/UserWait.h"

#include "platform/interface/BWindow.h"
#include "platform/support/WaitScope.h"

#include <chrono>
#include <condition_variable>

namespace {

constexpr std::chrono::milliseconds kRedrawInterval(100);

} // namespace

struct UserWait::State {
    std::mutex lock;
    std::condition_variable answered;
    std::optional<int32> answer;
    std::optional<WaitScope> waiting;
};

UserWait::UserWait() : m_state(std::make_shared<State>()) {}

int32 UserWait::Wait() {
    auto* window = dynamic_cast<BWindow*>(BLooper::LooperForThread(current_thread()));
    while (true) {
        // Done before the lock is taken, so that a slow repaint does not hold up `Finish`.
        if (window)
            window->UpdateIfNeeded();
        std::unique_lock guard(m_state->lock);
        if (!m_state->answer && !m_state->waiting)
            m_state->waiting.emplace();
        if (m_state->answered.wait_for(guard, kRedrawInterval,
                                       [this] { return m_state->answer.has_value(); }))
            return *m_state->answer;
    }
}

void UserWait::Finish(int32 answer) {
    const std::lock_guard guard(m_state->lock);
    if (!m_state->answer)
        m_state->answer = answer;
    m_state->waiting.reset();
    m_state->answered.notify_all();
}
