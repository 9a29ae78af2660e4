#pragma once

#include "model/records/pimContactList.h"
#include "model/settings/recordlists/SharedRecordList.h"

/// All contacts of the open data file, the deleted ones included.
class SharedContactList : public SharedRecordList<pimContactList> {
public:
    explicit SharedContactList(uint32 notifyCode = NOTIFY_CONTACTS)
        : SharedRecordList("contacts", notifyCode) {}

    using SharedRecordList::Save;
    /// A large batch reaches each subscriber in a few notifications, not in one for each contact.
    void Save(std::span<const uint32> uids) const { Announce(uids, MSG_SAVE_RECORDS); }
};
