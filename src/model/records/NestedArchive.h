#pragma once

// A part of a record (a date, a list) is archived as a message of its own under one key.

#include "platform/app/BMessage.h"

/// Lends the message that parts at this depth of nesting are archived into or restored from, empty.
/// Record after record thus reuses the room of the last one instead of allocating it anew. Each
/// thread has its own; they are lent and given back in order.
class NestedScratch {
public:
    NestedScratch();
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
void RestoreNested(const BMessage& archive, const char* key, int32 index, Part& part) {
    NestedScratch nested;
    archive.FindMessage(key, index, &nested.Message());
    part.Restore(nested.Message());
}
