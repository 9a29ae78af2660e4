#include "model/store/ContactDataLooper.h"

#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/podInterface.h"
#include "platform/app/BApplication.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/support/BAutolock.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

/// A larger batch is not echoed back record by record.
constexpr size_t kLargestEchoedBatch = 10;

std::vector<uint32> Uids(const BMessage& request) {
    std::vector<uint32> uids;
    for (int32 index = 0; request.HasInt32("uid", index); ++index)
        uids.push_back(static_cast<uint32>(request.FindInt32("uid", index)));
    return uids;
}

void StoreRecord(const pimObject& record, podInterface::Batch& batch) {
    BMessage archive;
    record.Archive(archive);
    batch.Store(record.Uid(), archive);
}

template <typename List>
void StoreRecords(const List& list, uint32 kind, const std::vector<uint32>& uids,
                  podInterface& database) {
    podInterface::Batch batch(database, kind);
    for (const uint32 uid : uids) {
        if (const auto* record = list.FindByUid(uid))
            StoreRecord(*record, batch);
    }
}

template <typename List>
void Announce(const List& list, const std::vector<uint32>& uids) {
    // Announced in one run, since a window that had time to fall asleep must be woken for each.
    for (const uint32 uid : uids)
        list.Save(uid);
}

template <typename List>
void StoreList(const List& list, uint32 kind, podInterface& database) {
    database.SuspendNotification(kind);
    {
        podInterface::Batch batch(database, kind);
        for (const pimObject* record : list)
            StoreRecord(*record, batch);
    }
    database.ResumeNotification(kind);
}

/// As the server tells of a record that another program stored.
void AnnounceStored(uint32 kind, uint32 uid, const BMessage& record) {
    if (!be_app)
        return;
    BMessage notification(MSG_DB_NOTIFICATION);
    notification.AddInt32("action", static_cast<int32>(DB_STORE));
    notification.AddInt64("k", kind);
    notification.AddInt32("u", static_cast<int32>(uid));
    notification.AddMessage("d", &record);
    be_app->PostMessage(&notification);
}

uint32 KindOf(const BMessage& request) {
    return request.FindInt32("type") == KIND_CONTACT ? KIND_CONTACT : KIND_EVENT;
}

} // namespace

void ContactDataLooper::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_SAVE_RECORDS:
        Save(message);
        break;
    case MSG_DELETE_RECORD:
        Delete(message);
        break;
    default:
        BLooper::MessageReceived(message);
    }
}

void ContactDataLooper::Save(const BMessage* request) {
    const BAutolock lock(this);
    const uint32 kind = KindOf(*request);
    const std::vector<uint32> uids = Uids(*request);
    const bool quietly = uids.size() > kLargestEchoedBatch;

    if (quietly)
        database.SuspendNotification(kind);
    if (kind == KIND_CONTACT)
        StoreRecords(contacts, kind, uids, database);
    else
        StoreRecords(events, kind, uids, database);
    database.Commit();
    if (quietly)
        database.ResumeNotification(kind);

    // The server writes the batch while the windows are told of it, and the windows wait for the
    // store lock anyway.
    if (kind == KIND_CONTACT) {
        contacts.Save(uids);
    } else {
        Announce(events, uids);
        events.Notify(this);
    }
}

void ContactDataLooper::Delete(const BMessage* request) {
    const BAutolock lock(this);
    const uint32 kind = KindOf(*request);
    const auto uid = static_cast<uint32>(request->FindInt32("uid"));
    if (kind == KIND_CONTACT) {
        contacts.Delete(uid);
    } else {
        events.Delete(uid);
        events.Notify(this);
    }
    database.Delete(kind, uid);
}

status_t ContactDataLooper::ObtainPreferences() {
    // All are fetched before any is used, so that a failure leaves no mixture of two files.
    std::vector<std::optional<BMessage>> records;
    for (const SharedData* settings : m_preferences) {
        BMessage record;
        const status_t status = database.Obtain(settings->NotifyCode(), 0, record);
        if (status != B_OK && status != DB_NOT_HELD)
            return status;
        records.push_back(status == B_OK ? std::optional(std::move(record)) : std::nullopt);
    }
    for (size_t index = 0; index < records.size(); ++index)
        Adopt(*m_preferences[index], records[index] ? &*records[index] : nullptr);
    database.Commit();
    return B_OK;
}

status_t ContactDataLooper::ObtainPreference(SharedData& settings) {
    BMessage record;
    const status_t status = database.Obtain(settings.NotifyCode(), 0, record);
    if (status != B_OK && status != DB_NOT_HELD)
        return status;
    Adopt(settings, status == B_OK ? &record : nullptr);
    return B_OK;
}

void ContactDataLooper::StorePreference(const SharedData& settings) {
    Store(settings);
    database.Commit();
}

void ContactDataLooper::StoreEverything() {
    for (const SharedData* settings : m_preferences)
        Store(*settings);
    StoreList(contacts, KIND_CONTACT, database);
    StoreList(events, KIND_EVENT, database);
    database.Commit();
}

status_t ContactDataLooper::CatchUp() {
    const BAutolock lock(this);
    status_t status = database.Reconnect();
    if (status == B_OK)
        status = TakeForeignRecords(contacts, KIND_CONTACT);
    if (status == B_OK)
        status = TakeForeignRecords(events, KIND_EVENT);
    if (status == B_OK)
        StoreEverything();
    return status;
}

// Another program may have had the file between the two servers, and saved records in it under
// uids of its own choosing. Theirs keep those uids, as that program knows them by them; a record
// that this program made or changed under the same uid meanwhile goes under a new one.
template <typename List>
status_t ContactDataLooper::TakeForeignRecords(List& list, uint32 kind) {
    std::vector<podInterface::ForeignRecord> found;
    if (const status_t status = database.FindForeign(kind, found); status != B_OK)
        return status;
    for (const podInterface::ForeignRecord& foreign : found)
        list.ReserveUid(foreign.uid);

    podInterface::Batch moved(database, kind);
    for (const podInterface::ForeignRecord& foreign : found) {
        auto* ours = list.FindByUid(foreign.uid, false);
        if (ours && foreign.overOurs) {
            const uint32 uid = list.NextUid();
            BMessage archive;
            ours->Archive(archive);
            archive.ReplaceInt32("uid", static_cast<int32>(uid));
            moved.Store(uid, archive);
            AnnounceStored(kind, uid, archive);
        }
        // Those new to the list join it with their rows, when the application hears of them.
        if (ours) {
            ours->Restore(foreign.record);
            ours->SetUid(foreign.uid);
        }
        AnnounceStored(kind, foreign.uid, foreign.record);
    }
    return B_OK;
}

SharedData* ContactDataLooper::Preference(uint32 notifyCode) const {
    const auto found = std::ranges::find(m_preferences, notifyCode, &SharedData::NotifyCode);
    return found == m_preferences.end() ? nullptr : *found;
}

void ContactDataLooper::Adopt(SharedData& settings, const BMessage* record) {
    if (record) {
        settings.Restore(*record);
    } else {
        settings.SetFromSystem();
        Store(settings);
    }
}

void ContactDataLooper::Store(const SharedData& settings) {
    BMessage archive;
    settings.Archive(archive);
    database.Store(settings.NotifyCode(), 0, archive);
}

status_t ContactDataLooper::PostToServer(BMessage* request) {
    const status_t sent = BMessenger(kCompanionSignature).SendMessage(request, this);
    if (sent != B_OK)
        std::fputs("Error sending request to server\n", stderr);
    return sent;
}
