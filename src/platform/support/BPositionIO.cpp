/*
 * Builds sequential transfers from positioned ones: each moves bytes at the current position and
 * then seeks past those actually moved, so a failure or a count of zero leaves the position alone.
 */
#include "platform/support/BPositionIO.h"

ssize_t BPositionIO::Read(void* buffer, size_t size) {
    const ssize_t count = ReadAt(Position(), buffer, size);
    if (count > 0)
        Seek(count, SEEK_CUR);
    return count;
}

ssize_t BPositionIO::Write(const void* buffer, size_t size) {
    const ssize_t count = WriteAt(Position(), buffer, size);
    if (count > 0)
        Seek(count, SEEK_CUR);
    return count;
}
