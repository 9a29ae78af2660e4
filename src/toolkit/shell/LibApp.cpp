#include "toolkit/shell/LibApp.h"

#include "toolkit/shell/AboutSysWindow.h"
#include "toolkit/shell/LibAboutWindow.h"
#include "toolkit/shell/ShellCommands.h"

#include <utility>

LibApp::LibApp(const char* signature, const char* name, const char* releaseDate)
    : LibInterfaceApp(signature), m_name(name), m_releaseDate(releaseDate) {}

void LibApp::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_SHOW_ABOUT:
        return DisplayAboutWindow();
    case MSG_SHOW_SYSTEM_INFO:
        return DisplaySysWindow();
    case MSG_SHOW_MAIN_WINDOW:
        return ShowMainWindow();
    case MSG_ABOUT_QUIT:
        return m_aboutWindow.Forget();
    case MSG_SYSTEM_INFO_QUIT:
        return m_systemWindow.Forget();
    default:
        return LibInterfaceApp::MessageReceived(message);
    }
}

bool LibApp::QuitRequested() {
    m_quitting = true;
    m_quitting = LibInterfaceApp::QuitRequested();
    return m_quitting;
}

void LibApp::ReadyToRun() {
    if (!std::exchange(m_readyToRunDone, true))
        ShowMainWindow();
}

void LibApp::ShowMainWindow() {
    if (LibWindow* window = Window())
        window->Show();
    if (!std::exchange(m_mainWindowShown, true))
        PostMessage(MSG_APP_READY);
}

void LibApp::DisplayAboutWindow() {
    m_aboutWindow.UseOrMake([this] { return new LibAboutWindow(this, m_name, m_releaseDate); },
                            [](LibWindow& window) { window.Pop(); });
}

void LibApp::DisplaySysWindow() {
    m_systemWindow.UseOrMake([this] { return new AboutSysWindow(this); },
                             [](LibWindow& window) { window.Pop(); });
}
