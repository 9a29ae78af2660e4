#pragma once

#include "model/records/pimGroup.h"
#include "model/records/pimObjectList.h"

/// The user's groups.
class pimGroupList : public pimObjectList<pimGroup> {
public:
    /// `create` appends a missing group under the next uid.
    pimGroup* Find(const char* name, bool create = false);
    const pimGroup* Find(const char* name) const;

    std::string_view RestoreTag() const override { return "group"; }
};
