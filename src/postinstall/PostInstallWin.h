#pragma once

#include "toolkit/shell/LibWindow.h"

class PostInstallView;

/// Keeps the lamps in step with the programs as they start and end. Closing it ends the program.
class PostInstallWin : public LibWindow {
public:
    PostInstallWin();

    PostInstallView* View() const { return m_view; }

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;

private:
    void SomeAppChange(const BMessage* notice);

    PostInstallView* m_view;
};
