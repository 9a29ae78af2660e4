#pragma once

#include "toolkit/shell/LibWindow.h"

/// Facts about the machine, the screen and the processors. Posts `MSG_SYSTEM_INFO_QUIT` when it
/// closes.
class AboutSysWindow : public LibWindow {
public:
    explicit AboutSysWindow(BLooper* owner);

    bool QuitRequested() override;

private:
    BMessenger m_owner;
};
