#pragma once

#include <optional>
#include <string>
#include <vector>

/// One unfolded line of a vCard or vCalendar file, with its value still encoded.
struct ContentLine {
    enum class Encoding { kNone, kQuotedPrintable, kBase64 };

    /// In lower case, and without a group such as "item1.".
    std::string name;
    /// In lower case.
    std::vector<std::string> parameters;
    std::string value;
    Encoding encoding = Encoding::kNone;
    /// From vCard 3.0 and iCalendar 2.0 on, a backslash escapes more than the semicolon.
    bool isLaterVersion = false;

    /// The value as UTF-8.
    std::string Text() const;
    /// The texts between the first unescaped semicolons. A final semicolon begins no part.
    std::vector<std::string> Parts(size_t limit) const;

private:
    /// The value in UTF-8 when the line declares a character set and no encoding, and its bytes
    /// are text of that set: a character of such a set may end in the byte of a backslash, which
    /// must not escape what follows it.
    std::optional<std::string> Converted() const;
    std::string Decode(std::string_view encoded, bool isConverted) const;
    std::string Unescape(std::string_view text) const;
    /// As the line declares it, in lower case; empty when it does not.
    std::string_view Charset() const;
    bool IsEscapeAt(std::string_view text, size_t at) const;
    /// Whether the backslash at `at` is the last byte of a character that the line encodes.
    bool EndsEncodedCharacter(std::string_view text, size_t at) const;
};
