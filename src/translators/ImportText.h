#pragma once

#include <string>
#include <string_view>

// Text as other programs write it.

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The file's bytes, or its first `limit` bytes, without a byte-order mark; text in UTF-16 is
/// turned into UTF-8. False when the file cannot be read.
[[nodiscard]] bool LoadImportBytes(const char* path, std::string& bytes,
                                   size_t limit = std::string::npos);

/// The same as `ToUtf8` gives it. Empty when the file cannot be read.
std::string LoadImportText(const char* path, size_t limit = std::string::npos);

/// Keeps what is valid UTF-8, reads every other byte as code page 1252, and drops NULs.
std::string ToUtf8(std::string_view bytes);

/// Removes the first line from `text` and returns it without its LF, CR LF or CR.
std::string_view TakeLine(std::string_view& text);
