#pragma once

#include "model/events/pimEventDefault.h"

/// One default for each type of event.
class pimEventDefaultList : public LinkList<pimEventDefault> {
public:
    pimEventDefaultList();

    /// Null when there is none.
    pimEventDefault* Find(pimEventType type);
    const pimEventDefault* Find(pimEventType type) const;

    void Archive(BMessage& archive) const;
    /// Restores the defaults in place; the list keeps its length.
    void Restore(const BMessage& archive);
    void PrintToStream() const;
};
