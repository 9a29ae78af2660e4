/*
 * Shows a contact's addresses in a table and lets the user mail the selected ones or cancel. SetTo
 * loads a contact; the table and the buttons then report back as messages, which MessageReceived
 * turns into Selected, Send or Hide. The window is only hidden, so SetTo has to replace what the
 * last contact left.
 */
#include "services/mail/AccountWin.h"

#include "model/records/pimContact.h"
#include "parts/EmailTable.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/support/BAutolock.h"
#include "services/dialogs/DialogPanel.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

constexpr uint32 MSG_ACCOUNT_CANCEL = 'acnl';
constexpr uint32 MSG_ACCOUNT_SEND = 'asnd';
constexpr uint32 MSG_ACCOUNT_SELECTED = 'acis';

} // namespace

AccountWin::AccountWin(const char* title)
    : LibWindow(BRect(0, 0, 320, 100), "AccountWin", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_RESIZABLE),
      m_table(
          new EmailTable(BRect(5, 25, 230, 95), "list", MSG_ACCOUNT_SELECTED, MSG_ACCOUNT_SEND)) {
    SetTitle(title);
    const BRect cancelFrame = LibRect(m_table->Container()->Frame().right + 5, 23, 63, 20);
    m_sendButton = new BButton(cancelFrame.OffsetByCopy(0, 25), "send", "E-mail…",
                               new BMessage(MSG_ACCOUNT_SEND));

    BView* panel = AddDialogPanel(*this);
    panel->AddChild(
        new BStringView(LibRect(5, 4, 200, 15), "instruct", "Select an address to e-mail to"));
    // The container, not the table, is the view that goes into the panel, and its frame also
    // places the buttons.
    panel->AddChild(m_table->Container());
    panel->AddChild(new BButton(cancelFrame, "cancel", "Cancel", new BMessage(MSG_ACCOUNT_CANCEL)));
    panel->AddChild(m_sendButton);
}

void AccountWin::SetTo(const pimEmailAccountList& kinds, const pimContact* contact) {
    // Held across both steps, so the window cannot handle a selection between the new list and the
    // button's update; Selected takes it again, which a window lock allows.
    const BAutolock lock(this);
    m_table->SetToValid(kinds, contact->Emails());
    // Without this the button would keep the state it had for the previous contact.
    Selected();
}

void AccountWin::Selected() {
    const BAutolock lock(this);
    m_sendButton->SetEnabled(m_table->CountCurrentSelection() > 0);
}

void AccountWin::Send() {
    m_table->EmailSelected();
    Hide();
}

void AccountWin::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_ACCOUNT_CANCEL:
        Hide();
        break;
    case MSG_ACCOUNT_SEND:
    case MSG_EMAIL_SEND:
        Send();
        break;
    case MSG_ACCOUNT_SELECTED:
        Selected();
        break;
    default:
        LibWindow::MessageReceived(message);
    }
}

bool AccountWin::QuitRequested() {
    Hide();
    return false;
}
