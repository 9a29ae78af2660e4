/*
 * Turns the header of a mail into "MAIL:" attributes and judges from the same header whether a
 * text is a mail. Both tasks start with ParseHeader, which splits the text into unfolded fields
 * and measures the header. Text fields then pass through TextAttribute, which trims them, decodes
 * encoded words to bytes and converts those to UTF-8. Sizes and the attachment flag go through
 * NumberAttribute. No state is kept between calls.
 */
#include "platform/storage/MailHeader.h"

#include "platform/storage/BNode.h"
#include "platform/storage/FileContents.h"
#include "platform/support/Encoding.h"

#include <algorithm>
#include <charconv>
#include <iconv.h>

namespace {

constexpr size_t kMaxHeaderSize = 256 * 1024;
constexpr size_t kMissing = std::string_view::npos;

struct TextField {
    const char* field;
    const char* attribute;
};

constexpr TextField kTextFields[] = {
    {"from", "MAIL:from"},       {"to", "MAIL:to"},          {"cc", "MAIL:cc"},
    {"subject", "MAIL:subject"}, {"reply-to", "MAIL:reply"},
};

struct Header {
    // By lower-case name, unfolded.
    std::map<std::string, std::string> fields;

    // With the blank line that ends the header.
    size_t size = 0;
};

Header ParseHeader(std::string_view text) {
    Header header;
    std::string repeated;
    // Continuation lines are appended here. It starts at the scratch string, so one that comes
    // before any field is dropped.
    std::string* value = &repeated;
    while (header.size < text.size()) {
        const bool isFirst = header.size == 0;
        std::string_view line = text.substr(header.size);
        line = line.substr(0, line.find('\n'));
        // The last line may lack its newline, and counting one anyway would put the offset past
        // the end.
        const size_t next = std::min(header.size + line.size() + 1, text.size());
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Stopping at white space as well as at the colon keeps prose out: "Dear John: hi" yields
        // the space at 4, which is no colon, so it is not a field.
        const size_t nameEnd = line.find_first_of(": \t");
        if (line.empty()) {
            header.size = next;
            break;
        }
        if (nameEnd == 0 && line[0] != ':') {
            *value += line;
        } else if (nameEnd != kMissing && line[nameEnd] == ':') {
            const auto [field, isNew] =
                header.fields.try_emplace(AsciiLower(line.substr(0, nameEnd)));
            // The first field of a name wins. A repeated one goes to the scratch string together
            // with its continuation lines. The pointer stays valid because a map does not move its
            // entries when others are added.
            value = isNew ? &field->second : &repeated;
            *value = line.substr(nameEnd + 1);
        } else if (!isFirst || !line.starts_with("From ")) {
            // A line that is no field ends the header and is not counted in its size. The "From "
            // line that separates messages in a mailbox passes only as the very first line.
            break;
        }
        header.size = next;
    }
    return header;
}

// "=C3=A9" becomes the two bytes C3 and A9, still in the charset of the word, and "_" becomes a
// space. An equals sign without two hexadecimal digits after it stays as it is.
std::string DecodeQuoted(std::string_view text) {
    std::string bytes;
    for (size_t at = 0; at < text.size(); ++at) {
        uint8 byte = 0;
        const char* digits = text.data() + at + 1;
        if (text[at] == '=' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            bytes += static_cast<char>(byte);
            at += 2;
        } else {
            bytes += text[at] == '_' ? ' ' : text[at];
        }
    }
    return bytes;
}

// Falls back to the unconverted bytes when the charset is unknown or the input cannot be converted
// to its end.
std::string ToUtf8(std::string bytes, const std::string& charset) {
    iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return bytes;
    }
    // Four bytes is the longest UTF-8 form of a character. The Latin-1 byte E9 gets room for 4,
    // uses 2 and leaves 2, so the text is cut to 2 below.
    std::string text(bytes.size() * 4, '\0');
    char* input = bytes.data();
    char* output = text.data();
    size_t inputLeft = bytes.size();
    size_t outputLeft = text.size();
    iconv(converter, &input, &inputLeft, &output, &outputLeft);
    iconv_close(converter);
    text.resize(text.size() - outputLeft);
    return inputLeft == 0 ? text : bytes;
}

// Replaces each "=?charset?B?...?=" or "=?charset?Q?...?=" by its text.
std::string DecodeWords(std::string_view value) {
    std::string text;
    for (;;) {
        const size_t start = value.find("=?");
        const size_t mark = start == kMissing ? kMissing : value.find('?', start + 2);
        // The search starts behind the encoding letter and its question mark. In "=?utf-8?Q?=41?="
        // the mark is at 7, and a search from 9 would take the "?=" before "41" for the end, which
        // is really at 13.
        const size_t end = mark == kMissing ? kMissing : value.find("?=", mark + 3);
        // Without a complete word the whole rest is taken unchanged, which also ends the loop.
        if (end == kMissing || value[mark + 2] != '?') {
            return text += value;
        }
        // White space between two encoded words only separates them.
        if (value.find_first_not_of(" \t") < start) {
            text += value.substr(0, start);
        }
        const std::string_view payload = value.substr(mark + 3, end - mark - 3);
        const bool isBase64 = value[mark + 1] == 'B' || value[mark + 1] == 'b';
        text += ToUtf8(isBase64 ? DecodeBase64(payload) : DecodeQuoted(payload),
                       std::string(value.substr(start + 2, mark - start - 2)));
        value.remove_prefix(end + 2);
    }
}

// Trims before decoding, so that spaces encoded within a word survive. A value of nothing but
// white space becomes empty: the first erase removes everything, and npos + 1 wraps to 0 in the
// second. The terminating zero is part of the stored data.
Attribute TextAttribute(std::string value) {
    value.erase(0, value.find_first_not_of(" \t"));
    value.erase(value.find_last_not_of(" \t") + 1);
    return {B_STRING_TYPE, DecodeWords(value) + '\0'};
}

// Stores the four bytes in the byte order of the machine.
Attribute NumberAttribute(int32 value) {
    return {B_INT32_TYPE, std::string(reinterpret_cast<const char*>(&value), sizeof value)};
}

} // namespace

// A "from" field alone is not enough, since other texts may begin with such a line; it needs a
// second typical field beside it.
bool LooksLikeMail(std::string_view text) {
    const Header header = ParseHeader(text);
    const auto has = [&](const char* name) { return header.fields.contains(name); };
    return has("received") || has("return-path") ||
           (has("from") && (has("to") || has("subject") || has("date")));
}

AttributeMap MailAttributesOf(const char* path) {
    std::string text;
    off_t fileSize = 0;
    // The size is asked of the node, since the text is loaded with a limit and need not be the
    // whole file.
    if (LoadFile(path, &text, kMaxHeaderSize) != B_OK || BNode(path).GetSize(&fileSize) != B_OK) {
        return {};
    }
    return MailAttributesOfText(text, fileSize);
}

AttributeMap MailAttributesOfText(std::string_view text, off_t fileSize) {
    Header header = ParseHeader(text.substr(0, kMaxHeaderSize));
    AttributeMap attributes;
    for (const TextField& entry : kTextFields) {
        if (header.fields.contains(entry.field)) {
            attributes[entry.attribute] = TextAttribute(header.fields[entry.field]);
        }
    }
    attributes["MAIL:header_length"] = NumberAttribute(header.size);
    // What is not header counts as content: a file of 1000 bytes with a header of 300 gives 700.
    attributes["MAIL:content_length"] = NumberAttribute(fileSize - header.size);
    // A missing field is created empty by the lookup and gives 0, which is why the header is not
    // const.
    attributes["MAIL:has_attachment"] = NumberAttribute(
        AsciiLower(header.fields["content-type"]).find("multipart/mixed") != kMissing);
    return attributes;
}
