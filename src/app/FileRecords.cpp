#include "app/FileRecords.h"

#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"
#include "model/store/podInterface.h"

namespace {

template <typename Record>
status_t FetchKind(podInterface& database, uint32 kind,
                   std::vector<std::unique_ptr<Record>>& records) {
    return database.ObtainAll(kind, [&](uint32 uid, const BMessage& archive) {
        records.push_back(std::make_unique<Record>(archive));
        records.back()->SetUid(uid);
    });
}

status_t FetchOptional(podInterface& database, uint32 kind, std::unique_ptr<BMessage>& record) {
    BMessage archive;
    const status_t status = database.Obtain(kind, 0, archive);
    if (status == B_OK)
        record = std::make_unique<BMessage>(archive);
    return status == DB_NOT_HELD ? B_OK : status;
}

} // namespace

FileRecords::FileRecords() = default;
FileRecords::~FileRecords() = default;

status_t FileRecords::Fetch(podInterface& database) {
    status_t status = FetchOptional(database, KIND_PRINT_SETTINGS, printSettings);
    if (status == B_OK)
        status = FetchOptional(database, KIND_PRINT_LAYOUT, printLayout);
    if (status == B_OK)
        status = FetchKind(database, KIND_CONTACT, contacts);
    if (status == B_OK)
        status = FetchKind(database, KIND_EVENT, events);
    return status;
}
