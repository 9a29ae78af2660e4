#pragma once

#include "toolkit/shell/WindowHandle.h"

#include <atomic>

class BMessage;
class LibTipWin;

/// Shows the program's tool tips, in the application's thread. It times the start delay by setting
/// the application's pulse rate, and turns that pulse off when a tip is withdrawn.
class LibTipManager {
public:
    virtual ~LibTipManager() = default;

    /// Takes a `MSG_SHOW_TIP`.
    virtual void MessageReceived(BMessage* message);
    /// For the application's pulse: shows the tip that waits, if one does.
    void PostPending();

    bool ShowsTips() const { return m_showTips; }
    void SetShowTips(bool show) { m_showTips = show; }
    void ToggleTips() { m_showTips = !m_showTips; }

private:
    void Prepare(const BMessage& request);
    void Withdraw();

    WindowHandle<LibTipWin> m_window;
    std::atomic<bool> m_showTips = true;
    bigtime_t m_endDelay = 0;
    bool m_pending = false;
};
