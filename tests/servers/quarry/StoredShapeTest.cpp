// What a new data file holds on disk, kept beside this test. The file is the users' only copy of
// their data and older planners read it, so a difference here is never written anew to quiet
// the test: TIDEWATER_WRITE_EXPECTED writes it only when a shape is added on purpose.

#include "servers/quarry/Database.h"
#include "support/Difference.h"
#include "support/TestPaths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// The records hold the moments they were made, so the clock is held at one.
std::string HeldClock() {
    return SourcePath("scripts/held-clock") + " ";
}

std::string Code(int64 kind) {
    std::string code;
    for (int shift = 24; shift >= 0; shift -= 8)
        code += static_cast<char>(kind >> shift & 0xff);
    return code;
}

/// The file's settings, its tables as SQLite keeps them, and every row: records by their kind, uid,
/// checksum and length, which the checksum makes as exact as the bytes.
std::string Shape(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    char mode[16];
    std::snprintf(mode, sizeof mode, "%04o", status.st_mode & 07777);
    std::string shape = std::string("mode ") + mode + "\n";

    Database database;
    EXPECT_EQ(database.Open(path), B_OK) << path;
    for (const char* setting : {"application_id", "user_version", "page_size"}) {
        int64 value = 0;
        EXPECT_EQ(database.Ask(std::string("PRAGMA ") + setting, value), B_OK) << setting;
        shape += std::string(setting) + " " + std::to_string(value) +
                 (setting == std::string("application_id") ? " " + Code(value) : "") + "\n";
    }
    EXPECT_EQ(database.Run("PRAGMA journal_mode", {},
                           [&](const Database::Row& row) {
                               shape += "journal_mode " + std::string(row.Bytes(0)) + "\n";
                           }),
              B_OK);
    EXPECT_EQ(database.Run("SELECT type, name, sql FROM sqlite_master ORDER BY name", {},
                           [&](const Database::Row& row) {
                               shape += std::string(row.Bytes(0)) + " " +
                                        std::string(row.Bytes(1)) + " " +
                                        std::string(row.Bytes(2)) + "\n";
                           }),
              B_OK);
    EXPECT_EQ(database.Run("SELECT created, modified FROM stamps", {},
                           [&](const Database::Row& row) {
                               shape += "stamps " + std::to_string(row.Number(0)) + " " +
                                        std::to_string(row.Number(1)) + "\n";
                           }),
              B_OK);
    EXPECT_EQ(database.Run("SELECT kind, uid, checksum, length(message) FROM records "
                           "ORDER BY kind, uid",
                           {},
                           [&](const Database::Row& row) {
                               shape += "record " + Code(row.Number(0)) + " " +
                                        std::to_string(row.Number(1)) + " checksum " +
                                        std::to_string(row.Number(2)) + " bytes " +
                                        std::to_string(row.Number(3)) + "\n";
                           }),
              B_OK);
    return shape;
}

TEST(StoredShape, ANewDataFileHoldsTheTablesAndRowsKeptBesideIt) {
    const std::string path = HomePath("pinned");
    fs::remove(path);
    const std::string command = HeldClock() + BuildPath("bin/make-sample") + " '" + path +
                                "' --contacts 2 --events 2 >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

    const std::string shape = Shape(path);
    const std::string expected = SourcePath("tests/servers/quarry/data/new-file.expected");
    if (std::getenv("TIDEWATER_WRITE_EXPECTED"))
        WriteFile(expected, shape);
    else if (const std::string difference = LineDifference(ReadFile(expected), shape);
             !difference.empty())
        ADD_FAILURE() << "A new data file differs from " << expected
                      << " (- kept there, + written now):\n"
                      << difference;
}

} // namespace
