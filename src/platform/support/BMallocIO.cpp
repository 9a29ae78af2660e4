/*
 * Keeps a stream in a string that grows on writing. Seek moves just the position, which may lie
 * beyond the end until a write there fills the gap.
 */
#include "platform/support/BMallocIO.h"

BMallocIO::BMallocIO(const void* data, size_t size)
    : m_bytes(static_cast<const char*>(data), size) {}

ssize_t BMallocIO::ReadAt(off_t position, void* buffer, size_t size) {
    if (position < 0)
        return B_BAD_VALUE;
    // Also keeps copy from throwing, as it does for a position beyond the end.
    if (position >= std::ssize(m_bytes))
        return 0;
    return static_cast<ssize_t>(m_bytes.copy(static_cast<char*>(buffer), size, position));
}

ssize_t BMallocIO::WriteAt(off_t position, const void* buffer, size_t size) {
    if (position < 0)
        return B_BAD_VALUE;
    // The gap is filled with zeros: writing at 8 into 5 bytes first adds 3.
    if (position > std::ssize(m_bytes))
        m_bytes.resize(position);
    // Overwrites up to the end and appends the rest, so 2 bytes at 4 of 5 make 6.
    m_bytes.replace(position, size, static_cast<const char*>(buffer), size);
    return static_cast<ssize_t>(size);
}

off_t BMallocIO::Seek(off_t offset, uint32 mode) {
    if (mode == SEEK_CUR)
        offset += m_position;
    else if (mode == SEEK_END)
        offset += std::ssize(m_bytes);
    if (offset < 0)
        return B_BAD_VALUE;
    m_position = offset;
    return m_position;
}

status_t BMallocIO::SetSize(off_t size) {
    if (size < 0)
        return B_BAD_VALUE;
    // The position stays where it is, even if it is now beyond the end.
    m_bytes.resize(size);
    return B_OK;
}
