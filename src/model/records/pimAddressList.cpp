/*
 * Finds, reorders and relabels a contact's addresses by the uid of their kind, which several may
 * share. Position decides between those: the first of a kind is the one that the default uid leads
 * to, so reordering can change which address is the default. The default itself is kept as a uid,
 * apart from the addresses, and is archived beside them.
 */
#include "model/records/pimAddressList.h"

#include "model/records/ListSearch.h"

#include <cstdio>
#include <utility>

pimAddress* pimAddressList::GetDefault(bool create) {
    return FindByUid(m_defaultUid, create && m_defaultUid != 0);
}

pimAddress* pimAddressList::GetFilled(int32 index) const {
    return NthMatch(*this, index, [](const pimAddress& address) { return address.IsFilled(); });
}

void pimAddressList::CopyFilled(const pimAddressList& other) {
    // Built aside before this list is replaced, so copying a list onto itself works too. The
    // default uid is taken over even when its address was empty and left out.
    LinkList<pimAddress> filled;
    for (const pimAddress* address : other) {
        if (address->IsFilled())
            filled.Insert(new pimAddress(*address));
    }
    LinkList::operator=(std::move(filled));
    m_defaultUid = other.m_defaultUid;
}

void pimAddressList::Swap(uint32 firstUid, uint32 secondUid) {
    if (firstUid == secondUid)
        return;
    FindByUid(firstUid, true);
    FindByUid(secondUid, true);
    // One pass with an `else`, so that no address is changed twice: swapping 1 and 2 turns the
    // kinds 1, 2, 1 into 2, 1, 2.
    for (pimAddress* address : *this) {
        if (address->Uid() == firstUid)
            address->SetUid(secondUid);
        else if (address->Uid() == secondUid)
            address->SetUid(firstUid);
    }
}

pimAddress* pimAddressList::ShownOfKind(uint32 kindUid) const {
    // The first of a kind is its default, so no other is marked.
    return ShownMatch(
        *this, [&](const pimAddress& address) { return address.Uid() == kindUid; },
        [](const pimAddress&) { return true; },
        [](const pimAddress& address) { return address.IsFilled(); });
}

int32 pimAddressList::CountOfKind(uint32 kindUid) const {
    int32 count = 0;
    for (const pimAddress* address : *this)
        count += address->Uid() == kindUid ? 1 : 0;
    return count;
}

pimAddress* pimAddressList::NthOfKind(uint32 kindUid, int32 index) const {
    return NthMatch(*this, index,
                    [&](const pimAddress& address) { return address.Uid() == kindUid; });
}

void pimAddressList::MakeFirstOfKind(uint32 kindUid, int32 index) {
    pimAddress* first = NthOfKind(kindUid, 0);
    pimAddress* chosen = NthOfKind(kindUid, index);
    // The contents change places while the nodes stay, so a pointer to either address now sees the
    // other's texts.
    if (first && chosen && first != chosen)
        std::swap(*first, *chosen);
}

void pimAddressList::Restore(const BMessage& archive) {
    pimObjectList::Restore(archive);
    m_defaultUid = static_cast<uint32>(archive.FindInt32("adr_default"));
}

void pimAddressList::Archive(BMessage& archive) const {
    pimObjectList::Archive(archive);
    archive.AddInt32("adr_default", static_cast<int32>(m_defaultUid));
}

void pimAddressList::PrintToStream(bool verbose) const {
    std::fprintf(stderr, "pimAddressList default = %" PRId32 "\n",
                 static_cast<int32>(m_defaultUid));
    pimObjectList::PrintToStream(verbose);
}
