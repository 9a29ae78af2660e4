/*
 * Gives the tests a running server, a client of it and an application that queues its
 * notifications. Tests change records through the client, then compare one text form of the
 * contacts, read back either through the server or straight from a copy on disk. Notifications
 * arrive on the application's own thread, so the queue is touched under its lock.
 */
#include "QuarryFixture.h"

#include "platform/storage/FileTypes.h"
#include "platform/support/BAutolock.h"
#include "servers/quarry/DataFile.h"
#include "support/Eventually.h"

#include <filesystem>

namespace {

std::string Describe(uint32 uid, const BMessage& record) {
    return std::to_string(uid) + "=" + record.FindString("text") + " ";
}

} // namespace

// The thread runs as soon as it is built, so the queue it fills has to be declared before it.
ListeningApp::ListeningApp()
    : BApplication("application/x-vnd.Quillforge-Listener"), m_thread([this] { Run(); }) {}

ListeningApp::~ListeningApp() {
    PostMessage(B_QUIT_REQUESTED);
    // The queue must outlive the loop that appends to it.
    m_thread.join();
}

void ListeningApp::MessageReceived(BMessage* message) {
    if (message->what == MSG_DB_NOTIFICATION)
        m_notifications.push_back(*message);
}

// `next` lives outside the repeated check, so a match taken from the queue is kept when the wait
// ends. If none comes, the test fails and the last one dropped is returned.
BMessage ListeningApp::Next(uint32 action) {
    BMessage next;
    EXPECT_TRUE(Eventually([&] {
        const BAutolock lock(this);
        while (!m_notifications.empty() && next.FindInt32("action") != static_cast<int32>(action)) {
            next = m_notifications.front();
            m_notifications.pop_front();
        }
        return next.FindInt32("action") == static_cast<int32>(action);
    }));
    return next;
}

// The server and the client are members, so both exist before this opens the file.
QuarryTest::QuarryTest() {
    EXPECT_EQ(Open(m_path), B_OK);
}

QuarryTest::~QuarryTest() {
    // A test may have stopped the server itself.
    if (m_server->Id() > 0) {
        EXPECT_TRUE(m_server->Stop());
    }
    for (const auto& entry : std::filesystem::directory_iterator(HomePath(""))) {
        if (!entry.path().filename().string().starts_with('.'))
            std::filesystem::remove_all(entry);
    }
}

status_t QuarryTest::Open(const std::string& path, bool backup) {
    return m_client.Open(path.c_str(), kDataFileType, backup);
}

void QuarryTest::Store(uint32 uid, const std::string& text, uint32 kind) {
    BMessage record;
    record.AddString("text", text);
    m_client.Store(kind, uid, record);
}

void QuarryTest::Commit() {
    m_client.Commit();
    // The answer comes after the commit sent before it, which makes this the wait.
    OpenPath();
}

std::string QuarryTest::OpenPath() {
    LibString path;
    m_client.GetPath(path);
    return path.String();
}

std::string QuarryTest::Contacts() {
    std::string text;
    BMessage record;
    uint32 uid = 0;
    for (int32 position = 0;; ++position) {
        const status_t status = m_client.ObtainNext(KIND_CONTACT, position, uid, record);
        // Running past the last position is the normal end; another status discards the text
        // gathered so far.
        if (status != B_OK)
            return status == DB_NOT_HELD ? text : "failed";
        text += Describe(uid, record);
    }
}

std::string QuarryTest::ContactsIn(const std::string& path) {
    // The server holds the file against other writers; what a copy of it holds is on the disk.
    const auto copy = std::filesystem::temp_directory_path() / "inspected";
    std::error_code error;
    // `copy_file` refuses a target that exists, so the copy of an earlier call has to go first.
    std::filesystem::remove(copy, error);
    std::filesystem::copy_file(path, copy, error);
    return error ? "failed" : ContactsOf(copy);
}

std::string QuarryTest::ContactsOf(const std::string& path) {
    DataFile file;
    if (file.Open(path) != B_OK)
        return "failed";
    std::string text;
    RecordKey key{KIND_CONTACT};
    // `UidAt` fills in the uid of the key that `Fetch` then uses.
    for (int32 position = 0; file.UidAt(key.kind, position, key.uid) == B_OK; ++position) {
        std::string_view bytes;
        BMessage record;
        if (file.Fetch(key, bytes) != B_OK ||
            record.Unflatten(bytes.data(), std::ssize(bytes)) != B_OK)
            return "failed";
        text += Describe(key.uid, record);
    }
    return text;
}

void WriteTexts(const std::string& path, uint32 count, uint32 damaged, Cut cut) {
    DataFile file;
    ASSERT_EQ(file.Open(path), B_OK);
    for (uint32 uid = 1; uid <= count; ++uid) {
        BMessage record;
        record.AddString("text", std::to_string(uid));
        const std::string flat = record.Flattened();
        // Uids start at 1, so a `damaged` of 0 leaves every record whole; with a count of 3 and
        // `damaged` 2, records 1 and 3 are whole.
        if (uid != damaged)
            file.Store({KIND_CONTACT, uid}, flat);
        else
            file.Store({KIND_CONTACT, uid},
                       cut == Cut::First ? flat.substr(1) : flat.substr(0, flat.size() - 1));
    }
    ASSERT_EQ(file.Commit(), B_OK);
}

void QuarryTest::ExpectEachWayOfOpening(const std::string& path,
                                        const std::function<std::string()>& walk,
                                        const std::string& expected) {
    for (const bool later : {false, true}) {
        m_client.Close(); // Only a server that holds no file answers before the checks.
        const status_t opened =
            later ? m_client.OpenBeforeChecking(path.c_str(), kDataFileType, false) : Open(path);
        // A failed open leaves the function, so the second way is not tried after the first fails.
        ASSERT_EQ(opened, B_OK) << later;
        EXPECT_EQ(walk(), expected) << later;
        EXPECT_EQ(m_client.Checked(), B_OK) << later;
        EXPECT_EQ(walk(), expected) << later;
    }
}
