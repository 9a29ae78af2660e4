#pragma once

#include "platform/support/BDataIO.h"

#include <cstdio>

/// A stream with a position, which `Read` and `Write` advance.
class BPositionIO : public BDataIO {
public:
    ssize_t Read(void* buffer, size_t size) override;
    ssize_t Write(const void* buffer, size_t size) override;

    virtual ssize_t ReadAt(off_t position, void* buffer, size_t size) = 0;
    virtual ssize_t WriteAt(off_t position, const void* buffer, size_t size) = 0;
    /// `mode` is SEEK_SET, SEEK_CUR or SEEK_END. Returns the new position, or a negative status.
    virtual off_t Seek(off_t offset, uint32 mode) = 0;
    virtual off_t Position() const = 0;
    virtual status_t SetSize(off_t size) = 0;
};
