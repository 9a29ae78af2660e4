#include "translators/vcard/ContentLineWriter.h"

#include "foundation/text/Ascii.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

// Some readers know the encoding's name only in capitals.
constexpr char kEncodingParameters[] = ";charset=utf-8;encoding=QUOTED-PRINTABLE";
constexpr char kLineBreak[] = "=0D=0A";

bool NeedsEncoding(std::string_view text) {
    const auto holds = [text](std::string_view sought) { return text.find(sought) != text.npos; };
    return holds("\n") || holds("\r") || holds(kLineBreak);
}

/// Whether the backslash at `at` stands in a run of them that a semicolon or the end of the part
/// follows. Readers would take such a backslash for an escape, and so it is written doubled, as
/// the later versions write every one; elsewhere it stands for itself.
bool EndsEscapeRun(std::string_view part, size_t at) {
    const size_t runEnd = part.find_first_not_of('\\', at);
    return runEnd == part.npos || part[runEnd] == ';';
}

void AppendQuotedPrintable(std::string& line, unsigned char byte, bool endsLine) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    if (byte == '\n')
        line += kLineBreak;
    else if (byte < ' ' || byte > '~' || byte == '=' || (byte == ' ' && endsLine))
        line += {'=', kDigits[byte >> 4], kDigits[byte & 0xF]};
    else
        line += static_cast<char>(byte);
}

void Write(FILE* file, std::string_view head, std::span<const std::string_view> parts) {
    const bool encoded = std::ranges::any_of(parts, NeedsEncoding) ||
                         ascii::TrimEnd(parts.back()).size() != parts.back().size();
    std::string line(head);
    if (encoded)
        line += kEncodingParameters;
    for (const std::string_view& part : parts) {
        line += &part == &parts.front() ? ':' : ';';
        for (size_t at = 0; at < part.size(); ++at) {
            const char byte = part[at];
            if ((byte == ';' && parts.size() > 1) || (byte == '\\' && EndsEscapeRun(part, at)))
                line += '\\';
            if (encoded)
                AppendQuotedPrintable(line, byte, &part == &parts.back() && at + 1 == part.size());
            else
                line += byte;
        }
    }
    line += '\n';
    std::fputs(line.c_str(), file);
}

} // namespace

void WriteContentLine(FILE* file, std::string_view head, std::string_view value) {
    Write(file, head, {&value, 1});
}

void WriteContentParts(FILE* file, std::string_view head,
                       std::initializer_list<std::string_view> parts) {
    Write(file, head, parts);
}
