/*
 * Reads the records of a data file into memory, on a thread of its own if the caller wishes, and
 * passes contacts on while the rest still arrives. The reading thread adds to its own records and
 * puts plain pointers to the new contacts in a list under the mutex. `Finish` empties that list
 * run by run, joins the thread, and only then moves the records out.
 */
#include "app/FileRecords.h"

#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"
#include "model/store/RestoringCrew.h"
#include "model/store/podInterface.h"
#include "platform/storage/FileTypes.h"

#include <span>
#include <utility>

namespace {

template <typename Record, typename Restored>
status_t FetchKind(podInterface& database, uint32 kind, RestoringCrew& crew,
                   std::vector<std::unique_ptr<Record>>& records, const Restored& restored) {
    // Each run is added behind those before it, and `first` marks where it begins. With 200
    // records there and 50 more restored, the callback sees numbers 200 to 249.
    return database.ObtainAllInRuns(kind, [&](const FlatRecords& flat) {
        const size_t first = records.size();
        const int32 readable = crew.Restore(flat, records);
        if (restored && readable > 0)
            restored(std::span(records).subspan(first));
        return readable;
    });
}

status_t FetchOptional(podInterface& database, uint32 kind, std::unique_ptr<BMessage>& record) {
    BMessage archive;
    // A record that the file does not hold counts as success and leaves the pointer as it was.
    // Other failures are passed on.
    const status_t status = database.Obtain(kind, 0, archive);
    if (status == B_OK)
        record = std::make_unique<BMessage>(archive);
    return status == DB_NOT_HELD ? B_OK : status;
}

} // namespace

FileRecords::FileRecords() = default;
FileRecords::~FileRecords() = default;
FileRecords& FileRecords::operator=(FileRecords&& other) noexcept = default;

status_t FileRecords::Fetch(podInterface& database, const ContactsRestored& restored) {
    status_t status = FetchOptional(database, KIND_PRINT_SETTINGS, printSettings);
    if (status == B_OK)
        status = FetchOptional(database, KIND_PRINT_LAYOUT, printLayout);
    // On one thread, reading the records out of the replies and restoring them takes longer than
    // the walk of the file that brings them.
    RestoringCrew crew(RestoringCrew::kWorkersForFetch);
    if (status == B_OK)
        status = FetchKind(database, KIND_CONTACT, crew, contacts, restored);
    // The events have no listener, but `FetchKind` tests its callback as a condition, so it is
    // given an empty function.
    if (status == B_OK)
        status = FetchKind(database, KIND_EVENT, crew, events,
                           std::function<void(std::span<const std::unique_ptr<pimEvent>>)>());
    return status;
}

// The thread starts within this list and uses the other members at once. It is declared last in
// the class so that they are all built before it.
FileReading::FileReading(podInterface& database, const LibString& path, bool backup)
    : m_path(path), m_backup(backup), m_thread([this, &database] {
          m_status = database.OpenBeforeChecking(m_path, kDataFileType, m_backup);
          if (m_status == B_OK) {
              const status_t fetched = m_records.Fetch(database, [this](const auto contacts) {
                  const std::lock_guard lock(m_mutex);
                  // The contacts are held by pointer, so these addresses stay good when the vector
                  // grows and moves its elements.
                  for (const std::unique_ptr<pimContact>& contact : contacts)
                      m_arrived.push_back(contact.get());
                  m_changed.notify_one();
              });
              // Records of a file that fails its checks are never used, whatever the fetch said.
              m_status = database.Checked();
              // A failed check outranks the outcome of the fetch, which counts only when the file
              // passes.
              if (m_status == B_OK)
                  m_status = fetched;
          }
          // This is reached when the opening failed too; otherwise `Finish` would wait for ever.
          const std::lock_guard lock(m_mutex);
          m_done = true;
          m_changed.notify_one();
      }) {}

FileReading::~FileReading() {
    // After `Finish` the thread is already joined, and joining it again would be an error.
    if (m_thread.joinable())
        m_thread.join();
}

bool FileReading::Reads(const LibString& path, bool backup) const {
    return path == m_path && backup == m_backup;
}

status_t FileReading::Finish(FileRecords& records, const ContactsArrived& arrived) {
    std::vector<pimContact*> taken;
    for (bool done = !m_thread.joinable(); !done; taken.clear()) {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_done || !m_arrived.empty(); });
            // Both are taken under one lock. The flag is set after the last run was added, so once
            // it is seen, the swap takes all that is left, and the loop still delivers it before
            // ending.
            done = m_done;
            taken.swap(m_arrived);
        }
        // Called without the mutex, so the reading thread can add more contacts meanwhile.
        if (arrived && !taken.empty())
            arrived(taken);
    }
    // The status and the records are written without the mutex, so they may be read only after the
    // join.
    if (m_thread.joinable())
        m_thread.join();
    records = std::move(m_records);
    return m_status;
}
