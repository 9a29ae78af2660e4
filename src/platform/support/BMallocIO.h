#pragma once

#include "platform/support/BPositionIO.h"

#include <string>

/// A stream in memory that grows as it is written.
class BMallocIO : public BPositionIO {
public:
    BMallocIO() = default;
    /// Starts with a copy of the data, positioned at its beginning.
    BMallocIO(const void* data, size_t size);

    ssize_t ReadAt(off_t position, void* buffer, size_t size) override;
    ssize_t WriteAt(off_t position, const void* buffer, size_t size) override;
    off_t Seek(off_t offset, uint32 mode) override;
    off_t Position() const override { return m_position; }
    status_t SetSize(off_t size) override;

    const void* Buffer() const { return m_bytes.data(); }
    size_t BufferLength() const { return m_bytes.size(); }

private:
    std::string m_bytes;
    off_t m_position = 0;
};
