#pragma once

#include "foundation/LinkList.h"

/// Binds the id that an imported file gives an item to the item's uid in the open data file.
struct pimItemMap {
    int32 id = 0;
    uint32 uid = 0;

    bool operator==(const pimItemMap& other) const { return id == other.id; }
    bool operator>(const pimItemMap& other) const { return id > other.id; }
};

class pimItemMapList : public LinkList<pimItemMap> {
public:
    void Add(int32 id, uint32 uid) { Insert(new pimItemMap{id, uid}); }

    /// The uid that the id was first bound to; 0 when there is none.
    uint32 Find(int32 id) const {
        for (const pimItemMap* binding : *this) {
            if (binding->id == id)
                return binding->uid;
        }
        return 0;
    }
};
