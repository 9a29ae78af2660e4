#pragma once

#include "platform/support/Types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Database;

/// Records of one kind that one query read, in the order of their uids, with their bytes side by
/// side in one block. Read again, it keeps its room, so that a walk of a whole kind allocates once.
class RecordRun {
public:
    struct Limits {
        int64 records = 0;
        /// The record that reaches this many bytes is the last.
        size_t bytes = 0;
    };

    /// Reads the records of `kind` from uid `from` on, within `limits`. With `check`, also notes of
    /// each whether it is read back as a message. After a failure it holds the records that came
    /// before it.
    [[nodiscard]] status_t Read(Database& database, uint32 kind, uint32 from, Limits limits,
                                bool check);
    /// Has the query of `Read` prepared on the connection.
    [[nodiscard]] static status_t Prepare(Database& database);
    void Clear();

    /// Whether it says of this record what a read from its uid on would: the run began at or before
    /// it, and ended after it or with the last record of the kind.
    bool Covers(uint32 kind, uint32 uid) const;
    /// False when the run does not hold the record.
    bool Find(uint32 kind, uint32 uid, std::string_view& record) const;
    /// What this many records from `uid` on take, as far as the run holds them.
    size_t BytesFrom(uint32 kind, uint32 uid, size_t records) const;
    /// Whether the record found last was checked and found to be read back as a message.
    bool FoundWellFormed(uint32 kind, uint32 uid) const;
    /// Where the run after this one begins; false when none can follow.
    bool Next(uint32& from) const;

private:
    bool m_read = false;
    uint32 m_kind = 0;
    uint32 m_from = 0;
    /// The query ran out of records before the limits.
    bool m_ended = false;
    std::vector<uint32> m_uids;
    /// Where each record ends in `m_bytes`.
    std::vector<size_t> m_ends;
    /// Empty when the records were not checked.
    std::vector<bool> m_wellFormed;
    std::string m_bytes;
    /// The place after the record found last: a walk asks for the records in order.
    mutable size_t m_next = 0;
};
