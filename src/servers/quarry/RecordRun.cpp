#include "servers/quarry/RecordRun.h"

#include "servers/quarry/Database.h"

#include "platform/app/FlatFormat.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::string_view kReadRun =
    "SELECT uid, message FROM records WHERE kind = ? AND uid >= ? ORDER BY uid LIMIT ?";

} // namespace

status_t RecordRun::Prepare(Database& database) {
    return database.Run(kReadRun, {int64{0}, int64{0}, int64{0}});
}

status_t RecordRun::Read(Database& database, uint32 kind, uint32 from, Limits limits, bool check) {
    Clear();
    m_read = true;
    m_kind = kind;
    m_from = from;
    bool full = false;
    const status_t status = database.RunWhile(
        kReadRun, {int64{kind}, int64{from}, limits.records}, [&](const Database::Row& row) {
            const std::string_view record = row.Bytes(1);
            m_uids.push_back(static_cast<uint32>(row.Number(0)));
            m_bytes.append(record);
            m_ends.push_back(m_bytes.size());
            if (check)
                m_wellFormed.push_back(FlatFormat::IsWellFormedItem(B_MESSAGE_TYPE, record));
            full = std::ssize(m_uids) >= limits.records || m_bytes.size() >= limits.bytes;
            return !full;
        });
    m_ended = status == B_OK && !full;
    return status;
}

void RecordRun::Clear() {
    m_read = false;
    m_ended = false;
    m_uids.clear();
    m_ends.clear();
    m_wellFormed.clear();
    m_bytes.clear();
    m_next = 0;
}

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
    const size_t begin = place == 0 ? 0 : m_ends[place - 1];
    record = std::string_view(m_bytes).substr(begin, m_ends[place] - begin);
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
    return m_ends[last] - (first == 0 ? 0 : m_ends[first - 1]);
}

bool RecordRun::FoundWellFormed(uint32 kind, uint32 uid) const {
    const size_t place = m_next - 1;
    return m_read && kind == m_kind && m_next > 0 && place < m_wellFormed.size() &&
           m_uids[place] == uid && m_wellFormed[place];
}

bool RecordRun::Next(uint32& from) const {
    if (!m_read || m_ended || m_uids.empty() || m_uids.back() == std::numeric_limits<uint32>::max())
        return false;
    from = m_uids.back() + 1;
    return true;
}
