#pragma once

// What a data file holds, and how a sound one is told from any other file.

#include "servers/quarry/Changes.h"
#include "servers/quarry/Database.h"

#include <set>

/// Makes an empty file that only its owner can read; `B_FILE_EXISTS` when the name is taken.
[[nodiscard]] status_t CreatePrivateFile(const std::string& path);

/// Looks at the first bytes only, so that SQLite never touches a file that is not ours. An empty
/// file passes.
[[nodiscard]] status_t CheckFileHeader(const std::string& path);

/// Turns a file that is kept with a write-ahead log back to a rollback journal, which writes what
/// the log holds into the file.
[[nodiscard]] status_t KeepRollbackJournal(Database& database);

/// Makes an empty database a data file without records.
[[nodiscard]] status_t CreateTables(Database& database);

/// Opens a connection on the file that `descriptor` is open on, by the name given or, when that
/// leads to another file by now, by the one that the file has since it moved. `DB_FILE_GONE` when
/// neither leads to it.
[[nodiscard]] status_t OpenHeldFile(Database& database, const std::string& path, int descriptor);

/// Reads the whole file that `database` is connected to and `descriptor` is open on: its version,
/// its structure and every record's checksum. With `unreadable`, also notes the records that could
/// not be read back as messages, which are no reason to refuse the file: each is refused when it is
/// asked for, as is any record whose bytes nobody looked at before they are sent.
[[nodiscard]] status_t CheckContent(Database& database, const std::string& path, int descriptor,
                                    std::set<RecordKey>* unreadable = nullptr);

/// Writes all of the changes, or none.
[[nodiscard]] status_t WriteChanges(Database& database, const Changes& changes);
/// Writes one change into the open transaction.
[[nodiscard]] status_t WriteChange(Database& database, RecordKey key,
                                   std::optional<std::string_view> record);
/// The same for a record whose checksum is known already.
[[nodiscard]] status_t WriteRecord(Database& database, RecordKey key, std::string_view record,
                                   int64 checksum);
/// What the file keeps beside a record, by which its checks tell that the record is whole.
int64 RecordChecksum(RecordKey key, std::string_view record);
/// Notes the time of the change in the open transaction.
[[nodiscard]] status_t WriteModified(Database& database);

/// Copies `source` with `changes` on top. Without a source it writes the changes alone. What is at
/// `path` is replaced only by a complete and sound copy, which takes shape as `PATH.copying`.
/// `DB_NAME_TAKEN` when SQLite would take the copy for a journal or a journal for part of it.
[[nodiscard]] status_t WriteCopy(Database* source, const std::string& path,
                                 const Changes& changes = {});

/// Removes what copies that were cut short left in the folder, whatever they hold, unless another
/// server still holds one while it makes it. A copy is known by its name and by being private.
void RemoveUnfinishedCopies(const std::string& folder);
