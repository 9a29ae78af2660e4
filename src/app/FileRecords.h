#pragma once

#include "foundation/text/LibString.h"
#include "platform/support/Types.h"

#include <memory>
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

    /// Reads all of the open file but its settings objects. Only the server's word that there are
    /// no more records ends a kind; anything else is a failure.
    [[nodiscard]] status_t Fetch(podInterface& database);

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
    /// Waits for the outcome of the opening and the fetch, and hands over what was read.
    [[nodiscard]] status_t Finish(FileRecords& records);

private:
    const LibString m_path;
    const bool m_backup;
    status_t m_status = B_OK;
    FileRecords m_records;
    std::thread m_thread;
};
