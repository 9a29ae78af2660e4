#pragma once

#include "model/records/pimContactList.h"
#include "model/settings/SharedRecordList.h"

/// All contacts of the open data file, the deleted ones included.
class SharedContactList : public SharedRecordList<pimContactList> {
public:
    explicit SharedContactList(uint32 notifyCode = NOTIFY_CONTACTS)
        : SharedRecordList("contacts", notifyCode) {}
};
