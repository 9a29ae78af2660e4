#pragma once

#include "model/records/pimAddress.h"
#include "model/records/pimObjectList.h"

/// A contact's addresses, as a rule one for each kind in use: `FindByUid` takes the uid of the kind
/// and finds its first. A contact read from another program may hold several of one kind.
class pimAddressList : public pimObjectList<pimAddress> {
public:
    /// 0 when there is no default. The list need not hold an address of this kind.
    uint32 DefaultUid() const { return m_defaultUid; }
    void SetDefault(uint32 kindUid) { m_defaultUid = kindUid; }
    /// `create` appends a missing one, unless there is no default kind.
    pimAddress* GetDefault(bool create = false);
    const pimAddress* GetDefault() const { return FindByUid(m_defaultUid); }

    /// Counts only the addresses that hold any text.
    pimAddress* GetFilled(int32 index) const;
    /// Becomes a copy of the other list without its empty addresses.
    void CopyFilled(const pimAddressList& other);
    /// Every address of the one kind goes to the other and back, each kind's in their order; a
    /// kind without any gets an empty one first.
    void Swap(uint32 firstUid, uint32 secondUid);

    /// The address that stands for its kind where there is room for one, as in a column of the
    /// contact table: the first of the kind that holds text, else its first. Null when there is
    /// none of the kind.
    pimAddress* ShownOfKind(uint32 kindUid) const;

    int32 CountOfKind(uint32 kindUid) const;
    /// The `index`th address of a kind, 0 being the one `FindByUid` finds; null when there are
    /// fewer.
    pimAddress* NthOfKind(uint32 kindUid, int32 index) const;
    /// The `index`th address of the kind changes places with the first, which a default names.
    void MakeFirstOfKind(uint32 kindUid, int32 index);

    std::string_view RestoreTag() const override { return "company"; }
    void Restore(const BMessage& archive) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

private:
    uint32 m_defaultUid = 0;
};
