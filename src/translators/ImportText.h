#pragma once

#include <string>
#include <string_view>

// Text as other programs write it.

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The file's text, or its first `limit` bytes, as `ToUtf8` gives it and without a byte-order mark.
/// Empty when the file cannot be read.
std::string LoadImportText(const char* path, size_t limit = std::string::npos);

/// Keeps what is valid UTF-8, reads every other byte as code page 1252, and drops NULs.
std::string ToUtf8(std::string_view bytes);

/// Removes the first line from `text` and returns it without its LF, CR LF or CR.
std::string_view TakeLine(std::string_view& text);
