#pragma once

#include "codes/Codes.h"
#include "model/records/UidIndexed.h"
#include "model/settings/SharedData.h"
#include "platform/app/BMessage.h"

#include <algorithm>
#include <span>

/// A master list: all records of one kind in the open data file, and who is told of their changes.
/// Its records are stored one by one, so it has no settings record of its own.
///
/// A notification has an "action" and one "uid" or more; `ForEachNotifiedUid` reads them.
template <typename List>
class SharedRecordList : public UidIndexed<List>, public SharedData {
public:
    /// The most uids that one notification names, so that a window still draws during a long batch.
    static constexpr size_t kUidsPerNotification = 256;

    using SharedData::SharedData;

    /// These only tell every subscriber; the list stays as it is.
    void Save(uint32 uid) const { Announce({&uid, 1}, MSG_SAVE_RECORDS); }
    void Delete(uint32 uid) const { Announce({&uid, 1}, MSG_DELETE_RECORD); }

protected:
    void Announce(std::span<const uint32> uids, uint32 action) const {
        while (!uids.empty()) {
            const size_t count = std::min(uids.size(), kUidsPerNotification);
            BMessage notification(NotifyCode());
            for (const uint32 uid : uids.first(count))
                notification.AddInt32("uid", static_cast<int32>(uid));
            notification.AddInt32("action", static_cast<int32>(action));
            Notify(notification);
            uids = uids.subspan(count);
        }
    }
};

/// Calls `each` with every uid of a master list's notification, in order.
template <typename Each>
void ForEachNotifiedUid(const BMessage& notification, Each each) {
    int32 uid = 0;
    for (int32 index = 0; notification.FindInt32("uid", index, &uid) == B_OK; ++index)
        each(static_cast<uint32>(uid));
}
