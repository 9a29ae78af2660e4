/*
 * Collects header fields, text and enclosure paths, turns them into one MIME mail and pipes it to
 * `sendmail`. The Add methods only store what they are given; Send checks for a recipient, lets
 * Compose build the whole mail in memory and then starts the program. Text and enclosures go
 * through BodyPart as Base64, so no byte of theirs can upset the structure. The account lookup at
 * the end is independent of the class.
 */
#include "platform/device/BMailMessage.h"

#include "platform/device/ChildProcess.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/FileTypes.h"
#include "platform/support/Encoding.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

// Base64 never holds "=_", so no part can contain this.
constexpr char kBoundary[] = "=_enclosure_boundary";
// 57 bytes become 76 Base64 characters, the longest line MIME allows. As 57 is a multiple of 3,
// only the last line can need padding.
constexpr size_t kBytesPerLine = 57;
// 45 bytes become 60 characters, and the 12 around them make 72, below the limit of 75 for an
// encoded word.
constexpr size_t kBytesPerWord = 45;

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](uint8 byte) { return byte < 0x80; });
}

std::string EncodeWords(std::string_view text) {
    std::string words;
    while (!text.empty()) {
        size_t size = std::min(kBytesPerWord, text.size());
        // Each word must hold whole characters, so the cut moves back while the next word would
        // begin with a UTF-8 continuation byte. With 44 letters followed by a two-byte character,
        // it moves from 45 to 44. Stopping at 1 guarantees progress on malformed text.
        while (size > 1 && size < text.size() && (text[size] & 0xC0) == 0x80) {
            --size;
        }
        // A line break and a blank continue the header field; readers drop this gap between two
        // encoded words.
        words += words.empty() ? "" : "\n ";
        words += "=?UTF-8?B?" + EncodeBase64(text.substr(0, size)) + "?=";
        text.remove_prefix(size);
    }
    return words;
}

// Addresses stay as they are, since the mail system reads the recipients from them.
std::string HeaderLine(const std::string& name, const std::string& value) {
    const bool needsEncoding = AsciiLower(name) == "subject" && !IsAscii(value);
    return name + ": " + (needsEncoding ? EncodeWords(value) : value) + "\n";
}

std::string BodyPart(const std::string& header, std::string_view bytes) {
    std::string part = header + "Content-Transfer-Encoding: base64\n\n";
    for (size_t at = 0; at < bytes.size(); at += kBytesPerLine) {
        part += EncodeBase64(bytes.substr(at, kBytesPerLine)) + "\n";
    }
    return part;
}

std::string EnclosureHeader(const std::string& path) {
    const std::string type = FileTypeOf(BEntry(path.c_str(), true).Path());
    // The `filename*` form carries UTF-8, and percent-encoding keeps blanks and quotes in a name
    // from ending the parameter early.
    return "Content-Type: " + PercentEncode(type, "/.+-_") +
           "\nContent-Disposition: attachment; filename*=UTF-8''" +
           PercentEncode(BPath(path.c_str()).Leaf(), ".-_") + "\n";
}

BPath FindSendmail() {
    // Its usual folder is not on an ordinary user's search path.
    const BPath found = ChildProcess::Find("sendmail");
    return found.InitCheck() == B_OK ? found : BPath("/usr/sbin/sendmail");
}

std::string LocalAddress() {
    char buffer[4096];
    passwd entry = {};
    passwd* found = nullptr;
    getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return found ? std::string(found->pw_name) + "@" + host : "";
}

} // namespace

status_t BMailMessage::AddHeaderField(const char* name, const char* value, bool replace) {
    std::string key = name ? name : "";
    // "Subject: " becomes "Subject". If there is nothing but colons and blanks, the search gives
    // npos, adding 1 wraps to 0, and the whole key is erased and then refused.
    key.erase(key.find_last_not_of(": ") + 1);
    if (key.empty() || key.find_first_of(": \t\r\n") != key.npos || !value) {
        return B_BAD_VALUE;
    }
    if (replace) {
        std::erase_if(m_header, [&](const auto& field) {
            return AsciiLower(field.first) == AsciiLower(key);
        });
    }
    std::string line = value;
    // A line break left in the value would end the field and let the rest pass for another header
    // line.
    std::ranges::replace_if(
        line, [](char byte) { return byte == '\r' || byte == '\n'; }, ' ');
    // An empty value adds nothing, so together with `replace` it deletes the field.
    if (!line.empty()) {
        m_header.emplace_back(key, line);
    }
    return B_OK;
}

status_t BMailMessage::AddContent(const char* text, int32 length, uint32, bool replace) {
    if (!text || length < 0) {
        return B_BAD_VALUE;
    }
    if (replace) {
        m_content.clear();
    }
    m_content.append(text, length);
    return B_OK;
}

status_t BMailMessage::AddEnclosure(const char* path, bool replace) {
    if (!path) {
        return B_BAD_VALUE;
    }
    if (replace) {
        m_enclosures.clear();
    }
    // Only the path is kept. The file is read in Send, so it must still exist then, and later
    // changes to it are sent.
    m_enclosures.emplace_back(path);
    return B_OK;
}

status_t BMailMessage::Send(bool now, bool) {
    // A mail with only Cc or Bcc recipients is refused as well.
    if (std::ranges::none_of(m_header,
                             [](const auto& field) { return AsciiLower(field.first) == "to"; })) {
        return B_BAD_VALUE;
    }
    std::string mail;
    if (const status_t status = Compose(&mail); status != B_OK) {
        return status;
    }
    // `-t` takes the recipients from the header, and `-i` keeps a line with a single dot from
    // ending the mail.
    ChildProcess::Arguments command = {FindSendmail().Path(), "-t", "-i"};
    if (!now) {
        command.emplace_back("-odq");
    }
    return ChildProcess::RunWithInput(command, mail) ? B_OK : B_LAUNCH_FAILED;
}

status_t BMailMessage::Compose(std::string* mail) const {
    for (const auto& [name, value] : m_header) {
        *mail += HeaderLine(name, value);
    }
    *mail += "MIME-Version: 1.0\n";
    // The part's own header lines follow those of the mail directly. Without enclosures they
    // therefore describe the whole mail, and the blank line in the part ends its header.
    const std::string text = BodyPart("Content-Type: text/plain; charset=UTF-8\n", m_content);
    if (m_enclosures.empty()) {
        *mail += text;
        return B_OK;
    }
    // The leading line break belongs to the boundary, not to the part before it.
    const std::string divider = std::string("\n--") + kBoundary;
    *mail += std::string("Content-Type: multipart/mixed; boundary=\"") + kBoundary + "\"\n";
    *mail += divider + "\n" + text;
    for (const std::string& path : m_enclosures) {
        std::string bytes;
        if (const status_t status = LoadFile(path.c_str(), &bytes); status != B_OK) {
            return status;
        }
        *mail += divider + "\n" + BodyPart(EnclosureHeader(path), bytes);
    }
    *mail += divider + "--\n";
    return B_OK;
}

status_t get_pop_account(mail_pop_account* account, int32 index) {
    const char* setting = std::getenv("EMAIL");
    std::string address = setting ? setting : "";
    // Reduces "N <u@h>" to "u@h". Without a "<", npos plus 1 is 0 and nothing is erased.
    address.erase(0, address.find('<') + 1);
    address = address.substr(0, address.find('>'));
    if (address.find('@') == address.npos) {
        address = LocalAddress();
    }
    const size_t at = address.rfind('@');
    if (index != 0 || at == address.npos) {
        return B_BAD_INDEX;
    }
    CopyToBuffer(account->pop_name, sizeof account->pop_name, address.substr(0, at).c_str());
    CopyToBuffer(account->pop_host, sizeof account->pop_host, &address[at + 1]);
    return B_OK;
}
