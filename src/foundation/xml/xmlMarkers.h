#pragma once

#include <string_view>

/// What the reader and the writer of XML agree on.
namespace xml {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";
inline constexpr std::string_view kCommentStart = "<!--";
inline constexpr std::string_view kCommentEnd = "-->";
inline constexpr std::string_view kCDataStart = "<![CDATA[";
inline constexpr std::string_view kCDataEnd = "]]>";

} // namespace xml
