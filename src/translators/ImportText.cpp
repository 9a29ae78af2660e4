#include "translators/ImportText.h"

#include "platform/storage/FileContents.h"
#include "platform/support/Encoding.h"

#include <algorithm>
#include <cstring>

namespace {

// The bytes 0x80 to 0x9F. From 0xA0 on, a byte is its own code point.
constexpr char16_t kCodePage1252[] = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(std::size(kCodePage1252) == 32 + 1);

/// The length of the multi-byte character that the text begins with; 0 when there is none.
size_t SequenceLength(std::string_view text) {
    const auto lead = static_cast<uint8>(text[0]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length)
        return 0;
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kSmallest[length - 2] && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

void AppendCodePageByte(std::string& text, uint8 byte) {
    const char16_t code = byte < 0xA0 ? kCodePage1252[byte - 0x80] : byte;
    if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
    } else {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (code & 0x3F));
}

/// Steps over the bytes from 1 to 0x7F that follow `at`, eight at a time, since most files hold
/// little else.
size_t SkipPlainAscii(std::string_view bytes, size_t at) {
    constexpr uint64 kLowBits = 0x0101010101010101;
    constexpr uint64 kHighBits = 0x8080808080808080;
    for (; at + sizeof(uint64) <= bytes.size(); at += sizeof(uint64)) {
        uint64 word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        // A high bit, or a byte that subtracting one turns from zero into 0xFF, ends the run.
        if ((word | ((word - kLowBits) & ~word)) & kHighBits)
            break;
    }
    return at;
}

} // namespace

bool LoadImportBytes(const char* path, std::string& bytes, size_t limit) {
    bytes.clear();
    if (!path || LoadFile(path, &bytes, limit) != B_OK)
        return false;
    bytes = FromUtf16(std::move(bytes));
    if (bytes.starts_with(kByteOrderMark))
        bytes.erase(0, kByteOrderMark.size());
    return true;
}

std::string LoadImportText(const char* path, size_t limit) {
    std::string bytes;
    return LoadImportBytes(path, bytes, limit) ? ToUtf8(bytes) : std::string();
}

std::string ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    size_t copied = 0;
    for (size_t at = 0; at < bytes.size();) {
        at = SkipPlainAscii(bytes, at);
        if (at == bytes.size())
            break;
        const auto byte = static_cast<uint8>(bytes[at]);
        const size_t length = byte < 0x80 ? byte != 0 : SequenceLength(bytes.substr(at));
        if (length > 0) {
            at += length;
            continue;
        }
        text += bytes.substr(copied, at - copied);
        if (byte != 0)
            AppendCodePageByte(text, byte);
        copied = ++at;
    }
    text += bytes.substr(copied);
    return text;
}

std::string_view TakeLine(std::string_view& text) {
    // Two searches for one byte each are quicker than one for either of two.
    const size_t end = std::min(text.find('\n'), text.size());
    const size_t returnAt = text.substr(0, end).find('\r');
    const std::string_view line = text.substr(0, std::min(end, returnAt));
    text.remove_prefix(line.size());
    if (!text.empty())
        text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    return line;
}
