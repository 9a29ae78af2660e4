#include "toolkit/shell/LibAboutWindow.h"

#include "foundation/files/LibAppInfo.h"
#include "platform/support/BAutolock.h"
#include "toolkit/shell/LibAboutView.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/ShellCommands.h"

#include <cmath>

LibAboutWindow::LibAboutWindow(BLooper* owner, const char* appName, const char* releaseDate)
    : LibWindow(LibRect(100, 50, 330, 175), "AboutWindow", B_TITLED_WINDOW_LOOK,
                B_NORMAL_WINDOW_FEEL, B_NOT_RESIZABLE | B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE),
      m_owner(owner) {
    const BAutolock lock(this);
    SetTitle(LibString().Formatted("%s %s", "About", appName));
    auto* view = new LibAboutView(Bounds());
    AddChild(view);
    view->SetAppName(appName);
    view->SetVersion(LibGetAppVersion());
    view->SetReleaseDate(releaseDate);
    ResizeTo(std::ceil(view->WidestString()) + 2 * LibAboutView::kMargin, Bounds().Height());
}

void LibAboutWindow::UpdateWorkspace(int32 workspaces) {
    SetWorkspaces(workspaces);
}

bool LibAboutWindow::QuitRequested() {
    m_owner.SendMessage(MSG_ABOUT_QUIT);
    return true;
}
