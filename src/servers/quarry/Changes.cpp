/*
 * Collects the latest change to each key in an ordered map: a removal, the record itself, or its
 * place in a side file. Store() sets a record aside when it would take those in memory past the
 * limit, and Replace() keeps the count of held bytes in step. Read() and ForEach() go through
 * View(), which hands out held records directly and loads those set aside into one shared buffer.
 * A side file only grows, so the bytes of a replaced record stay in it until the file goes.
 */
#include "servers/quarry/Changes.h"

#include "codes/Codes.h"
#include "platform/support/FileDescriptor.h"
#include "platform/support/StatusText.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

/// Of records; removals take no room.
constexpr size_t kHeldInMemory = 8 * 1024 * 1024;

} // namespace

/// Records one after the other in a file that has no name. Only this process can reach it. Records
/// are written and read a megabyte at a time, since a large batch holds tens of thousands.
class Changes::SideFile {
public:
    explicit SideFile(const std::string& folder)
        : m_file(open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}

    bool IsOpen() const { return m_file.IsOpen(); }

    /// Where the record begins; empty when it can no longer be written, as on a full disk. What
    /// could not be written stays readable from memory.
    std::optional<int64> Append(std::string_view record) {
        if (m_failed)
            return std::nullopt;
        const int64 start = m_end;
        m_unwritten.append(record);
        m_end += static_cast<int64>(record.size());
        // If this write fails, the record just added still has a valid offset, since it stays in
        // `m_unwritten`. Only later calls come back empty.
        if (m_unwritten.size() >= kBlock)
            m_failed = !WriteOut();
        return start;
    }

    status_t Read(int64 offset, size_t size, std::string& record) const {
        // WriteOut() moves the buffer as a whole, so a record lies entirely in the file or
        // entirely in memory, never across `m_written`.
        if (offset >= m_written) {
            record.assign(m_unwritten, static_cast<size_t>(offset - m_written), size);
            return B_OK;
        }
        const bool inWindow =
            offset >= m_windowStart && offset + static_cast<int64>(size) <=
                                           m_windowStart + static_cast<int64>(m_window.size());
        if (!inWindow) {
            // At least the record, and otherwise a block, cut where the file's records end: 200
            // bytes wanted 5000 before `m_written` read 5000, while a record of 3 MB is read
            // whole.
            const size_t wanted =
                static_cast<size_t>(std::min<int64>(std::max(size, kBlock), m_written - offset));
            if (const status_t status = ReadAt(offset, wanted); status != B_OK)
                return status;
        }
        record.assign(m_window, static_cast<size_t>(offset - m_windowStart), size);
        return B_OK;
    }

private:
    static constexpr size_t kBlock = 1024 * 1024;

    bool WriteOut() {
        for (size_t done = 0; done < m_unwritten.size();) {
            const ssize_t count = pwrite(m_file.Get(), m_unwritten.data() + done,
                                         m_unwritten.size() - done, m_written + done);
            if (count <= 0)
                return false; // What was written of it is never read.
            done += static_cast<size_t>(count);
        }
        // Moved only after the last byte is out, so that a write that fails halfway leaves the
        // offsets in memory right.
        m_written += static_cast<int64>(m_unwritten.size());
        m_unwritten.clear();
        return true;
    }

    status_t ReadAt(int64 offset, size_t size) const {
        m_windowStart = offset;
        m_window.resize(size);
        for (size_t read = 0; read < size;) {
            const ssize_t count = pread(m_file.Get(), m_window.data() + read, size - read,
                                        static_cast<off_t>(offset + read));
            if (count <= 0) {
                // A half-filled window would pass for valid records at the next call.
                m_window.clear();
                return count < 0 ? StatusFromErrno(errno) : B_IO_ERROR;
            }
            read += static_cast<size_t>(count);
        }
        return B_OK;
    }

    FileDescriptor m_file;
    /// The records from `m_written` on, not yet in the file.
    std::string m_unwritten;
    int64 m_written = 0;
    // Equal to `m_written` plus the size of `m_unwritten`, also after a failed write.
    int64 m_end = 0;
    bool m_failed = false;
    /// The block last read, from `m_windowStart`.
    mutable std::string m_window;
    mutable int64 m_windowStart = 0;
};

Changes::Changes() = default;
Changes::Changes(std::string folder) : m_folder(std::move(folder)) {}
Changes::~Changes() = default;
Changes::Changes(Changes&&) noexcept = default;
Changes& Changes::operator=(Changes&&) noexcept = default;

void Changes::Store(RecordKey key, std::string_view record) {
    // A record about to be replaced still counts here. With 8388000 bytes held, 600 more fit
    // within the 8388608, but 700 go to the file.
    if (m_heldBytes + record.size() > kHeldInMemory && !m_folder.empty()) {
        if (!m_sideFile)
            m_sideFile = std::make_shared<SideFile>(m_folder);
        // A side file that could not be opened is kept, so that opening it is not tried again for
        // each record before Clear().
        if (m_sideFile->IsOpen()) {
            if (const std::optional<int64> offset = m_sideFile->Append(record)) {
                Replace(key, Aside{m_sideFile, *offset, record.size()});
                return;
            }
        }
    }
    Replace(key, std::string(record));
}

void Changes::Remove(RecordKey key) {
    Replace(key, Removed{});
}

void Changes::Replace(RecordKey key, Change change) {
    // A new entry starts as `Removed`, which counts no bytes, so only an entry that was there
    // before is subtracted.
    const auto [entry, added] = m_changes.try_emplace(key);
    if (!added)
        m_heldBytes -= HeldBytes(entry->second);
    // Counted before the move, which may leave the string empty.
    m_heldBytes += HeldBytes(change);
    entry->second = std::move(change);
}

size_t Changes::HeldBytes(const Change& change) {
    const auto* record = std::get_if<std::string>(&change);
    return record ? record->size() : 0;
}

void Changes::Clear() {
    m_changes.clear();
    m_heldBytes = 0;
    m_sideFile.reset(); // Copies that another took over keep theirs.
    m_read = std::string();
}

void Changes::Merge(Changes& other) {
    // Keys that both have changed stay behind in the other, so both totals are counted afresh.
    // Entries set aside bring their share of the other's side file with them.
    m_changes.merge(other.m_changes);
    for (Changes* changes : {this, &other}) {
        changes->m_heldBytes = 0;
        for (const auto& [key, change] : changes->m_changes)
            changes->m_heldBytes += HeldBytes(change);
    }
}

status_t Changes::Read(RecordKey key, std::string_view& record) const {
    const auto change = m_changes.find(key);
    return change == m_changes.end() ? DB_NOT_HELD : View(change->second, record);
}

// Though const, this fills `m_read` and moves the side file's window, so two threads must not read
// at once, not even through two objects that share a side file after a merge.
status_t Changes::View(const Change& change, std::string_view& record) const {
    if (const auto* held = std::get_if<std::string>(&change)) {
        record = *held;
        return B_OK;
    }
    const auto* aside = std::get_if<Aside>(&change);
    if (!aside)
        return DB_NOT_HELD;
    const status_t status = aside->file->Read(aside->offset, aside->size, m_read);
    if (status == B_OK)
        record = m_read;
    return status;
}

status_t Changes::ForEach(const Visitor& visit) const {
    for (const auto& [key, change] : m_changes) {
        std::optional<std::string_view> record;
        // A removal reaches the visitor as no record at all, which differs from a stored record of
        // zero bytes.
        if (!std::holds_alternative<Removed>(change)) {
            if (const status_t status = View(change, record.emplace()); status != B_OK)
                return status;
        }
        if (const status_t status = visit(key, record); status != B_OK)
            return status;
    }
    return B_OK;
}

// Reads no record, so it costs no file access and cannot fail as ForEach() can.
void Changes::ForEachKey(const std::function<void(RecordKey, bool stored)>& visit) const {
    for (const auto& [key, change] : m_changes)
        visit(key, !std::holds_alternative<Removed>(change));
}
