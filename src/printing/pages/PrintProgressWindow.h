#pragma once

#include "toolkit/shell/LibWindow.h"

#include <atomic>

class BStringView;

/// Shows which page is being printed, and offers Cancel. Its thread never takes the store lock, so
/// the printing thread may call it while holding that.
class PrintProgressWindow : public LibWindow {
public:
    PrintProgressWindow();

    void Update(int32 page);
    /// False once the user has cancelled.
    bool Continue() const { return m_goingOn; }

    void MessageReceived(BMessage* message) override;

private:
    BStringView* m_label;
    std::atomic<bool> m_goingOn = true;
};
