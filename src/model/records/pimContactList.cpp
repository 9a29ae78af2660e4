/*
 * Searches and sorts contacts, and keeps an index for the searches by name and e-mail address.
 * `Duplicates` builds that index on first need; the two node hooks then extend or drop it as the
 * list changes, and `IsStale` catches what the hooks can't see. `Find` by full name and `FindSync`
 * walk the list instead.
 */
#include "model/records/pimContactList.h"

#include "model/records/DuplicateIndex.h"
#include "model/records/ListSearch.h"

#include <algorithm>
#include <vector>

pimContactList::pimContactList() = default;

// The index isn't copied, as it refers to the other list's contacts; the copy builds its own when
// asked.
pimContactList::pimContactList(const pimContactList& other) : pimObjectList(other) {}

pimContactList::~pimContactList() = default;

pimContactList& pimContactList::operator=(const pimContactList& other) {
    pimObjectList::operator=(other);
    return *this;
}

pimContact* pimContactList::Find(const LibString& fullName) const {
    const pimName name(fullName);
    return FirstMatch(*this, [&](const pimContact& contact) {
        return !contact.IsDeleted() && contact.Name() == name;
    });
}

pimContact* pimContactList::Find(const pimContact& key, bool byFirstName, bool byLastName,
                                 bool byEmail) {
    // Answered without building the index.
    if (!byFirstName && !byLastName && !byEmail)
        return FirstMatch(*this, [](const pimContact& contact) { return !contact.IsDeleted(); });
    return Duplicates().Find(key, byFirstName, byLastName, byEmail, false);
}

pimContact* pimContactList::FindEqual(const pimContact& key, bool byFirstName, bool byLastName,
                                      bool byEmail) {
    return Duplicates().Find(key, byFirstName, byLastName, byEmail, true);
}

DuplicateIndex& pimContactList::Duplicates() {
    if (!m_duplicates || m_duplicates->IsStale()) {
        m_duplicates = std::make_unique<DuplicateIndex>();
        for (pimContact* contact : *this)
            m_duplicates->Append(contact);
    }
    return *m_duplicates;
}

pimContact* pimContactList::FindSync(uint32 source, uint32 id) const {
    BMessage entry;
    return FirstMatch(*this, [&](const pimContact& contact) {
        uint32 entryId = 0;
        // The order matters: `entry` is shared by all the contacts tried and is left alone when a
        // contact lacks the source, so reading it then would match an earlier contact's uid.
        return contact.SyncSourceAt(source, entry) && entry.FindInt32("uid", &entryId) == B_OK &&
               entryId == id;
    });
}

int32 pimContactList::CountMarked() const {
    int32 count = 0;
    for (const pimContact* contact : *this)
        count += contact->Marked();
    return count;
}

void pimContactList::SortAscend() {
    using Keyed = std::pair<LibString, pimContact*>;
    // Full names are built once per contact, not at each comparison. Only the name is the sort
    // key, so the pointers never decide between equal names.
    std::vector<Keyed> contacts;
    contacts.reserve(Size());
    for (pimContact* contact : *this)
        contacts.emplace_back(contact->Name().GetFullName(), contact);
    std::ranges::stable_sort(contacts, {}, &Keyed::first);

    UnLinkAll();
    for (const Keyed& keyed : contacts)
        Insert(keyed.second);
}

void pimContactList::NodeLinked(Node* node) {
    // A contact at the tail can be appended to the index in list order. One linked elsewhere would
    // come out of order and spoil "the first contact", so the index goes.
    if (m_duplicates && node == Tail())
        m_duplicates->Append(node->Item());
    else
        m_duplicates.reset();
}

void pimContactList::NodeUnlinking(Node*) {
    m_duplicates.reset();
}
