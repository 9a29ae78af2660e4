#pragma once

#include "codes/Codes.h"
#include "model/records/UidIndexed.h"
#include "model/settings/SharedData.h"
#include "platform/app/BMessage.h"

/// A master list: all records of one kind in the open data file, and who is told of their changes.
/// Its records are stored one by one, so it has no settings record of its own.
template <typename List>
class SharedRecordList : public UidIndexed<List>, public SharedData {
public:
    using SharedData::SharedData;

    /// These only tell every subscriber; the list stays as it is.
    void Save(uint32 uid) const { Announce(uid, MSG_SAVE_RECORDS); }
    void Delete(uint32 uid) const { Announce(uid, MSG_DELETE_RECORD); }

private:
    void Announce(uint32 uid, uint32 action) const {
        BMessage notification(NotifyCode());
        notification.AddInt32("uid", static_cast<int32>(uid));
        notification.AddInt32("action", static_cast<int32>(action));
        Notify(notification);
    }
};
