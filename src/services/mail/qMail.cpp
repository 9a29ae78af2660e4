#include "services/mail/qMail.h"

#include "foundation/files/LibNode.h"
#include "platform/app/BMessage.h"
#include "platform/device/BMailMessage.h"
#include "platform/storage/FileContents.h"

namespace {

constexpr size_t kLongestAttribute = 128;

void ReadTextAttribute(const BNode& node, const char* name, LibString& text) {
    std::string value;
    if (node.ReadAttrString(name, &value) != B_OK)
        return;
    size_t length = std::min(value.size(), kLongestAttribute);
    // Never cut through a UTF-8 character.
    while (length > 0 && (value[length] & 0xC0) == 0x80)
        --length;
    text.SetTo({value.data(), length});
}

/// Removes the first line from `text` and returns it with its line end.
std::string_view TakeLine(std::string_view& text) {
    const size_t lineFeed = text.find('\n');
    const std::string_view line = text.substr(0, lineFeed == text.npos ? lineFeed : lineFeed + 1);
    text.remove_prefix(line.size());
    return line;
}

bool StartsWithBlankLine(std::string_view text) {
    return text.starts_with('\r');
}

void TakeHeaderLine(std::string_view& text, BMessage& part) {
    const std::string_view line = TakeLine(text);
    const size_t colon = line.find(':');
    if (colon == line.npos)
        return;
    LibString value;
    qMail::ProcessLine(line.substr(colon + 1), value, false);
    value.StripLeadingSpaces();
    if (value.EndsWith(";") && !StartsWithBlankLine(text))
        qMail::ProcessLine(TakeLine(text), value, true);
    part.AddString(LibString(line.substr(0, colon)), value.String());
}

std::string TakeContent(std::string_view& text) {
    std::string content;
    while (!text.empty() && !StartsWithBlankLine(text)) {
        content += TakeLine(text);
        if (content.ends_with("\r\n"))
            content.erase(content.size() - 2, 1);
    }
    return content;
}

void AddParts(std::string_view body, BMessage& parts) {
    while (!body.empty()) {
        if (StartsWithBlankLine(body)) {
            TakeLine(body);
            continue;
        }
        BMessage part;
        while (!body.empty() && !StartsWithBlankLine(body))
            TakeHeaderLine(body, part);
        if (body.empty())
            return;
        TakeLine(body);
        part.AddString("content", TakeContent(body).c_str());
        parts.AddMessage("attachment", &part);
    }
}

} // namespace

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
    AddParts(std::string_view(file).substr(lastHeaderByte == file.npos ? 0 : lastHeaderByte + 1),
             parts);
}

void qMail::ProcessLine(std::string_view line, LibString& target, bool append) {
    if (append)
        target.Append(line);
    else
        target.SetTo(line);
    target.StripTrailingChar('\n');
    target.StripTrailingChar('\r');
}
