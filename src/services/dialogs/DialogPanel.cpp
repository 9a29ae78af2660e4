/*
 * Adds a view in the panel colour that follows the window's edges, and returns it to take the
 * controls.
 */
#include "services/dialogs/DialogPanel.h"

#include "platform/interface/BView.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"

BView* AddDialogPanel(BWindow& window) {
    auto* panel = new BView(window.Bounds(), "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    panel->SetViewColor(theme::kPanel);
    window.AddChild(panel);
    return panel;
}
