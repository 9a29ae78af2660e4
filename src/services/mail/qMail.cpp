/*
 * Composes outgoing mails and takes received ones apart. Send hands the collected fields to
 * BMailMessage. Read works on a file and its attributes, ReadMessage on a text in memory; both
 * fill the address and subject members, find where the header ends and give header and body to
 * AddParts. AddParts chooses between one part, a split at boundaries and a split at blank lines,
 * and each part becomes an "attachment" message with its text under "content". The Take helpers
 * shorten the string_view they are given, so the order of their calls matters.
 */
#include "services/mail/qMail.h"

#include "foundation/files/LibNode.h"
#include "foundation/text/Ascii.h"
#include "platform/app/BMessage.h"
#include "platform/device/BMailMessage.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/MailHeader.h"
#include "platform/support/Encoding.h"
#include "services/mail/Mailbox.h"

#include <cstring>
#include <vector>

namespace {

constexpr size_t kLongestAttribute = 128;
constexpr int kDeepestParts = 8;

void SetShortText(const std::string& value, LibString& text) {
    // At length == size() the test below reads the string's terminator, so a short value passes
    // unchanged. When a three-byte character starts at 127, byte 128 is a continuation byte and
    // the cut moves back to 127.
    size_t length = std::min(value.size(), kLongestAttribute);
    // Never cut through a UTF-8 character.
    while (length > 0 && (value[length] & 0xC0) == 0x80)
        --length;
    text.SetTo({value.data(), length});
}

void ReadTextAttribute(const BNode& node, const char* name, LibString& text) {
    if (std::string value; node.ReadAttrString(name, &value) == B_OK)
        SetShortText(value, text);
}

void ReadTextAttribute(const AttributeMap& attributes, const char* name, LibString& text) {
    const auto attribute = attributes.find(name);
    if (attribute == attributes.end())
        return;
    const std::string& value = attribute->second.value;
    // The value may include its terminator; cutting at the first NUL keeps it out of the text.
    SetShortText(value.substr(0, value.find('\0')), text);
}

bool StartsWithBlankLine(std::string_view text) {
    return text.starts_with('\r') || text.starts_with('\n');
}

void TakeHeaderLine(std::string_view& text, BMessage& part) {
    const std::string_view line = mail::TakeLine(text);
    const size_t colon = line.find(':');
    if (colon == line.npos)
        return;
    LibString value;
    qMail::ProcessLine(line.substr(colon + 1), value, false);
    value.StripLeadingSpaces();
    // ProcessLine has removed the line end, so a trailing ';' is visible here. It joins one
    // following line, unless that line is blank and so ends the header.
    if (value.EndsWith(";") && !StartsWithBlankLine(text))
        qMail::ProcessLine(mail::TakeLine(text), value, true);
    part.AddString(LibString(line.substr(0, colon)), value.String());
}

std::string TakeContent(std::string_view& text) {
    std::string content;
    while (!text.empty() && !StartsWithBlankLine(text)) {
        content += mail::TakeLine(text);
        if (content.ends_with("\r\n"))
            content.erase(content.size() - 2, 1);
    }
    return content;
}

/// Parts divided by blank lines, for mails that do not say where their parts end.
void AddPartsBetweenBlankLines(std::string_view body, BMessage& parts) {
    while (!body.empty()) {
        if (StartsWithBlankLine(body)) {
            mail::TakeLine(body);
            continue;
        }
        BMessage part;
        while (!body.empty() && !StartsWithBlankLine(body))
            TakeHeaderLine(body, part);
        // Header lines that reach the end of the body without a blank line make no part.
        if (body.empty())
            return;
        mail::TakeLine(body);
        part.AddString("content", TakeContent(body).c_str());
        parts.AddMessage("attachment", &part);
    }
}

/// The header lines up to the first blank line, each with the lines folded into it, taken from
/// `text`.
std::vector<std::string> TakeHeader(std::string_view& text) {
    std::vector<std::string> lines;
    while (!text.empty() && !StartsWithBlankLine(text)) {
        LibString line;
        qMail::ProcessLine(mail::TakeLine(text), line, false);
        // A line that begins with a space or tab continues the field before it; its leading blank
        // stays as the separator, so "a;" and " b" become "a; b".
        if (!lines.empty() && (line.View().starts_with(' ') || line.View().starts_with('\t')))
            lines.back() += line.View();
        else
            lines.emplace_back(line.View());
    }
    if (!text.empty())
        mail::TakeLine(text);
    return lines;
}

void AddHeaderFields(const std::vector<std::string>& lines, BMessage& part) {
    for (const std::string& line : lines) {
        const size_t colon = line.find(':');
        if (colon == line.npos)
            continue;
        LibString value(std::string_view(line).substr(colon + 1));
        value.StripLeadingSpaces();
        part.AddString(LibString(std::string_view(line).substr(0, colon)), value.String());
    }
}

/// The value of the header field, whatever case its name is written in.
std::string FieldOf(const std::vector<std::string>& lines, std::string_view name) {
    for (const std::string& line : lines) {
        if (line.size() > name.size() && line[name.size()] == ':' &&
            AsciiLower(line.substr(0, name.size())) == AsciiLower(name))
            return std::string(ascii::Trim(std::string_view(line).substr(name.size() + 1)));
    }
    return {};
}

/// Each CR LF turned into LF, in one pass, since a part may hold megabytes.
std::string WithLineFeeds(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        // Only a CR directly before an LF is dropped; a lone CR stays. The test against size()
        // keeps a CR at the very end from looking past the text.
        if (text[at] != '\r' || at + 1 == text.size() || text[at + 1] != '\n')
            lines += text[at];
    }
    return lines;
}

/// The string that divides the parts of a multipart type; empty for any other type.
std::string BoundaryOf(std::string_view contentType) {
    // The search runs on a lower-cased copy, while the value is cut from the original at the same
    // index, because boundaries are case-sensitive.
    const std::string lower = AsciiLower(contentType);
    const size_t at = lower.find("boundary=");
    if (!lower.starts_with("multipart/") || at == lower.npos)
        return {};
    std::string_view value = contentType.substr(at + 9);
    // For Ab c in quotes the closing one is at 5, so 4 characters are taken. Without a closing
    // quote, npos - 1 takes the rest.
    if (value.starts_with('"'))
        return std::string(value.substr(1, value.find('"', 1) - 1));
    return std::string(ascii::Trim(value.substr(0, value.find(';'))));
}

/// Each part between the boundary lines, and the parts within those that have parts themselves.
void AddPartsWithin(std::string_view body, const std::string& boundary, BMessage& parts,
                    int depth = 0) {
    const std::string mark = "--" + boundary;
    std::string_view text = body;
    // What comes before the first boundary is only for readers that know no parts.
    while (!text.empty() && !mail::TakeLine(text).starts_with(mark)) {
    }
    while (!text.empty()) {
        const std::vector<std::string> header = TakeHeader(text);
        std::string content;
        // Stays true when the text runs out before another boundary, so the unfinished part is
        // still added and the loop ends.
        bool isLast = true;
        while (!text.empty()) {
            const std::string_view line = mail::TakeLine(text);
            if (line.starts_with(mark)) {
                isLast = line.substr(mark.size()).starts_with("--");
                break;
            }
            content += line;
        }
        // The line end before a boundary belongs to the boundary.
        if (content.ends_with('\n'))
            content.pop_back();
        if (content.ends_with('\r'))
            content.pop_back();
        content = WithLineFeeds(content);

        // Mails nest a few parts deep; a deeper nesting is taken as one part.
        const std::string inner = BoundaryOf(FieldOf(header, "Content-Type"));
        // Depths 0 to 7 open a nested multipart; at 8 it is stored whole. Inner parts go straight
        // into the same message, so the result is a flat list without an entry for the container.
        if (!inner.empty() && depth < kDeepestParts) {
            AddPartsWithin(content, inner, parts, depth + 1);
        } else {
            BMessage part;
            AddHeaderFields(header, part);
            part.AddString("content", content.c_str());
            parts.AddMessage("attachment", &part);
        }
        if (isLast)
            return;
    }
}

/// `header` is the mail's own header. A mail that declares a type of its own is one part of that
/// type, or the parts that the type divides it into.
void AddParts(std::string_view header, std::string_view body, BMessage& parts) {
    const std::vector<std::string> fields = TakeHeader(header);
    const std::string type = FieldOf(fields, "Content-Type");
    if (const std::string boundary = BoundaryOf(type); !boundary.empty())
        return AddPartsWithin(body, boundary, parts);
    // A multipart type without a boundary ends up here, as does a mail without a type.
    if (type.empty() || AsciiLower(type).starts_with("multipart/"))
        return AddPartsBetweenBlankLines(body, parts);
    BMessage part;
    for (const char* name : {"Content-Type", "Content-Transfer-Encoding", "Content-Disposition"}) {
        if (const std::string value = FieldOf(fields, name); !value.empty())
            part.AddString(name, value.c_str());
    }
    part.AddString("content", WithLineFeeds(body).c_str());
    parts.AddMessage("attachment", &part);
}

} // namespace

// Uses the account at index 0, and leaves m_to as it was when that cannot be read.
void qMail::SetToThisAccount() {
    if (mail_pop_account account; get_pop_account(&account, 0) == B_OK)
        m_to.Formatted("%s@%s", account.pop_name, account.pop_host);
}

void qMail::SetSubject(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    m_subject.FormattedList(format, arguments);
    va_end(arguments);
}

void qMail::SetContent(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // Appends, where SetSubject replaces, so a body can be built up over several calls.
    m_content += LibString().FormattedList(format, arguments);
    va_end(arguments);
}

status_t qMail::Send(bool now) const {
    if (m_to.IsEmpty())
        return B_BAD_VALUE;
    BMailMessage mail;
    mail.AddHeaderField("To: ", m_to, true);
    mail.AddHeaderField("From: ", m_from, !m_from.IsEmpty());
    mail.AddHeaderField("Subject: ", m_subject, !m_subject.IsEmpty());
    mail.AddContent(m_content, m_content.Length());
    for (const LibString* path : m_attachments) {
        // The first file that cannot be enclosed ends the call, and nothing is sent.
        if (const status_t status = mail.AddEnclosure(*path); status != B_OK)
            return status;
    }
    return mail.Send(now, true);
}

void qMail::Read(const char* path, BMessage& parts) {
    const LibNode node(path);
    ReadTextAttribute(node, "MAIL:to", m_to);
    ReadTextAttribute(node, "MAIL:from", m_from);
    ReadTextAttribute(node, "MAIL:subject", m_subject);
    int32 headerLength = 0;
    node.ReadInt32Attr("MAIL:header_length", headerLength);

    std::string file;
    if (LoadFile(path, &file) != B_OK)
        return;
    // The body begins with the first line that reaches beyond the header.
    const size_t lastHeaderByte = headerLength > 0 ? file.rfind('\n', headerLength - 1) : file.npos;
    // npos stands for no positive header length or no line feed within it; the header is then
    // empty and the whole file is body. With the last line feed at 99, lengths of 100 and 105 both
    // start the body at 100.
    const size_t bodyStart = lastHeaderByte == file.npos ? 0 : lastHeaderByte + 1;
    const std::string_view text = file;
    AddParts(text.substr(0, bodyStart), text.substr(bodyStart), parts);
}

void qMail::ReadMessage(std::string_view message, BMessage& parts) {
    const AttributeMap attributes = MailAttributesOfText(message, message.size());
    ReadTextAttribute(attributes, "MAIL:to", m_to);
    ReadTextAttribute(attributes, "MAIL:from", m_from);
    ReadTextAttribute(attributes, "MAIL:subject", m_subject);
    int32 headerLength = 0;
    // memcpy copies a fixed count, so a value of another size is ignored and the length stays 0.
    if (const auto length = attributes.find("MAIL:header_length");
        length != attributes.end() && length->second.value.size() == sizeof headerLength)
        std::memcpy(&headerLength, length->second.value.data(), sizeof headerLength);
    // A negative length turns into a huge size_t, so the minimum caps it at the message size and
    // the body is empty.
    const size_t bodyStart = std::min(static_cast<size_t>(headerLength), message.size());
    AddParts(message.substr(0, bodyStart), message.substr(bodyStart), parts);
}

void qMail::ProcessLine(std::string_view line, LibString& target, bool append) {
    if (append)
        target.Append(line);
    else
        target.SetTo(line);
    // The LF goes first: in a CR LF ending the CR is last only once the LF is gone.
    target.StripTrailingChar('\n');
    target.StripTrailingChar('\r');
}
