/*
 * Works out the MIME type of a path and stores it as an attribute. A stored type wins in
 * FileTypeOf; otherwise folders, volumes and links are told by their kind, and plain files by a
 * sample of their first bytes and by their name. Signatures of data files and programs come first,
 * then the name, then the text of the sample. UpdateFileType writes guesses back, going down
 * through folders.
 */
#include "platform/storage/FileTypes.h"

#include "platform/storage/BDirectory.h"
#include "platform/storage/BVolume.h"
#include "platform/storage/ByteOrder.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/MailHeader.h"
#include "platform/storage/MimeDatabase.h"
#include "platform/support/Encoding.h"

#include <algorithm>

using namespace std::string_view_literals;

namespace {

// Must stay at 72 or more, since IsDataFile needs the four bytes at offset 68.
constexpr size_t kSampleSize = 4096;
constexpr size_t kApplicationIdOffset = 68;

// The text must be in lower case, because names and samples are lowered before they are compared.
// The first match wins.
struct TypeRule {
    std::string_view text;
    const char* type;
};

// These come before the shared database, which knows most of them under other names.
constexpr TypeRule kEndings[] = {
    {".vcf", kVcardType},     {".vcard", kVcardType},   {".vcs", kVcalendarType},
    {".ics", kVcalendarType}, {".ldif", kLdifType},     {".ldi", kLdifType},
    {".xml", kXmlType},       {".csv", kPlainTextType}, {".tsv", kPlainTextType},
    {".tab", kPlainTextType}, {".txt", kPlainTextType}, {".eml", kMailType},
    {".mbox", kMailType},
};

constexpr TypeRule kBeginnings[] = {
    {"begin:vcard", kVcardType},  {"begin:vcalendar", kVcalendarType},
    {"<?xml", kXmlType},          {"<!doctype html", kHtmlType},
    {"<html", kHtmlType},         {"dn:", kLdifType},
    {"version: 1", kLdifType},    {"oggs", "audio/ogg"},
    {"%pdf-", "application/pdf"},
};

bool IsDataFile(std::string_view sample) {
    // The sv suffix makes the null part of the signature. The size is tested before BigEndianAt,
    // which does not check it.
    return sample.starts_with("SQLite format 3\0"sv) && sample.size() >= kApplicationIdOffset + 4 &&
           BigEndianAt(sample, kApplicationIdOffset) == kDataFileApplicationId;
}

bool IsText(std::string_view sample) {
    // Bytes 0 to 7 count as binary. Those above 127 pass, so UTF-8 text is accepted even when the
    // sample ends inside a character.
    return std::ranges::none_of(sample, [](uint8 byte) { return byte < '\b'; });
}

std::string TypeByName(std::string_view name) {
    const std::string lower = AsciiLower(name);
    for (const TypeRule& rule : kEndings) {
        if (lower.ends_with(rule.text)) {
            return rule.type;
        }
    }
    return SharedTypeForName(name);
}

const char* TypeByContent(std::string_view bytes) {
    const std::string text = FromUtf16(std::string(bytes));
    std::string_view sample = text;
    // Four bytes of length stand between RIFF and WAVE, hence position 8.
    if (sample.starts_with("RIFF") && sample.find("WAVE") == 8) {
        return "audio/x-wav";
    }
    if (sample.starts_with("\xEF\xBB\xBF")) {
        sample.remove_prefix(3);
    }
    std::string start = AsciiLower(sample);
    // In a blank sample nothing is found, and erasing up to npos empties the string, so no rule
    // matches.
    start.erase(0, start.find_first_not_of(" \t\r\n"));
    for (const TypeRule& rule : kBeginnings) {
        if (start.starts_with(rule.text)) {
            return rule.type;
        }
    }
    if (LooksLikeMail(sample)) {
        return kMailType;
    }
    return !sample.empty() && IsText(sample) ? kPlainTextType : kUnknownFileType;
}

bool IsCardOrCalendar(std::string_view type) {
    return type == kVcardType || type == kVcalendarType;
}

std::string GuessPlainFileType(const char* path) {
    std::string sample;
    // A file that cannot be read may still get a type from its name below.
    if (LoadFile(path, &sample, kSampleSize) == B_OK) {
        if (IsDataFile(sample)) {
            return kDataFileType;
        }
        if (sample.starts_with("\177ELF")) {
            return kProgramType;
        }
    }
    const std::string type = TypeByName(BPath(path).Leaf());
    if (type.empty())
        return TypeByContent(sample);
    // Calendars are saved under a card's ending as well, and the other way round.
    const std::string content = TypeByContent(sample);
    // Content overrules the name only between these two types: a .ics file that begins with
    // BEGIN:VCARD is a card, while a .txt file with the same text stays plain text.
    return IsCardOrCalendar(type) && IsCardOrCalendar(content) ? content : type;
}

bool IsVolumeRoot(const char* path) {
    BPath parent;
    // A path without a parent is a root, and so is a mount point, whose device differs from its
    // parent's. Unset volumes equal nothing, so a volume that cannot be determined also gives
    // true.
    return BPath(path).GetParent(&parent) != B_OK ||
           BVolume(BDirectory(parent.Path()).Path()) != BVolume(path);
}

std::string StoredType(const BNode& node) {
    std::string type;
    if (node.IsFile()) {
        node.ReadAttrString(kFileTypeAttribute, &type);
    }
    return type;
}

} // namespace

std::string FileTypeOf(const char* path) {
    const std::string stored = StoredType(BNode(path));
    return stored.empty() ? GuessFileType(path) : stored;
}

std::string GuessFileType(const char* path) {
    const BNode node(path);
    if (node.InitCheck() != B_OK) {
        return {};
    }
    if (node.IsFile()) {
        return GuessPlainFileType(node.Path());
    }
    if (node.IsDirectory()) {
        return IsVolumeRoot(node.Path()) ? kVolumeType : kFolderType;
    }
    return node.IsSymLink() ? kLinkType : kUnknownFileType;
}

status_t UpdateFileType(const char* path) {
    BNode node(path);
    status_t result = node.InitCheck();
    if (node.IsDirectory()) {
        for (const std::string& name : BDirectory(path).EntryNames()) {
            const status_t status = UpdateFileType(BPath(path, name.c_str()).Path());
            // Keeps the first failure but still goes on to the remaining entries.
            result = result == B_OK ? status : result;
        }
    } else if (node.IsFile()) {
        const std::string type = GuessFileType(path);
        off_t size = 0;
        node.GetSize(&size);
        // An empty file gets a type from its name only when it has none stored: a new empty
        // note.txt becomes plain text, but an empty person file keeps its type.
        if (type != kUnknownFileType && (size > 0 || StoredType(node).empty())) {
            result = node.WriteAttrString(kFileTypeAttribute, type.c_str());
        }
    }
    return result;
}
