#pragma once

#include "toolkit/shell/LibWindow.h"

/// A choice of maintenance operations. It only collects them: OK starts nothing, and no command
/// opens the window.
class MaintWindow : public LibWindow {
public:
    MaintWindow();

    void MessageReceived(BMessage* message) override;
};
