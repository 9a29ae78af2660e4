#pragma once

#include <string_view>

/// Character classes that do not follow the process's locale, so that stored text reads the same
/// everywhere. Bytes from 0x80 up belong to no class and have no case.
namespace ascii {

inline constexpr std::string_view kSpaces = " \t\n\v\f\r";

constexpr bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool IsAlpha(char c) {
    return IsUpper(c) || IsLower(c);
}
constexpr bool IsPunct(char c) {
    return c > ' ' && c <= '~' && !IsAlpha(c) && !IsDigit(c);
}
constexpr char ToUpper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToUpper(a[i]) != ToUpper(b[i]))
            return false;
    }
    return true;
}

/// The position of the first occurrence, or npos.
constexpr size_t FindIgnoringCase(std::string_view text, std::string_view sought) {
    for (size_t i = 0; i + sought.size() <= text.size(); ++i) {
        if (EqualIgnoringCase(text.substr(i, sought.size()), sought))
            return i;
    }
    return std::string_view::npos;
}

constexpr std::string_view TrimStart(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

constexpr std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

constexpr std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

} // namespace ascii
