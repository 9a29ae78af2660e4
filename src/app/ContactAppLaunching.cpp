/*
 * Opens things outside the program's own windows: manual pages, bookmarks, the web site and mail
 * to be written. Menu choices arrive as messages holding an index, which is turned into a file
 * name and then a path, while addresses come from the resources.
 */
#include "app/ContactApp.h"

#include "app/ContactWin.h"
#include "foundation/files/LibFile.h"
#include "foundation/files/qResources.h"
#include "model/Commands.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/services/SharedEmailerData.h"
#include "model/store/ContactDataLooper.h"
#include "platform/storage/BDirectory.h"
#include "services/mail/FeedbackReport.h"
#include "toolkit/shell/Launchers.h"

void ContactApp::ShowManualItem(const BMessage* message) {
    const BPath folder = EtcPath(ContactWin::kManualFolder);
    // The folder is read afresh for each request, so the index counts into the names as they are
    // now. One past the end, such as 3 with three pages, opens nothing.
    const std::vector<std::string> pages = BDirectory(folder.Path()).EntryNames();
    if (const int32 index = message->FindInt32("index"); index >= 0 && index < std::ssize(pages))
        LibOpenEntry(BPath(folder.Path(), pages[index].c_str()).Path());
}

void ContactApp::ShowManualDirectory() {
    LibOpenEntry(EtcPath(ContactWin::kManualFolder).Path());
}

void ContactApp::ShowBookmark(const BMessage* message) {
    LibString name;
    m_mainWindow->AppMenuItem(message->FindInt32("index"), name);
    // The label is the file's name, a blank and an ellipsis.
    name.ToLast(' ', -1);
    if (!name.IsEmpty())
        LibOpenEntry(BPath(EtcPath(ContactWin::kBookmarkFolder).Path(), name).Path());
}

void ContactApp::ShowEmail(const BMessage* message) {
    // Keeps the store locked while the signature is taken from it and used.
    const ContactData lock;
    EmailToCommand(message->FindString("mailto"), message->FindString("subject"),
                   message->FindString("body"), ContactData::data->emailer.Signature());
}

void ContactApp::ShowFeedback() {
    BMessage mail(MSG_EMAIL_TO);
    mail.AddString("mailto", qResources().GetString("QF:SUPPORT_EMAIL").String());
    mail.AddString("subject", "Tidewater Planner Feedback");
    mail.AddString("body", FeedbackReport().String());
    // Called directly and not posted, so the message can live on the stack.
    ShowEmail(&mail);
}

void ContactApp::ShowWebSite() {
    WebLinkTo(qResources().GetString("QF:PRODUCT_URL"));
}
