/*
 * Looks groups up by name through `FirstNamed`; the creating form appends the group first and
 * names it afterwards.
 */
#include "model/records/pimGroupList.h"

#include "model/records/ListSearch.h"

pimGroup* pimGroupList::Find(const char* name, bool create) {
    pimGroup* group = FirstNamed(*this, name);
    if (!group && create) {
        group = Create();
        group->SetName(name);
    }
    return group;
}

const pimGroup* pimGroupList::Find(const char* name) const {
    return FirstNamed(*this, name);
}
