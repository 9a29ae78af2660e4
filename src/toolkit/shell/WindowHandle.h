#pragma once

#include "platform/app/BMessenger.h"
#include "platform/support/BAutolock.h"

/// Refers to a window that is made on demand and may end at any time: when the user closes it, or
/// in a quit that a later window then refuses.
template <typename Window>
class WindowHandle {
public:
    /// Starts the thread of a new window, which stays hidden.
    void Start(Window* window) {
        m_window = window;
        m_messenger = BMessenger(window);
        window->Run();
    }

    void Forget() { *this = {}; }

    /// Calls `use` with the window locked. False when there is no window, or no longer.
    bool Use(auto use) const {
        if (!m_messenger.LockTarget())
            return false;
        // The guard takes the lock over, since it copes with `use` quitting the window.
        const BAutolock lock(m_window);
        m_window->Unlock();
        use(*m_window);
        return true;
    }

    /// The same, but starts the window that `make` returns when there is none.
    void UseOrMake(auto make, auto use) {
        if (Use(use))
            return;
        Start(make());
        Use(use);
    }

private:
    Window* m_window = nullptr;
    BMessenger m_messenger;
};
