/*
 * Holds the uid and flags that records share, and keeps indexes informed of changes to them. A uid
 * is changed through `SetUid`, also by assignment and `Restore`, so that a change to an indexed
 * record is counted.
 */
#include "model/records/pimObject.h"

#include "model/records/EditWatch.h"
#include "platform/app/BMessage.h"

#include <atomic>
#include <cstdio>

namespace {

std::atomic<uint32> indexedUidChanges = 0;

} // namespace

// `m_indexed` is left out, since an index that holds the other record does not hold this copy.
pimObject::pimObject(const pimObject& other) : m_uid(other.m_uid), m_flags(other.m_flags) {}

pimObject& pimObject::operator=(const pimObject& other) {
    SetUid(other.m_uid);
    m_flags = other.m_flags;
    return *this;
}

void pimObject::SetUid(uint32 uid) {
    // Setting the same uid again is not counted, as it leaves an index correct.
    if (m_indexed && uid != m_uid)
        ++indexedUidChanges;
    m_uid = uid;
}

void pimObject::SetFlags(int32 flags) {
    // Indexes pass over deleted records for good, so they must hear of one that comes back.
    if (IsDeleted() && (flags & kDeleted) == 0)
        EditWatch::CountEdit();
    m_flags = flags;
}

uint32 pimObject::IndexedUidChanges() {
    return indexedUidChanges;
}

void pimObject::Restore(const BMessage& archive, int32 index) {
    SetUid(static_cast<uint32>(archive.FindInt32("uid", index)));
    m_flags = archive.FindInt32("flags", index);
}

void pimObject::Archive(BMessage& archive) const {
    archive.AddInt32("uid", static_cast<int32>(m_uid));
    archive.AddInt32("flags", m_flags);
}

void pimObject::PrintToStream(bool) const {
    std::fprintf(stderr, "pimObect kind %" PRId32 ", uid %" PRId32 "\n", static_cast<int32>(Kind()),
                 static_cast<int32>(m_uid));
}
