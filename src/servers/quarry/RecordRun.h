#pragma once

#include "platform/app/BMessage.h"
#include "platform/support/Types.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Database;

/// Records of one kind that one query read, in the order of their uids. They are kept as a reply
/// to a walk that asks for them all, which the thread that reads them puts together, so that the
/// thread that sends it has only that left to do. Read again, it keeps its room, so that a walk of
/// a whole kind allocates once.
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

    int32 Count() const { return static_cast<int32>(m_uids.size()); }
    uint32 UidAt(int32 place) const { return m_uids[static_cast<size_t>(place)]; }
    /// Whether it begins with this record, and holds every record from there that the query would
    /// give within its limits.
    bool BeginsWith(uint32 kind, uint32 uid) const {
        return m_whole && kind == m_kind && !m_uids.empty() && m_uids.front() == uid;
    }
    /// The query ran out of records before the limits.
    bool HasEnded() const { return m_ended; }
    /// What its records take, and what all but the last take.
    size_t Bytes() const { return m_ends.empty() ? 0 : m_ends.back(); }
    size_t BytesBeforeLast() const { return m_ends.size() < 2 ? 0 : m_ends[m_ends.size() - 2]; }
    /// Each record was checked and found to be read back as a message.
    bool IsWellFormed() const {
        return m_wellFormed.size() == m_uids.size() &&
               std::ranges::find(m_wellFormed, false) == m_wellFormed.end();
    }
    /// The uid of each record as "u" and the record as "d", side by side, and "status" `B_OK`
    /// when the run is whole: the reply to a walk that asks for these very records, to be sent
    /// only when every one of them is known to be read back as a message.
    const BMessage& Reply() const { return m_reply; }

private:
    bool m_read = false;
    /// The read succeeded.
    bool m_whole = false;
    uint32 m_kind = 0;
    uint32 m_from = 0;
    bool m_ended = false;
    std::vector<uint32> m_uids;
    /// What the records up to and including each take.
    std::vector<size_t> m_ends;
    /// Empty when the records were not checked.
    std::vector<bool> m_wellFormed;
    BMessage m_reply;
    /// The place after the record found last: a walk asks for the records in order.
    mutable size_t m_next = 0;
};
