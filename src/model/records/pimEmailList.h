#pragma once

#include "model/records/pimEmail.h"
#include "model/records/pimObjectList.h"

/// A contact's e-mail addresses.
class pimEmailList : public pimObjectList<pimEmail> {
public:
    using pimObjectList::Add;
    pimEmail* Add(uint32 account, const char* address, bool isDefault);

    /// The first address of the kind; `create` appends an empty one when there is none.
    pimEmail* FindByAccount(uint32 account, bool create = false);
    const pimEmail* FindByAccount(uint32 account) const;
    /// The address that stands for its kind where there is room for one, as in a column of the
    /// contact table: the default, else the first, an address before an empty one. Null when the
    /// contact has none of the kind.
    pimEmail* ShownOfAccount(uint32 account) const;
    /// Counts only the default addresses.
    pimEmail* FindDefault(int32 index = 0) const;
    /// Whether the lists share an address that is not empty, with regard to case.
    bool HasAnyAddresses(const pimEmailList& other) const;

    std::string_view RestoreTag() const override { return "email_addr"; }

protected:
    void NodeLinked(Node*) override { m_watch.Touch(); }

private:
    friend class DuplicateIndex;

    EditWatch m_watch;
};
