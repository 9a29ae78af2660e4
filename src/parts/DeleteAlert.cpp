/*
 * Adds a check box to a warning alert and copies its state into a variable of the caller, once
 * before the alert is shown and again on each click, so that nobody has to ask the box once the
 * alert is gone.
 */
#include "parts/DeleteAlert.h"

#include "platform/app/BMessage.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/text/BTextView.h"
#include "platform/support/BAutolock.h"

namespace {

constexpr uint32 kApplyToAllClicked = 1000;
constexpr float kExtraHeight = 20;
constexpr float kGapAboveCheckBox = 10;

} // namespace

DeleteAlert::DeleteAlert(const char* text, bool applyToAll)
    : BAlert("DeleteAlert", text, "Cancel", "No", "Delete", B_WIDTH_FROM_WIDEST, B_WARNING_ALERT) {
    const BAutolock lock(this);
    SetShortcut(kCancel, 'C');
    SetShortcut(kNo, 'N');
    SetShortcut(kDelete, 'D');
    ResizeBy(0, kExtraHeight);

    const float top = TextView()->Bounds().bottom + kGapAboveCheckBox;
    m_checkBox = new BCheckBox(BRect(0, top, 300, top + 15), "future_collisions", "Apply to all",
                               new BMessage(kApplyToAllClicked));
    m_checkBox->SetFontSize(ButtonAt(kCancel)->Font().Size());
    m_checkBox->SetValue(applyToAll);
    TextView()->AddChild(m_checkBox);
}

DeleteAlert::Answer DeleteAlert::Go(bool& applyToAll) {
    {
        const BAutolock lock(this);
        applyToAll = m_checkBox->Value() == B_CONTROL_ON;
        // Set before the alert is shown, so that the first click already has somewhere to go.
        m_applyToAll = &applyToAll;
    }
    // The alert deletes itself before this returns, so no member may be touched from here on.
    const int32 button = BAlert::Go();
    // A negative result means that no button was pressed.
    return button < 0 ? kCancel : static_cast<Answer>(button);
}

void DeleteAlert::MessageReceived(BMessage* message) {
    if (message->what == kApplyToAllClicked && m_applyToAll)
        *m_applyToAll = m_checkBox->Value() == B_CONTROL_ON;
    else
        BAlert::MessageReceived(message);
}
