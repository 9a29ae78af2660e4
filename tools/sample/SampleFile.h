#pragma once

#include "platform/support/Types.h"

#include <functional>
#include <string>

class ContactDataLooper;

/// Made-up but lifelike contacts and events. The same seed gives the same records, with the events
/// laid around the day on which they are made.
namespace sample {

struct Content {
    int32 contacts = 0;
    /// Of every type, from a year ago to a year ahead. Every tenth repeats.
    int32 events = 0;
    uint32 seed = 1;
    /// Called last, under the store lock, for records and settings of one's own.
    std::function<void(ContactDataLooper&)> finish = nullptr;
};

/// Appends to the master lists, and stores nothing. The caller holds the store lock.
void AddRecords(ContactDataLooper& store, const Content& content);

/// Writes a new data file through the database server, which has no file open afterwards. This
/// process must have no store of its own meanwhile.
[[nodiscard]] status_t WriteFile(const std::string& path, const Content& content);

} // namespace sample
