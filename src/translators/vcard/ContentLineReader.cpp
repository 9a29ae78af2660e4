#include "translators/vcard/ContentLineReader.h"

#include "foundation/text/Ascii.h"
#include "platform/storage/FileContents.h"
#include "platform/support/Encoding.h"
#include "translators/ImportText.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Each type may cost the importer a copy of the line's value.
constexpr size_t kMostParameters = 32;

bool IsEndLine(std::string_view text) {
    return ascii::EqualIgnoringCase(text.substr(0, 6), "end:vc") ||
           ascii::EqualIgnoringCase(text.substr(0, 10), "end:vevent") ||
           ascii::EqualIgnoringCase(text.substr(0, 9), "end:vtodo");
}

bool IsLaterVersion(std::string_view version) {
    version = ascii::Trim(version);
    return version != "1.0" && version != "2.1";
}

/// A card may say which version it is anywhere before its END line, even after N, so the rules of
/// its version are found before its first line is decoded. Without a VERSION line it is 2.1. The
/// search ends at a card within the card too, so that cards nested deep are read in one pass.
bool DeclaresLaterVersion(std::string_view rest, std::string_view block) {
    const std::string end = "end:" + std::string(block);
    const std::string begin = "begin:" + std::string(block);
    while (!rest.empty()) {
        const std::string_view line = ascii::Trim(TakeLine(rest));
        if (ascii::EqualIgnoringCase(line.substr(0, 8), "version:"))
            return IsLaterVersion(line.substr(8));
        if (ascii::EqualIgnoringCase(line.substr(0, end.size()), end) ||
            ascii::EqualIgnoringCase(line.substr(0, begin.size()), begin))
            return false;
    }
    return false;
}

} // namespace

ContentLineReader::ContentLineReader(std::string_view text) : m_rest(text) {
    if (m_rest.starts_with(kByteOrderMark))
        m_rest.remove_prefix(kByteOrderMark.size());
}

std::pmr::string ContentLineReader::Load(const char* path, std::pmr::memory_resource& memory) {
    std::pmr::string bytes(&memory);
    const int descriptor = open(path ? path : "", O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return bytes;
    struct stat info = {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        return bytes;
    }
    // Sized once, as a scratch resource does not reuse what a growing string gives back. A file
    // that grows meanwhile is read to its end all the same.
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t length = 0;
    char more[16 * 1024];
    for (;;) {
        const bool isFull = length == bytes.size();
        char* into = isFull ? more : bytes.data() + length;
        const ssize_t count = TEMP_FAILURE_RETRY(
            read(descriptor, into, isFull ? sizeof more : bytes.size() - length));
        if (count <= 0) {
            bytes.resize(count == 0 ? length : 0);
            break;
        }
        if (isFull)
            bytes.append(more, static_cast<size_t>(count));
        length += static_cast<size_t>(count);
    }
    close(descriptor);
    if (Utf16OrderOf(bytes) != Utf16Order::kNone)
        bytes.assign(FromUtf16(std::string(bytes)));
    return bytes;
}

const ContentLine* ContentLineReader::Next() {
    while (!AtEnd()) {
        if (!ReadHead())
            continue;
        ReadValue();
        if (m_line.name == "version") {
            m_line.isLaterVersion = IsLaterVersion(m_line.value);
        } else if (m_line.name == "begin") {
            const std::string block = AsciiLower(ascii::Trim(m_line.value));
            if (block == "vcard" || block == "vcalendar")
                m_line.isLaterVersion = DeclaresLaterVersion(m_rest, block);
        }
        return &m_line;
    }
    return nullptr;
}

/// Leaves what has been read beyond the colon in the line's value.
bool ContentLineReader::ReadHead() {
    std::string& text = m_line.value;
    text = TakeLine(m_rest);
    size_t colon = 0;
    for (bool quoted = false;; ++colon) {
        while (colon == text.size() && IsFolded())
            text += TakeFolded();
        if (colon == text.size()) {
            colon = text.find(':'); // A quotation mark may never have been closed.
            break;
        }
        if (text[colon] == ':' && !quoted)
            break;
        quoted ^= text[colon] == '"';
    }
    if (colon == text.npos)
        return false;
    SplitHead(AsciiLower(std::string_view(text).substr(0, colon)));
    text.erase(0, colon + 1);
    return true;
}

void ContentLineReader::SplitHead(std::string_view head) {
    const auto takeField = [&head] {
        const std::string_view field = head.substr(0, head.find(';'));
        head.remove_prefix(std::min(field.size() + 1, head.size()));
        return ascii::Trim(field);
    };
    const std::string_view name = takeField();
    m_line.name = name.substr(name.rfind('.') + 1);
    m_line.parameters.clear();
    m_line.encoding = ContentLine::Encoding::kNone;
    while (!head.empty() && m_line.parameters.size() < kMostParameters) {
        const std::string_view parameter = takeField();
        if (parameter == "quoted-printable" || parameter == "encoding=quoted-printable")
            m_line.encoding = ContentLine::Encoding::kQuotedPrintable;
        else if (parameter == "base64" || parameter == "encoding=base64")
            m_line.encoding = ContentLine::Encoding::kBase64;
        if (parameter != "quoted-printable")
            m_line.parameters.emplace_back(parameter);
    }
}

void ContentLineReader::ReadValue() {
    std::string& value = m_line.value;
    const bool hasSoftBreaks = m_line.encoding == ContentLine::Encoding::kQuotedPrintable;
    for (size_t newest = 0;;) {
        const std::string_view piece = ascii::TrimEnd(std::string_view(value).substr(newest));
        if (hasSoftBreaks && piece.ends_with('=')) {
            value.resize(newest += piece.size() - 1);
            // A stray '=' must not join two records.
            if (!IsEndLine(m_rest))
                value += TakeLine(m_rest);
        } else if (IsFolded()) {
            newest = value.size();
            value += TakeFolded();
        } else {
            break;
        }
    }
    value.resize(ascii::TrimEnd(value).size());
}

bool ContentLineReader::IsFolded() const {
    return m_rest.starts_with(' ') || m_rest.starts_with('\t');
}

// The older formats fold at a blank of the text; the later ones insert one.
std::string_view ContentLineReader::TakeFolded() {
    return TakeLine(m_rest).substr(m_line.isLaterVersion ? 1 : 0);
}
