/*
 * Keeps the default kind as a uid in memory but as a name in the archive. The uid still holds when
 * the kind is renamed, while Restore has to turn the stored name back into a uid among the kinds
 * it has just read. When two kinds share a name, the first of them is the default after a restore.
 */
#include "model/records/pimAddressLocationList.h"

#include "model/records/ListSearch.h"

namespace {

constexpr char kDefaultKey[] = "address_default";

/// The first is the default.
constexpr struct {
    const char* name;
    bool showCompany;
    bool show2ndAddress;
} kBuiltInKinds[] = {
    {"Home", false, false},
    {"Office", true, true},
    {"Postal", false, false},
    {"Parcel", false, false},
};

} // namespace

pimAddressLocation* pimAddressLocationList::Find(const char* name, bool matchCase) const {
    return FirstNamed(*this, name, !matchCase);
}

pimAddressLocation* pimAddressLocationList::Default() const {
    const Node* node = NodeWithUid(m_defaultUid);
    return node ? node->Item() : nullptr;
}

void pimAddressLocationList::SetDefault(const char* name) {
    if (const pimAddressLocation* kind = Find(name))
        m_defaultUid = kind->Uid();
}

void pimAddressLocationList::SetDefault() {
    Clear();
    for (const auto& [name, showCompany, show2ndAddress] : kBuiltInKinds) {
        auto* kind = new pimAddressLocation(name, showCompany, show2ndAddress);
        kind->SetUid(NextUid());
        Insert(kind);
    }
    SetDefault(kBuiltInKinds[0].name);
}

void pimAddressLocationList::Restore(const BMessage& archive) {
    // The kinds come first, since SetDefault searches them by name. A name that it does not find
    // leaves m_defaultUid as it was before.
    pimObjectList::Restore(archive);
    SetDefault(archive.FindString(kDefaultKey));
}

void pimAddressLocationList::Archive(BMessage& archive) const {
    pimObjectList::Archive(archive);
    if (const pimAddressLocation* kind = Default())
        archive.AddString(kDefaultKey, kind->Name().View());
}
