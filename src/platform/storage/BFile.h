#pragma once

#include "platform/storage/BNode.h"
#include "platform/support/BPositionIO.h"

/// An open plain file; links are followed. Reads and writes return the bytes moved or a
/// negative status. To replace a file that matters, use `ReplaceFile` (FileContents.h).
class BFile : public BNode, public BPositionIO {
public:
    BFile() = default;
    BFile(const char* path, uint32 mode);
    BFile(const entry_ref* ref, uint32 mode);
    BFile(const BEntry* entry, uint32 mode);
    BFile(const BFile&) = delete;
    BFile& operator=(const BFile&) = delete;
    ~BFile() override;

    status_t SetTo(const char* path, uint32 mode);
    status_t SetTo(const entry_ref* ref, uint32 mode);
    status_t SetTo(const BEntry* entry, uint32 mode);
    void Unset() override;

    bool IsReadable() const;

    /// Also true for a program opened for writing, whose bytes stay as they are: only its
    /// resources can be changed.
    bool IsWritable() const;

    ssize_t Read(void* buffer, size_t size) override;
    ssize_t Write(const void* data, size_t size) override;
    ssize_t ReadAt(off_t position, void* buffer, size_t size) override;
    ssize_t WriteAt(off_t position, const void* data, size_t size) override;
    off_t Seek(off_t offset, uint32 origin) override;
    off_t Position() const override;
    status_t SetSize(off_t size) override;
    status_t GetSize(off_t* size) const;
    status_t GetStat(struct stat* info) const override;
    status_t Sync();

private:
    int m_descriptor = -1;
    uint32 m_mode = B_READ_ONLY;
};
