#pragma once

#include "model/events/pimEventList.h"
#include "model/settings/recordlists/SharedRecordList.h"

/// All events of the open data file, the deleted ones included.
class SharedEventList : public SharedRecordList<pimEventList> {
public:
    explicit SharedEventList(uint32 notifyCode = NOTIFY_EVENTS)
        : SharedRecordList("events", notifyCode) {}
};
