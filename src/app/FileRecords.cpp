#include "app/FileRecords.h"

#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"
#include "model/store/RestoringCrew.h"
#include "model/store/podInterface.h"
#include "platform/storage/FileTypes.h"

#include <utility>

namespace {

template <typename Record>
status_t FetchKind(podInterface& database, uint32 kind, RestoringCrew& crew,
                   std::vector<std::unique_ptr<Record>>& records) {
    return database.ObtainAllInRuns(kind,
                                    [&](const uint32* uids, const BMessage* archives, int32 count) {
                                        crew.Restore(uids, archives, count, records);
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
FileRecords& FileRecords::operator=(FileRecords&& other) noexcept = default;

status_t FileRecords::Fetch(podInterface& database) {
    status_t status = FetchOptional(database, KIND_PRINT_SETTINGS, printSettings);
    if (status == B_OK)
        status = FetchOptional(database, KIND_PRINT_LAYOUT, printLayout);
    // On one thread, restoring the records takes longer than the walk of the file that brings them.
    RestoringCrew crew(RestoringCrew::kWorkersForFetch);
    if (status == B_OK)
        status = FetchKind(database, KIND_CONTACT, crew, contacts);
    if (status == B_OK)
        status = FetchKind(database, KIND_EVENT, crew, events);
    return status;
}

FileReading::FileReading(podInterface& database, const LibString& path, bool backup)
    : m_path(path), m_backup(backup), m_thread([this, &database] {
          m_status = database.OpenBeforeChecking(m_path, kDataFileType, m_backup);
          if (m_status != B_OK)
              return;
          const status_t fetched = m_records.Fetch(database);
          // Records of a file that fails its checks are never used, whatever the fetch said.
          m_status = database.Checked();
          if (m_status == B_OK)
              m_status = fetched;
      }) {}

FileReading::~FileReading() {
    if (m_thread.joinable())
        m_thread.join();
}

bool FileReading::Reads(const LibString& path, bool backup) const {
    return path == m_path && backup == m_backup;
}

status_t FileReading::Finish(FileRecords& records) {
    if (m_thread.joinable())
        m_thread.join();
    records = std::move(m_records);
    return m_status;
}
