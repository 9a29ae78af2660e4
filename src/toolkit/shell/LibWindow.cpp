#include "toolkit/shell/LibWindow.h"

#include "platform/app/BApplication.h"
#include "platform/interface/BScreen.h"
#include "platform/support/BAutolock.h"
#include "toolkit/shell/ShellCommands.h"

namespace {

constexpr float kTitleBarHeight = 30;
constexpr float kScreenMargin = 10;
constexpr float kNeighbourGap = 20;
constexpr int kPositionsPerRow = 3;

/// The left edge for each column of positions, and the top edge for each row.
struct Places {
    float x[kPositionsPerRow];
    float y[kPositionsPerRow];

    BPoint At(LibWindow::ScreenPosition where) const {
        return {x[where % kPositionsPerRow], y[where / kPositionsPerRow % kPositionsPerRow]};
    }
};

Places PlacesWithin(BRect screen, float width, float height, float titleBar) {
    return {{kScreenMargin, (screen.right - width) / 2, screen.right - width - kScreenMargin},
            {titleBar, (screen.bottom - height) / 2, screen.bottom - height - kScreenMargin}};
}

Places PlacesAround(BRect other, float width, float height, float titleBar) {
    return {{other.left - width - kNeighbourGap, other.left + (other.Width() - width) / 2,
             other.right + kNeighbourGap},
            {other.top - height - titleBar, other.top + (other.Height() - height) / 2,
             other.bottom + titleBar + kScreenMargin}};
}

float HoldOnScreen(float place, float whenBefore, float last) {
    constexpr float kFarMargin = 5;
    if (place < 0)
        return whenBefore;
    return place > last ? last - kFarMargin : place;
}

bool IsHelpKey(const BMessage& message) {
    return message.what == B_KEY_DOWN && (message.FindInt32("modifiers") & B_SHIFT_KEY) &&
           message.FindInt32("key") == B_F1_KEY;
}

} // namespace

LibWindow::LibWindow(BRect frame, const char* title, window_look look, window_feel feel,
                     uint32 flags, uint32 workspaces)
    : BWindow(frame, title, look, feel, flags, workspaces), m_screenFrame(BScreen().Frame()) {}

void LibWindow::MessageReceived(BMessage* message) {
    if (IsHelpKey(*message))
        RequestHelp();
    BWindow::MessageReceived(message);
}

void LibWindow::ScreenChanged(BRect screenFrame, color_space) {
    if (screenFrame == m_screenFrame)
        return;
    MoveTo(Frame().left * screenFrame.Width() / m_screenFrame.Width(),
           Frame().top * screenFrame.Height() / m_screenFrame.Height());
    m_screenFrame = screenFrame;
}

void LibWindow::Show() {
    const BAutolock lock(this);
    if (lock.IsLocked() && IsHidden())
        BWindow::Show();
}

void LibWindow::Hide() {
    const BAutolock lock(this);
    if (lock.IsLocked() && !IsHidden())
        BWindow::Hide();
}

void LibWindow::SetPosition(ScreenPosition where, const BWindow* relativeTo) {
    const BRect screen = BScreen().Frame();
    const float width = Bounds().Width();
    const float height = Bounds().Height();
    const bool titled = Type() == B_TITLED_WINDOW || Type() == B_DOCUMENT_WINDOW;
    const float titleBar = titled ? kTitleBarHeight : 0;
    if (!relativeTo) {
        MoveTo(PlacesWithin(screen, width, height, titleBar).At(where));
        return;
    }

    constexpr BPoint kNearMargin(2, 25);
    const BPoint place = PlacesAround(relativeTo->Frame(), width, height, titleBar).At(where);
    MoveTo(HoldOnScreen(place.x, kNearMargin.x, screen.right - width),
           HoldOnScreen(place.y, kNearMargin.y, screen.bottom - height));
}

void LibWindow::Pop() {
    const BAutolock lock(this);
    if (!lock.IsLocked())
        return;
    SetWorkspaces(B_CURRENT_WORKSPACE);
    LibPopWindow(this);
}

void LibWindow::RequestHelp() {
    const BAutolock lock(this);
    BView* subject = LastMouseMovedView();
    if (!subject || !be_app)
        return;

    BMessage request(MSG_HELP);
    request.AddString("window", Name());
    for (const BView* view = subject; view; view = view->Parent())
        request.AddString("view", view->Name());
    if (BMessage inserts; InsertHelpRequest(subject, inserts))
        request.AddMessage("inserts", &inserts);
    be_app->PostMessage(&request);
}

void LibPopWindow(BWindow* window) {
    const BAutolock lock(window);
    if (!lock.IsLocked())
        return;
    if (window->IsHidden())
        window->Show();
    if (!window->IsFront())
        window->Activate();
}
