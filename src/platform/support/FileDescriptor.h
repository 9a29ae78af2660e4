/*
 * Closes a descriptor when its one owner ends; declaring the moves rules out copies, which would
 * close it twice.
 */
#pragma once

#include <unistd.h>
#include <utility>

/// Owns a file descriptor. Negative means none.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    // The old descriptor passes to `other` and stays open until that one ends.
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (IsOpen())
            close(m_descriptor);
    }

    bool IsOpen() const { return m_descriptor >= 0; }
    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};
