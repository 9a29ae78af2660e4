#pragma once

#include "foundation/LinkList.h"
#include "model/records/pimProperty.h"

/// A contact's custom properties, or the definitions that they are made from.
class pimPropertyList : public LinkList<pimProperty> {
public:
    /// The counters are only kept here: reading one does not advance it.
    uint32 NextParentUid() const { return m_nextParentUid; }
    void SetNextParentUid(uint32 uid) { m_nextParentUid = uid; }
    uint32 NextUid() const { return m_nextUid; }
    void SetNextUid(uint32 uid) { m_nextUid = uid; }

    /// Also resets the counters.
    void Clear() override;
    /// Becomes a copy of the other list's properties of one category, with both counters 0.
    void Copy(const pimPropertyList& other, int16 category);

    void Restore(const BMessage& archive);
    void Archive(BMessage& archive) const;
    void PrintToStream() const;

private:
    uint32 m_nextParentUid = 0;
    uint32 m_nextUid = 0;
};
