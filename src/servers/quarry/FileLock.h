#pragma once

#include "platform/support/FileDescriptor.h"
#include "platform/support/Types.h"

#include <memory>
#include <string>

/// Keeps every other process from writing a file while this one holds it. The lock belongs to the
/// open file itself, not to a process or a runtime folder, so it holds between users and between
/// servers of different logins, and the kernel lets go of it when the holder ends. Holders
/// within this process share one lock.
class FileLock {
public:
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// `DB_IN_USE` when another process holds the file. A file that cannot be written is held
    /// against writers only, and one on a file system without these locks is not held at all.
    [[nodiscard]] static status_t Take(const std::string& path, std::shared_ptr<FileLock>& lock);
    /// The same, but `DB_IN_USE` also when this process holds the file.
    [[nodiscard]] static status_t TakeAlone(const std::string& path,
                                            std::shared_ptr<FileLock>& lock);

    /// Open on the file wherever it moves. Closing it would drop SQLite's own locks on the file,
    /// so it stays open as long as the lock.
    int Descriptor() const { return m_file.Get(); }

private:
    explicit FileLock(FileDescriptor file) : m_file(std::move(file)) {}
    static status_t Take(const std::string& path, std::shared_ptr<FileLock>& lock, bool share);

    FileDescriptor m_file;
};
