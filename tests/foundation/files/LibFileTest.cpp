/*
 * Runs file, date, folder-name and application-info helpers on real entries and compares the
 * results with values worked out by hand. Tests that need files put them below HomePath with
 * WriteFile first, then call the helper under its real path. Several checks build on the line
 * before them, so the order inside a test matters: a folder is made twice, a message is changed
 * between comparisons, a version is overwritten. The tests share no variables.
 */
#include "foundation/files/LibFile.h"
#include "foundation/files/LibAppInfo.h"
#include "foundation/files/LibFileDates.h"
#include "foundation/files/LibFileTools.h"
#include "foundation/files/LibStdDirNames.h"
#include "foundation/text/LibStringList.h"
#include "platform/app/BMessage.h"
#include "platform/storage/BEntry.h"
#include "support/FakeTools.h"
#include "support/TestPaths.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utime.h>

TEST(LibFile, FailuresAreReported) {
    WriteFile(HomePath("plain"), "");
    EXPECT_TRUE(Libmkdir(HomePath("one/two/three").c_str()));
    // True means that this call made the folder. Repeating it on an existing folder gives false,
    // and so does a path that runs through a plain file.
    EXPECT_FALSE(Libmkdir(HomePath("one/two/three").c_str()));
    EXPECT_FALSE(Libmkdir(HomePath("plain/below").c_str()));
    EXPECT_NE(LibChangeDirectory(HomePath("missing").c_str()), 0);
    LibString path;
    // The parent folder must exist, but the leaf may be missing.
    EXPECT_FALSE(LibGetFullPath(entry_ref(HomePath("missing/leaf")), path));
    EXPECT_TRUE(LibGetFullPath(entry_ref(HomePath("missing")), path));
    ASSERT_TRUE(LibSymLink("nowhere", HomePath("dangling").c_str()));
    // The link itself was made; existence is judged by its target, which is missing.
    EXPECT_FALSE(LibExists(HomePath("dangling").c_str()));
}

TEST(LibFile, ASavePanelReplyBecomesAPath) {
    const entry_ref folder("/tmp");
    BMessage reply;
    BPath path;
    reply.AddRef("directory", &folder);
    // The result fits the length of the trimmed name: 0 without a name, 5 for "notes" once the
    // spaces on both sides are gone.
    EXPECT_EQ(LibGetFilePath(&reply, path), 0);
    EXPECT_STREQ(path.Path(), "/tmp");
    reply.AddString("name", "  notes  ");
    EXPECT_EQ(LibGetFilePath(&reply, path), 5);
    EXPECT_STREQ(path.Path(), "/tmp/notes");
}

TEST(LibFile, UniqueNamesLieInThePrivateFolder) {
    BPath first;
    BPath second;
    LibUniqueName(first, "zip");
    LibUniqueName(second, "zip");
    // The test creates no file between the two calls, so the names have to differ without its
    // help.
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::string(first.Path()).starts_with(HomePath("")));
}

TEST(LibFile, KindsAndSizes) {
    WriteFile(HomePath("tree/a.txt"), "0123456789");
    WriteFile(HomePath("tree/b.txt"), "0123456789");
    LibSymLink("tree", HomePath("link").c_str());
    for (const auto& [name, word] :
         {std::pair{"tree", "Folder"}, {"tree/a.txt", "Unknown"}, {"link", "Symbolic Link"}}) {
        char type[B_MIME_TYPE_LENGTH];
        // With true, a describing word comes back instead of a type. The link is named for itself,
        // although it leads to a folder.
        LibGetMimeType(entry_ref(HomePath(name)), type, true);
        EXPECT_STREQ(type, word);
    }
    // A folder's own size depends on the file system, so it is measured and not assumed.
    off_t own = 0;
    BEntry(HomePath("tree").c_str()).GetSize(&own);
    LibSetMimeType(HomePath("tree/a.txt").c_str(), "a/b");
    // Two files of 10 bytes give 20. Counting attributes adds 4, which fits "a/b" with its ending
    // zero.
    EXPECT_EQ(LibEntrySize(HomePath("tree").c_str(), false), own + 20);
    EXPECT_EQ(LibEntrySize(HomePath("tree").c_str(), true), own + 24);
}

TEST(LibFile, OpeningGoesToTheFileManager) {
    FakeTools tools;
    tools.Add("xdg-open");
    EXPECT_FALSE(LibOpenEntry(HomePath("page").c_str()));
    WriteFile(HomePath("page"), "");
    EXPECT_TRUE(LibOpenEntry(HomePath("page").c_str()));
    EXPECT_EQ(tools.TakeRun("xdg-open"), HomePath("page\n"));
}

TEST(LibFile, EachStampIsItsOwn) {
    const std::string path = HomePath("stamped");
    WriteFile(path, "");
    // One and two days after the start of 1970, hence 2 and 3 January below; LibDateTime takes the
    // day first.
    const utimbuf stamps = {.actime = 86400, .modtime = 2 * 86400};
    utime(path.c_str(), &stamps);
    EXPECT_EQ(LibAccessedDate(BEntry(path.c_str()), false), LibDateTime(2, 1, 1970));
    EXPECT_EQ(LibLastModifiedDate(path.c_str(), false), LibDateTime(3, 1, 1970));
    EXPECT_EQ(LibCreationDate(HomePath("missing").c_str(), true), LibDateTime(1, 1, 1970));
}

TEST(LibFile, EveryNamedStandardFolderCanBeFound) {
    int count = 0;
    // The table ends with a row whose name is null.
    for (const LibStdDirName* row = lib_be_dir_names; row->name; ++row, ++count) {
        directory_which which = {};
        BPath path;
        ASSERT_TRUE(LibGetStdDirName(row->name, which));
        EXPECT_EQ(find_directory(which, &path), B_OK) << row->name;
    }
    // Without the exact count, a table cut short would still pass the loop.
    EXPECT_EQ(count, 51);
    LibString name;
    EXPECT_TRUE(LibGetStdDirName(B_USER_SETTINGS_DIRECTORY, name));
    // A failed lookup leaves the name of the previous call in place.
    EXPECT_FALSE(LibGetStdDirName(static_cast<directory_which>(5000), name));
    EXPECT_STREQ(name, "User Settings");
}

TEST(LibAppInfo, VersionAndTypesReadBack) {
    LibSetAppVersion(1, 0, 0, nullptr, std::string(300, 'x').c_str(), 0, 12);
    EXPECT_STREQ(LibGetAppVersion(), "1.0.0 Dev 12");
    LibSetAppVersion(1, 5, 0, "", "", 5, 0);
    EXPECT_STREQ(LibGetAppVersion(), "1.5.0");
    EXPECT_STREQ(LibGetAppVersion("/bin/sh"), "");

    LibStringList types;
    types.Add("text/a");
    LibSetAppSupportedTypes(types);
    EXPECT_EQ(LibGetAppSupportedTypes(types), 2);
}

TEST(LibAppInfo, MessagesCompareOneSidedly) {
    BMessage fewer;
    fewer.AddInt32("a", 1);
    BMessage more;
    more.AddString("b", "text");
    more.AddInt32("a", 1);
    more.AddInt32("a", 2);
    // Each field of the first message must be in the second, which may hold more. Once the 1 in
    // "a" becomes 3, the values there are 3 and 2, and the match is gone.
    EXPECT_TRUE(LibIsSameMessage(fewer, more));
    EXPECT_FALSE(LibIsSameMessage(more, fewer));
    more.ReplaceInt32("a", 3);
    EXPECT_FALSE(LibIsSameMessage(fewer, more));
    // NaN does not equal itself, so a message holding it differs even from itself.
    more.AddDouble("c", NAN);
    fewer.AddPoint("d", {});
    EXPECT_FALSE(LibIsSameMessage(more, more));
    EXPECT_FALSE(LibIsSameMessage(fewer, fewer));
}
