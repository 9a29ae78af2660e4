#include "model/records/pimAddressList.h"

#include "model/records/ListSearch.h"

#include <cstdio>

pimAddress* pimAddressList::GetDefault(bool create) {
    return FindByUid(m_defaultUid, create && m_defaultUid != 0);
}

pimAddress* pimAddressList::GetFilled(int32 index) const {
    return NthMatch(*this, index, [](const pimAddress& address) { return address.IsFilled(); });
}

void pimAddressList::CopyFilled(const pimAddressList& other) {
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
    pimAddress* first = FindByUid(firstUid, true);
    pimAddress* second = FindByUid(secondUid, true);
    first->SetUid(secondUid);
    second->SetUid(firstUid);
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
