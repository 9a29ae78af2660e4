#include "model/records/pimPhoneRegionList.h"

#include "model/records/ListSearch.h"
#include "platform/app/BMessage.h"

pimPhoneRegion* pimPhoneRegionList::Add(const char* name) {
    auto* region = new pimPhoneRegion(name);
    Insert(region);
    if (m_currentName.IsEmpty())
        m_currentName = name;
    return region;
}

pimPhoneRegion* pimPhoneRegionList::Find(const char* name) const {
    return FirstNamed(*this, name);
}

void pimPhoneRegionList::Remove(const char* name) {
    // The name may be the region's own, which goes with it.
    const bool wasCurrent = m_currentName == name;
    if (FindIf([=](const pimPhoneRegion& region) { return region.Name() == name; }))
        Remove();
    if (wasCurrent && !IsEmpty())
        m_currentName = First()->Name();
}

void pimPhoneRegionList::Restore(const BMessage& archive) {
    m_currentName = archive.FindString("current");
    Clear();
    for (int32 index = 0; archive.HasString("region", index); ++index) {
        auto* region = new pimPhoneRegion;
        region->Restore(archive, index);
        Insert(region);
    }
}

void pimPhoneRegionList::Archive(BMessage& archive) const {
    archive.AddString("current", m_currentName.View());
    for (const pimPhoneRegion* region : *this)
        region->Archive(archive);
}

void pimPhoneRegionList::PrintToStream() const {
    for (const pimPhoneRegion* region : *this)
        region->PrintToStream();
}
