/*
 * Builds a small window that cannot be closed, with a label and a Cancel button. Update() rewrites
 * the label for each page, while the button sends `kCancel` to the window, whose handler clears
 * the flag that Continue() returns. Nothing sets the flag again, so a cancelled window stays
 * cancelled.
 */
#include "printing/pages/PrintProgressWindow.h"

#include "foundation/text/LibString.h"
#include "platform/app/BMessage.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/support/BAutolock.h"

#include <cinttypes>

namespace {

constexpr uint32 kCancel = 2000;

} // namespace

PrintProgressWindow::PrintProgressWindow()
    : LibWindow(BRect(0, 0, 172, 32), "PrintProgressWindow", B_FLOATING_WINDOW_LOOK,
                B_NORMAL_WINDOW_FEEL, B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_RESIZABLE),
      m_label(new BStringView(BRect(4, 7, 106, 22), "label", "")) {
    SetTitle("Print Progress");
    auto* background = new BView(Bounds(), "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    background->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    m_label->SetFontSize(10);
    background->AddChild(m_label);
    background->AddChild(
        new BButton(BRect(108, 5, 168, 25), "stop", "Cancel", new BMessage(kCancel)));
    AddChild(background);
}

void PrintProgressWindow::Update(int32 page) {
    // The printing thread calls this, and the label belongs to the window's own thread, so the
    // lock comes first.
    const BAutolock lock(this);
    m_label->SetText(LibString().Formatted("%s %" PRId32, "Printing Page", page));
}

void PrintProgressWindow::MessageReceived(BMessage* message) {
    if (message->what == kCancel)
        m_goingOn = false;
    else
        LibWindow::MessageReceived(message);
}
