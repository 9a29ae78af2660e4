/*
 * Writes a program file and a manifest into the test home, runs the packer on them as a separate
 * process and reads the container back through BResources and BAppFileInfo. Changes are made
 * through one BResources and checked through another, and the container's bytes are compared
 * before and after. The last test flattens a ResourceTable in memory and needs no files.
 */
#include "platform/app/BMessage.h"
#include "platform/device/ChildProcess.h"
#include "platform/storage/BAppFileInfo.h"
#include "platform/storage/BFile.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/storage/ResourceTable.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

// Returns the packer's own success, so a test can expect false for a manifest that must be
// refused.
bool Pack(const std::string& program, const std::string& manifest) {
    WriteFile(HomePath(program), "program");
    WriteFile(HomePath("picture.svg"), "<svg/>");
    WriteFile(HomePath("manifest"), manifest);
    return ChildProcess::Run({BuildPath("tools/packer/resource_packer"), HomePath("manifest"),
                              HomePath(""), HomePath(program + ".resources")});
}

const char* TextOf(const BResources& resources, type_code type, const char* name) {
    return static_cast<const char*>(resources.LoadResource(type, name));
}

} // namespace

TEST(Resources, ArePackedFromAManifest) {
    ASSERT_TRUE(Pack("Packed", R"(# A comment
signature "application/x-test"
version 2 0 1 2 3 "" "long"
types "text/a" "text/b"
CSTR 2 "lines" text "a \"b\"\n# c"
BBMP 5 "picture" file "picture.svg"
)"));
    const BFile file(HomePath("Packed").c_str(), B_READ_ONLY);
    const BResources resources(&file);
    EXPECT_STREQ(TextOf(resources, 'CSTR', "lines"), "a \"b\"\n# c");
    EXPECT_STREQ(TextOf(resources, 'BBMP', "picture"), "<svg/>");
    EXPECT_FALSE(resources.HasResource('CSTR', 5));

    const BAppFileInfo info(&file);
    version_info version;
    BMessage types;
    ASSERT_EQ(info.GetVersionInfo(&version), B_OK);
    // The version line reads 2 0 1 2 3, and the last of these numbers is the internal one.
    EXPECT_EQ(version.internal, 3u);
    ASSERT_EQ(info.GetSupportedTypes(&types), B_OK);
    EXPECT_STREQ(types.FindString("types", 1), "text/b");

    // Pack never writes missing.svg, and the second manifest gives CSTR the id 1 twice.
    EXPECT_FALSE(Pack("Bad", "BBMP 1 a file missing.svg"));
    EXPECT_FALSE(Pack("Bad", "CSTR 1 a text x\nCSTR 1 b text y"));
}

TEST(Resources, ChangesGoIntoTheOverlay) {
    ASSERT_TRUE(Pack("Changed", "CSTR 1 kept text x\nCSTR 2 gone text y"));
    const std::string container = ReadFile(HomePath("Changed.resources"));
    BResources reader;
    BResources writer;
    reader.SetTo(HomePath("Changed").c_str());
    writer.SetTo(HomePath("Changed").c_str(), B_READ_WRITE);
    // The reader was opened without B_READ_WRITE, so it may not change anything.
    EXPECT_EQ(reader.RemoveResource('CSTR', 1), B_NOT_ALLOWED);
    EXPECT_EQ(writer.RemoveResource('CSTR', 2), B_OK);
    EXPECT_EQ(writer.AddResource('RAWT', 7, "ab", 2, "new"), B_OK);
    // Writes two bytes at offset 2, behind "ab", which makes "abcd".
    EXPECT_EQ(writer.WriteResource('RAWT', 7, "cd", 2, 2), B_OK);

    reader.SetTo(HomePath("Changed").c_str());
    EXPECT_STREQ(TextOf(reader, 'RAWT', "new"), "abcd");
    EXPECT_STREQ(TextOf(reader, 'CSTR', "kept"), "x");
    EXPECT_FALSE(reader.HasResource('CSTR', "gone"));
    EXPECT_EQ(ReadFile(HomePath("Changed.resources")), container);

    const BFile running(InstalledPrograms::Running().Path(), B_READ_WRITE);
    EXPECT_EQ(BResources(&running).AddResource('RAWT', 7, "ab", 2), B_OK);
}

TEST(Resources, ACutContainerIsRefused) {
    ResourceTable table;
    table.Put({'CSTR', 1, "name", "data"});
    const std::string bytes = table.Flatten();
    // Tries each length from empty to one byte short. A refused container also empties the table,
    // which still holds its item in the first round.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(table.Unflatten(bytes.substr(0, size))) << size;
        EXPECT_TRUE(table.Items().empty());
    }
}
