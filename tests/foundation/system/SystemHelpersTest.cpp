/*
 * Checks byte counts turned into text and back, and runs the shutdown helper against a script that
 * stands in for the tool. The script notes its arguments, which the test then reads.
 */
#include "foundation/system/SystemHelpers.h"

#include "platform/storage/FindDirectory.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(ByteCounts, AreWrittenAndReadInUnits) {
    const struct {
        uint64 bytes;
        const char* text;
        uint64 readBack;
    } cases[] = {
        {2621440, "2.50 MB", 2621440},
        {1048576, "1024.00 KB", 1048576},
        {1536, "1.50 KB", 1536},
        {1024, "1024.00 bytes", 0},
    };
    for (const auto& [bytes, expected, readBack] : cases) {
        LibString text;
        LibBytesToString(bytes, text, 2);
        EXPECT_STREQ(text, expected);
        EXPECT_EQ(LibStringToBytes(text), readBack);
    }
    // A missing space, small letters, a minus sign and empty text each give 0.
    for (const char* text : {"12KB", "3 kb", "-1 KB", ""})
        EXPECT_EQ(LibStringToBytes(text), 0U) << text;
}

TEST(Shutdown, RunsTheToolOfTheBinFolder) {
    const std::string tool = HomePath("tools/shutdown");
    WriteFile(tool, "#!/bin/sh\necho \"$@\" > \"$0.log\"\n");
    ASSERT_EQ(chmod(tool.c_str(), 0700), 0);
    setenv("TIDEWATER_TOOL_DIR", HomePath("tools").c_str(), 1);
    // The machine's own tool must never run.
    BPath folder;
    find_directory(B_BEOS_BIN_DIRECTORY, &folder);
    ASSERT_EQ(folder.Path(), HomePath("tools"));

    LibShutdown(true);
    unsetenv("TIDEWATER_TOOL_DIR");
    // The tool may finish after the call returns, so its log is awaited for up to 1000 times 10
    // ms, ten seconds.
    for (int32 round = 0; round < 1000 && ReadFile(tool + ".log").empty(); ++round)
        snooze(10000);
    EXPECT_EQ(ReadFile(tool + ".log"), "-r\n");
}

} // namespace
