/*
 * Checks how attributes are stored with files, and how file types and mail attributes are worked
 * out from names, contents and stored values. Much of it runs twice in effect: on the usual file
 * system with extended attributes, and in folders where reading them is made to fail, so that the
 * store has to keep a table of its own. Files are made below a home folder for tests and looked at
 * again by path, which shows what was really stored and not what a node remembers.
 */
#include "platform/storage/AttributeStore.h"
#include "platform/storage/BDirectory.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/BNodeInfo.h"
#include "platform/storage/FileTypes.h"
#include "support/TestPaths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/xattr.h>

using namespace std::string_literals;

// Folders named "bare" play a file system without extended attributes.
extern "C" ssize_t lgetxattr(const char* path, const char* name, void* value,
                             size_t size) noexcept {
    // This definition takes the place of the C library's for the whole test program. Paths outside
    // such folders go on to the real function, which RTLD_NEXT finds as the next definition after
    // this one.
    if (std::string_view(path).find("/bare/") != std::string_view::npos) {
        errno = ENOTSUP;
        return -1;
    }
    const auto real = reinterpret_cast<decltype(&lgetxattr)>(dlsym(RTLD_NEXT, "lgetxattr"));
    return real(path, name, value, size);
}

namespace {

// Writes the contents before opening the node, since the node needs an existing file.
BNode MakeFile(const std::string& name, const std::string& contents = "") {
    WriteFile(HomePath(name), contents);
    return BNode(HomePath(name).c_str());
}

// The preset text survives a failed read, so a missing attribute can be told from an empty one.
std::string TextOf(const std::string& name, const std::string& attribute) {
    std::string text = "(missing)";
    BNode(HomePath(name).c_str()).ReadAttrString(attribute.c_str(), &text);
    return text;
}

} // namespace

TEST(Attributes, KeepTheirTypeAndAreWrittenAtOffsets) {
    for (const char* name : {"usual/offsets", "bare/offsets"}) {
        BNode node = MakeFile(name);
        EXPECT_EQ(node.WriteAttr("a", 'TEST', 0, "longer", 6), 6);
        // A write at offset 0 replaces the whole value, so "longer" becomes "ab". The write at 3
        // then leaves byte 2 unwritten, and it is filled with zero: "ab\0c". Reading from offset 1
        // therefore gives three bytes.
        EXPECT_EQ(node.WriteAttr("a", 'TEST', 0, "ab", 2), 2);
        EXPECT_EQ(node.WriteAttr("a", 'TEST', 3, "c", 1), 1);
        attr_info info;
        ASSERT_EQ(node.GetAttrInfo("a", &info), B_OK) << name;
        EXPECT_EQ(info.type, type_code('TEST'));
        char buffer[8];
        ASSERT_EQ(node.ReadAttr("a", 'TEST', 1, buffer, sizeof buffer), 3);
        EXPECT_EQ(std::string(buffer, 3), "b\0c"s);
        EXPECT_EQ(node.RemoveAttr("a"), B_OK);
        EXPECT_LT(node.ReadAttr("a", 'TEST', 0, buffer, sizeof buffer), 0);
    }
}

// So many attributes, and one of 200000 bytes, are more than Linux lets a file hold as extended
// attributes, whose values end at 64 KiB. The rest must be kept elsewhere and still be found.
TEST(Attributes, OutgrowTheFileSystemWithoutLoss) {
    BNode node = MakeFile("many");
    for (int index = 0; index < 150; ++index) {
        const std::string name = std::to_string(index);
        ASSERT_EQ(node.WriteAttrString(name.c_str(), name.c_str()), B_OK) << index;
    }
    const std::string big(200000, 'x');
    ASSERT_EQ(node.WriteAttrString("big", big.c_str()), B_OK);

    // Renamed by the C library, so the store hears nothing of it and must find the attributes from
    // the file itself.
    std::rename(HomePath("many").c_str(), HomePath("renamed").c_str());
    BNode copy = MakeFile("copy");
    ASSERT_EQ(AttributeStore::Copy(HomePath("renamed").c_str(), copy.Path()), B_OK);
    // A change to the copy must not reach the original, which the loop below checks for "7" among
    // the others.
    copy.WriteAttrString("7", "changed");
    EXPECT_EQ(TextOf("copy", "big"), big);
    for (int index = 0; index < 150; ++index) {
        EXPECT_EQ(TextOf("renamed", std::to_string(index)), std::to_string(index));
    }
}

TEST(Attributes, FollowTheirFileOnAFileSystemThatHasNone) {
    MakeFile("bare/sub/first").WriteAttrString("META:name", "Ada");
    BEntry entry(HomePath("bare/sub/first").c_str());
    ASSERT_EQ(entry.Rename("second"), B_OK);
    EXPECT_EQ(TextOf("bare/sub/second", "META:name"), "Ada");
    // The table that holds the attributes lies in the folder but is not counted as an entry.
    EXPECT_EQ(BDirectory(HomePath("bare/sub").c_str()).CountEntries(), 1);

    // Moving the folder takes its table along, and the attributes must be readable from it even
    // where the file system has its own.
    std::rename(HomePath("bare/sub").c_str(), HomePath("brought home").c_str());
    EXPECT_EQ(TextOf("brought home/second", "META:name"), "Ada");
    std::rename(HomePath("brought home").c_str(), HomePath("bare/sub").c_str());

    // Removing the entry removes its attributes too; otherwise a new file of the same name would
    // inherit them.
    entry.Remove();
    EXPECT_TRUE(MakeFile("bare/sub/second").AttrNames().empty());
}

TEST(FileTypes, ComeFromNameAndContent) {
    // The SQLite header starts with 16 bytes of name. Another 52 bring it to offset 68, where the
    // four bytes of the application ID follow and tell one kind of database from another.
    const std::string database = "SQLite format 3\0"s + std::string(52, '\0');
    // Recognised content wins over the name, as with a calendar in a .vcf file. Content that says
    // nothing leaves the type to the name, which is matched without regard to case. Texts with
    // zero bytes are given with their length, as they would otherwise end at the first zero.
    const struct {
        const char* name;
        std::string contents;
        const char* type;
    } cases[] = {
        {"a.VCF", "", kVcardType},
        {"a.ics", "", kVcalendarType},
        {"calendar.vcf", "BEGIN:VCALENDAR\r\nVERSION:1.0\r\n", kVcalendarType},
        {"cards.vcs", "\r\nbegin:vcard\r\n", kVcardType},
        {"notes.vcf", "Not a card", kVcardType},
        {"a.ldif", "", kLdifType},
        {"a.xml", "", kXmlType},
        {"a.csv", "a,b", kPlainTextType},
        {"a.png", "", "image/png"},
        {"card", "\xEF\xBB\xBF\r\nBEGIN:VCARD\r\n", kVcardType},
        {"wide card",
         std::string("\xFF\xFE"
                     "B\0E\0G\0I\0N\0:\0V\0C\0A\0R\0D\0",
                     24),
         kVcardType},
        {"wide text", std::string("\xFE\xFF\0a\0,\0b", 8), kPlainTextType},
        // As some address books write it: no mark, and the zero bytes tell the order.
        {"unmarked wide card", std::string("B\0E\0G\0I\0N\0:\0V\0C\0A\0R\0D\0", 22), kVcardType},
        {"unmarked wide calendar", std::string("\0B\0E\0G\0I\0N\0:\0V\0C\0A\0L\0E\0N\0D\0A\0R", 30),
         kVcalendarType},
        {"mail", "From someone\nFrom: a@example.org\nSubject: x\n\nHello", kMailType},
        {"Club.mbox", "", kMailType},
        {"letter", "From: me\n\nSubject: none", kPlainTextType},
        {"Contacts.txt", database + "TWPD", kDataFileType},
        {"foreign", database + "ABCD", kUnknownFileType},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(FileTypeOf(MakeFile(row.name, row.contents).Path()), row.type) << row.name;
    }
    EXPECT_EQ(FileTypeOf(HomePath("").c_str()), kFolderType);
    EXPECT_EQ(FileTypeOf("/"), kVolumeType);
    // A missing file has no type at all, not even the unknown one.
    EXPECT_EQ(FileTypeOf(HomePath("missing").c_str()), "");
}

TEST(FileTypes, AStoredTypeHoldsUntilTheContentSaysOtherwise) {
    BNode person = MakeFile("typed/Ada L.c");
    BNode card = MakeFile("typed/card", "begin:vcard\n");
    BNodeInfo(&person).SetType(kPersonType);
    BNodeInfo(&card).SetType(kXmlType);
    // Asking for the type gives the stored one, even though the content begins as a card. Only the
    // update looks at the content again, and it leaves the person alone, whose empty file says
    // nothing against the stored type.
    EXPECT_EQ(FileTypeOf(card.Path()), kXmlType);
    EXPECT_EQ(UpdateFileType(HomePath("typed").c_str()), B_OK);
    EXPECT_EQ(FileTypeOf(card.Path()), kVcardType);
    EXPECT_EQ(FileTypeOf(person.Path()), kPersonType);
}

TEST(MailAttributes, ComeFromTheHeaderUnlessStored) {
    // The sender's name is split into two encoded words in different character sets, and the line
    // break between them does not count: "René Mü" and "ller" join without a space. The folded
    // subject keeps one space, and an encoded word that never ends stays as written.
    const std::string header =
        "From: =?ISO-8859-1?Q?Ren=E9_M=FC?=\r\n =?utf-8?B?bGxlcg==?= <r@x>\r\n"
        "subject: two\r\n lines =?broken\r\nTo: header@x\r\n\r\n";
    BNode mail = MakeFile("a.eml", header + "Cc: body\r\n");
    mail.WriteAttrString("MAIL:to", "stored@x");
    EXPECT_EQ(TextOf("a.eml", "MAIL:from"), "René Müller <r@x>");
    EXPECT_EQ(TextOf("a.eml", "MAIL:subject"), "two lines =?broken");
    EXPECT_EQ(TextOf("a.eml", "MAIL:to"), "stored@x");
    // The Cc line comes after the blank line and so belongs to the body.
    EXPECT_EQ(TextOf("a.eml", "MAIL:cc"), "(missing)");
    int32 length = 0;
    mail.ReadAttr("MAIL:header_length", B_INT32_TYPE, 0, &length, sizeof length);
    // The header's length includes the blank line that ends it.
    EXPECT_EQ(length, std::ssize(header));
}

namespace {

// Gives lines of up to 16 bytes, each byte as two digits and a space, with the last space turned
// into the line's end. The bytes 41 64 61 become "41 64 61" and a newline.
std::string Hex(std::string_view bytes) {
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += 16) {
        for (const char c : bytes.substr(at, 16)) {
            char pair[4];
            // Without the cast, a byte from 80 upwards could be taken as negative and printed with
            // more than two digits.
            std::snprintf(pair, sizeof pair, "%02x ", static_cast<unsigned char>(c));
            text += pair;
        }
        text.back() = '\n';
    }
    return text;
}

} // namespace

// Older planners read these, so a difference is never written anew to quiet the test:
// TIDEWATER_WRITE_EXPECTED writes the file only when a shape is added on purpose.
TEST(Attributes, AreStoredInTheShapesKeptBesideThisTest) {
    // Its four bytes differ, so the stored form also shows their order.
    constexpr int32 kLevel = 0x01020304;
    for (const char* name : {"plain", "bare/kept"}) {
        BNode node = MakeFile(name);
        ASSERT_EQ(node.WriteAttrString("META:name", "Ada"), B_OK);
        ASSERT_EQ(node.WriteAttr("META:level", B_INT32_TYPE, 0, &kLevel, sizeof kLevel),
                  static_cast<ssize_t>(sizeof kLevel));
    }
    std::string shape;
    for (const char* key : {"user.tidewater.META:level", "user.tidewater.META:name"}) {
        char value[64];
        // Reads past the attribute classes to the raw stored bytes. A value longer than the buffer
        // makes the call fail, which the next check reports.
        const ssize_t size = getxattr(HomePath("plain").c_str(), key, value, sizeof value);
        ASSERT_GT(size, 0) << key;
        shape += std::string("attribute ") + key + "\n" + Hex({value, static_cast<size_t>(size)});
    }
    const std::string table = "bare/.tidewater-attributes/kept";
    shape += "table " + table + "\n" + Hex(ReadFile(HomePath(table)));

    const std::string expected = SourcePath("tests/platform/storage/data/attributes.expected");
    // With the variable set, the file is written and nothing is compared.
    if (std::getenv("TIDEWATER_WRITE_EXPECTED"))
        WriteFile(expected, shape);
    else
        EXPECT_EQ(shape, ReadFile(expected)) << expected;
}
