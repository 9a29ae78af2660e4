/*
 * Checks paths, entries, folders, files, standard folders, installed programs and followed files
 * against a real file system. The tests work in folders of their own below a home folder for
 * tests, so they do not depend on one another's files. Several change something behind the
 * classes' back, by renaming, deleting or limiting file sizes, and then check what the classes
 * make of it.
 */
#include "platform/storage/BDirectory.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/BFile.h"
#include "platform/storage/BMimeType.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/FindDirectory.h"
#include "platform/storage/FollowedFile.h"
#include "platform/storage/InstalledPrograms.h"
#include "support/TestPaths.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(Path, IsNormalisedAndBounded) {
    // Repeated slashes and "." are dropped and ".." takes back the "c" before it, which leaves
    // /a/b, and the leaf is added to that.
    EXPECT_STREQ(BPath("/a//b/./c/../", "d").Path(), "/a/b/d");
    EXPECT_STREQ(BPath("/..").Path(), "/");
    // Only a relative leaf may be appended; an absolute one is refused and does not replace the
    // path.
    EXPECT_EQ(BPath("/a").Append("/etc"), B_BAD_VALUE);
    EXPECT_EQ(BPath("/a").Append(std::string(1100, 'x').c_str()), B_NAME_TOO_LONG);
    BPath path("/a");
    // The result is written to the object it is worked out from, so the parent must be found
    // before the path is overwritten.
    EXPECT_EQ(path.GetParent(&path), B_OK);
    EXPECT_STREQ(path.Path(), "/");
    EXPECT_NE(path.GetParent(&path), B_OK);
}

TEST(Entry, NeedsOnlyItsFolderAndFollowsLinksOnRequest) {
    WriteFile(HomePath("links/data/file"), "x");
    BDirectory folder(HomePath("links").c_str());
    ASSERT_EQ(folder.CreateSymLink("first", "data/file"), B_OK);
    ASSERT_EQ(folder.CreateSymLink("second", "first"), B_OK);
    ASSERT_EQ(folder.CreateSymLink("loop", "loop"), B_OK);

    EXPECT_TRUE(BEntry(&folder, "second").IsSymLink());
    BEntry target(&folder, "second", true);
    EXPECT_EQ(target.Path(), HomePath("links/data/file"));
    EXPECT_NE(BEntry(&folder, "loop", true).InitCheck(), B_OK);
    // An entry may name a file that does not exist yet, but the folder it would be in must exist.
    EXPECT_EQ(BEntry(&folder, "missing").InitCheck(), B_OK);
    EXPECT_EQ(BEntry(&folder, "missing/leaf").InitCheck(), B_ENTRY_NOT_FOUND);

    // After following both links, the entry is the file in links/data, so "../first" means the
    // link in links, and that name is taken.
    EXPECT_EQ(target.Rename("../first"), B_FILE_EXISTS);
    ASSERT_EQ(target.Rename("renamed"), B_OK);
    entry_ref ref;
    target.GetRef(&ref);
    ASSERT_EQ(target.Remove(), B_OK);
    // The reference holds a name of its own and outlives the file.
    EXPECT_STREQ(ref.Name(), "renamed");
}

TEST(Directory, WalksInSortedOrderWhileEntriesAreRemoved) {
    for (const char* name : {"c", "a", "b"}) {
        WriteFile(HomePath("walk/") + name, "");
    }
    BDirectory folder(HomePath("walk").c_str());
    folder.CreateSymLink("dangling", "nowhere");
    std::string seen;
    // Each entry is removed before the next is asked for, so the walk must not skip any as the
    // folder shrinks. A link that leads nowhere is still returned, under its own name, even when
    // links are to be followed.
    for (BEntry entry; folder.GetNextEntry(&entry, true) == B_OK; entry.Remove()) {
        seen += entry.Name();
    }
    EXPECT_EQ(seen, "abcdangling");
    EXPECT_EQ(folder.CountEntries(), 0);
}

TEST(File, HonoursItsOpenMode) {
    const std::string path = HomePath("modes");
    EXPECT_EQ(BFile(path.c_str(), B_WRITE_ONLY).InitCheck(), B_ENTRY_NOT_FOUND);
    EXPECT_EQ(BFile(path.c_str(), B_WRITE_ONLY | B_CREATE_FILE).Write("abcd", 4), 4);
    // Writing at an offset changes only the bytes there and keeps the rest: "abcd" becomes "aXcd".
    EXPECT_EQ(BFile(path.c_str(), B_READ_WRITE).WriteAt(1, "X", 1), 1);
    EXPECT_LT(BFile(path.c_str(), B_READ_ONLY).Write("no", 2), 0);
    EXPECT_EQ(ReadFile(path), "aXcd");
    EXPECT_EQ(BFile(path.c_str(), B_WRITE_ONLY | B_ERASE_FILE).Write("z", 1), 1);
    EXPECT_EQ(ReadFile(path), "z");
    EXPECT_EQ(BFile(HomePath("").c_str(), B_READ_ONLY).InitCheck(), B_IS_A_DIRECTORY);
}

TEST(ReplaceFile, KeepsLinkModeAndAttributesAndSurvivesAFullDisk) {
    const std::string path = HomePath("replace/file");
    const std::string link = HomePath("replace/link");
    WriteFile(path, "old");
    chmod(path.c_str(), 0640);
    ASSERT_EQ(symlink("file", link.c_str()), 0);
    BNode(path.c_str()).WriteAttrString("note", "kept");

    // Replacing through the link must change the file it leads to. If the link itself were
    // replaced, the file would still read "old" further down.
    ASSERT_EQ(ReplaceFile(link.c_str(), "new"), B_OK);
    struct stat info = {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(BNode(path.c_str()).AttrNames(), std::vector<std::string>{"note"});

    rlimit usual = {};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, so that it can be raised again afterwards.
    const rlimit small = {10, usual.rlim_max};
    // A write past the limit raises this signal, which would end the test program. Ignored, it
    // lets the write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const status_t status = ReplaceFile(path.c_str(), std::string(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_NE(status, B_OK);
    EXPECT_EQ(ReadFile(path), "new");
    // The file and the link are the only entries, so the failed attempt left no half-written file
    // behind.
    EXPECT_EQ(BDirectory(HomePath("replace").c_str()).CountEntries(), 2);
}

TEST(StandardFolders, TemporaryIsPrivateAndSettingsFollowTheEnvironment) {
    BPath path;
    ASSERT_EQ(find_directory(B_USER_SETTINGS_DIRECTORY, &path), B_OK);
    EXPECT_STREQ(path.Path(), std::getenv("XDG_CONFIG_HOME"));
    ASSERT_EQ(find_directory(B_COMMON_TEMP_DIRECTORY, &path), B_OK);
    struct stat info = {};
    stat(path.Path(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(find_directory(static_cast<directory_which>(1015), &path), B_BAD_VALUE);
}

TEST(StandardFolders, AnUpdateRenewsOnlyTheInstalledFilesThatTheUserLeftAlone) {
    BPath etc;
    // Plays one installation: it writes two files that hold the version's name, points the program
    // folder at that version's bin, and asks for the folder, which brings the user's copies up to
    // date. The variable is unset again so that later lookups do not see it.
    const auto install = [&](const std::string& version) {
        for (const char* name : {"tips", "guide"}) {
            WriteFile(HomePath(version + "/share/tidewater-planner/etc/sub/") + name, version);
        }
        setenv("TIDEWATER_PROGRAM_DIR", HomePath(version + "/bin").c_str(), 1);
        find_directory(B_COMMON_ETC_DIRECTORY, &etc);
        unsetenv("TIDEWATER_PROGRAM_DIR");
    };
    install("one");
    // This copy now differs from what was installed, so the update must leave it, while the
    // untouched "tips" takes the new text.
    WriteFile(BPath(etc.Path(), "sub/guide").Path(), "mine");
    install("two");
    EXPECT_EQ(ReadFile(BPath(etc.Path(), "sub/tips").Path()), "two");
    EXPECT_EQ(ReadFile(BPath(etc.Path(), "sub/guide").Path()), "mine");
}

TEST(InstalledPrograms, AreFoundByFixedPathAndByHint) {
    EXPECT_EQ(BEntry("/boot/home/config/etc/Quillforge/Quarry/Quarry").Path(),
              BuildPath("bin/Quarry"));

    BMimeType type("application/x-vnd.Example-Program");
    EXPECT_FALSE(type.IsInstalled());
    EXPECT_NE(InstalledPrograms::Find(type.Type()).InitCheck(), B_OK);
    const entry_ref self(InstalledPrograms::Running().Path());
    ASSERT_EQ(type.SetAppHint(&self), B_OK);
    // The type is found although its capitals differ from those it was registered with.
    EXPECT_STREQ(InstalledPrograms::Find("application/x-vnd.example-program").Path(), self.Path());
    EXPECT_FALSE(BMimeType::IsValid("../escape"));
}

TEST(FollowedFile, IsFoundUnderItsNewNameAndNeverTakesAnotherForIt) {
    const std::string path = HomePath("followed/Mine");
    WriteFile(path, "ours");
    FollowedFile file;
    ASSERT_TRUE(file.Follow(path));
    EXPECT_EQ(file.Path(), path);

    std::filesystem::rename(path, path + "-moved");
    // The old path now holds another file, so looking there first without checking which file it
    // is would give the wrong one.
    WriteFile(path, "another");
    EXPECT_EQ(file.Path(), path + "-moved");
    std::filesystem::remove(path + "-moved");
    // A file system may give a deleted file's number to a new file, so neither the name nor that
    // number alone proves that it is the same file.
    WriteFile(path + "-moved", "another again");
    EXPECT_EQ(file.Path(), "");
    EXPECT_FALSE(FollowedFile().Follow(HomePath("followed/missing")));
    EXPECT_FALSE(FollowedFile().Follow(HomePath("followed")));
}
