#pragma once

// A part of a record (a date, a list) is archived as a message of its own under one key.

#include "platform/app/BMessage.h"

#include <string>
#include <string_view>

/// Lends the message that parts at this depth of nesting are archived into or restored from.
/// Record after record thus reuses the room of the last one instead of allocating it anew. Each
/// thread has its own; they are lent and given back in order.
class NestedScratch {
public:
    /// Lends it empty.
    NestedScratch();
    /// Lends it holding the part at `index` under `key`, or empty when there is none. Keys are
    /// literals, whose length is known without counting.
    NestedScratch(const BMessage& archive, std::string_view key, int32 index);
    ~NestedScratch();
    NestedScratch(const NestedScratch&) = delete;
    NestedScratch& operator=(const NestedScratch&) = delete;

    BMessage& Message() { return m_message; }

private:
    BMessage& m_message;
};

template <typename Part>
void ArchiveNested(BMessage& archive, const char* key, const Part& part) {
    NestedScratch nested;
    part.Archive(nested.Message());
    archive.AddMessage(key, &nested.Message());
}

/// A part that is absent is restored from an empty message.
template <typename Part>
void RestoreNested(const BMessage& archive, std::string_view key, int32 index, Part& part) {
    NestedScratch nested(archive, key, index);
    part.Restore(nested.Message());
}

/// Whether the part at `index` under `key` is exactly these flattened bytes.
inline bool IsArchivedAs(const BMessage& archive, std::string_view key, int32 index,
                         std::string_view flat) {
    std::string_view item;
    return archive.FindItem(key, B_MESSAGE_TYPE, index, &item) == B_OK && item == flat;
}

/// An empty message with no command, flattened.
const std::string& EmptyArchive();

/// The flattened message that a part archives itself into as it is made, worked out once.
template <typename Part>
const std::string& FreshArchive() {
    static const std::string flat = [] {
        BMessage archive;
        Part().Archive(archive);
        return archive.Flattened();
    }();
    return flat;
}

/// As `RestoreNested`, for a part as it was made: most records leave most of their lists as they
/// were made, and such a part is not read again.
template <typename Part>
void RestoreNestedIntoFresh(const BMessage& archive, std::string_view key, int32 index,
                            Part& part) {
    if (!IsArchivedAs(archive, key, index, FreshArchive<Part>()))
        RestoreNested(archive, key, index, part);
}
