#pragma once

#include "platform/support/Types.h"

#include <memory>
#include <vector>

class BMessage;
class pimContact;
class pimEvent;
class podInterface;

/// The records of one data file, on their way into the master lists or out of them.
struct FileRecords {
    FileRecords();
    ~FileRecords();

    /// Reads all of the open file but its settings objects. Only the server's word that there are
    /// no more records ends a kind; anything else is a failure.
    [[nodiscard]] status_t Fetch(podInterface& database);

    std::vector<std::unique_ptr<pimContact>> contacts;
    std::vector<std::unique_ptr<pimEvent>> events;
    /// Null when the file has none.
    std::unique_ptr<BMessage> printSettings;
    std::unique_ptr<BMessage> printLayout;
};
