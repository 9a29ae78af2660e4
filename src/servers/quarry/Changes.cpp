#include "servers/quarry/Changes.h"

#include "codes/Codes.h"
#include "platform/support/FileDescriptor.h"
#include "platform/support/StatusText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

/// Of records; removals take no room.
constexpr size_t kHeldInMemory = 8 * 1024 * 1024;

} // namespace

/// Records one after the other in a file that has no name. Only this process can reach it.
class Changes::SideFile {
public:
    explicit SideFile(const std::string& folder)
        : m_file(open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}

    bool IsOpen() const { return m_file.IsOpen(); }

    /// Where the record begins; empty when it could not be written, as on a full disk.
    std::optional<int64> Append(std::string_view record) {
        const int64 start = m_end;
        for (size_t written = 0; written < record.size();) {
            const ssize_t count =
                pwrite(m_file.Get(), record.data() + written, record.size() - written, m_end);
            if (count <= 0)
                return std::nullopt; // What was written of it is never read.
            written += static_cast<size_t>(count);
            m_end += count;
        }
        return start;
    }

    status_t Read(int64 offset, size_t size, std::string& record) const {
        record.resize(size);
        for (size_t read = 0; read < size;) {
            const ssize_t count = pread(m_file.Get(), record.data() + read, size - read,
                                        static_cast<off_t>(offset + read));
            if (count < 0)
                return StatusFromErrno(errno);
            if (count == 0)
                return B_IO_ERROR;
            read += static_cast<size_t>(count);
        }
        return B_OK;
    }

private:
    FileDescriptor m_file;
    int64 m_end = 0;
};

Changes::Changes() = default;
Changes::Changes(std::string folder) : m_folder(std::move(folder)) {}
Changes::~Changes() = default;
Changes::Changes(Changes&&) noexcept = default;
Changes& Changes::operator=(Changes&&) noexcept = default;

void Changes::Store(RecordKey key, std::string_view record) {
    if (m_heldBytes + record.size() > kHeldInMemory && !m_folder.empty()) {
        if (!m_sideFile)
            m_sideFile = std::make_shared<SideFile>(m_folder);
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
    const auto [entry, added] = m_changes.try_emplace(key);
    if (!added)
        m_heldBytes -= HeldBytes(entry->second);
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
        if (!std::holds_alternative<Removed>(change)) {
            if (const status_t status = View(change, record.emplace()); status != B_OK)
                return status;
        }
        if (const status_t status = visit(key, record); status != B_OK)
            return status;
    }
    return B_OK;
}

void Changes::ForEachKey(const std::function<void(RecordKey, bool stored)>& visit) const {
    for (const auto& [key, change] : m_changes)
        visit(key, !std::holds_alternative<Removed>(change));
}
