#include "toolkit/shell/LibWatchMouse.h"

#include "platform/app/BLooper.h"
#include "platform/interface/BView.h"

#include <optional>

namespace {

constexpr bigtime_t kPollInterval = 50'000;
constexpr bigtime_t kLockPatience = 10'000;

struct MouseState {
    BPoint where;
    uint32 buttons = 0;

    bool operator==(const MouseState&) const = default;
};

/// Nothing once the view is gone, or the thread has been told to stop.
std::optional<MouseState> Poll(const BMessenger& target) {
    // The window may be waiting for this thread to end, with its lock held.
    status_t status = B_TIMED_OUT;
    while (status == B_TIMED_OUT && !thread_should_stop())
        status = target.LockTargetWithTimeout(kLockPatience);
    if (status != B_OK)
        return {};

    BLooper* looper = nullptr;
    std::optional<MouseState> state;
    if (auto* view = dynamic_cast<BView*>(target.Target(&looper))) {
        state.emplace();
        view->GetMouse(&state->where, &state->buttons, false);
    }
    looper->Unlock();
    return state;
}

void Report(const BMessenger& target, const MouseState& now, uint32 formerButtons) {
    BMessage message(MSG_WATCH_MOUSE_UP);
    if (now.buttons != 0)
        message.what = now.buttons == formerButtons ? MSG_WATCH_MOUSE_MOVED : MSG_WATCH_MOUSE_DOWN;
    message.AddPoint("where", now.where);
    message.AddInt32("buttons", static_cast<int32>(now.buttons));
    message.AddInt32("modifiers", static_cast<int32>(modifiers()));
    target.SendMessage(&message);
}

} // namespace

LibWatchMouse::~LibWatchMouse() {
    LibThread::Kill();
}

int32 LibWatchMouse::Action() {
    const BMessenger* target = ReplyMessenger();
    if (!target)
        return 0;

    std::optional<MouseState> former;
    while (const auto now = Poll(*target)) {
        const bool released = m_stopEvent == B_MOUSE_UP && now->buttons == 0;
        const bool pressed = m_stopEvent == B_MOUSE_DOWN && now->buttons != 0;
        // A quick click is over before the first poll, and its view still waits for the release.
        if (released || (former && now != former))
            Report(*target, *now, former.value_or(*now).buttons);
        if (released || pressed || snooze(kPollInterval) != B_OK)
            break;
        former = now;
    }
    return 0;
}
