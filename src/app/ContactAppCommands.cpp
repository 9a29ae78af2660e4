/*
 * Takes in the messages sent to the application object and hands each on through one switch on the
 * message code. Until start-up is done, messages are set aside in m_pending, apart from the
 * system's own and the one that finishes start-up. A case calls a ContactApp method, calls the
 * main window or posts the message on to it, and what no case names goes to the base class.
 * Raising the main window, showing an address on a map and the response to an ended database
 * server are worked out here as well.
 */
#include "app/ContactApp.h"

#include "app/ContactWin.h"
#include "foundation/time/LibDate.h"
#include "model/Commands.h"
#include "model/settings/services/SharedMapData.h"
#include "model/store/ContactDataLooper.h"
#include "model/store/podInterface.h"
#include "platform/app/BMessage.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/support/Encoding.h"
#include "toolkit/shell/Launchers.h"
#include "toolkit/shell/ShellCommands.h"

namespace {

// The database server may have taken the last change with it, and the user may never make another,
// so a new one is started at once. It may still take requests while it ends, and would lose them.
void ProgramEnded(const BMessage& notice) {
    // The notice can concern some other program, so the signature is compared before the store is
    // touched.
    if (LibString(notice.FindString(kNoticeSignature)) != kQuarrySignature)
        return;
    // One lock spans both calls, so no other holder of it can get between the report that this
    // server is gone and the commit that follows.
    const ContactData lock;
    ContactData::data->database.ServerEnded(notice.FindInt32(kNoticeTeam));
    ContactData::data->database.Commit();
}

} // namespace

void ContactApp::MessageReceived(BMessage* message) {
    // MSG_APP_READY has to get through, since it leads to FinishStartUp; set aside, it would wait
    // for the very step that it sets off.
    if (!m_started && !message->IsSystem() && message->what != MSG_APP_READY) {
        // The looper deletes its current message once this method returns. Detaching it passes the
        // ownership on, so the queued entry stays valid.
        m_pending.emplace_back(DetachCurrentMessage());
        return;
    }

    // Read once for the cases that need it; a message without the field gives 0.
    const auto uid = static_cast<uint32>(message->FindInt32("uid"));
    switch (message->what) {
    // Files and start-up.
    case MSG_APP_READY:
        return FinishStartUp();
    case MSG_OPEN_FILE:
        return m_mainWindow->ShowOpenFilePanel();
    case MSG_COMPRESS:
        return DefragDatabase();
    case MSG_FILE_SELECTION:
        return FileSelection(message);
    case kUnsavedChangesAnswer:
        return UnsavedChangesAnswered(message);
    // OpenChosenFile packs its path and create arguments into this message before it settles
    // unapplied edits, so that the open can be taken up again from here.
    case kOpenAfterEdits:
        return OpenChosenFile(message->FindString("path"), message->FindBool("create"));
    case MSG_NEW_FILE_CHOSEN:
        return NewSelectedFile(message);
    case MSG_OPEN_FILE_CHOSEN:
        return OpenSelectedFile(message);
    case MSG_SAVE_AS_CHOSEN:
        return SaveToSelectedFile(message);
    case B_CANCEL:
        return ClosePanel();
    case MSG_IMPORT_CONTACTS:
    case MSG_IMPORT_EVENTS:
    case MSG_IMPORT_HOLIDAYS:
        return Import(message->what);
    case MSG_SHOW_EXPORT:
        return ShowExportWindow();
    case MSG_PASSWORD:
        return ShowPassword();
    case MSG_FILE_PROPERTIES:
        return ShowProperties();
    case MSG_DB_NOTIFICATION:
        return DatabaseNotifcation(message);
    case B_SOME_APP_QUIT:
        return ProgramEnded(*message);

    // Printing.
    case MSG_PAGE_SETUP:
        return PageSetup();
    case MSG_PAGE_LAYOUT:
        return PageLayout();
    case MSG_PAGE_LAYOUT_SAVED:
        return PageLayoutSaved(message);
    case MSG_PRINT:
        return PagePrint();

    // Preferences.
    case MSG_OPEN_PREFERENCES:
        return ShowPreferences();
    case MSG_SHOW_PREFERENCES:
        return ShowPreferences(message->FindString("name"));
    case NOTIFY_GENERAL:
        return GeneralPrefChanged();

    // Contacts.
    case MSG_ADD_CONTACT:
        // The card keeps its own contact, or its next Apply would overwrite this one.
        m_mainWindow->AddContact(*message, false, true);
        return;
    // Posted, not called, so the window handles it in its own thread after whatever its queue
    // already holds. PostMessage copies the message, and the original stays with the looper.
    case MSG_NEW_CONTACT:
    case MSG_STEP_CONTACT:
        m_mainWindow->PostMessage(message);
        return;
    case MSG_SELECT_CONTACT:
        return m_mainWindow->SelectContact(uid);
    case MSG_EDIT_CONTACT:
        return m_mainWindow->EditContact(uid);
    // The two codes share a handler and differ in the flag: MSG_MARK_CONTACTS passes true,
    // MSG_UNMARK_CONTACTS false. The Deskbar pair below works the same way.
    case MSG_MARK_CONTACTS:
    case MSG_UNMARK_CONTACTS:
        return MarkContacts(message->what == MSG_MARK_CONTACTS);
    case MSG_DESKBAR_ON:
    case MSG_DESKBAR_OFF:
        return DeskbarContacts(message->what == MSG_DESKBAR_ON);
    case MSG_EMAIL_CONTACT:
        return m_mainWindow->EmailContact(uid);
    case MSG_SHOW_CONTACT_INFO:
        return ShowContactInfo(message);
    case MSG_HIDE_CONTACT_INFO:
        return HideContactInfo();
    case MSG_QUICK_CONTACT_FIND:
        return QuickContactShow(message);
    case MSG_QUICK_CONTACT_CLOSE:
        return QuickContactHide(message);
    case MSG_SHOW_GROUPS:
        return ShowGroups();
    case MSG_EDIT_PROPERTY:
        return EditProperty(message);
    case MSG_DISPLAY_MAP:
        return DisplayMap(message);

    // Events.
    case MSG_NEW_EVENT:
        return EventWindowRequest(message);
    case MSG_EDIT_EVENT:
        return EditEvent(message);
    // A status belongs to one occurrence of the event, so the day travels along with the uid.
    // EventStatusChange drops the request if either finds no match.
    case MSG_EVENT_STATUS:
        return EventStatusChange(uid, LibDate(message->FindInt32("occdate")),
                                 static_cast<pimStatus>(message->FindInt32("status")));
    case MSG_PLAY_SOUND:
        return PlaySoundFile(message->FindString("file"));
    case MSG_EVENT_APPLIED:
        return AddEvent(message);
    case MSG_EVENT_EDIT_DONE:
        return CancelEventEdit();
    case MSG_EVENT_TIP:
        return ShowEventTip(message);

    // Contacts and events.
    case MSG_FIND:
        return Find();
    case MSG_SHOW_SYNC_WINDOW:
        return ShowSyncWindow();
    case MSG_CONFIRM_DELETE:
        m_mainWindow->PostMessage(message);
        return;
    case MSG_DELETE_ITEM:
        return DeleteItem(message);

    // Help and outside programs.
    case MSG_SHOW_MANUAL_ITEM:
        return ShowManualItem(message);
    case MSG_SHOW_MANUAL_CONTENTS:
        return ShowManualDirectory();
    case MSG_SHOW_BOOKMARK:
        return ShowBookmark(message);
    case MSG_SEND_FEEDBACK:
        return ShowFeedback();
    case MSG_SHOW_WEB_SITE:
        return ShowWebSite();
    case MSG_EMAIL_TO:
        return ShowEmail(message);
    case MSG_DIAL_NUMBER:
        return DialNumber(message);
    case MSG_SHOW_ABOUT:
        return ShowAboutWindow();
    case MSG_TIP_CLOSED:
        return TipOfDayClosed(message);
    case MSG_POP_MAIN_WINDOW:
        return PopMainWindow(message);

    // A code listed above ends here, so the base class does not see B_CANCEL or B_SOME_APP_QUIT;
    // whatever is not listed has to be passed on or it would go unanswered.
    default:
        return LibApp::MessageReceived(message);
    }
}

// The field must be present and false. A message with started true leaves the window alone, and so
// does one without the field, which FindBool alone could not tell from false.
void ContactApp::PopMainWindow(const BMessage* message) {
    if (message->HasBool("started") && !message->FindBool("started"))
        m_mainWindow->Pop();
}

void ContactApp::DisplayMap(const BMessage* message) {
    std::string address;
    {
        // The settings are read by reference, so the lock is held until the address is complete.
        // It is let go before WebLinkTo, so that the store is not blocked while the link is
        // opened.
        const ContactData lock;
        const SharedMapData& map = ContactData::data->map;
        const SharedMapData::MapService& service = map.Service();
        const std::pair<LibString, LibString> form[] = {
            {service.widthKey, std::to_string(map.Width())},
            {service.heightKey, std::to_string(map.Height())},
            {service.zoomKey, std::to_string(map.Zoom())},
            {service.streetKey, message->FindString("address")},
            {service.cityKey, message->FindString("city")},
            {service.stateKey, message->FindString("state")},
            {service.postalCodeKey, message->FindString("zip")},
            {service.countryKey, message->FindString("country")},
        };
        address = service.url.View();
        for (const auto& [key, value] : form) {
            // The first field opens the query unless the service's own URL has done so: with a key
            // w and a width of 400, "map" becomes "map?w=400", while "map?k=1" becomes
            // "map?k=1&w=400".
            address += address.find('?') == address.npos ? '?' : '&';
            // Only the value is encoded, so that an '&' in a street name does not start a new
            // field. An empty value still yields its key and '='.
            address += std::string(key.View()) + '=' + PercentEncode(value.View(), "-._~");
        }
    }
    WebLinkTo(address.c_str());
}
