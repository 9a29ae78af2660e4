#pragma once

#include "foundation/LinkList.h"
#include "model/records/pimPhoneRegion.h"

/// The user's dialling regions, known by their names, and the one that is current.
class pimPhoneRegionList : public LinkList<pimPhoneRegion> {
public:
    /// The region becomes current when there is no current name yet.
    pimPhoneRegion* Add(const char* name);
    pimPhoneRegion* Find(const char* name) const;
    using LinkList::Remove;
    /// When it was current, the first remaining region becomes current.
    void Remove(const char* name);

    const LibString& CurrentName() const { return m_currentName; }
    void SetCurrentName(const char* text) { m_currentName = text; }
    /// Null when no region has the current name.
    pimPhoneRegion* GetCurrent() const { return Find(m_currentName); }

    void Restore(const BMessage& archive);
    void Archive(BMessage& archive) const;
    void PrintToStream() const;

private:
    LibString m_currentName;
};
