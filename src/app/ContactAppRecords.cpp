/*
 * Deletes records and sets flags on the contacts in the master lists. Both jobs work under the
 * store lock, but they save differently: a deletion writes to the database itself and commits,
 * while a flag is changed in memory and a save request is posted for the contacts concerned.
 */
#include "app/ContactApp.h"

#include "app/ContactWin.h"
#include "contacts/ContactTable.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "model/store/podInterface.h"

namespace {

pimObject* FindRecord(bool isContact, uint32 uid) {
    if (isContact)
        return ContactData::data->contacts.FindByUid(uid, false);
    return ContactData::data->events.FindByUid(uid, false);
}

/// The rows follow when the store announces the saved contacts.
void SetFlagOfAll(bool (pimContact::*flag)() const, void (pimContact::*setFlag)(bool), bool value) {
    const ContactData lock;
    pimUids changed;
    for (pimContact* contact : ContactData::data->contacts) {
        // Contacts that have the value already are left out of the save. With flags on, off, on
        // and the value true, just the second is set and requested.
        if ((contact->*flag)() != value) {
            (contact->*setFlag)(value);
            changed.Insert(new uint32(contact->Uid()));
        }
    }
    if (!changed.IsEmpty())
        ContactWin::PostSaveRequest(KIND_CONTACT, changed);
}

} // namespace

void ContactApp::DeleteItem(const BMessage* message) {
    const bool isContact = message->FindInt32("kind") == KIND_CONTACT;
    // The window is locked before the store. The other order could deadlock with a thread that
    // holds the window and waits for the store.
    const BAutolock windowLock(m_mainWindow);
    const ContactData lock;
    podInterface& database = ContactData::data->database;

    bool stored = false;
    uint32 uid = 0;
    // One request can carry several uids under the same name. A uid that is not found is skipped
    // and does not end the loop.
    for (int32 index = 0; message->FindInt32("uid", index, &uid) == B_OK; ++index) {
        pimObject* record = FindRecord(isContact, uid);
        if (!record)
            continue;
        // Set ahead of Archive, so that the stored record carries the flag.
        record->SetFlags(pimObject::kDeleted);
        if (isContact) {
            m_mainWindow->Table()->DeleteContact(uid);
            ContactData::data->contacts.Delete(uid);
        } else {
            m_mainWindow->DeleteEvent(uid);
            ContactData::data->events.Delete(uid);
        }

        BMessage archive;
        record->Archive(archive);
        database.Store(isContact ? KIND_CONTACT : KIND_EVENT, uid, archive);
        stored = true;
    }
    // The whole batch shares one commit, and a request that matched nothing makes none.
    if (stored)
        database.Commit();
    if (stored && !isContact)
        ContactData::data->events.Notify();
}

void ContactApp::MarkContacts(bool marked) {
    SendChanges(); // A box that is still being edited would bring its old state back.
    SetFlagOfAll(&pimContact::Marked, &pimContact::SetMarked, marked);
}

void ContactApp::DeskbarContacts(bool listed) {
    SendChanges();
    SetFlagOfAll(&pimContact::DeskBar, &pimContact::SetDeskBar, listed);
}
