#pragma once

#include "platform/interface/lists/BListView.h"

#include <unordered_map>

class SharedContactList;
class UidListItem;
class pimContact;
class pimContactList;

/// To the window, with the int32 "uid" of a contact that the user added to the list.
constexpr uint32 MSG_CONTACT_LIST_ADDED = 'claa';

/// Contacts by their full names. It owns its rows, and takes contacts dragged from a table.
class ContactList : public BListView {
public:
    /// Its rows name contacts of `contacts`.
    ContactList(const SharedContactList& contacts, BRect frame, const char* name);
    ~ContactList() override;

    /// These are for contacts that are not listed yet.
    UidListItem* Add(const pimContact& contact, bool notify);
    /// Null when the master list has no such contact.
    UidListItem* Add(uint32 uid, bool notify);
    /// Appends the wanted ones in one step, without notifying.
    void AddAll(const pimContactList& contacts,
                const std::function<bool(const pimContact&)>& isWanted);
    void Remove(uint32 uid);
    bool Exists(uint32 uid) const { return Find(uid) != nullptr; }
    /// Shows the contact's present name.
    void Update(uint32 uid);
    UidListItem* RowAt(int32 index) const;

    void SetAcceptDrops(bool accept) { m_acceptDrops = accept; }

    /// Destroys the rows.
    void MakeEmpty() override;
    void MessageReceived(BMessage* message) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
    void Draw(BRect updateRect) override;

private:
    const SharedContactList& m_contacts;

    UidListItem* NewRow(const pimContact& contact);
    void DeleteRows();
    UidListItem* Find(uint32 uid) const;
    bool Accepts(const BMessage& dragged) const;
    void ShowDropFrame(bool show);

    std::unordered_map<uint32, UidListItem*> m_rowsByUid;
    bool m_acceptDrops = false;
    bool m_dropFrame = false;
};
