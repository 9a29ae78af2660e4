#include "model/records/pimPropertyList.h"

#include <cstdio>

void pimPropertyList::Clear() {
    LinkList::Clear();
    m_nextParentUid = 0;
    m_nextUid = 0;
}

void pimPropertyList::Copy(const pimPropertyList& other, int16 category) {
    pimPropertyList chosen;
    for (const pimProperty* property : other) {
        if (property->Category() == category)
            chosen.Insert(new pimProperty(*property));
    }
    *this = std::move(chosen);
}

void pimPropertyList::Restore(const BMessage& archive) {
    Clear();
    if (archive.FindInt32("next_parent_uid", &m_nextParentUid) == B_OK)
        archive.FindInt32("next_uid", &m_nextUid);
    for (int32 index = 0; archive.HasString("tier", index); ++index) {
        auto* property = new pimProperty;
        property->Restore(archive, index);
        Insert(property);
    }
}

void pimPropertyList::Archive(BMessage& archive) const {
    archive.AddInt32("next_parent_uid", static_cast<int32>(m_nextParentUid));
    archive.AddInt32("next_uid", static_cast<int32>(m_nextUid));
    for (const pimProperty* property : *this)
        property->Archive(archive);
}

void pimPropertyList::PrintToStream() const {
    std::fprintf(stderr, "next parent %" PRId32 ", next %" PRId32 "\n",
                 static_cast<int32>(m_nextParentUid), static_cast<int32>(m_nextUid));
    for (const pimProperty* property : *this)
        property->PrintToStream();
}
