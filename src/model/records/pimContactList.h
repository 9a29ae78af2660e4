#pragma once

#include "model/records/pimContact.h"
#include "model/records/pimObjectList.h"

#include <memory>

class DuplicateIndex;

class pimContactList : public pimObjectList<pimContact> {
public:
    pimContactList();
    pimContactList(const pimContactList& other);
    ~pimContactList() override;
    pimContactList& operator=(const pimContactList& other);

    /// The first contact, not deleted, with exactly the first and last name of this full name.
    pimContact* Find(const LibString& fullName) const;
    /// The first contact, not deleted, that passes every chosen test: its name contains the key's
    /// in any case, or they share an e-mail address. An empty name matches only an empty one, and a
    /// key whose tested parts are all empty matches nothing. With no test chosen, the first contact
    /// that is not deleted is the answer.
    ///
    /// The first call builds an index. It survives appending and marking as deleted, so an import
    /// may ask for every record; removing a contact or editing a name or e-mail address discards
    /// it.
    pimContact* Find(const pimContact& key, bool byFirstName, bool byLastName, bool byEmail);
    /// The same, but the names must be equal, in any case.
    pimContact* FindEqual(const pimContact& key, bool byFirstName, bool byLastName, bool byEmail);
    /// The first contact whose entry for this sync source has this int32 "uid".
    pimContact* FindSync(uint32 source, uint32 id) const;
    int32 CountMarked() const;

    /// By full name, and quick for any length. Equal names keep their order.
    void SortAscend();

    std::string_view RestoreTag() const override { return "last"; }

protected:
    void NodeLinked(Node* node) override;
    void NodeUnlinking(Node* node) override;

private:
    DuplicateIndex& Duplicates();

    std::unique_ptr<DuplicateIndex> m_duplicates;
};
