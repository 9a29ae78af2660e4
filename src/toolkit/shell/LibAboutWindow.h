#pragma once

#include "toolkit/shell/LibWindow.h"

/// The about box of an application that has none of its own. Posts `MSG_ABOUT_QUIT` when it closes.
class LibAboutWindow : public LibWindow {
public:
    LibAboutWindow(BLooper* owner, const char* appName, const char* releaseDate);

    void UpdateWorkspace(int32 workspaces);
    bool QuitRequested() override;

private:
    BMessenger m_owner;
};
