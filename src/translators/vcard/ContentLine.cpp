#include "translators/vcard/ContentLine.h"

#include "platform/support/CharacterSets.h"
#include "platform/support/Encoding.h"
#include "translators/ImportText.h"

#include <algorithm>
#include <charconv>

namespace {

std::string WithLineFeeds(std::string_view text, std::string_view lineBreak) {
    std::string result;
    for (size_t at = 0; (at = text.find(lineBreak)) != text.npos;) {
        result.append(text.substr(0, at)) += '\n';
        text.remove_prefix(at + lineBreak.size());
    }
    return result.append(text);
}

/// Whether the bytes are one character of the set and not two.
bool IsOneCharacter(std::string_view bytes, std::string_view charset) {
    const std::optional<std::string> text = ConvertToUtf8(bytes, charset);
    return text && !text->empty() &&
           std::ranges::count_if(*text, [](char byte) { return (byte & 0xC0) != 0x80; }) == 1;
}

} // namespace

std::string ContentLine::Text() const {
    const std::optional<std::string> converted = Converted();
    return Decode(converted ? *converted : value, converted.has_value());
}

std::vector<std::string> ContentLine::Parts(size_t limit) const {
    const std::optional<std::string> converted = Converted();
    const std::string_view text = converted ? *converted : value;
    std::vector<std::string> parts;
    for (size_t start = 0; start < text.size() && parts.size() < limit;) {
        size_t end = start;
        while (end < text.size() && text[end] != ';')
            end += IsEscapeAt(text, end) ? 2 : 1;
        parts.push_back(Decode(text.substr(start, end - start), converted.has_value()));
        start = end + 1;
    }
    return parts;
}

std::optional<std::string> ContentLine::Converted() const {
    const std::string_view charset = Charset();
    if (encoding != Encoding::kNone || charset.empty())
        return std::nullopt;
    return ConvertToUtf8(value, charset);
}

// Escapes are undone first, so that an encoded backslash or semicolon is only ever itself.
std::string ContentLine::Decode(std::string_view encoded, bool isConverted) const {
    std::string bytes = Unescape(encoded);
    if (encoding == Encoding::kQuotedPrintable)
        bytes = WithLineFeeds(DecodeQuotedPrintable(bytes), "\r\n");
    else if (encoding == Encoding::kBase64)
        bytes = WithLineFeeds(DecodeBase64(bytes), "\r\n");
    else if (!isLaterVersion && (name == "adr" || name == "note" || name == "description"))
        bytes = WithLineFeeds(bytes, "=0D=0A"); // Older programs leave the encoding undeclared.
    if (const std::string_view charset = Charset(); !charset.empty() && !isConverted) {
        if (std::optional<std::string> text = ConvertToUtf8(bytes, charset))
            return ToUtf8(*text);
    }
    return ToUtf8(bytes);
}

std::string ContentLine::Unescape(std::string_view text) const {
    std::string plain;
    size_t copied = 0;
    for (size_t at = 0; (at = text.find('\\', at)) != text.npos; ++at) {
        if (!IsEscapeAt(text, at))
            continue;
        plain += text.substr(copied, at - copied);
        const char escaped = text[++at];
        plain += escaped == 'n' || escaped == 'N' ? '\n' : escaped;
        copied = at + 1;
    }
    return plain.append(text.substr(copied));
}

std::string_view ContentLine::Charset() const {
    constexpr std::string_view kKey = "charset=";
    for (const std::string& parameter : parameters) {
        if (parameter.starts_with(kKey))
            return std::string_view(parameter).substr(kKey.size());
    }
    return {};
}

// The older versions escape only the semicolon, and so a backslash that stands before one or at
// the end of a value, where it would be taken for an escape, is written doubled.
bool ContentLine::IsEscapeAt(std::string_view text, size_t at) const {
    if (text[at] != '\\' || at + 1 == text.size() || EndsEncodedCharacter(text, at))
        return false;
    const std::string_view escaped = isLaterVersion ? ";,:\\nN" : ";";
    if (escaped.find(text[at + 1]) != escaped.npos)
        return true;
    if (isLaterVersion || text[at + 1] != '\\')
        return false;
    const size_t runEnd = text.find_first_not_of('\\', at);
    return runEnd == text.npos || text[runEnd] == ';';
}

// Quoted-printable leaves the byte of a backslash as it is, also where it is the second byte of a
// character whose first byte it encodes: "=83" and a backslash are a katakana of Shift_JIS, and no
// escape.
bool ContentLine::EndsEncodedCharacter(std::string_view text, size_t at) const {
    if (encoding != Encoding::kQuotedPrintable || at < 3 || text[at - 3] != '=')
        return false;
    const std::string_view charset = Charset();
    unsigned char lead = 0;
    const char* digits = text.data() + at - 2;
    if (charset.empty() || std::from_chars(digits, digits + 2, lead, 16).ptr != digits + 2 ||
        lead < 0x80)
        return false;
    return IsOneCharacter(std::string{static_cast<char>(lead), '\\'}, charset);
}
