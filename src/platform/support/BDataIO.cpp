/*
 * Builds transfers of an exact size from Read and Write, which may move fewer bytes than asked.
 */
#include "platform/support/BDataIO.h"

namespace {

// Calls again with the count done so far: if 4 of 10 bytes arrive, the next call asks for 6 at
// offset 4.
template <typename Transfer>
status_t TransferAll(size_t size, Transfer transfer) {
    for (size_t done = 0; done < size;) {
        const ssize_t count = transfer(done);
        // Zero means no progress, as at the end of a stream, and would otherwise repeat forever.
        if (count <= 0)
            return count < 0 ? static_cast<status_t>(count) : B_IO_ERROR;
        done += count;
    }
    return B_OK;
}

} // namespace

status_t BDataIO::ReadExactly(void* buffer, size_t size) {
    return TransferAll(
        size, [&](size_t done) { return Read(static_cast<char*>(buffer) + done, size - done); });
}

status_t BDataIO::WriteExactly(const void* buffer, size_t size) {
    return TransferAll(size, [&](size_t done) {
        return Write(static_cast<const char*>(buffer) + done, size - done);
    });
}
