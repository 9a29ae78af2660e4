#pragma once

#include "platform/support/Types.h"

#include <cstddef>

/// Buffer sizes, each with the terminating zero.
constexpr size_t B_PATH_NAME_LENGTH = 1024;
constexpr size_t B_FILE_NAME_LENGTH = 256;
constexpr size_t B_MIME_TYPE_LENGTH = 256;
constexpr size_t B_ATTR_NAME_LENGTH = 256;

/// Open modes: one of the first three, with any of the others.
constexpr uint32 B_READ_ONLY = 0;
constexpr uint32 B_WRITE_ONLY = 1;
constexpr uint32 B_READ_WRITE = 2;
constexpr uint32 B_CREATE_FILE = 0x10;
constexpr uint32 B_FAIL_IF_EXISTS = 0x20;
constexpr uint32 B_ERASE_FILE = 0x40;
constexpr uint32 B_OPEN_AT_END = 0x80;

constexpr bool IsWritingMode(uint32 mode) {
    return (mode & (B_WRITE_ONLY | B_READ_WRITE)) != 0;
}

/// The status for the `errno` of the system call that has just failed.
status_t LastSystemError();

/// Copies as much of the text as fits, always with a terminating zero.
void CopyToBuffer(char* buffer, size_t size, const char* text);
