/*
 * Reads a stretch of one kind's records with a single query and lays them straight into a reply
 * message, which then also serves lookups of single records. `Read` fills the message and the
 * lists of uids, running byte totals and check results in step, so one place means the same record
 * in each of them. The uids ascend, as the query orders them, and the binary searches rely on it.
 * `Find` moves a cursor that `FoundWellFormed` reads, so ask the latter right after the former.
 */
#include "servers/quarry/RecordRun.h"

#include "servers/quarry/Database.h"

#include "codes/Codes.h"
#include "platform/app/FlatFormat.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::string_view kReadRun =
    "SELECT uid, message FROM records WHERE kind = ? AND uid >= ? ORDER BY uid LIMIT ?";
/// What a record's uid and the names of the fields add to a reply, generously.
constexpr size_t kBytesOfAnAnswer = 8;

} // namespace

status_t RecordRun::Prepare(Database& database) {
    // With a limit of 0 the query yields no rows, so this costs no reading of records.
    return database.Run(kReadRun, {int64{0}, int64{0}, int64{0}});
}

status_t RecordRun::Read(Database& database, uint32 kind, uint32 from, Limits limits, bool check) {
    Clear();
    m_read = true;
    m_kind = kind;
    m_from = from;
    m_reply.what = DB_OBTAIN;
    // Room for the record that passes the limit too, so that the reply is not copied as it grows.
    m_reply.Reserve(limits.bytes + limits.bytes / 4 +
                    kBytesOfAnAnswer * static_cast<size_t>(std::max<int64>(limits.records, 0)));
    bool full = false;
    size_t bytes = 0;
    status_t added = B_OK;
    status_t status = database.RunWhile(
        kReadRun, {int64{kind}, int64{from}, limits.records}, [&](const Database::Row& row) {
            const std::string_view record = row.Bytes(1);
            const auto uid = static_cast<uint32>(row.Number(0));
            // Kept as a message whatever it holds: the reply is sent only once each record in it
            // is known to be read back as one.
            added = m_reply.AddInt32("u", static_cast<int32>(uid));
            if (added == B_OK)
                added = m_reply.AddCheckedMessage("d", record.data(), std::ssize(record));
            if (added != B_OK)
                return false;
            m_uids.push_back(uid);
            bytes += record.size();
            m_ends.push_back(bytes);
            if (check)
                m_wellFormed.push_back(FlatFormat::IsWellFormedItem(B_MESSAGE_TYPE, record));
            // Tested after the record is added: with a limit of 100 bytes, records of 60 and 50
            // are both kept, and the run stops at 110.
            full = std::ssize(m_uids) >= limits.records || bytes >= limits.bytes;
            return !full;
        });
    if (status == B_OK)
        status = added;
    // A run stopped by a limit does not count as ended even if it took the last record; the read
    // after it then finds nothing.
    m_ended = status == B_OK && !full;
    m_whole = status == B_OK && m_reply.AddInt32("status", B_OK) == B_OK;
    return status;
}

void RecordRun::Clear() {
    m_read = false;
    m_whole = false;
    m_ended = false;
    m_uids.clear();
    m_ends.clear();
    m_wellFormed.clear();
    m_reply.MakeEmpty();
    m_next = 0;
}

// A run from 10 that holds 12 and 15 and was cut short answers for 10 to 15, so 13 is known to be
// absent, but 16 is not.
bool RecordRun::Covers(uint32 kind, uint32 uid) const {
    return m_read && kind == m_kind && uid >= m_from &&
           (m_ended || (!m_uids.empty() && uid <= m_uids.back()));
}

bool RecordRun::Find(uint32 kind, uint32 uid, std::string_view& record) const {
    if (!m_read || kind != m_kind)
        return false;
    size_t place = m_next;
    if (place >= m_uids.size() || m_uids[place] != uid) {
        const auto found = std::ranges::lower_bound(m_uids, uid);
        if (found == m_uids.end() || *found != uid)
            return false;
        place = static_cast<size_t>(found - m_uids.begin());
    }
    const void* data = nullptr;
    ssize_t size = 0;
    if (m_reply.FindData("d", B_MESSAGE_TYPE, static_cast<int32>(place), &data, &size) != B_OK)
        return false;
    // The view points into the reply, so it must not be used after the next `Read` or `Clear`.
    record = {static_cast<const char*>(data), static_cast<size_t>(size)};
    m_next = place + 1;
    return true;
}

size_t RecordRun::BytesFrom(uint32 kind, uint32 uid, size_t records) const {
    if (!m_read || kind != m_kind || records == 0)
        return 0;
    const auto first = static_cast<size_t>(std::ranges::lower_bound(m_uids, uid) - m_uids.begin());
    if (first == m_uids.size())
        return 0;
    const size_t last = std::min(first + records, m_uids.size()) - 1;
    // With totals of 40, 100 and 130, two records from the second on take 130 - 40 = 90.
    return m_ends[last] - (first == 0 ? 0 : m_ends[first - 1]);
}

bool RecordRun::FoundWellFormed(uint32 kind, uint32 uid) const {
    // Wraps round when nothing was found yet; the test of `m_next` below comes before any use as
    // an index.
    const size_t place = m_next - 1;
    return m_read && kind == m_kind && m_next > 0 && place < m_wellFormed.size() &&
           m_uids[place] == uid && m_wellFormed[place];
}

bool RecordRun::Next(uint32& from) const {
    // After the highest uid, adding one would wrap to 0 and start the walk again.
    if (!m_read || m_ended || m_uids.empty() || m_uids.back() == std::numeric_limits<uint32>::max())
        return false;
    from = m_uids.back() + 1;
    return true;
}
