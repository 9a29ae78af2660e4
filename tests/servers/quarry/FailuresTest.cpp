#include "QuarryFixture.h"

#include "platform/app/BRoster.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/support/StatusText.h"
#include "servers/quarry/DataFile.h"
#include "support/Eventually.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string Patched(std::string bytes, size_t at, std::string_view patch) {
    return bytes.replace(at, patch.size(), patch);
}

constexpr uint32 kBatchSize = 30;

/// What each contact of a batch says; batches differ in size too.
std::string BatchText(int batch) {
    return std::to_string(batch) + std::string(2000 + batch % 7 * 900, '.');
}

/// The contacts as the batch left them, as `QuarryTest::Contacts` lists them.
std::string ContactsAfter(int batch) {
    std::string contacts;
    for (uint32 uid = 1; uid <= kBatchSize && batch > 0; ++uid)
        contacts += std::to_string(uid) + "=" + BatchText(batch) + " ";
    return contacts;
}

} // namespace

TEST_F(QuarryTest, RefusesUnsoundFilesAndKeepsTheOpenOne) {
    Store(1, "needle");
    Store(2, std::string(100'000, 'x'));
    Commit();
    const std::string sound = ReadFile(m_path);
    const std::string contacts = Contacts();
    constexpr size_t kVersionByte = 63;
    constexpr size_t kApplicationId = 68;

    const struct {
        const char* name;
        std::string content;
        status_t status;
    } cases[] = {
        {"text", "Dear diary", DB_NOT_A_DATA_FILE},
        {"foreign", Patched(sound, kApplicationId, "ABCD"), DB_NOT_A_DATA_FILE},
        {"newer", Patched(sound, kVersionByte, "\x02"), DB_TOO_NEW},
        {"halved", sound.substr(0, sound.size() / 2), DB_DAMAGED},
        {"clipped", sound.substr(0, sound.size() - 1), DB_DAMAGED},
        {"altered", Patched(sound, sound.find("needle"), "noodle"), DB_DAMAGED},
        {"altered last", Patched(sound, sound.find(std::string(64, 'x')) + 32, "y"), DB_DAMAGED},
    };
    for (const auto& [name, content, status] : cases) {
        const std::string path = HomePath(name);
        WriteFile(path, content);
        WriteFile(path + ".backup", sound);
        EXPECT_EQ(Open(path, true), status) << name;
        EXPECT_TRUE(ReadFile(path) == content) << name;
        EXPECT_TRUE(ReadFile(path + ".backup") == sound) << name;
        EXPECT_TRUE(Contacts() == contacts) << name;
    }
    EXPECT_EQ(Open(HomePath("")), DB_NOT_A_DATA_FILE);
    EXPECT_EQ(Open(HomePath("missing/Work")), B_ENTRY_NOT_FOUND);
}

// A planner that had a file open asks for that very file again: another file under its name is
// left as it is, and none is made where it went.
TEST_F(QuarryTest, AnOpenOfAKnownFileTakesNoOtherFileForItAndMakesNone) {
    Store(1, "ours");
    Commit();
    struct stat known {};
    ASSERT_EQ(stat(m_path.c_str(), &known), 0);
    const auto openKnown = [&](const std::string& path) {
        BMessage request(DB_OPEN);
        request.AddString("path", path.c_str());
        request.AddString("mime", kDataFileType);
        request.AddInt64("device", static_cast<int64>(known.st_dev));
        request.AddInt64("inode", static_cast<int64>(known.st_ino));
        BMessage reply;
        EXPECT_EQ(m_client.PostToServer(request, &reply), B_OK);
        return reply.FindInt32("status");
    };

    const std::string moved = m_path + "-moved";
    fs::rename(m_path, moved);
    const std::string other = ReadFile(moved);
    WriteFile(m_path, other);
    EXPECT_EQ(openKnown(m_path), DB_FILE_GONE);
    EXPECT_TRUE(ReadFile(m_path) == other);
    fs::remove(m_path);
    EXPECT_EQ(openKnown(m_path), DB_FILE_GONE);
    EXPECT_FALSE(fs::exists(m_path));
    EXPECT_EQ(openKnown(moved), B_OK);
    EXPECT_EQ(OpenPath(), moved);
    EXPECT_EQ(Contacts(), "1=ours ");
}

// Records may be read while the file is checked, but nothing may reach the file or its backup
// before the checks have found it sound, and one that fails them is let go of as it is.
TEST_F(QuarryTest, AFileReadBeforeItsChecksIsChangedOnlyOnceFoundSound) {
    Store(1, "needle");
    Commit();
    const std::string sound = ReadFile(m_path);
    constexpr size_t kVersionByte = 63;

    const struct {
        const char* name;
        std::string content;
        status_t status;
    } cases[] = {
        {"sound", sound, B_OK},
        {"newer", Patched(sound, kVersionByte, "\x02"), DB_TOO_NEW},
        {"clipped", sound.substr(0, sound.size() - 1), DB_DAMAGED},
        {"altered", Patched(sound, sound.find("needle"), "noodle"), DB_DAMAGED},
    };
    for (const auto& [name, content, status] : cases) {
        m_client.Close(); // Only a server that holds no file answers before the checks.
        const std::string path = HomePath(name);
        WriteFile(path, content);
        const status_t opened = m_client.OpenBeforeChecking(path.c_str(), kDataFileType, true);
        Store(2, "two");
        Commit();
        EXPECT_EQ(opened == B_OK ? m_client.Checked() : opened, status) << name;
        if (status == B_OK) {
            EXPECT_EQ(Contacts(), "1=needle 2=two ");
            EXPECT_TRUE(Eventually([&] { return fs::exists(path + ".backup"); }));
        } else {
            EXPECT_TRUE(ReadFile(path) == content) << name;
            EXPECT_EQ(OpenPath(), "") << name;
            EXPECT_FALSE(fs::exists(path + ".backup")) << name;
        }
    }
}

// The server outlives the planner, so a start often opens the file that it still holds. That file
// is read while it is checked again, and one that fails is given up for the one held before, with
// the changes that could not be saved yet; another file is checked before the answer.
TEST_F(QuarryTest, TheHeldFileOpenedAgainIsReadWhileCheckedAndKeptWhenItFails) {
    const std::string large(200'000, 'x');
    const struct {
        const char* name;
        bool savingFails;
        bool damaged;
        bool another;
        status_t status;
    } cases[] = {
        {"sound", false, false, false, B_OK},
        {"unsaved", true, false, false, B_OK},
        {"damaged", true, true, false, DB_DAMAGED},
        {"another", true, true, true, DB_DAMAGED},
    };
    for (const auto& [name, savingFails, damaged, another, status] : cases) {
        const std::string path = HomePath(name);
        ASSERT_EQ(Open(path), B_OK) << name;
        Store(1, "needle");
        Commit();
        std::string contacts = "1=needle ";
        if (savingFails) {
            m_server->LimitFileSize(static_cast<off_t>(fs::file_size(path)));
            Store(1, "uno");
            Store(2, large);
            Commit();
            EXPECT_NE(m_app.Next(DB_FAILED).FindInt32("status"), B_OK) << name;
            contacts = "1=uno 2=" + large + " ";
        }
        const std::string target = another ? path + "-another" : path;
        if (another)
            fs::copy_file(path, target);
        const std::string sound = ReadFile(target);
        ASSERT_NE(sound.find("needle"), std::string::npos) << name;
        if (damaged) {
            // A new change counter, or the server would write back the pages that it remembers.
            constexpr size_t kChangeCounter = 24;
            const std::string bytes = Patched(sound, kChangeCounter, "9");
            WriteFile(target, Patched(bytes, bytes.find("needle"), "noodle"));
        }

        BMessage open(DB_OPEN);
        open.AddString("path", target.c_str());
        open.AddString("mime", kDataFileType);
        open.AddBool("backup", true);
        open.AddBool("later", true);
        BMessage reply;
        ASSERT_EQ(m_client.PostToServer(open, &reply), B_OK) << name;
        EXPECT_EQ(reply.FindBool("checking"), !another) << name;
        status_t outcome = reply.FindInt32("status");
        if (!another) {
            EXPECT_EQ(outcome, B_OK) << name;
            EXPECT_TRUE(Contacts() == contacts) << name; // What it would show once found sound.
        }
        // Sent before the outcome, so they wait for it, and reach the file that is held after it.
        Store(3, "three");
        Commit();
        if (!another) {
            BMessage verdict;
            ASSERT_EQ(m_client.PostToServer(BMessage(DB_OPENED), &verdict), B_OK) << name;
            outcome = verdict.FindInt32("status");
        }
        EXPECT_EQ(outcome, status) << name;
        contacts += "3=three ";

        EXPECT_EQ(OpenPath(), path) << name;
        EXPECT_TRUE(Contacts() == contacts) << name;
        m_server->LimitFileSize(-1);
        EXPECT_TRUE(Eventually([&] { return ContactsIn(path) == contacts; })) << name;
        if (status == B_OK)
            EXPECT_TRUE(Eventually([&] { return fs::exists(path + ".backup"); })) << name;
        else
            EXPECT_FALSE(fs::exists(target + ".backup")) << name;
    }
}

// The backup of a file read before its checks waits for the end of the fetch, whatever ends it: a
// change, a close, a quit, or nothing at all. It holds the file as it was opened, or as a commit
// that came meanwhile left it.
TEST_F(QuarryTest, TheBackupAfterTheChecksIsMadeHoweverTheFetchEnds) {
    Store(1, "needle");
    Commit();
    const std::string backup = m_path + ".backup";
    const struct {
        const char* name;
        bool fetch;
        std::function<void()> end;
    } cases[] = {
        {"no fetch", false, [] {}},
        {"fetch alone", true, [] {}},
        {"change", true,
         [&] {
             Store(2, "two");
             Commit();
         }},
        {"close", true, [&] { m_client.Close(); }},
        {"quit", true, [&] { EXPECT_TRUE(m_server->Stop()); }},
    };
    for (const auto& [name, fetch, end] : cases) {
        m_client.Close(); // Only a server that holds no file answers before the checks.
        ASSERT_EQ(OpenPath(), "") << name; // Once the backup of the case before is written.
        fs::remove(backup);
        const std::string opened = ContactsIn(m_path);
        ASSERT_EQ(m_client.OpenBeforeChecking(m_path.c_str(), kDataFileType, true), B_OK) << name;
        if (fetch) {
            EXPECT_EQ(Contacts(), opened) << name;
        }
        end();
        const std::string saved = ContactsIn(m_path);
        EXPECT_TRUE(Eventually([&] {
            const std::string copy = ContactsIn(backup);
            return copy == opened || copy == saved;
        })) << name;
    }
}

TEST_F(QuarryTest, TheBackupOutlivesAnEmptiedFile) {
    Store(1, "one");
    ASSERT_EQ(Open(m_path, true), B_OK);
    EXPECT_TRUE(Eventually([&] { return ContactsIn(m_path + ".backup") == "1=one "; }));

    ASSERT_EQ(Open(HomePath("Other")), B_OK);
    WriteFile(m_path, "");
    ASSERT_EQ(Open(m_path, true), B_OK);
    ASSERT_EQ(Open(m_path, true), B_OK);
    m_server->Stop();
    int survivors = 0;
    for (const auto& entry : fs::directory_iterator(HomePath("")))
        survivors += entry.is_regular_file() && ContactsIn(entry.path()) == "1=one ";
    EXPECT_EQ(survivors, 1);
}

TEST_F(QuarryTest, AFullDiskIsReportedAndTheChangesAreSavedOnceThereIsRoom) {
    Store(1, "one");
    Commit();
    m_server->LimitFileSize(static_cast<off_t>(fs::file_size(m_path)));
    const std::string large(200'000, 'x');
    Store(1, "uno");
    Store(2, large);
    Commit();
    EXPECT_NE(m_app.Next(DB_FAILED).FindInt32("status"), B_OK);
    EXPECT_EQ(ContactsIn(m_path), "1=one ");

    m_server->LimitFileSize(-1);
    EXPECT_TRUE(Eventually([&] { return ContactsIn(m_path) == "1=uno 2=" + large + " "; }));
}

TEST_F(QuarryTest, AChangeThatCouldNotBeWrittenIsSavedByTheCommit) {
    Store(1, "one");
    Commit();
    m_server->LimitFileSize(1); // Not even the journal.
    Store(1, "uno");
    EXPECT_EQ(Contacts(), "1=uno ");
    m_server->LimitFileSize(-1);
    Store(2, "dos");
    Commit();
    EXPECT_EQ(ContactsIn(m_path), "1=uno 2=dos ");
}

TEST_F(QuarryTest, ACopyRescuesChangesToAReadOnlyOrDeletedFile) {
    Store(1, "one");
    Commit();
    fs::permissions(m_path, fs::perms::owner_read);
    ASSERT_EQ(Open(m_path), B_OK);
    Store(2, "two");
    Commit();
    EXPECT_EQ(m_app.Next(DB_FAILED).FindInt32("status"), B_PERMISSION_DENIED);
    EXPECT_EQ(ContactsIn(m_path), "1=one ");

    const std::string copy = HomePath("Copy");
    ASSERT_EQ(m_client.CopyTo(copy.c_str()), B_OK);
    ASSERT_EQ(Open(copy), B_OK);
    fs::remove(copy);
    Store(3, "three");
    Commit();
    EXPECT_EQ(m_app.Next(DB_FAILED).FindInt32("status"), DB_FILE_GONE);
    ASSERT_EQ(m_client.CopyTo(copy.c_str()), B_OK);
    EXPECT_EQ(ContactsIn(copy), "1=one 2=two 3=three ");
}

TEST_F(QuarryTest, AFileDamagedWhileOpenIsNeverCopiedOverAGoodOne) {
    Store(1, "needle");
    const std::string copy = HomePath("Copy");
    ASSERT_EQ(m_client.CopyTo(copy.c_str()), B_OK);

    constexpr size_t kChangeCounter = 24; // Or the server would copy the pages it remembers.
    const std::string bytes = Patched(ReadFile(m_path), kChangeCounter, "9");
    WriteFile(m_path, Patched(bytes, bytes.find("needle"), "noodle"));
    EXPECT_EQ(m_client.CopyTo(copy.c_str()), DB_DAMAGED);
    EXPECT_EQ(ContactsIn(copy), "1=needle ");
}

TEST_F(QuarryTest, ADeadServerIsReportedAndLaunchedAgainByOpening) {
    Store(1, "one");
    Commit();
    m_server->Stop(SIGKILL);
    EXPECT_EQ(Contacts(), "failed");
    Store(2, "two");
    Commit(); // A client without a catch-up cannot hand a new server what it has lost.
    EXPECT_EQ(m_app.Next(DB_FAILED).FindInt32("status"), B_BAD_PORT_ID);

    ASSERT_EQ(Open(m_path), B_OK);
    EXPECT_EQ(Contacts(), "1=one ");
    BMessenger(kQuarrySignature).SendMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(Eventually([] { return !be_roster->IsRunning(kQuarrySignature); }));
}

TEST_F(QuarryTest, AWalkThatTimesOutIsNotTakenForTheEndOfTheKind) {
    // The walk keeps two requests on their way and fills two replies ahead of the caller, so five
    // requests of 256 records may be answered before the server stops; only one that is sent
    // afterwards is sure to time out.
    constexpr uint32 kRecords = 2000;
    for (uint32 uid = 1; uid <= kRecords; ++uid)
        Store(uid, "text");

    uint32 taken = 0;
    const auto stallAtFirst = [&](uint32, const BMessage&) {
        if (++taken == 1) {
            kill(m_server->Id(), SIGSTOP);
            waitpid(m_server->Id(), nullptr, WUNTRACED);
        }
    };
    EXPECT_EQ(m_client.ObtainAll(KIND_CONTACT, stallAtFirst), B_TIMED_OUT);
    kill(m_server->Id(), SIGCONT);

    // The late answer must not pass for that of the next request.
    taken = 0;
    const auto inOrder = [&](uint32 uid, const BMessage&) { EXPECT_EQ(uid, ++taken); };
    EXPECT_EQ(m_client.ObtainAll(KIND_CONTACT, inOrder), B_OK);
    EXPECT_EQ(taken, kRecords);
}

// Such a batch is too large to wait in the transaction, and its commit writes pages into the file
// before it ends. A kill meanwhile must leave what the journal rolls back to the last commit.
TEST_F(QuarryTest, AKillInTheCommitOfALargeBatchLeavesTheLastCommit) {
    Store(1, "one");
    Commit();
    const uintmax_t committedSize = fs::file_size(m_path);
    const std::string large(40'000, 'x');
    m_client.SuspendNotification(KIND_CONTACT);
    for (uint32 uid = 1; uid <= 1'000; ++uid)
        Store(uid, large);
    m_client.Commit();

    for (bool written = false; !written;) {
        std::error_code gone;
        const bool journal = fs::exists(m_path + "-journal");
        written = fs::file_size(m_path, gone) > committedSize;
        ASSERT_TRUE(journal || !written) << "the commit ended before the kill";
    }
    m_server->Stop(SIGKILL);

    m_server.emplace();
    ASSERT_EQ(Open(m_path), B_OK);
    const std::string found = Contacts();
    EXPECT_TRUE(found == "1=one " || found.starts_with("1=" + large + " 2="))
        << found.substr(0, 40);
}

// Set QUARRY_KILLS for a longer run.
TEST_F(QuarryTest, AKillLeavesEveryConfirmedBatchAndNeverHalfOfOne) {
    const char* wanted = std::getenv("QUARRY_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 25;
    std::mt19937 random(1);
    const auto save = [&](int batch) {
        for (uint32 uid = 1; uid <= kBatchSize; ++uid)
            Store(uid, BatchText(batch));
        m_client.Commit();
        return OpenPath() == m_path;
    };

    int batch = 0;
    for (int round = 0; round < kills; ++round) {
        m_client.SuspendNotification(KIND_CONTACT);
        ASSERT_TRUE(save(++batch));
        const std::chrono::microseconds delay(random() % 30'000);
        std::thread killer([&] {
            std::this_thread::sleep_for(delay);
            m_server->Stop(SIGKILL);
        });
        while (save(++batch)) {
        }
        killer.join();

        m_server.emplace();
        ASSERT_EQ(Open(m_path), B_OK) << "round " << round;
        const std::string found = Contacts();
        ASSERT_TRUE(found == ContactsAfter(batch - 1) || found == ContactsAfter(batch))
            << "round " << round;
    }
}

// The server is stopped at a random moment of saving, which freezes the file and its journal as a
// power cut would, and the two are copied elsewhere together. Set QUARRY_CUTS for a longer run.
TEST_F(QuarryTest, TheFileAndItsJournalAsACutLeftThemOpenWithOneWholeBatch) {
    const char* wanted = std::getenv("QUARRY_CUTS");
    const int cuts = wanted ? std::atoi(wanted) : 25;
    std::mt19937 random(2);
    m_client.SuspendNotification(KIND_CONTACT);

    std::atomic<int> confirmed = 0;
    std::atomic<bool> done = false;
    std::thread saver([&] {
        for (int batch = 1; !done; ++batch) {
            for (uint32 uid = 1; uid <= kBatchSize; ++uid)
                Store(uid, BatchText(batch));
            m_client.Commit();
            if (OpenPath() == m_path)
                confirmed = batch;
        }
    });

    const std::string cut = HomePath("cut");
    int withJournal = 0;
    int midCommit = 0;
    for (int round = 0; round < cuts; ++round) {
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(m_server->Id(), SIGSTOP);
        waitpid(m_server->Id(), nullptr, WUNTRACED);
        const int before = confirmed;
        fs::create_directory(cut);
        fs::copy_file(m_path, cut + "/Work");
        std::error_code missing;
        fs::copy_file(m_path + "-journal", cut + "/Work-journal", missing);
        kill(m_server->Id(), SIGCONT);

        withJournal += !missing;
        midCommit += !missing && ReadFile(cut + "/Work-journal").front() != '\0';
        const std::string found = ContactsOf(cut + "/Work");
        ASSERT_TRUE(found == ContactsAfter(before) || found == ContactsAfter(before + 1))
            << "round " << round << ": " << found.substr(0, 40);
        fs::remove_all(cut);
    }
    done = true;
    saver.join();
    std::printf("%d cuts, %d with a journal, %d of them in the middle of a commit\n", cuts,
                withJournal, midCommit);
}

// A record whose bytes are whole, but no message, keeps no other from being read: the walk hands
// over those before it and then says that the file is damaged, whether or not the checks of the
// file have ended by then, and a sound version of it is read like any other.
TEST_F(QuarryTest, ARecordThatIsNoMessageEndsTheWalkWhereItLies) {
    const std::string path = HomePath("unreadable");
    WriteTexts(path, 3, 2, Cut::Last);
    const auto walk = [&] {
        std::string text;
        const status_t status = m_client.ObtainAll(
            KIND_CONTACT, [&](uint32 uid, const BMessage&) { text += std::to_string(uid) + " "; });
        return text + (status == DB_DAMAGED ? "damaged" : StatusText(status));
    };
    ExpectEachWayOfOpening(path, walk, "1 damaged");
    Store(2, "two");
    Commit();
    EXPECT_EQ(walk(), std::string("1 2 3 ") + StatusText(B_OK));
    EXPECT_EQ(Contacts(), "1=1 2=two 3=3 ");
}

// Past the first replies of a walk its records are read beside the replies: one that is no message
// still ends the walk where it lies, before and after the checks.
TEST_F(QuarryTest, ARecordThatIsNoMessageFarIntoAWalkEndsItThere) {
    constexpr uint32 kRecords = 900;
    constexpr uint32 kDamaged = 700;
    const std::string path = HomePath("unreadable far");
    WriteTexts(path, kRecords, kDamaged, Cut::Last);
    const auto walk = [&] {
        uint32 last = 0;
        int32 count = 0;
        const status_t status = m_client.ObtainAll(KIND_CONTACT, [&](uint32 uid, const BMessage&) {
            last = uid;
            ++count;
        });
        return std::to_string(count) + " to " + std::to_string(last) + ", " +
               (status == DB_DAMAGED ? "damaged" : StatusText(status));
    };
    ExpectEachWayOfOpening(path, walk, "699 to 699, damaged");
}
