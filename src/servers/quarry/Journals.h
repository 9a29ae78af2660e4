#pragma once

// SQLite keeps a file's journal beside it, under the file's name with a suffix, and takes whatever
// lies there for that journal: it rolls it into the file, or deletes it. These keep it from taking
// a file that is not the journal of this one.

#include "platform/support/Types.h"

#include <string>

/// B_OK when no journal lies beside the file, or only one that SQLite may use: one that brings the
/// file back to a state it was committed in, an empty one, or the log of a file kept that way.
/// `DB_STRAY_JOURNAL` for any other. Call before SQLite opens the file; `descriptor` is open on it.
[[nodiscard]] status_t CheckJournals(const std::string& path, int descriptor);

/// `DB_NAME_TAKEN` for a new file whose name is that of the journal of a file beside it, or beside
/// which something lies already under the name of its journal.
[[nodiscard]] status_t CheckNewName(const std::string& path);
