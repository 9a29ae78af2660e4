/*
 * Builds a fixed-size window with one check box per row of kOperations, above a Cancel and an OK
 * button, and hides it on Cancel. The constructor does the layout and gives Escape and Cancel the
 * same code, so MessageReceived has one path for leaving.
 */
#include "services/dialogs/MaintWindow.h"

#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BCheckBox.h"
#include "services/dialogs/DialogPanel.h"
#include "toolkit/shell/LibLayout.h"

namespace {

constexpr uint32 MSG_MAINTENANCE_CANCEL = 100;
constexpr uint32 MSG_MAINTENANCE_APPLY = 110;

constexpr struct {
    const char* name;
    const char* label;
} kOperations[] = {{"reinex", "Re-index"}, {"defragment", "Defragment"}, {"purge", "Purge"}};

} // namespace

MaintWindow::MaintWindow()
    : LibWindow(BRect(0, 0, 275, 300), "maint", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_RESIZABLE) {
    SetTitle("Maintenance");
    BView* panel = AddDialogPanel(*this);
    BRect frame = LibRect(10, 10, 100, 20);
    for (const auto& [name, label] : kOperations) {
        panel->AddChild(new BCheckBox(frame, name, label, nullptr));
        // The next box starts one frame height plus 2 lower, so a new row in kOperations needs no
        // coordinates of its own.
        frame.OffsetBy(0, frame.Height() + 2);
    }

    // Bounds().right is 275, so OK starts at 195 and Cancel 80 to its left, at 115.
    frame = LibRect(Bounds().right - 80, Bounds().bottom - 35, 70, 20);
    auto* ok = new BButton(frame, "apply", "OK", new BMessage(MSG_MAINTENANCE_APPLY));
    panel->AddChild(new BButton(frame.OffsetByCopy(-80, 0), "cancel", "Cancel",
                                new BMessage(MSG_MAINTENANCE_CANCEL)));
    panel->AddChild(ok);
    SetDefaultButton(ok);
    SetEscapeMessage(new BMessage(MSG_MAINTENANCE_CANCEL));
}

void MaintWindow::MessageReceived(BMessage* message) {
    if (message->what == MSG_MAINTENANCE_CANCEL)
        Hide();
    else if (message->what != MSG_MAINTENANCE_APPLY)
        LibWindow::MessageReceived(message);
}
