#include "QuarryFixture.h"

#include "platform/storage/FileTypes.h"
#include "servers/quarry/DataFile.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The statement of an `EXPECT_EXIT` runs in a new process of this program, which goes through the
// test from its start, in a home and a runtime folder of its own. These tell it what the first
// process holds.
namespace {

constexpr char kHeldFile[] = "TIDEWATER_TEST_HELD_FILE";
constexpr char kHoldersRuntimeFolder[] = "TIDEWATER_TEST_HOLDERS_RUNTIME";

const char* HeldFile() {
    return std::getenv(kHeldFile);
}

bool IsSecondProcess() {
    return HeldFile() != nullptr;
}

class ReleasedAtEnd {
public:
    ~ReleasedAtEnd() {
        unsetenv(kHeldFile);
        unsetenv(kHoldersRuntimeFolder);
    }
};

std::string Text(const BMessage& record) {
    return record.FindString("text");
}

} // namespace

TEST_F(QuarryTest, AServerOfAnotherRuntimeFolderIsRefusedTheFileWhileItIsOpen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ReleasedAtEnd release;
    if (!IsSecondProcess()) {
        Store(1, "one");
        Commit();
        setenv(kHeldFile, m_path.c_str(), 1);
    }
    EXPECT_EXIT(std::_Exit(Open(HeldFile()) == DB_IN_USE ? 0 : 1), testing::ExitedWithCode(0), "");

    Store(2, "two");
    Commit();
    EXPECT_EQ(Contacts(), "1=one 2=two ");
    m_client.Close();
    EXPECT_EXIT(std::_Exit(Open(HeldFile()) == B_OK ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST_F(QuarryTest, AnotherUserIsRefusedTheFileWhileItIsOpen) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs the right to become another user";
    constexpr uid_t kNobody = 65534;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ReleasedAtEnd release;
    if (!IsSecondProcess()) {
        // A folder and a file that both users may write.
        const std::string shared = HomePath("shared");
        fs::create_directory(shared);
        chmod(HomePath("").c_str(), 0711);
        chmod(shared.c_str(), 0777);
        ASSERT_EQ(Open(shared + "/Work"), B_OK);
        Store(1, "one");
        Commit();
        chmod((shared + "/Work").c_str(), 0666);
        setenv(kHeldFile, (shared + "/Work").c_str(), 1);
    }
    EXPECT_EXIT(
        {
            // Its own server would not die with it once it has become another user.
            m_server->Stop();
            if (setresuid(kNobody, kNobody, kNobody) != 0)
                std::_Exit(2);
            DataFile file;
            std::_Exit(file.Open(HeldFile()) == DB_IN_USE ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(Contacts(), "1=one ");
}

// Two planners of one login share one server.
TEST(Writers, AnotherProgramIsRefusedTheFileOfItsServerAndChangesNothingInIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ReleasedAtEnd release;
    if (IsSecondProcess())
        setenv("XDG_RUNTIME_DIR", std::getenv(kHoldersRuntimeFolder), 1);

    std::optional<ListeningApp> app;
    std::optional<QuarryProcess> server;
    std::optional<podInterface> client;
    BMessage record;
    record.AddString("text", "mine");
    const std::string path = HomePath("Work");
    if (!IsSecondProcess()) {
        app.emplace();
        server.emplace();
        client.emplace();
        ASSERT_EQ(client->Open(path.c_str(), kDataFileType, false), B_OK);
        client->Store(KIND_CONTACT, 1, record);
        client->Commit();
        setenv(kHeldFile, path.c_str(), 1);
        setenv(kHoldersRuntimeFolder, std::getenv("XDG_RUNTIME_DIR"), 1);
    }
    EXPECT_EXIT(
        {
            podInterface other;
            BMessage theirs;
            theirs.AddString("text", "theirs");
            const status_t opened = other.Open(HeldFile(), kDataFileType, false);
            other.Store(KIND_CONTACT, 1, theirs);
            other.Store(KIND_CONTACT, 2, theirs);
            other.Commit();
            other.Close();
            LibString served; // Answered after the requests before it.
            other.GetPath(served);
            std::_Exit(opened == DB_IN_USE && served.IsEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");

    LibString served;
    client->GetPath(served);
    EXPECT_EQ(std::string(served.String()), path);
    ASSERT_EQ(client->Obtain(KIND_CONTACT, 1, record), B_OK);
    EXPECT_EQ(Text(record), "mine");
    EXPECT_EQ(client->Obtain(KIND_CONTACT, 2, record), DB_NOT_HELD);
}

// An import of many cards is one batch. A planner killed in the middle of sending it must leave
// none of it, and never a part that looks whole.
TEST(Writers, ABatchWhoseWriterEndsBeforeItsCommitIsDroppedWhole) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ReleasedAtEnd release;
    if (IsSecondProcess())
        setenv("XDG_RUNTIME_DIR", std::getenv(kHoldersRuntimeFolder), 1);
    const std::string path = HomePath("Work");
    std::optional<ListeningApp> app;
    std::optional<QuarryProcess> server;
    if (!IsSecondProcess()) {
        app.emplace();
        server.emplace();
        setenv(kHeldFile, path.c_str(), 1);
        setenv(kHoldersRuntimeFolder, std::getenv("XDG_RUNTIME_DIR"), 1);
    }
    EXPECT_EXIT(
        {
            podInterface writer;
            BMessage record;
            record.AddString("text", "one");
            if (writer.Open(HeldFile(), kDataFileType, false) != B_OK)
                std::_Exit(1);
            writer.Store(KIND_CONTACT, 1, record);
            writer.Commit();
            {
                podInterface::Batch batch(writer, KIND_CONTACT);
                record.ReplaceString("text", std::string(20'000, 'x').c_str());
                for (uint32 uid = 2; uid <= 12; ++uid)
                    batch.Store(uid, record);
            }
            // Past the silence after which changes that came alone are committed.
            snooze(1'500'000);
            LibString served;
            writer.GetPath(served);
            std::_Exit(served.IsEmpty() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");

    podInterface client;
    ASSERT_EQ(client.Open(path.c_str(), kDataFileType, false), B_OK);
    BMessage record;
    EXPECT_EQ(client.Obtain(KIND_CONTACT, 1, record), B_OK);
    EXPECT_EQ(Text(record), "one");
    for (const uint32 uid : {2, 12})
        EXPECT_EQ(client.Obtain(KIND_CONTACT, uid, record), DB_NOT_HELD) << uid;
    client.Close();
    server.reset();
    DataFile file;
    ASSERT_EQ(file.Open(path), B_OK);
    uint32 uid = 0;
    EXPECT_EQ(file.UidAt(KIND_CONTACT, 0, uid), B_OK);
    EXPECT_EQ(file.UidAt(KIND_CONTACT, 1, uid), DB_NOT_HELD);
}

// Until then a copy of the file alone may lack what is being saved.
TEST_F(QuarryTest, TheFileIsSavedAndLetGoOfWhenItsWriterLeaves) {
    Store(1, "one");
    m_client.UnSubscribe();
    EXPECT_EQ(OpenPath(), "");
    EXPECT_FALSE(fs::exists(m_path + "-journal"));
    EXPECT_EQ(ContactsIn(m_path), "1=one ");
    DataFile file;
    EXPECT_EQ(file.Open(m_path), B_OK);
}

// Replaced, the file would be gone from under the planner that has it open, with its records.
TEST_F(QuarryTest, SaveAsLeavesAFileThatAnotherServerHoldsAsItIs) {
    Store(1, "one");
    Commit();
    const std::string other = HomePath("Other");
    ASSERT_EQ(m_client.CopyTo(other.c_str()), B_OK);
    Store(2, "two");
    Commit();
    {
        DataFile held;
        ASSERT_EQ(held.Open(other), B_OK);
        EXPECT_EQ(m_client.CopyTo(other.c_str()), DB_IN_USE);
        EXPECT_FALSE(fs::exists(other + ".copying"));
    }
    EXPECT_EQ(ContactsIn(other), "1=one ");
    EXPECT_EQ(m_client.CopyTo(other.c_str()), B_OK);
    EXPECT_EQ(ContactsIn(other), "1=one 2=two ");
}
