/*
 * Runs the copy, move, link, archive, trash, attribute and filter helpers on real entries, then
 * looks at contents, types and attributes. The fixture first makes a folder named after the
 * running test and changes into it, so equal relative names in two tests do not meet. The working
 * folder and the environment belong to the whole process, so a test that redirects the tool folder
 * has to restore it. Node tests write a file, attach typed or packed data to it through LibNode,
 * and read that back.
 */
#include "foundation/files/LibFileTools.h"
#include "foundation/files/LibFile.h"
#include "foundation/files/LibNode.h"
#include "foundation/files/LibRefFilter.h"
#include "platform/app/BMessage.h"
#include "platform/storage/BVolume.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/FindDirectory.h"
#include "support/TestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Relative paths lead into a folder of the test's own.
class FileTools : public testing::Test {
protected:
    void SetUp() override {
        const std::string folder =
            HomePath(testing::UnitTest::GetInstance()->current_test_info()->name());
        // The result is not asserted, since Libmkdir also gives false for a folder that exists. If
        // there is no folder at all, the change of directory below fails.
        Libmkdir(folder.c_str());
        ASSERT_EQ(LibChangeDirectory(folder.c_str()), 0);
    }

    static void Write(const char* name, const std::string& contents = "text") {
        WriteFile(BPath(name).Path(), contents);
    }
};

} // namespace

TEST_F(FileTools, ACopyKeepsTypeAndAttributesWhateverItsName) {
    // The leading dash could pass for an option, and a shell would act on the quotes, the dollar
    // sign and the backticks.
    const char* name = "-a \"b\" $HOME `c`";
    Write(name);
    LibSetMimeType(name, kPersonType);
    LibNode(name).WriteInt32Attr("number", 7);
    Libmkdir("folder");
    ASSERT_TRUE(LibCopy(name, "folder"));
    // "folder" existed, so the file went into it; "-tree" does not, so the folder is copied under
    // that name. The file checked below has been through both copies.
    ASSERT_TRUE(LibCopy("folder", "-tree"));

    const BPath copy("-tree", name);
    int32 number = 0;
    EXPECT_EQ(ReadFile(copy.Path()), "text");
    EXPECT_EQ(FileTypeOf(copy.Path()), kPersonType);
    EXPECT_TRUE(LibNode(copy.Path()).ReadInt32Attr("number", number));
    EXPECT_TRUE(LibUnlink("-tree"));
    EXPECT_FALSE(LibExists("-tree"));
}

TEST_F(FileTools, ALinkReplacesTheOldOneOrGoesIntoTheFolder) {
    Write("first");
    Write("second");
    Libmkdir("folder");
    ASSERT_TRUE(LibSymLink("first", "link"));
    // An existing link is replaced by the new one.
    ASSERT_TRUE(LibSymLink("second", "link"));
    ASSERT_TRUE(LibSymLink("folder", "to folder"));
    // A link that leads to a folder is kept, and the new link is put inside that folder under the
    // leaf of its target, here "second".
    ASSERT_TRUE(LibSymLink("../second", "to folder"));
    ASSERT_TRUE(LibSymLink("/nowhere", "dangling"));
    Libmkdir("folder/taken");
    // The leaf "taken" is already a real folder in there, so the call fails and must not remove
    // it.
    EXPECT_FALSE(LibSymLink("taken", "folder"));
    for (const auto& [name, target] : {std::pair{"link", "second"},
                                       {"to folder", "folder"},
                                       {"folder/second", "../second"},
                                       {"dangling", "/nowhere"}}) {
        // With an error code, read_symlink returns an empty path instead of throwing, so a missing
        // link shows up as a mismatch with its name.
        std::error_code error;
        EXPECT_EQ(std::filesystem::read_symlink(name, error), target) << name;
    }
    EXPECT_EQ(ReadFile("second"), "text");
    EXPECT_TRUE(std::filesystem::is_directory("folder/taken"));
    // The six are first, second, folder, link, "to folder" and dangling; the folder holds second
    // and taken. A leftover temporary entry would raise a count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 6);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("folder"), {}), 2);
}

TEST_F(FileTools, FailuresAreReportedAndLoseNothing) {
    Write("file");
    EXPECT_FALSE(LibMove("file", "missing/file"));
    EXPECT_FALSE(LibSymLink("file", "missing/link"));
    EXPECT_FALSE(LibZip("a.zip", "missing", 9));
    EXPECT_FALSE(LibUnzip("file"));
    EXPECT_FALSE(LibTar("missing", "a.tar"));
    // No tool can be found in this folder, so the removal has to fail and leave the file. The
    // variable is cleared right afterwards because later tests need the real tools.
    setenv("TIDEWATER_TOOL_DIR", HomePath("no tools").c_str(), 1);
    EXPECT_FALSE(LibUnlink("file"));
    unsetenv("TIDEWATER_TOOL_DIR");
    EXPECT_TRUE(LibExists("file"));
}

TEST_F(FileTools, AMoveBetweenVolumesKeepsAttributes) {
    char other[] = "/dev/shm/tw-XXXXXX";
    // mkdtemp writes the final name into the array, and runs only if the volumes differ, so a
    // skipped test on one volume leaves no folder behind.
    if (BVolume("/dev/shm") == BVolume(".") || !mkdtemp(other)) {
        GTEST_SKIP() << "no second volume";
    }
    // Empty contents and a name without an extension leave the attribute as the source of the type
    // checked at the end.
    Write("person", "");
    LibSetMimeType("person", kPersonType);
    // The target is an existing folder, so the file keeps its name in there. A plain rename cannot
    // cross volumes; the attributes have to be carried along.
    EXPECT_TRUE(LibMove("person", other));
    EXPECT_FALSE(LibExists("person"));
    EXPECT_TRUE(LibMove(BPath(other, "person").Path(), "back"));
    EXPECT_EQ(FileTypeOf("back"), kPersonType);
    LibUnlink(other);
}

TEST_F(FileTools, ArchivesTakeNamesThatLookLikeOptions) {
    // To zip, -m means moving files into the archive, and tar can take the part before a colon for
    // a remote machine. Both have to be treated as plain names.
    Write("-m");
    EXPECT_TRUE(LibTar("-m", "host:a.tar"));
    EXPECT_TRUE(LibExists("host:a.tar"));
    Libmkdir("out");
    ASSERT_TRUE(LibZip(BPath("out/a.zip").Path(), "-m", 0));
    // The contents land beside the archive in "out", not in the working folder.
    ASSERT_TRUE(LibUnzip("out/a.zip"));
    EXPECT_EQ(ReadFile("out/-m"), "text");
}

TEST_F(FileTools, TrashAndDuplicateTakeTheFirstFreeCopyName) {
    // The first goes in as "notes", the second as "notes copy", the third as "notes copy 1".
    for (const char* contents : {"first", "second", "third"}) {
        Write("notes", contents);
        LibTrash("notes", false);
    }
    Write("notes", "fourth");
    // With true, the entry of the same name in the trash is replaced instead of a copy name being
    // taken.
    LibTrash("notes", true);
    BPath trash;
    find_directory(B_TRASH_DIRECTORY, &trash);
    EXPECT_EQ(ReadFile(BPath(trash.Path(), "notes").Path()), "fourth");
    EXPECT_EQ(ReadFile(BPath(trash.Path(), "notes copy 1").Path()), "third");

    Write("a", "moved");
    Write("a copy");
    // "a copy" is taken, so the contents turn up as "a copy 1", and "a" is gone afterwards.
    LibDuplicate("a");
    EXPECT_EQ(ReadFile("a copy 1"), "moved");
    EXPECT_FALSE(LibExists("a"));
}

TEST_F(FileTools, TypedAttributesReadBackAndMissingOnesFail) {
    Write("node");
    LibNode node("node");
    int32 number = 5;
    bool flag = false;
    LibString text = "untouched";
    // A failed read leaves the caller's variable as it was; string reads report failure by a
    // negative number, otherwise the length.
    EXPECT_FALSE(node.ReadInt32Attr("a", number));
    EXPECT_LT(node.ReadStringAttr("a", text), 0);
    EXPECT_STREQ(text, "untouched");

    // Three bytes are stored, without an ending zero. Reading them as a number or a flag fails.
    EXPECT_EQ(node.WriteStringAttr("a", "abc"), 3);
    EXPECT_FALSE(node.ReadInt32Attr("a", number));
    EXPECT_FALSE(node.ReadBoolAttr("a", flag));
    EXPECT_EQ(number, 5);
    EXPECT_EQ(node.ReadStringAttr("a", text), 3);
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(node.WriteBoolAttr("a", true), 1);
    EXPECT_TRUE(node.ReadBoolAttr("a", flag));
    EXPECT_TRUE(flag);

    BMessage message('test');
    BMessage read;
    message.AddString("text", std::string(10000, 'x'));
    node.WriteMessageAttr("a", message);
    ASSERT_TRUE(node.ReadMessageAttr("a", read));
    EXPECT_STREQ(read.FindString("text"), message.FindString("text"));
}

TEST_F(FileTools, AFileTravelsInsideAnAttribute) {
    Write("node");
    Write("payload", "begin:vcard\n");
    LibNode node("node");
    // An attribute that is absent counts as success, but no file appears. Callers who need the
    // file must check for it.
    EXPECT_TRUE(node.UncompressFile("out", "payload", true));
    EXPECT_FALSE(LibExists("out"));
    EXPECT_FALSE(node.CompressFile("payload", "missing"));
    ASSERT_TRUE(node.CompressFile("payload", "payload"));
    // A failed extraction keeps the attribute, so the next call can still deliver the file.
    EXPECT_FALSE(node.UncompressFile("missing/out", "payload", true));
    ASSERT_TRUE(node.UncompressFile("out", "payload", true));
    EXPECT_EQ(ReadFile("out"), "begin:vcard\n");

    // As a path, this name is the temporary folder itself.
    ASSERT_TRUE(node.CompressFile(".", "payload"));
    EXPECT_FALSE(node.UncompressFile("folder", ".", true));
    EXPECT_FALSE(LibExists("folder"));
}

TEST_F(FileTools, AFileThatCannotTravelSaysWhy) {
    Write("node");
    Write("payload");
    LibNode node("node");
    // A LibResult serves as a truth value and carries a text, which is empty on success.
    EXPECT_STREQ(node.CompressFile("payload", "missing").Reason(),
                 "LibNode::CompressFile: missing does not exist");
    ASSERT_TRUE(node.CompressFile("payload", "payload"));
    EXPECT_STREQ(node.UncompressFile("out", "payload", true).Reason(), "");

    const LibResult lost = node.UncompressFile("missing/out", "payload", true);
    EXPECT_FALSE(lost);
    EXPECT_NE(std::string(lost.Reason()).find("missing/out"), std::string::npos) << lost.Reason();
}

TEST_F(FileTools, TheFilterJudgesLinksByTheirTargets) {
    Write("card.vcf");
    Write("other.txt");
    LibSymLink("card.vcf", "link");
    LibRefFilter filter;
    filter.AddType(kVcardType);
    const auto accepts = [&](const char* name) {
        BNode node(name);
        // The reference comes from the node's own path, so the filter gets a node and a reference
        // for the same entry.
        const entry_ref ref(node.Path());
        return filter.Filter(&ref, &node, nullptr, FileTypeOf(name).c_str());
    };
    EXPECT_TRUE(accepts("link"));
    EXPECT_FALSE(accepts("other.txt"));
    // Links are now refused even if their target has an accepted type.
    filter.AllowSoftLinks(false);
    EXPECT_FALSE(accepts("link"));
    // Other types pass now, yet a folder is still refused.
    filter.AllowAllFiles(true);
    EXPECT_TRUE(accepts("other.txt"));
    EXPECT_FALSE(accepts("."));
}
