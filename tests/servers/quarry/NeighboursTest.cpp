// What lies beside a data file: journals, logs and copies that were cut short.

#include "QuarryFixture.h"

#include "servers/quarry/DataFileFormat.h"
#include "servers/quarry/Database.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

constexpr uint32 kPageSize = 16384;

void AppendNumber(std::string& bytes, uint32 number) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(number >> shift & 0xff);
}

/// A rollback journal as SQLite leaves it when it is cut off in the middle of writing a file: every
/// page of the file as it was before, which had `pageSize` bytes a page.
std::string JournalOf(const std::string& before, uint32 pageSize) {
    constexpr uint32 kSectorSize = 512;
    constexpr uint32 kNonce = 0x2a2a2a2a;
    const auto pages = static_cast<uint32>(before.size() / pageSize);
    std::string journal = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7"s;
    for (const uint32 value : {pages, kNonce, pages, kSectorSize, pageSize})
        AppendNumber(journal, value);
    journal.resize(kSectorSize, '\0');
    for (uint32 number = 1; number <= pages; ++number) {
        const std::string_view page(before.data() + (number - 1) * pageSize, pageSize);
        uint32 sum = kNonce;
        for (auto at = static_cast<int32>(pageSize) - 200; at > 0; at -= 200)
            sum += static_cast<uint8>(page[at]);
        AppendNumber(journal, number);
        journal += page;
        AppendNumber(journal, sum);
    }
    return journal;
}

/// A database of some other program, with pages of SQLite's usual size.
std::string ForeignDatabase() {
    const std::string path = HomePath("foreign.db");
    Database database;
    EXPECT_EQ(CreatePrivateFile(path), B_OK);
    EXPECT_EQ(database.Open(path), B_OK);
    EXPECT_EQ(database.Run("CREATE TABLE notes (text BLOB)"), B_OK);
    const std::string text(50'000, 'n');
    EXPECT_EQ(database.Run("INSERT INTO notes VALUES (?)", {text}), B_OK);
    return ReadFile(path);
}

/// Has the sqlite3 shell run the statements in one transaction on the file, with few pages kept in
/// memory, and then kill itself before the commit, as another program may stop on a file.
void KillShellInTransaction(const std::string& path, const std::string& settings,
                            const std::string& statements) {
    const std::string script = HomePath("script.sql");
    WriteFile(script, settings + "PRAGMA cache_size = 5;\nBEGIN;\n" + statements +
                          "\n.system kill -KILL $PPID\nCOMMIT;\n");
    const std::string command = "sqlite3 '" + path + "' < '" + script + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL))
        << "the sqlite3 shell is needed: " << command;
    fs::remove(script);
}

} // namespace

TEST_F(QuarryTest, OnlyAJournalOfTheFileItselfIsRolledIntoIt) {
    Store(1, "one");
    Commit();
    const std::string committed = ReadFile(m_path);
    Store(1, "uno");
    Store(2, "dos");
    ASSERT_EQ(Open(HomePath("Other")), B_OK);
    for (int round = 0; round < 4; ++round) {
        Store(1, "other " + std::to_string(round));
        Commit();
    }
    m_client.Close();
    const std::string other = ReadFile(HomePath("Other"));
    const std::string current = ReadFile(m_path);

    const std::string journal = m_path + "-journal";
    const struct {
        const char* name;
        std::string content;
    } strays[] = {
        {"another program's", JournalOf(ForeignDatabase(), 4096)},
        {"another data file's", JournalOf(other, kPageSize)},
        {"not a journal", "SQLite format 3\0"s + std::string(5000, 'x')},
    };
    for (const auto& [name, content] : strays) {
        WriteFile(journal, content);
        EXPECT_EQ(Open(m_path), DB_STRAY_JOURNAL) << name;
        EXPECT_TRUE(ReadFile(m_path) == current) << name;
        EXPECT_TRUE(ReadFile(journal) == content) << name;
    }

    // A write of the file cut short, with the journal that it left.
    WriteFile(journal, JournalOf(committed, kPageSize));
    ASSERT_EQ(Open(m_path), B_OK);
    EXPECT_EQ(Contacts(), "1=one ");
    EXPECT_FALSE(fs::exists(journal));
}

TEST_F(QuarryTest, AJournalThatAnotherProgramLeftOnTheFileIsRolledBack) {
    std::string committed;
    for (uint32 uid = 1; uid <= 60; ++uid) {
        Store(uid, std::to_string(uid) + std::string(4000, 'x'));
        committed += std::to_string(uid) + "=" + std::to_string(uid) + std::string(4000, 'x') + " ";
    }
    Commit();
    m_client.Close();
    const std::string journal = m_path + "-journal";
    constexpr const char* kChange = "UPDATE records SET checksum = checksum + 1, kind = kind;";
    constexpr const char* kGrowth = "INSERT INTO records SELECT kind, uid + 1000, 0, "
                                    "randomblob(4000) FROM records;";
    const struct {
        const char* name;
        const char* settings;
        std::string statements;
    } cases[] = {
        // The first page is saved only after other pages went into the file.
        {"pages written before the first was saved", "", std::string(kChange) + kGrowth},
        {"the first page saved first", "", std::string(kGrowth) + kChange},
        // A journal that is never synchronised is one part, its records counted by its size.
        {"without synchronising", "PRAGMA synchronous = OFF;\n", std::string(kChange) + kGrowth},
    };
    for (const auto& [name, settings, statements] : cases) {
        const std::string before = ReadFile(m_path);
        KillShellInTransaction(m_path, settings, statements);
        ASSERT_TRUE(fs::exists(journal)) << name;
        ASSERT_FALSE(ReadFile(m_path) == before) << name << ": nothing reached the file";
        ASSERT_EQ(Open(m_path), B_OK) << name;
        EXPECT_EQ(Contacts(), committed) << name;
        EXPECT_FALSE(fs::exists(journal)) << name;
        m_client.Close();
        EXPECT_EQ(ContactsIn(m_path), committed) << name;
    }
}

TEST_F(QuarryTest, SaveAsLeavesAFileNamedLikeAJournalAndTakesNoJournalsName) {
    Store(1, "one");
    Commit();
    const std::string notes = HomePath("Report-journal");
    WriteFile(notes, "my notes");
    EXPECT_EQ(m_client.CopyTo(HomePath("Report").c_str()), DB_NAME_TAKEN);
    EXPECT_EQ(ReadFile(notes), "my notes");
    EXPECT_FALSE(fs::exists(HomePath("Report")));

    for (const char* suffix : {"-journal", "-wal"}) {
        const std::string name = m_path + suffix;
        EXPECT_EQ(m_client.CopyTo(name.c_str()), DB_NAME_TAKEN) << suffix;
        EXPECT_EQ(Open(name), DB_NAME_TAKEN) << suffix;
        EXPECT_FALSE(fs::exists(name)) << suffix;
    }
    Store(2, "two");
    Commit();
    EXPECT_EQ(ContactsIn(m_path), "1=one 2=two ");
}

TEST_F(QuarryTest, AFileKeptWithALogIsWholeAgainOnceOpen) {
    Store(1, "one");
    Store(2, "two");
    Commit();
    m_client.Close();

    // Another program keeps the file with a log, which holds a removal that the file does not.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &other), SQLITE_OK);
    sqlite3_db_config(other, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(other, "PRAGMA journal_mode = WAL; DELETE FROM records WHERE uid = 2",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    ASSERT_TRUE(fs::exists(m_path + "-wal"));
    const std::string log = ReadFile(m_path + "-wal");

    ASSERT_EQ(Open(m_path), B_OK);
    EXPECT_EQ(Contacts(), "1=one ");
    EXPECT_EQ(ContactsIn(m_path), "1=one ");
    EXPECT_FALSE(fs::exists(m_path + "-wal"));

    // Beside a file that is not kept so, a log is another file's.
    m_client.Close();
    WriteFile(m_path + "-wal", log);
    EXPECT_EQ(Open(m_path), DB_STRAY_JOURNAL);
    EXPECT_TRUE(ReadFile(m_path + "-wal") == log);
}

TEST_F(QuarryTest, WhatCopiesCutShortLeftIsClearedAwayByTheNextCopyOrOpen) {
    Store(1, "one");
    Commit();
    const std::string file = ReadFile(m_path);
    const std::string begun = file.substr(0, kPageSize);
    // The pages after the first, which a copy may write before it.
    const std::string headless = std::string(kPageSize, '\0') + file.substr(kPageSize);
    // The user's own file under such a name, which others may read.
    const std::string mine = HomePath("Letter.copying");
    WriteFile(mine, "Dear diary");
    fs::permissions(mine, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    for (const bool byCopy : {true, false}) {
        // Cut short before anything was written, halfway, before its first page was written, and
        // by an earlier version, each made as a server makes them.
        const std::string leftovers[] = {HomePath("Copy1.copying"), HomePath("Copy2.copying"),
                                         HomePath("Copy3.copying"), HomePath(".Copy4.part")};
        for (const auto& [leftover, content] : {std::pair{leftovers[0], std::string()},
                                                {leftovers[1], begun},
                                                {leftovers[2], headless},
                                                {leftovers[3], begun}}) {
            ASSERT_EQ(CreatePrivateFile(leftover), B_OK);
            WriteFile(leftover, content);
        }
        if (byCopy)
            ASSERT_EQ(m_client.CopyTo(HomePath("Copy5").c_str()), B_OK);
        else
            ASSERT_EQ(Open(m_path), B_OK);
        for (const std::string& leftover : leftovers)
            EXPECT_FALSE(fs::exists(leftover)) << leftover << (byCopy ? " by copy" : " by open");
        EXPECT_EQ(ReadFile(mine), "Dear diary");
    }
    EXPECT_EQ(ContactsIn(HomePath("Copy5")), "1=one ");
}
