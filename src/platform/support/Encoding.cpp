/*
 * Converts between bytes and their text forms, and keeps no state between calls. The decoders
 * report no errors: what they cannot read is skipped, kept as it stands or replaced. For UTF-16,
 * `Utf16OrderOf` first settles the byte order from a mark or a sample, and `FromUtf16` then joins
 * the units into code points and hands each to `AppendUtf8`.
 */
#include "platform/support/Encoding.h"

#include "platform/support/Types.h"

#include <charconv>

namespace {

constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Leaves out the last two digits, "+" and "/", which `PercentEncode` must not let through by
// itself.
constexpr std::string_view kLettersAndDigits = kBase64Digits.substr(0, 62);

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    // The number of bytes after the lead. U+20AC takes two: the lead is E0 | 2 = E2, and the
    // six-bit groups 02 and 2C follow as 82 and AC.
    const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr uint8 kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeads[trailing] | code >> (6 * trailing));
    for (int index = trailing - 1; index >= 0; --index) {
        text += static_cast<char>(0x80 | ((code >> (6 * index)) & 0x3F));
    }
}

/// Text of the Latin letters, digits and signs in UTF-16 has a zero byte in nearly every unit,
/// in the high half; text in any other set has none. A control character other than a line's ends
/// and a tab tells bytes that are not text.
bool IsUnmarkedUtf16(std::string_view sample, bool isLittleEndian) {
    constexpr size_t kFewestUnits = 2;
    size_t units = 0;
    size_t zeroHigh = 0;
    size_t zeroLow = 0;
    for (size_t at = 0; at + 1 < sample.size(); at += 2) {
        const auto low = static_cast<uint8>(sample[at + (isLittleEndian ? 0 : 1)]);
        const auto high = static_cast<uint8>(sample[at + (isLittleEndian ? 1 : 0)]);
        // This also turns down a unit that is zero as a whole, so binary data padded with zeros
        // does not pass for text.
        if (high == 0 && low < ' ' && low != '\t' && low != '\n' && low != '\r') {
            return false;
        }
        ++units;
        zeroHigh += high == 0;
        zeroLow += low == 0;
    }
    // At least a quarter of the units must have a zero high half, and more than four times as many
    // as have a zero low half. "Hi" as 48 00 69 00 counts 2 units, 2 zero high halves and no zero
    // low ones, and passes.
    return units >= kFewestUnits && zeroHigh * 4 >= units && zeroHigh > zeroLow * 4;
}

} // namespace

Utf16Order Utf16OrderOf(std::string_view bytes) {
    constexpr size_t kSampleSize = 1024;
    if (bytes.starts_with("\xFF\xFE")) {
        return Utf16Order::kLittleEndian;
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return Utf16Order::kBigEndian;
    }
    // The sample's size is even, so the cut never splits a unit.
    const std::string_view sample = bytes.substr(0, kSampleSize);
    // Without a zero byte no unit can have a zero high half, so neither order could pass the test
    // below.
    if (sample.find('\0') == sample.npos) {
        return Utf16Order::kNone;
    }
    if (IsUnmarkedUtf16(sample, true)) {
        return Utf16Order::kLittleEndian;
    }
    return IsUnmarkedUtf16(sample, false) ? Utf16Order::kBigEndian : Utf16Order::kNone;
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& byte : lower) {
        if (byte >= 'A' && byte <= 'Z') {
            byte += 'a' - 'A';
        }
    }
    return lower;
}

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const std::string_view group = bytes.substr(at, 3);
        uint32 bits = 0;
        for (size_t index = 0; index < group.size(); ++index) {
            // The first byte goes to bits 16 to 23, and a short group leaves zeros below it.
            bits |= static_cast<uint8>(group[index]) << (16 - 8 * index);
        }
        for (size_t index = 0; index < 4; ++index) {
            // A group of n bytes gives n + 1 digits, then padding. "Ma" makes the bits 4D6100,
            // whose first three digits are 19, 22 and 4, so the text is "TWE=".
            text += index <= group.size() ? kBase64Digits[(bits >> (18 - 6 * index)) & 63] : '=';
        }
    }
    return text;
}

std::string DecodeBase64(std::string_view text) {
    std::string bytes;
    uint32 bits = 0;
    int bitCount = 0;
    for (const char digit : text) {
        const size_t value = kBase64Digits.find(digit);
        if (value == std::string_view::npos) {
            continue;
        }
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast keeps the low eight bits, so older bits still in `bits` do no harm and may
            // run off its top. Fewer than eight bits left at the end are dropped: "TWE=" has 18
            // bits, which make two bytes and leave two bits.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

std::string DecodeQuotedPrintable(std::string_view text, bool softBreaks) {
    std::string bytes;
    for (size_t at = 0; at < text.size(); ++at) {
        const char* digits = text.data() + at + 1;
        const std::string_view rest = text.substr(at + 1);
        unsigned char byte = 0;
        if (text[at] != '=') {
            bytes += text[at];
        } else if (softBreaks && (rest.starts_with('\n') || rest.starts_with("\r\n"))) {
            // Stops on the last byte of the line break, which the loop's own step then passes.
            at += rest.starts_with('\n') ? 1 : 2;
        } else if (at + 2 < text.size() &&
                   std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            bytes += static_cast<char>(byte);
            at += 2;
        } else {
            bytes += text[at];
        }
    }
    return bytes;
}

std::string FromUtf16(std::string bytes) {
    const Utf16Order order = Utf16OrderOf(bytes);
    if (order == Utf16Order::kNone) {
        return bytes;
    }
    const bool isLittleEndian = order == Utf16Order::kLittleEndian;
    // The order may have been told without a mark, and then the first two bytes are text and must
    // stay.
    const size_t start = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ? 2 : 0;
    const auto unitAt = [&](size_t at) -> char32_t {
        const auto first = static_cast<uint8>(bytes[at]);
        const auto second = static_cast<uint8>(bytes[at + 1]);
        return isLittleEndian ? first | second << 8 : first << 8 | second;
    };
    std::string text;
    text.reserve(bytes.size());
    for (size_t at = start; at + 1 < bytes.size(); at += 2) {
        char32_t code = unitAt(at);
        const bool isHigh = code >= 0xD800 && code <= 0xDBFF;
        const bool isLow = code >= 0xDC00 && code <= 0xDFFF;
        // The low half must be there in full before it is read.
        if (isHigh && at + 3 < bytes.size() && unitAt(at + 2) >= 0xDC00 &&
            unitAt(at + 2) <= 0xDFFF) {
            // Each half carries ten bits: D83D and DE00 give 10000 + (3D << 10) + 200 = 1F600, all
            // in hexadecimal.
            code = 0x10000 + ((code - 0xD800) << 10) + (unitAt(at + 2) - 0xDC00);
            at += 2;
        } else if (isHigh || isLow) {
            code = 0xFFFD;
        }
        AppendUtf8(text, code);
    }
    return text;
}

std::string PercentEncode(std::string_view text, std::string_view kept) {
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char byte : text) {
        if (kLettersAndDigits.find(byte) != text.npos || kept.find(byte) != text.npos) {
            encoded += byte;
        } else {
            // The cast matters where `char` is signed: a byte from 0x80 up would otherwise shift
            // to a negative index. The byte C3 becomes "%C3".
            encoded += {'%', kHexDigits[static_cast<uint8>(byte) >> 4], kHexDigits[byte & 15]};
        }
    }
    return encoded;
}
