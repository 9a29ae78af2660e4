#pragma once

#include "model/events/pimEvent.h"
#include "model/records/pimObjectList.h"

class pimEventList : public pimObjectList<pimEvent> {
public:
    std::string_view RestoreTag() const override { return "name"; }

    /// The first event of the type that the outside source knows by this int32 "uid", or null.
    pimEvent* FindSync(uint32 source, uint32 uid, pimEventType type);
};
