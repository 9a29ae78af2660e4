/*
 * Keeps the rows of a list view and a map from uid to row in step, so that finding a contact needs
 * no scan. `NewRow` enters a row in the map and its callers put it in the list; `Remove` and
 * `DeleteRows` clear entries as they destroy rows. A drag passes through `Accepts` twice, on
 * entering the view to decide about the frame and again on the drop, which then goes through
 * `Add`.
 */
#include "contacts/ContactList.h"

#include "codes/Codes.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactData.h"
#include "parts/UidListItem.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "platform/support/BList.h"

ContactList::ContactList(const SharedContactList& contacts, BRect frame, const char* name)
    : BListView(frame, name, B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
      m_contacts(contacts) {}

ContactList::~ContactList() {
    DeleteRows();
}

// Leaves the base list holding pointers to destroyed rows, so only destruction or the base class's
// `MakeEmpty` may follow.
void ContactList::DeleteRows() {
    for (int32 index = 0; index < CountItems(); ++index)
        delete ItemAt(index);
    m_rowsByUid.clear();
}

void ContactList::MakeEmpty() {
    DeleteRows();
    BListView::MakeEmpty();
}

UidListItem* ContactList::NewRow(const pimContact& contact) {
    auto* row = new UidListItem(contact.Name().GetFullName(), contact.Uid());
    m_rowsByUid.emplace(contact.Uid(), row);
    return row;
}

void ContactList::AddAll(const pimContactList& contacts,
                         const std::function<bool(const pimContact&)>& isWanted) {
    BList rows;
    for (const pimContact* contact : contacts) {
        if (isWanted(*contact))
            rows.AddItem(NewRow(*contact));
    }
    AddList(&rows);
}

UidListItem* ContactList::Add(const pimContact& contact, bool notify) {
    UidListItem* row = NewRow(contact);
    AddItem(row);
    // A list that is not attached to a window still gets the row, but there is nobody to tell.
    if (notify && Window()) {
        BMessage added(MSG_CONTACT_LIST_ADDED);
        added.AddInt32("uid", static_cast<int32>(contact.Uid()));
        Window()->PostMessage(&added);
    }
    return row;
}

UidListItem* ContactList::Add(uint32 uid, bool notify) {
    // Held from the lookup until the row has been made from the contact.
    const ContactData lock;
    const pimContact* contact = m_contacts.FindByUid(uid);
    return contact ? Add(*contact, notify) : nullptr;
}

void ContactList::Remove(uint32 uid) {
    // The row has to be looked up before its map entry is erased below. `RemoveItem` takes it out
    // of the list, which leaves it to be deleted here.
    delete RemoveItem(IndexOf(Find(uid)));
    m_rowsByUid.erase(uid);
}

void ContactList::Update(uint32 uid) {
    UidListItem* row = Find(uid);
    if (!row)
        return;
    const ContactData lock;
    // A contact that the master list lacks leaves the row with its old text.
    if (const pimContact* contact = m_contacts.FindByUid(uid)) {
        row->SetText(contact->Name().GetFullName());
        InvalidateItem(IndexOf(row));
    }
}

UidListItem* ContactList::RowAt(int32 index) const {
    return static_cast<UidListItem*>(ItemAt(index));
}

UidListItem* ContactList::Find(uint32 uid) const {
    const auto found = m_rowsByUid.find(uid);
    return found == m_rowsByUid.end() ? nullptr : found->second;
}

// Of several dragged contacts only the first counts.
bool ContactList::Accepts(const BMessage& dragged) const {
    return m_acceptDrops && dragged.what == KIND_CONTACT && !Exists(dragged.FindInt32("uid"));
}

void ContactList::MessageReceived(BMessage* message) {
    if (!message->WasDropped())
        return BListView::MessageReceived(message);
    // The drag is over whether or not the contact is taken, so the frame goes first.
    ShowDropFrame(false);
    if (Accepts(*message))
        Add(static_cast<uint32>(message->FindInt32("uid")), true);
}

// Acceptance is worked out on entry only; moves within the view leave the frame as it is.
void ContactList::MouseMoved(BPoint, uint32 transit, const BMessage* dragged) {
    if (!dragged || transit == B_EXITED_VIEW)
        ShowDropFrame(false);
    else if (transit == B_ENTERED_VIEW)
        ShowDropFrame(Accepts(*dragged));
}

void ContactList::ShowDropFrame(bool show) {
    // `exchange` stores the new state and yields the old one, so a repeated call with the same
    // value causes no redraw.
    if (std::exchange(m_dropFrame, show) != show)
        Invalidate();
}

void ContactList::Draw(BRect updateRect) {
    // The rows come first, or they would paint over the frame.
    BListView::Draw(updateRect);
    if (m_dropFrame) {
        SetHighColor(keyboard_navigation_color());
        StrokeRect(Bounds());
    }
}
