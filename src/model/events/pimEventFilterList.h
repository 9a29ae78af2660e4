#pragma once

#include "foundation/LinkList.h"
#include "model/events/pimEventFilter.h"

class pimEventFilterList : public LinkList<pimEventFilter> {
public:
    /// The first filter with exactly this name, or null.
    pimEventFilter* Find(const char* name);
    const pimEventFilter* Find(const char* name) const;

    void Archive(BMessage& archive) const;
    void Restore(const BMessage& archive);
    void PrintToStream() const;
};
