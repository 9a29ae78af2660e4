#pragma once

#include <string_view>

/// What the reader and the writer of XML agree on.
namespace xml {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";

constexpr bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// The index of the first white space, or npos. Quicker than find_first_of, which searches the set
/// anew for every character.
constexpr size_t FindWhiteSpace(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (IsWhiteSpace(text[at]))
            return at;
    }
    return std::string_view::npos;
}

constexpr bool IsAllWhiteSpace(std::string_view text) {
    for (const char c : text) {
        if (!IsWhiteSpace(c))
            return false;
    }
    return true;
}
inline constexpr std::string_view kCommentStart = "<!--";
inline constexpr std::string_view kCommentEnd = "-->";
inline constexpr std::string_view kCDataStart = "<![CDATA[";
inline constexpr std::string_view kCDataEnd = "]]>";

} // namespace xml
