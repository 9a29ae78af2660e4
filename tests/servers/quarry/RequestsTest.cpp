#include "QuarryFixture.h"

#include "foundation/time/LibDateTime.h"
#include "platform/app/BRoster.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/support/StatusText.h"
#include "support/Eventually.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sys/resource.h>
#include <vector>

namespace fs = std::filesystem;

TEST_F(QuarryTest, FetchesSeeChangesBeforeAndAfterTheirCommit) {
    EXPECT_EQ(Contacts(), "");
    Store(9, "nine");
    Store(2, "two");
    Store(5, "five");
    Store(2, "party", KIND_EVENT);
    Commit();
    EXPECT_EQ(Contacts(), "2=two 5=five 9=nine ");

    Store(2, "deux");
    Store(0xfffffffe, "last");
    m_client.Delete(KIND_CONTACT, 5);
    const std::string expected = "2=deux 9=nine 4294967294=last ";
    EXPECT_EQ(Contacts(), expected);
    Commit();
    EXPECT_EQ(Contacts(), expected);
    EXPECT_EQ(ContactsIn(m_path), expected);

    BMessage record;
    EXPECT_EQ(m_client.Obtain(KIND_EVENT, 2, record), B_OK);
    EXPECT_EQ(m_client.Obtain(KIND_CONTACT, 5, record), DB_NOT_HELD);
    EXPECT_STREQ(record.FindString("text"), "party");
    m_client.Close();
    EXPECT_EQ(m_client.Obtain(KIND_CONTACT, 5, record), DB_NO_FILE);
    EXPECT_EQ(fs::status(m_path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(QuarryTest, RecordsTravelInOrderThroughSeveralRequestsEachWay) {
    // Records of up to 6 KB, so that the server cuts some replies short before they hold all the
    // records that were asked for.
    constexpr uint32 kRecords = 700;
    const auto textOf = [](uint32 uid) { return std::string(uid * 9, 'x'); };
    {
        podInterface::Batch batch(m_client, KIND_CONTACT);
        for (uint32 uid = 1; uid <= kRecords; ++uid) {
            BMessage record;
            record.AddString("text", textOf(uid));
            batch.Store(uid, record);
        }
    }
    Commit();

    uint32 taken = 0;
    const auto take = [&](uint32 uid, const BMessage& record) {
        EXPECT_EQ(uid, ++taken);
        EXPECT_EQ(record.FindString("text"), textOf(uid));
    };
    EXPECT_EQ(m_client.ObtainAll(KIND_CONTACT, take), B_OK);
    EXPECT_EQ(taken, kRecords);
}

TEST_F(QuarryTest, EchoesChangesUnlessTheirKindIsSuspended) {
    m_client.SuspendNotification(KIND_CONTACT);
    Store(1, "quiet");
    Store(2, "party", KIND_EVENT);
    m_client.ResumeNotification(KIND_CONTACT);
    Store(3, "loud");
    m_client.Delete(KIND_EVENT, 2);

    EXPECT_EQ(m_app.Next(DB_STORE).FindInt64("k"), KIND_EVENT);
    const BMessage echo = m_app.Next(DB_STORE);
    BMessage record;
    echo.FindMessage("d", &record);
    EXPECT_EQ(echo.FindInt32("u"), 3);
    EXPECT_STREQ(record.FindString("text"), "loud");
    EXPECT_TRUE(echo.FindBool("own"));
    EXPECT_EQ(m_app.Next(DB_REMOVE).FindInt32("k"), static_cast<int32>(KIND_EVENT));
}

TEST_F(QuarryTest, SavesStoresThatNoCommitFollows) {
    Store(1, "silence");
    EXPECT_TRUE(Eventually([&] { return ContactsIn(m_path) == "1=silence "; }));

    Store(1, "open");
    ASSERT_EQ(Open(HomePath("Other")), B_OK);
    EXPECT_EQ(ContactsIn(m_path), "1=open ");

    Store(1, "terminate");
    OpenPath();
    EXPECT_TRUE(m_server->Stop(SIGTERM));
    EXPECT_EQ(ContactsIn(HomePath("Other")), "1=terminate ");
}

TEST_F(QuarryTest, FollowsARenamedFile) {
    const std::string moved = HomePath("Renamed");
    fs::rename(m_path, moved);
    EXPECT_EQ(m_app.Next(DB_MOVED).FindString("path"), moved);
    Store(1, "one");
    Commit();
    EXPECT_EQ(ContactsIn(moved), "1=one ");
    EXPECT_FALSE(fs::exists(m_path));

    Store(2, "two");
    fs::rename(moved, m_path);
    EXPECT_EQ(m_app.Next(DB_MOVED).FindString("path"), m_path);
    Store(3, "three");
    Commit();
    EXPECT_EQ(ContactsIn(m_path), "1=one 2=two 3=three ");
}

TEST_F(QuarryTest, TheFileHoldsTheLastCommitUntilTheNext) {
    Store(1, "one");
    Commit();
    const std::string committed = ReadFile(m_path);

    // Far more than fits in SQLite's page cache.
    constexpr uint32 kRecords = 1000;
    const std::string large(20'000, 'x');
    for (uint32 uid = 1; uid <= kRecords; ++uid)
        Store(uid, large);
    EXPECT_EQ(OpenPath(), m_path);
    EXPECT_TRUE(ReadFile(m_path) == committed);
    EXPECT_EQ(ContactsIn(m_path), "1=one ");

    Commit();
    std::string expected;
    for (uint32 uid = 1; uid <= kRecords; ++uid)
        expected += std::to_string(uid) + "=" + large + " ";
    EXPECT_TRUE(ContactsIn(m_path) == expected);
}

TEST_F(QuarryTest, CopiesOverAnotherFileButNeverOverItself) {
    Store(1, "one");
    WriteFile(HomePath("Copy"), "older");
    EXPECT_EQ(m_client.CopyTo(HomePath("Copy").c_str()), B_OK);
    EXPECT_EQ(ContactsIn(HomePath("Copy")), "1=one ");

    fs::create_symlink(m_path, HomePath("Link"));
    EXPECT_EQ(m_client.CopyTo(HomePath("Link").c_str()), B_NOT_ALLOWED);
    EXPECT_EQ(m_client.CopyTo(HomePath("missing/Copy").c_str()), B_ENTRY_NOT_FOUND);
    EXPECT_EQ(OpenPath(), m_path);
}

TEST_F(QuarryTest, DefragmentingReclaimsWhatTheStatisticsShow) {
    int64 fileSize = 0;
    int64 dataSize = 0;
    LibDateTime created;
    LibDateTime modified;
    LibString version;
    const auto measure = [&] {
        EXPECT_EQ(m_client.GetStats(fileSize, dataSize, created, modified, version), B_OK);
        EXPECT_EQ(fileSize, static_cast<int64>(fs::file_size(m_path)));
    };

    Store(1, std::string(500'000, 'x'));
    Commit();
    Store(1, "short");
    Commit();
    measure();
    EXPECT_LT(dataSize, fileSize / 2);

    m_client.Defragment();
    measure();
    EXPECT_EQ(dataSize, fileSize);
    EXPECT_FALSE(version.IsEmpty());
    EXPECT_EQ(ContactsIn(m_path), "1=short ");
}

TEST(Companion, RunsUntilAskedToQuit) {
    ASSERT_EQ(be_roster->Launch(kCompanionSignature), B_OK);
    EXPECT_EQ(BMessenger(kCompanionSignature).SendMessage(B_QUIT_REQUESTED), B_OK);
    EXPECT_TRUE(Eventually([] { return !be_roster->IsRunning(kCompanionSignature); }));
}

// A walk's step may ask for more records than there are, or than any reply could hold, and the
// server makes no room for more than one reply holds.
TEST_F(QuarryTest, AWalkStepAnswersWhateverCountItAsksFor) {
    for (uint32 uid = 1; uid <= 3; ++uid)
        Store(uid, std::to_string(uid));
    Commit();
    // The server's memory may grow by a gigabyte from here, far beyond what it needs.
    std::ifstream status("/proc/" + std::to_string(m_server->Id()) + "/status");
    uint64 kilobytes = 0;
    for (std::string line; std::getline(status, line) && kilobytes == 0;) {
        if (line.starts_with("VmData:"))
            kilobytes = std::stoull(line.substr(7));
    }
    ASSERT_GT(kilobytes, 0U);
    const rlimit limit{(kilobytes << 10) + (1ULL << 30), RLIM_INFINITY};
    ASSERT_EQ(prlimit(m_server->Id(), RLIMIT_DATA, &limit, nullptr), 0);
    for (const int32 count : {2, 3, 1000, std::numeric_limits<int32>::max()}) {
        BMessage request(DB_OBTAIN);
        request.AddInt64("k", KIND_CONTACT);
        request.AddInt32("occ", 1);
        request.AddInt32("count", count);
        BMessage reply;
        ASSERT_EQ(BMessenger(kQuarrySignature).SendMessage(&request, &reply), B_OK) << count;
        EXPECT_EQ(reply.FindInt32("status"), B_OK) << count;
        std::string uids;
        for (int32 index = 0; reply.HasInt32("u", index); ++index)
            uids += std::to_string(reply.FindInt32("u", index)) + " ";
        EXPECT_EQ(uids, "2 3 ") << count;
    }
}

// A step of a walk holds the records from its position on, as many as it asks for, and stops after
// the one that takes the reply past half a megabyte: wherever the runs that the server read beside
// the walk begin and end, whatever part of one the step asks for, and with a change waiting.
TEST_F(QuarryTest, AWalkStepHoldsWhatItAsksForWhereverTheRunsReadBesideItEnd) {
    constexpr size_t kFullReply = 512 * 1024;
    constexpr uint32 kRecords = 1400;
    // Small records first, so that runs end by their count, then large ones, which end them by
    // their size; every fifth uid is left out, so that positions and uids differ.
    const auto textOf = [](uint32 uid) {
        return std::to_string(uid) + std::string(uid <= 700 ? 30 : 1000 + uid * 7919 % 5000, 'r');
    };
    std::vector<uint32> uids;
    {
        podInterface::Batch batch(m_client, KIND_CONTACT);
        for (uint32 uid = 1; uid <= kRecords; ++uid) {
            if (uid % 5 == 0)
                continue;
            BMessage record;
            record.AddString("text", textOf(uid));
            batch.Store(uid, record);
            uids.push_back(uid);
        }
    }
    Commit();
    const auto flatSize = [&](uint32 uid, const std::string& text) {
        BMessage record;
        record.AddString("text", text);
        return static_cast<size_t>(record.FlattenedSize());
    };

    struct Step {
        int32 position;
        int32 count;
    };
    // Along the runs, within one, across two, back to an earlier one, past the end, and with
    // counts that the planner asks for after a reply cut short.
    const Step steps[] = {{0, 256},   {256, 256},  {512, 256},  {768, 256},
                          {900, 100}, {1000, 60},  {1030, 300}, {10, 256},
                          {600, 7},   {1100, 256}, {1119, 2},   {1115, 256}};
    std::map<uint32, std::string> texts;
    for (const uint32 uid : uids)
        texts[uid] = textOf(uid);
    const auto expected = [&](Step step) {
        std::string text;
        size_t bytes = 0;
        for (int32 index = 0; index < step.count && bytes < kFullReply; ++index) {
            const auto position = static_cast<size_t>(step.position + index);
            if (position >= uids.size())
                break;
            const uint32 uid = uids[position];
            text += std::to_string(uid) + "=" + std::to_string(texts[uid].size()) + " ";
            bytes += flatSize(uid, texts[uid]);
        }
        return text;
    };
    const auto walk = [&] {
        std::string found;
        for (const Step step : steps) {
            BMessage request(DB_OBTAIN);
            request.AddInt64("k", KIND_CONTACT);
            request.AddInt32("occ", step.position);
            request.AddInt32("count", step.count);
            BMessage reply;
            if (BMessenger(kQuarrySignature).SendMessage(&request, &reply) != B_OK)
                return std::string("not answered");
            std::string text;
            BMessage record;
            for (int32 index = 0; reply.HasInt32("u", index); ++index) {
                const auto uid = static_cast<uint32>(reply.FindInt32("u", index));
                const char* recordText = reply.FindMessage("d", index, &record) == B_OK
                                             ? record.FindString("text")
                                             : nullptr;
                text += std::to_string(uid) + "=" +
                        (recordText && recordText == texts[uid] ? std::to_string(texts[uid].size())
                                                                : std::string("wrong")) +
                        " ";
            }
            if (reply.FindInt32("status") != B_OK)
                text += StatusText(reply.FindInt32("status"));
            found += text == expected(step) ? "" : std::to_string(step.position) + ": " + text;
        }
        return found;
    };
    ExpectEachWayOfOpening(m_path, walk, "");
    // A change that waits takes the place of the record within the run read beside.
    texts[uids[300]] = "waits";
    Store(uids[300], "waits");
    EXPECT_EQ(walk(), "");
}
