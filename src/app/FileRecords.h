#pragma once

#include "foundation/text/LibString.h"
#include "platform/support/Types.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

class BMessage;
class pimContact;
class pimEvent;
class podInterface;

/// The records of one data file, on their way into the master lists or out of them.
struct FileRecords {
    FileRecords();
    ~FileRecords();
    FileRecords& operator=(FileRecords&& other) noexcept;

    /// Called with each run of contacts once they are restored, on the thread that fetches them.
    using ContactsRestored = std::function<void(std::span<const std::unique_ptr<pimContact>>)>;

    /// Reads all of the open file but its settings objects. Only the server's word that there are
    /// no more records ends a kind; anything else is a failure.
    [[nodiscard]] status_t Fetch(podInterface& database, const ContactsRestored& restored = {});

    std::vector<std::unique_ptr<pimContact>> contacts;
    std::vector<std::unique_ptr<pimEvent>> events;
    /// Null when the file has none.
    std::unique_ptr<BMessage> printSettings;
    std::unique_ptr<BMessage> printLayout;
};

/// Opens a data file and fetches its records on a thread of its own, so that the server checks the
/// file and the records arrive while the program gets on with other work. The settings objects are
/// left to the store, which takes them under its lock. Its thread takes no lock.
class FileReading {
public:
    /// Starts at once. Until it has finished, nothing else may ask the server to open, close or
    /// change a file, which it might do first.
    FileReading(podInterface& database, const LibString& path, bool backup);
    /// Waits for the thread.
    ~FileReading();
    FileReading(const FileReading&) = delete;
    FileReading& operator=(const FileReading&) = delete;

    /// Whether it opens the file that `podInterface::Open` with these arguments would.
    bool Reads(const LibString& path, bool backup) const;
    /// Called on the thread that waits, with the contacts restored since its last call, in the
    /// order of the file. They stay alive until `Finish` returns, and for as long as the records
    /// that it hands over.
    using ContactsArrived = std::function<void(std::span<pimContact* const>)>;

    /// Waits for the outcome of the opening and the fetch, and hands over what was read. While it
    /// waits, `arrived` is given each run of contacts as it comes, even if the reading then fails.
    [[nodiscard]] status_t Finish(FileRecords& records, const ContactsArrived& arrived = {});

private:
    const LibString m_path;
    const bool m_backup;
    status_t m_status = B_OK;
    FileRecords m_records;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// The contacts restored that the waiting thread has not yet been given.
    std::vector<pimContact*> m_arrived;
    bool m_done = false;
    std::thread m_thread;
};
