#include "app/ContactWin.h"

#include "app/Queues.h"
#include "calendar/tab/CalendarTabView.h"
#include "calendar/tab/EventList.h"
#include "contacts/ContactTable.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/table/FinishEdit.h"

#include <exception>

namespace {

/// Makes a copy a record of its own, which no outside source knows yet.
void Renew(pimAttachable& copy, uint32 uid) {
    const LibDateTime now;
    copy.SetUid(uid);
    copy.SetCreated(now);
    copy.SetLastModified(now);
    copy.ClearSyncSources();
}

} // namespace

void ContactWin::MakeEmpty() {
    const BAutolock windowLock(this);
    const ContactData lock;
    Table()->MakeEmpty();
    m_eventsTab->MakeEmpty();
    DropQueued(*this, {MSG_TABLE_CELL_EDITED});
}

void ContactWin::ListRecords() {
    const BAutolock windowLock(this);
    const ContactData lock;
    Table()->UpdateAllContactColumns();
    Table()->ListContacts();
    Table()->UpdateLayoutMenu();
    m_eventsTab->LoadEvents();
    ContactSelected();
}

void ContactWin::RefreshContact(uint32 uid) {
    const BAutolock windowLock(this);
    const ContactData lock;
    const pimContact* contact = ContactData::data->contacts.FindByUid(uid, false);
    if (!contact)
        return;
    if (contact->IsDeleted())
        Table()->DeleteContact(uid);
    else if (TableListItem* row = Table()->ItemAtUid(static_cast<int32>(uid)))
        Table()->UpdateContactItem(row, contact, true);
}

void ContactWin::RefreshEvent(uint32 uid) {
    const BAutolock windowLock(this);
    const ContactData lock;
    pimEvent* event = ContactData::data->events.FindByUid(uid, false);
    if (!event)
        return;
    if (event->IsDeleted())
        DeleteEvent(uid);
    else
        ModifyEvent(event);
}

void ContactWin::ModifyEvent(pimEvent* event) {
    const BAutolock lock(this);
    m_eventsTab->ModifyEvent(event);
}

void ContactWin::DeleteEvent(uint32 uid) {
    const BAutolock lock(this);
    m_eventsTab->RemoveEvent(uid);
}

void ContactWin::PostSaveRequest(uint32 kind, uint32 uid) {
    pimUids uids;
    uids.Add(uid);
    PostSaveRequest(kind, uids);
}

void ContactWin::PostSaveRequest(uint32 kind, const pimUids& uids) {
    BMessage request(MSG_SAVE_RECORDS);
    request.AddInt32("type", static_cast<int32>(kind));
    uids.Archive(request);
    ContactData::data->PostMessage(&request);
}

void ContactWin::PostSaveRequest(uint32 kind, std::span<const uint32> uids) {
    BMessage request(MSG_SAVE_RECORDS);
    request.AddInt32("type", static_cast<int32>(kind));
    for (const uint32 uid : uids)
        request.AddInt32("uid", static_cast<int32>(uid));
    ContactData::data->PostMessage(&request);
}

void ContactWin::InCellEdit(const BMessage* message) {
    const LibString name = message->FindString("name");
    const BAutolock lock(this);
    try {
        uint32 uid = 0;
        if (name == Table()->Name())
            uid = Table()->IncellEdit(message);
        else if (name == m_eventsTab->EventTable()->Name())
            uid = m_eventsTab->EventTable()->IncellEdit(message);
        else if (name == m_eventsTab->TodoTable()->Name())
            uid = m_eventsTab->TodoTable()->IncellEdit(message);
        if (uid != 0)
            PostSaveRequest(name == Table()->Name() ? KIND_CONTACT : KIND_EVENT, uid);
    } catch (const std::exception&) {
        LibError("Error in InCellEdit %s", name.String());
    }
}

void ContactWin::FinishCellEdits() {
    const BAutolock lock(this);
    FinishCellEdit(*Table());
    FinishCellEdit(*m_eventsTab->EventTable());
    FinishCellEdit(*m_eventsTab->TodoTable());
}

void ContactWin::FinishCellEdit(TableListView& table) {
    if (const std::optional<BMessage> edit = FinishEdit(table))
        InCellEdit(&*edit);
}

void ContactWin::Duplicate() {
    FinishCellEdits();
    if (CurrentTab() == kContactsTab)
        DuplicateContact(Table()->CurrentSelectionUid());
    else
        DuplicateEvent(m_eventsTab->CurrentSelectionId());
}

void ContactWin::DuplicateContact(uint32 uid) {
    const ContactData lock;
    const pimContact* contact = ContactData::data->contacts.FindByUid(uid, false);
    if (!contact)
        return;
    pimContact copy(*contact);
    Renew(copy, 0);
    BMessage archive;
    copy.Archive(archive);
    AddContact(archive, false, true);
}

void ContactWin::DuplicateEvent(uint32 uid) {
    const ContactData lock;
    SharedEventList& events = ContactData::data->events;
    const pimEvent* event = events.FindByUid(uid, false);
    if (!event)
        return;
    auto* copy = new pimEvent(*event);
    Renew(*copy, events.NextUid());
    events.Insert(copy);
    m_eventsTab->AddEvent(copy);
    PostSaveRequest(KIND_EVENT, copy->Uid());
}
