#pragma once

// A part of a record (a date, a list) is archived as a message of its own under one key.

#include "platform/app/BMessage.h"

template <typename Part>
void ArchiveNested(BMessage& archive, const char* key, const Part& part) {
    BMessage nested;
    part.Archive(nested);
    archive.AddMessage(key, &nested);
}

/// A part that is absent is restored from an empty message.
template <typename Part>
void RestoreNested(const BMessage& archive, const char* key, int32 index, Part& part) {
    BMessage nested;
    archive.FindMessage(key, index, &nested);
    part.Restore(nested);
}
