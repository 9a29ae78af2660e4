#include "servers/quarry/DataFile.h"
#include "QuarryFixture.h"
#include "codes/Codes.h"
#include "platform/app/BMessage.h"
#include "servers/quarry/Database.h"
#include "support/TestPaths.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <sys/resource.h>
#include <vector>

namespace {

/// Passes everything to the system's own way of reaching files, except that the next read of a
/// data file fails once it is asked to, as a failing disk would.
class FailingReads {
public:
    FailingReads() {
        m_system = sqlite3_vfs_find(nullptr);
        m_vfs = *m_system;
        m_vfs.zName = "failing-reads";
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_system->szOsFile;
        m_vfs.pAppData = this;
        m_vfs.xOpen = Open;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FailingReads() {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(m_system, 1);
    }
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;

    void FailNextRead() { m_failNext = true; }
    /// Whether a read failed since the last call.
    bool Failed() { return m_failed.exchange(false); }

private:
    /// The system's file follows in the same block.
    struct File {
        sqlite3_file base;
        FailingReads* owner;
        bool isDataFile;

        sqlite3_file* System() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* owner = static_cast<FailingReads*>(vfs->pAppData);
        File* ours = Of(file);
        const int result =
            owner->m_system->xOpen(owner->m_system, name, ours->System(), flags, outFlags);
        ours->base.pMethods = ours->System()->pMethods ? &kMethods : nullptr;
        ours->owner = owner;
        ours->isDataFile = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        return result;
    }

    static int Read(sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) {
        File* ours = Of(file);
        if (ours->isDataFile && ours->owner->m_failNext.exchange(false)) {
            ours->owner->m_failed = true;
            return SQLITE_IOERR_READ;
        }
        return ours->System()->pMethods->xRead(ours->System(), buffer, size, offset);
    }

    template <auto Method, typename... Args>
    static int Pass(sqlite3_file* file, Args... args) {
        sqlite3_file* system = Of(file)->System();
        return (system->pMethods->*Method)(system, args...);
    }

    // Version 1 only, so that SQLite asks for no shared memory and no mapping.
    static constexpr sqlite3_io_methods kMethods = {
        1,
        Pass<&sqlite3_io_methods::xClose>,
        Read,
        Pass<&sqlite3_io_methods::xWrite, const void*, int, sqlite3_int64>,
        Pass<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
        Pass<&sqlite3_io_methods::xSync, int>,
        Pass<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
        Pass<&sqlite3_io_methods::xLock, int>,
        Pass<&sqlite3_io_methods::xUnlock, int>,
        Pass<&sqlite3_io_methods::xCheckReservedLock, int*>,
        Pass<&sqlite3_io_methods::xFileControl, int, void*>,
        Pass<&sqlite3_io_methods::xSectorSize>,
        Pass<&sqlite3_io_methods::xDeviceCharacteristics>,
    };

    sqlite3_vfs* m_system = nullptr;
    sqlite3_vfs m_vfs{};
    std::atomic<bool> m_failNext = false;
    std::atomic<bool> m_failed = false;
};

constexpr uint32 kHeld = 300;

std::string Record(uint32 uid) {
    // Together larger than SQLite keeps in memory, so that reading the first ones goes to the disk.
    return std::to_string(uid) + std::string(12'000, static_cast<char>('a' + uid % 26));
}

/// The uids of the contacts that the file itself holds, past the first `kHeld`.
std::string NewUidsIn(const std::string& path) {
    DataFile file;
    if (file.Open(path) != B_OK)
        return "failed";
    std::string uids;
    uint32 uid = 0;
    for (int32 position = kHeld; file.UidAt(KIND_CONTACT, position, uid) == B_OK; ++position)
        uids += std::to_string(uid) + " ";
    return uids;
}

/// Writes beyond the size fail, as on a full disk, until the end of the scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(uintmax_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        Set(bytes);
    }
    ~FileSizeLimit() { Set(RLIM_INFINITY); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    static void Set(rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
};

int32 CountIn(const std::string& path) {
    DataFile file;
    if (file.Open(path) != B_OK)
        return -1;
    int32 count = 0;
    for (uint32 uid = 0; file.UidAt(KIND_CONTACT, count, uid) == B_OK;)
        ++count;
    return count;
}

constexpr uint32 kLargeBatch = 3'000;

/// More than waits in memory, and more than the transaction holds before its commit; the second
/// record replaced and the third removed after.
void StoreLargeBatch(DataFile& file) {
    for (uint32 uid = 1; uid <= kLargeBatch; ++uid)
        file.Store({KIND_CONTACT, uid}, Record(uid));
    file.Store({KIND_CONTACT, 2}, "replaced");
    file.Remove({KIND_CONTACT, 3});
}

} // namespace

// Such a batch is more than waits in memory, and more than the transaction holds before its commit.
TEST(DataFile, ALargeBatchIsReadWhileItWaitsAndSavedWholeAfterAFailedCommit) {
    const std::string path = HomePath("Large");
    DataFile file;
    ASSERT_EQ(file.Open(path), B_OK);
    StoreLargeBatch(file);

    const auto expectWaiting = [&] {
        std::string_view record;
        for (const uint32 uid : {1U, kLargeBatch / 2, kLargeBatch}) {
            ASSERT_EQ(file.Fetch({KIND_CONTACT, uid}, record), B_OK);
            EXPECT_EQ(record, Record(uid));
        }
        ASSERT_EQ(file.Fetch({KIND_CONTACT, 2}, record), B_OK);
        EXPECT_EQ(record, "replaced");
        EXPECT_EQ(file.Fetch({KIND_CONTACT, 3}, record), DB_NOT_HELD);
    };
    expectWaiting();
    EXPECT_EQ(CountIn(path), 0);
    {
        const FileSizeLimit full(std::filesystem::file_size(path));
        EXPECT_NE(file.Commit(), B_OK);
    }
    EXPECT_EQ(CountIn(path), 0);
    expectWaiting();

    ASSERT_EQ(file.Commit(), B_OK);
    EXPECT_EQ(CountIn(path), kLargeBatch - 1);
    DataFile reopened;
    ASSERT_EQ(reopened.Open(path), B_OK);
    std::string_view record;
    ASSERT_EQ(reopened.Fetch({KIND_CONTACT, kLargeBatch}, record), B_OK);
    EXPECT_EQ(record, Record(kLargeBatch));
    ASSERT_EQ(reopened.Fetch({KIND_CONTACT, 2}, record), B_OK);
    EXPECT_EQ(record, "replaced");
}

// Changes after the transaction is full wait for the commit, which writes the last of each record.
TEST(DataFile, ALargeBatchKeepsTheLastChangeOfEachRecord) {
    const std::string path = HomePath("Last");
    DataFile file;
    ASSERT_EQ(file.Open(path), B_OK);
    StoreLargeBatch(file);
    file.Store({KIND_CONTACT, 4}, "once");
    file.Store({KIND_CONTACT, 4}, "twice");
    file.Remove({KIND_CONTACT, kLargeBatch - 1});
    file.Store({KIND_CONTACT, kLargeBatch - 1}, "again");
    file.Store({KIND_CONTACT, kLargeBatch - 2}, "gone soon");
    file.Remove({KIND_CONTACT, kLargeBatch - 2});
    ASSERT_EQ(file.Commit(), B_OK);

    // Its checks find the checksum of every record to be that of its bytes.
    DataFile reopened;
    ASSERT_EQ(reopened.Open(path), B_OK);
    const std::map<uint32, std::optional<std::string>> expected = {
        {1, Record(1)},
        {2, "replaced"},
        {3, std::nullopt},
        {4, "twice"},
        {kLargeBatch - 1, "again"},
        {kLargeBatch - 2, std::nullopt},
        {kLargeBatch, Record(kLargeBatch)},
    };
    for (const auto& [uid, bytes] : expected) {
        std::string_view record;
        const status_t status = reopened.Fetch({KIND_CONTACT, uid}, record);
        if (bytes) {
            ASSERT_EQ(status, B_OK) << uid;
            EXPECT_EQ(record, *bytes) << uid;
        } else {
            EXPECT_EQ(status, DB_NOT_HELD) << uid;
        }
    }
    EXPECT_EQ(CountIn(path), kLargeBatch - 2);
}

// SQLite ends the open transaction by itself when a read in it fails, and what was written into it
// is gone; a change after that must not go straight into the file.
TEST(DataFile, AFailedReadLosesNoChangeAndWritesNoneOfThemBeforeTheCommit) {
    const std::string path = HomePath("Reads");
    {
        DataFile file;
        ASSERT_EQ(file.Open(path), B_OK);
        for (uint32 uid = 1; uid <= kHeld; ++uid)
            file.Store({KIND_CONTACT, uid}, Record(uid));
        ASSERT_EQ(file.Commit(), B_OK);
    }

    FailingReads disk;
    DataFile file;
    ASSERT_EQ(file.Open(path), B_OK);
    file.Store({KIND_CONTACT, 1001}, "before");
    disk.FailNextRead();
    std::string_view record;
    EXPECT_NE(file.Fetch({KIND_CONTACT, 1}, record), B_OK);
    ASSERT_TRUE(disk.Failed());
    file.Store({KIND_CONTACT, 1002}, "after");

    EXPECT_EQ(NewUidsIn(path), "");
    ASSERT_EQ(file.Fetch({KIND_CONTACT, 1001}, record), B_OK);
    EXPECT_EQ(record, "before");

    ASSERT_EQ(file.Commit(), B_OK);
    EXPECT_EQ(NewUidsIn(path), "1001 1002 ");
    ASSERT_EQ(file.Fetch({KIND_CONTACT, 1}, record), B_OK);
    EXPECT_EQ(record, Record(1));
}

// The records after a walk's step are read beside it through a connection of their own, which sees
// only what was committed: what changes or is committed between two steps is what the next sees.
TEST(DataFile, AWalkSeesWhatChangesBetweenItsSteps) {
    constexpr uint32 kRecords = 700;
    const std::string path = HomePath("Walk");
    {
        DataFile file;
        ASSERT_EQ(file.Open(path), B_OK);
        for (uint32 uid = 1; uid <= kRecords; ++uid)
            file.Store({KIND_CONTACT, uid}, std::to_string(uid));
        ASSERT_EQ(file.Commit(), B_OK);
    }
    struct Step {
        uint32 after;
        uint32 uid;
        std::optional<std::string> record; ///< None to remove it.
        bool commit;
    };
    // A read holds 256 of these, so that the commits come just as the next read lies ready.
    const Step steps[] = {
        {1, 300, "waits", false},   {2, 301, std::nullopt, false},
        {256, 400, "saved", true},  {512, 600, std::nullopt, true},
        {600, 650, "waits", false}, {601, 651, std::nullopt, false},
    };
    DataFile file;
    ASSERT_EQ(file.Open(path), B_OK);
    std::string walked;
    for (uint32 uid = 1; uid <= kRecords; ++uid) {
        std::string_view record;
        const status_t status = file.Fetch({KIND_CONTACT, uid}, record, true);
        walked += status == B_OK ? std::string(record) + " " : "- ";
        for (const Step& step : steps) {
            if (step.after != uid)
                continue;
            if (step.record)
                file.Store({KIND_CONTACT, step.uid}, *step.record);
            else
                file.Remove({KIND_CONTACT, step.uid});
            if (step.commit) {
                ASSERT_EQ(file.Commit(), B_OK);
            }
        }
    }
    std::string expected;
    for (uint32 uid = 1; uid <= kRecords; ++uid) {
        const Step* change = nullptr;
        for (const Step& step : steps)
            change = step.uid == uid ? &step : change;
        expected += !change          ? std::to_string(uid) + " "
                    : change->record ? *change->record + " "
                                     : "- ";
    }
    EXPECT_EQ(walked, expected);
}

// A walk by position, as the server's, has the runs after the next one read beside it as well, at a
// guess of where each begins. Whether the guess holds, as for records of like size, or not, as
// where a run ends at its size before its count, and whatever waits or is committed meanwhile, each
// step finds the record that a read of it alone would. The uids of a large file are listed a part
// at a time as the walk comes to them, and those that change meanwhile take their places in it.
TEST(DataFile, AWalkByPositionFindsEachRecordWhereverItsRunsEnd) {
    constexpr int32 kNever = -1;
    struct Case {
        const char* name;
        uint32 records;
        size_t (*sizeOf)(uint32 uid);
        /// Where a change waits, and where one is committed.
        int32 waits;
        int32 saved;
    };
    const Case cases[] = {
        {"like size", 1500, [](uint32) -> size_t { return 40; }, 300, 500},
        {"runs ended by size", 900, [](uint32 uid) -> size_t { return 500 + uid * 7919 % 9000; },
         300, 500},
        // 4,096 uids, two whole parts of the list, with changes only past the first.
        {"more uids than are listed at once", 6144, [](uint32) -> size_t { return 40; }, 2500,
         3500},
        // 2,817 uids: the first listed for the walk, and then one whole part of them beside it.
        {"uids that end where a part listed beside them ends", 4225,
         [](uint32) -> size_t { return 40; }, kNever, kNever},
    };
    const std::string path = HomePath("Positions");
    for (const Case& test : cases) {
        const auto text = [&](uint32 uid) {
            return std::to_string(uid) + std::string(test.sizeOf(uid), 'a' + uid % 26);
        };
        {
            DataFile file;
            ASSERT_EQ(file.Open(path), B_OK);
            // Every third uid is left out, so that positions and uids differ.
            for (uint32 uid = 1; uid <= test.records; ++uid) {
                if (uid % 3 != 0)
                    file.Store({KIND_CONTACT, uid}, text(uid));
            }
            ASSERT_EQ(file.Commit(), B_OK);
        }
        DataFile file;
        ASSERT_EQ(file.Open(path, true), B_OK);
        std::map<uint32, std::string> expected;
        for (uint32 uid = 1; uid <= test.records; ++uid) {
            if (uid % 3 != 0)
                expected[uid] = text(uid);
        }
        int32 wrong = 0;
        int32 steps = 0;
        uint32 uid = 0;
        for (int32 position = 0; file.UidAt(KIND_CONTACT, position, uid) == B_OK; ++position) {
            std::string_view record;
            ASSERT_EQ(file.Fetch({KIND_CONTACT, uid}, record, true), B_OK) << test.name << uid;
            wrong += record != expected[uid];
            ++steps;
            // A change that waits, one that is committed, both within the runs read beside.
            if (position == test.waits) {
                expected[uid + 400] = "waits";
                file.Store({KIND_CONTACT, uid + 400}, "waits");
            } else if (position == test.saved) {
                expected[uid + 300] = "saved";
                file.Store({KIND_CONTACT, uid + 300}, "saved");
                ASSERT_EQ(file.Commit(), B_OK);
            }
        }
        EXPECT_EQ(wrong, 0) << test.name;
        EXPECT_EQ(steps, std::ssize(expected)) << test.name;
        EXPECT_EQ(file.FinishCheck(), B_OK) << test.name;
        std::filesystem::remove(path);
    }
}

// A walk whose steps come out of order, as when two requests overtake each other, or that starts
// again while the runs after its step are read beside, still finds at each step what a read of
// that record alone would.
TEST(DataFile, AWalkThatGoesBackFindsEachRecord) {
    constexpr int32 kRecords = 1000;
    struct Leg {
        int32 from;
        int32 to; ///< Not included.
    };
    const std::vector<std::vector<Leg>> walks = {
        {{256, 512}, {0, 256}, {512, kRecords}},
        {{0, 600}, {0, kRecords}},
        {{0, 10}, {700, 710}, {5, 300}, {290, kRecords}},
        // The step after next before the next, as two requests that overtake each other ask.
        {{0, 256}, {512, 768}, {256, 512}, {768, kRecords}},
    };
    const std::string path = HomePath("Back");
    const auto text = [](uint32 uid) { return std::to_string(uid) + std::string(uid % 300, 'b'); };
    {
        DataFile file;
        ASSERT_EQ(file.Open(path), B_OK);
        for (uint32 uid = 1; uid <= kRecords; ++uid)
            file.Store({KIND_CONTACT, uid * 2}, text(uid * 2));
        ASSERT_EQ(file.Commit(), B_OK);
    }
    for (size_t walk = 0; walk < walks.size(); ++walk) {
        DataFile file;
        ASSERT_EQ(file.Open(path, true), B_OK);
        int32 wrong = 0;
        for (const Leg& leg : walks[walk]) {
            for (int32 position = leg.from; position < leg.to; ++position) {
                uint32 uid = 0;
                std::string_view record;
                ASSERT_EQ(file.UidAt(KIND_CONTACT, position, uid), B_OK) << walk;
                ASSERT_EQ(file.Fetch({KIND_CONTACT, uid}, record, true), B_OK) << walk;
                wrong += uid != static_cast<uint32>(position + 1) * 2 || record != text(uid);
            }
        }
        EXPECT_EQ(wrong, 0) << walk;
        EXPECT_EQ(file.FinishCheck(), B_OK) << walk;
    }
    std::filesystem::remove(path);
}

// The records read beside a walk come from the file that is open, not from whatever its name
// leads to by then: here another data file, put in its place after it was renamed.
TEST(DataFile, AWalkAfterTheFileWasRenamedReadsNoOtherFile) {
    constexpr uint32 kRecords = 700;
    const std::string path = HomePath("Renamed");
    const std::string moved = HomePath("Renamed, moved");
    const auto write = [&](const char* prefix) {
        DataFile file;
        ASSERT_EQ(file.Open(path), B_OK);
        for (uint32 uid = 1; uid <= kRecords; ++uid)
            file.Store({KIND_CONTACT, uid}, prefix + std::to_string(uid));
        ASSERT_EQ(file.Commit(), B_OK);
    };
    write("ours ");
    DataFile file;
    ASSERT_EQ(file.Open(path), B_OK);
    std::filesystem::rename(path, moved);
    write("other ");

    int32 others = 0;
    for (uint32 uid = 1; uid <= kRecords; ++uid) {
        std::string_view record;
        ASSERT_EQ(file.Fetch({KIND_CONTACT, uid}, record, true), B_OK) << uid;
        others += record.starts_with("other ");
        EXPECT_EQ(record.substr(record.find(' ') + 1), std::to_string(uid));
    }
    EXPECT_EQ(others, 0);
    std::filesystem::remove(path);
    std::filesystem::remove(moved);
}

// An open leaves the checks running and may start the backup. When the file's name leads to another
// file meanwhile, the checks still read the file opened, and its copy takes the place of no copy
// of the other.
TEST(DataFile, TheChecksAndTheBackupAfterAnOpenKeepToTheFileOpened) {
    const std::string path = HomePath("Swapped");
    const std::string moved = HomePath("Swapped, moved");
    const std::string other = HomePath("Swapped, other");
    const auto write = [](const std::string& at, const std::string& text) {
        DataFile file;
        ASSERT_EQ(file.Open(at), B_OK);
        for (uint32 uid = 1; uid <= 300; ++uid)
            file.Store({KIND_CONTACT, uid}, text + std::to_string(uid));
        ASSERT_EQ(file.Commit(), B_OK);
    };
    const auto swap = [&] {
        std::filesystem::rename(path, moved);
        std::filesystem::rename(other, path);
    };
    const auto clean = [&] {
        for (const std::string& name : {path, moved, other, path + ".backup"})
            std::filesystem::remove(name);
    };

    for (int round = 0; round < 5; ++round) {
        write(path, "damaged ");
        {
            Database database;
            ASSERT_EQ(database.Open(path), B_OK);
            ASSERT_EQ(database.Run("UPDATE records SET checksum = checksum + 1 WHERE uid = 7"),
                      B_OK);
        }
        write(other, "sound ");
        DataFile file;
        ASSERT_EQ(file.Open(path, true), B_OK);
        swap();
        EXPECT_EQ(file.FinishCheck(), DB_DAMAGED) << round;
        clean();
    }

    write(path, "ours ");
    write(other, "theirs ");
    WriteFile(path + ".backup", "their copy");
    DataFile file;
    ASSERT_EQ(file.Open(path), B_OK);
    swap();
    file.StartBackup();
    file.FinishBackup();
    EXPECT_TRUE(ReadFile(path + ".backup") == "their copy");
    clean();
}

// The records read beside a walk are looked at there, before the checks have ended and after:
// only those that are messages are sent without another look, and one that is none never.
TEST(DataFile, ARecordReadBesideAWalkIsTakenForAMessageOnlyWhenItIsOne) {
    constexpr uint32 kRecords = 600;
    constexpr uint32 kDamaged = 400;
    const std::string path = HomePath("Beside");
    WriteTexts(path, kRecords, kDamaged, Cut::First);
    DataFile file;
    ASSERT_EQ(file.Open(path, true), B_OK);
    const auto known = [&] {
        std::string found;
        for (uint32 uid = kDamaged - 1; uid <= kDamaged + 1; ++uid) {
            std::string_view record;
            if (file.Fetch({KIND_CONTACT, uid}, record, true) != B_OK)
                return std::string("failed");
            found += file.IsKnownReadable({KIND_CONTACT, uid}) ? "message " : "unknown ";
        }
        return found;
    };
    std::string_view record;
    for (uint32 uid = 1; uid < kDamaged - 1; ++uid)
        ASSERT_EQ(file.Fetch({KIND_CONTACT, uid}, record, true), B_OK);
    EXPECT_EQ(known(), "message unknown message ");
    ASSERT_EQ(file.FinishCheck(), B_OK);
    EXPECT_EQ(known(), "message unknown message ");
}
