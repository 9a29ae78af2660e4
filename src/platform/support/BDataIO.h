#pragma once

#include "platform/support/Types.h"

/// A stream of bytes. Reading and writing return the count, or a negative status.
class BDataIO {
public:
    virtual ~BDataIO() = default;

    virtual ssize_t Read(void* buffer, size_t size) = 0;
    virtual ssize_t Write(const void* buffer, size_t size) = 0;

    /// Anything short of `size` bytes is a failure.
    [[nodiscard]] status_t ReadExactly(void* buffer, size_t size);
    [[nodiscard]] status_t WriteExactly(const void* buffer, size_t size);
};
