/*
 * Handles what the database reports: records stored or removed, a moved file, and saving that
 * failed or worked again. A stored record from another program is first taken into memory, and
 * then the main window is told to refresh, so that it reads the new state. Failures and successes
 * together maintain m_savingFailed, by which CopyDatabase decides whether everything must be
 * stored again before copying.
 */
#include "app/ContactApp.h"

#include "app/ContactWin.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "model/store/podInterface.h"
#include "platform/storage/BPath.h"
#include "toolkit/shell/MessageBoxes.h"

#include <algorithm>
#include <cstdio>

namespace {

/// The settings that follow what is stored in the file.
constexpr uint32 kFollowedSettings[] = {
    NOTIFY_PRIORITY, NOTIFY_ADDRESS, NOTIFY_COMPANY,  NOTIFY_CITY,           NOTIFY_STATE,
    NOTIFY_COUNTRY,  NOTIFY_PREFIX,  NOTIFY_SUFFIX,   NOTIFY_EMAIL_ACCOUNTS, NOTIFY_PHONE_LOCALE,
    NOTIFY_NOTES,    NOTIFY_GROUPS,  NOTIFY_CATEGORY,
};

bool IsFollowed(uint32 kind) {
    return std::ranges::count(kFollowedSettings, kind) > 0;
}

template <typename List>
void RestoreRecord(List& list, uint32 uid, const BMessage& archive) {
    const ContactData lock;
    // A known record is overwritten in place, so pointers to it stay good; an unknown uid gets a
    // new record. The lock spans the search and the change, so no other thread can come between
    // them.
    auto* record = list.FindByUid(uid, false);
    if (!record)
        record = list.Add(uid);
    record->Restore(archive);
    // Set after Restore, so that the record ends under the uid of the message whatever the archive
    // brought with it.
    record->SetUid(uid);
}

/// Takes over what another program has stored.
void Adopt(uint32 kind, uint32 uid, const BMessage& record, ContactWin& window) {
    ContactDataLooper& store = *ContactData::data;
    if (kind == KIND_EVENT) {
        RestoreRecord(store.events, uid, record);
    } else if (kind == KIND_CONTACT && (record.FindInt32("flags") & pimObject::kDeleted)) {
        // A deleted contact is only marked in the list, while a live one goes through the main
        // window. For the deleted one, the RefreshContact that follows in DatabaseStore is what
        // tells the window.
        RestoreRecord(store.contacts, uid, record);
    } else if (kind == KIND_CONTACT) {
        window.AddContact(record, false, false);
    } else if (IsFollowed(kind)) {
        const ContactData lock;
        store.Preference(kind)->Restore(record);
    }
}

} // namespace

void ContactApp::DatabaseNotifcation(const BMessage* message) {
    // An action not listed here is ignored.
    switch (static_cast<uint32>(message->FindInt32("action"))) {
    case DB_STORE:
        return DatabaseStore(message);
    case DB_REMOVE:
        return DatabaseDelete(message);
    case DB_MOVED:
        return SetDataFilePath(message->FindString("path"));
    case DB_FAILED:
        return DatabaseFailure(message);
    case DB_SAVED:
        return DatabaseSaved();
    }
}

void ContactApp::DatabaseStore(const BMessage* message) {
    const auto kind = static_cast<uint32>(message->FindInt64("k"));
    const auto uid = static_cast<uint32>(message->FindInt32("u"));

    // What this program stored is in memory already, and may have been edited again since.
    if (BMessage record; !message->FindBool("own") && message->FindMessage("d", &record) == B_OK)
        Adopt(kind, uid, record, *m_mainWindow);

    // This runs for the program's own records too, although Adopt was skipped for them. A followed
    // setting is posted as a message whose code is its kind, so the window deals with it on its
    // own thread.
    if (kind == KIND_CONTACT)
        m_mainWindow->RefreshContact(uid);
    else if (kind == KIND_EVENT)
        m_mainWindow->RefreshEvent(uid);
    else if (IsFollowed(kind))
        m_mainWindow->PostMessage(kind);
}

// Records leave the views by being stored as deleted, so a removal is only worth a diagnostic.
void ContactApp::DatabaseDelete(const BMessage* message) {
    std::fputs("ContactApp::DatabaseDelete\n", stderr);
    message->PrintToStream();

    const ContactData lock;
    if (message->FindInt32("k") == KIND_EVENT &&
        !ContactData::data->events.FindByUid(message->FindInt32("u"), false))
        std::fputs("ContactApp::DatabaseDelete event was not found\n", stderr);
}

void ContactApp::DatabaseFailure(const BMessage* message) {
    const LibString reason = DatabaseStatusText(message->FindInt32("status"));
    // A failed compression loses no changes, so it leaves the saving state alone.
    if (message->FindInt32("request") == DB_DEFRAGMENT) {
        LibError("The file could not be compressed.\n\n%s", reason.String());
    } else if (!m_path.IsEmpty()) {
        // Stays set until DatabaseSaved clears it or ExchangeRecords brings in another file. The
        // loss flag beside it only ever gains: after one failure with nothing waiting, a later one
        // with changes waiting does not take it back.
        m_savingFailed = true;
        // Only the server can save what waits in it; what never reached it is lost.
        m_changesLostOnTheWay |= !message->FindBool("waiting");
        m_savingFailure = reason;
        m_reconnectionsAtFailure = ContactData::data->database.Reconnections();
        // The temporary BPath lives until the whole call has ended, so the pointer from Leaf is
        // still good while the text is formatted.
        LibError("Your changes are not being saved to '%s'.\n\n%s\n\nTo keep them, choose Save As "
                 "from the File menu before you quit or open another file.",
                 BPath(m_path).Leaf(), reason.String());
    } else if (message->FindInt32("request") == DB_STORE) {
        LibError("Your changes are not being saved.\n\n%s", reason.String());
    }
}

void ContactApp::DatabaseSaved() {
    // A success proves only that the waiting changes were saved. After a failure that lost some,
    // m_savingFailed stays set, so that the next CopyDatabase still writes everything from memory.
    if (!m_changesLostOnTheWay)
        m_savingFailed = false;
}
