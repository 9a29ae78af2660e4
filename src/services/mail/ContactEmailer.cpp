/*
 * Picks the address to write to and takes one of three ways: with none it asks whether to create
 * one, with a single one it posts MSG_EMAIL_TO to the application, and with several it opens the
 * shared chooser window. Only the first way can return true.
 */
#include "services/mail/ContactEmailer.h"

#include "model/Commands.h"
#include "model/records/pimContact.h"
#include "platform/app/BApplication.h"
#include "platform/interface/dialogs/BAlert.h"
#include "services/mail/AccountWin.h"

#include <mutex>

namespace {

std::vector<LibString> CandidateAddresses(const pimEmailList& emails) {
    const pimEmail* preferred = emails.FindDefault();
    std::vector<LibString> addresses;
    for (const pimEmail* email : emails) {
        // A default address rules out the others, so the chooser is reached only without one: no
        // default and three entries, one of them blank, gives two candidates.
        if ((!preferred || email == preferred) && !email->Address().IsEmpty())
            addresses.push_back(email->Address());
    }
    return addresses;
}

bool WantsToEdit(const pimContact& contact) {
    constexpr int32 kEditButton = 1;
    LibString question;
    question.Formatted("There are no e-mail accounts defined for '%s'.  Do you wish to create one?",
                       contact.Name().GetFullName().String());
    // Go waits for the answer and the alert then deletes itself; buttons count from 0, so Edit is
    // 1.
    return (new BAlert("", question, "Cancel", "Edit…"))->Go() == kEditButton;
}

AccountWin* NewChooser() {
    auto* chooser = new AccountWin("E-mail Accounts");
    chooser->SetPosition(LibWindow::kCenter);
    return chooser;
}

} // namespace

WindowHandle<AccountWin> ContactEmailer::_account_win;

bool ContactEmailer::Send(const pimEmailAccountList& kinds, const pimContact* contact) {
    const std::vector<LibString> addresses = CandidateAddresses(contact->Emails());
    if (addresses.empty())
        return WantsToEdit(*contact);
    if (addresses.size() > 1) {
        ShowChooser(kinds, contact);
        return false;
    }
    BMessage request(MSG_EMAIL_TO);
    request.AddString("mailto", addresses.front().String());
    be_app->PostMessage(&request);
    return false;
}

void ContactEmailer::ShowChooser(const pimEmailAccountList& kinds, const pimContact* contact) {
    // Both the application's and the main window's thread come here.
    static std::mutex handleLock;
    const std::lock_guard guard(handleLock);
    // The callback captures by reference, so it is good only during this call. It loads the
    // contact before Pop, so the chooser does not come up with an earlier one.
    _account_win.UseOrMake(NewChooser, [&](AccountWin& chooser) {
        chooser.SetTo(kinds, contact);
        chooser.Pop();
    });
}
