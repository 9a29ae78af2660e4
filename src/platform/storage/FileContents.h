#pragma once

#include "platform/storage/StorageDefs.h"

#include <string>
#include <string_view>

/// Reads a plain file, or only its first `limit` bytes.
[[nodiscard]] status_t LoadFile(const char* path, std::string* contents,
                                size_t limit = std::string::npos);

/// Writes beside the file, flushes to disk and renames, so that a failure or a crash leaves
/// the old contents whole. Follows a link; keeps permissions and attributes.
[[nodiscard]] status_t ReplaceFile(const char* path, std::string_view contents);

/// The same, after creating the folders that lead to the file.
[[nodiscard]] status_t ReplaceFileWithFolders(const char* path, std::string_view contents);

/// Writes all the bytes to a descriptor.
[[nodiscard]] status_t WriteFully(int descriptor, std::string_view bytes);
