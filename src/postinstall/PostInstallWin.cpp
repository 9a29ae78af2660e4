/*
 * Hosts the lamp view and links it to the roster and the application: start and quit notices go to
 * the lamps, and the restart request goes on to the application.
 */
#include "postinstall/PostInstallWin.h"

#include "platform/app/BApplication.h"
#include "platform/app/BRoster.h"
#include "postinstall/PostInstallView.h"

PostInstallWin::PostInstallWin()
    : LibWindow(BRect(0, 0, 279, 139), "PostInstallWin", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_RESIZABLE | B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE),
      m_view(new PostInstallView(Bounds())) {
    SetTitle("Tidewater Administrator");
    AddChild(m_view);
    // Watching begins before `ReadyToRun` asks for the first states, so no change falls between
    // the two.
    be_roster->StartWatching(BMessenger(this), B_REQUEST_LAUNCHED | B_REQUEST_QUIT);
}

void PostInstallWin::MessageReceived(BMessage* message) {
    switch (message->what) {
    case B_SOME_APP_LAUNCHED:
    case B_SOME_APP_QUIT:
        SomeAppChange(message);
        break;
    case MSG_RESTART_PROGRAMS:
        be_app->PostMessage(MSG_RESTART_PROGRAMS);
        break;
    default:
        LibWindow::MessageReceived(message);
    }
}

void PostInstallWin::SomeAppChange(const BMessage* notice) {
    // A notice without a signature is ignored.
    if (const char* signature = nullptr; notice->FindString(kNoticeSignature, &signature) == B_OK)
        m_view->SetRunning(signature, notice->what == B_SOME_APP_LAUNCHED);
}

bool PostInstallWin::QuitRequested() {
    be_roster->StopWatching(BMessenger(this));
    be_app->PostMessage(B_QUIT_REQUESTED);
    // Refuses to close the window by itself; the message just posted ends the whole application
    // instead.
    return false;
}
