/*
 * Turns the current errno into a status, and copies text into buffers of fixed size.
 */
#include "platform/storage/StorageDefs.h"

#include "platform/support/StatusText.h"

#include <cerrno>
#include <cstring>

status_t LastSystemError() {
    return StatusFromErrno(errno);
}

void CopyToBuffer(char* buffer, size_t size, const char* text) {
    if (!buffer || size == 0) {
        return;
    }
    // One byte is kept for the zero, so a buffer of 4 gets "abc" from "abcdef". A null text counts
    // as empty.
    const size_t length = text ? strnlen(text, size - 1) : 0;
    if (length > 0) {
        // The text may overlap the buffer.
        std::memmove(buffer, text, length);
    }
    buffer[length] = '\0';
}
