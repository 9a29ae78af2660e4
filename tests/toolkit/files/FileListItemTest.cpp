/*
 * Checks that a list item keeps its path, type and icon when it is archived to a message and read
 * back after its file is gone, and that its text is shortened to fit the view that owns it. The
 * file exists only until the archive is written, so what is restored later has to come from the
 * message.
 */
#include "toolkit/files/FileListItem.h"

#include "platform/interface/BView.h"
#include "support/TestPaths.h"
#include "toolkit/widgets/pictures/LibBitmap.h"

#include <gtest/gtest.h>

#include <unistd.h>

TEST(FileListItem, AnArchiveKeepsPathTypeAndIconAfterTheFileIsGone) {
    const std::string path = HomePath("papers/agenda.txt");
    WriteFile(path, "agenda");
    FileListItem item(path.c_str());
    item.SetType(FileListItem::FileType{-3});
    BMessage archive;
    item.Write(archive);
    EXPECT_EQ(archive.FindInt32("file_size"), 6);
    EXPECT_GT(archive.FindInt64("file_modified"), 0);
    unlink(path.c_str());

    FileListItem restored;
    restored.Read(archive);
    // Reading an empty message must change nothing, as the checks below still expect the values of
    // the first read.
    restored.Read(BMessage());
    EXPECT_STREQ(restored.DisplayText(), "agenda.txt");
    EXPECT_EQ(restored.Path().Path(), path);
    EXPECT_EQ(restored.Type(), -3);
    BMessage again;
    BMessage icon;
    restored.Write(again);
    ASSERT_EQ(again.FindMessage("file_icon", &icon), B_OK);
    EXPECT_NE(LibBitmap(&icon).ColorAt(8, 8).alpha, 0);
}

TEST(FileListItem, AShortenedTextStaysUntilASetterIsCalled) {
    constexpr char kPath[] = "/a/rather/long/way/down/to/agenda.txt";
    BView owner(BRect(0, 0, 120, 100), "list", B_FOLLOW_NONE, 0);
    FileListItem item(kPath, false, true);
    item.Update(&owner, &owner.Font());
    EXPECT_STREQ(item.DisplayText(), kPath);

    item.SetTruncateMode(B_TRUNCATE_MIDDLE);
    item.Update(&owner, &owner.Font());
    owner.ResizeTo(900, 100);
    item.Update(&owner, &owner.Font());
    // The text was cut at a width of 120, so it stays within 96 even though Update ran again at
    // 900.
    EXPECT_LE(owner.StringWidth(item.DisplayText()), 120 - 3 - 21);
    EXPECT_STREQ(FileListItem(item, true).DisplayText(), kPath);
    item.SetShowFullPath(true);
    EXPECT_STREQ(item.DisplayText(), kPath);
}
