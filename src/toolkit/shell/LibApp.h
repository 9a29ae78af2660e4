#pragma once

#include "toolkit/shell/LibInterfaceApp.h"

class AboutSysWindow;
class LibAboutWindow;
class LibWindow;

/// An application with a name, a main window, and the about and system-information windows.
class LibApp : public LibInterfaceApp {
public:
    LibApp(const char* signature, const char* name, const char* releaseDate);

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;
    void ReadyToRun() override;

    /// The main window, which the subclass supplies.
    virtual LibWindow* Window() { return nullptr; }

    /// The first call also posts `MSG_APP_READY`.
    void ShowMainWindow();
    void DisplayAboutWindow();
    void DisplaySysWindow();

    const LibString& AppName() const { return m_name; }
    const LibString& ReleaseDate() const { return m_releaseDate; }
    /// True while `QuitRequested` asks the windows, and once they all agreed. For any thread.
    bool IsQuitting() const { return m_quitting; }

private:
    bool m_mainWindowShown = false;
    std::atomic<bool> m_quitting = false;
    const LibString m_name;
    const LibString m_releaseDate;
    WindowHandle<LibAboutWindow> m_aboutWindow;
    WindowHandle<AboutSysWindow> m_systemWindow;
    bool m_readyToRunDone = false;
};
