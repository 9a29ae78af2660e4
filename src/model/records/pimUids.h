#pragma once

#include "foundation/LinkList.h"

class BMessage;

/// A small set of uids, in the order they were added.
class pimUids : public LinkList<uint32> {
public:
    bool Has(uint32 uid) const;
    void Add(uint32 uid);

    void Archive(BMessage& archive) const;
    void Restore(const BMessage& archive);
    void PrintToStream() const;
};
