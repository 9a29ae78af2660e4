/*
 * Wraps the about view in a fixed-size window that Escape and the close button only hide, so it
 * can be shown again.
 */
#include "services/dialogs/qAboutWindow.h"

#include "services/dialogs/qAboutView.h"

qAboutWindow::qAboutWindow()
    : LibWindow(BRect(0, 0, 320, 199), "qAboutWindow", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_RESIZABLE | B_NOT_ZOOMABLE) {
    SetTitle("About");
    SetEscapeMessage(new BMessage(B_QUIT_REQUESTED));
    AddChild(new qAboutView(Bounds()));
}

bool qAboutWindow::QuitRequested() {
    Hide();
    return false;
}
