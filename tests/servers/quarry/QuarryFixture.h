#pragma once

#include "model/store/podInterface.h"
#include "platform/app/BApplication.h"
#include "platform/app/BMessage.h"
#include "support/QuarryProcess.h"
#include "support/TestPaths.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

/// Keeps the server's notifications for the test to take.
class ListeningApp : public BApplication {
public:
    ListeningApp();
    ~ListeningApp() override;

    void MessageReceived(BMessage* message) override;

    /// Waits for the next notification with this action and drops those before it.
    BMessage Next(uint32 action);

private:
    std::deque<BMessage> m_notifications;
    std::thread m_thread;
};

/// Which byte of one record `WriteTexts` leaves out, so that the record is whole but no message.
enum class Cut { First, Last };

/// Writes a data file of contacts 1 to `count`, each a message holding its uid as "text", without
/// a server; the record of `damaged` lacks the byte that `cut` names.
void WriteTexts(const std::string& path, uint32 count, uint32 damaged, Cut cut);

/// A running server with a new data file open, and a client of it.
class QuarryTest : public testing::Test {
protected:
    QuarryTest();
    ~QuarryTest() override;

    status_t Open(const std::string& path, bool backup = false);
    void Store(uint32 uid, const std::string& text, uint32 kind = KIND_CONTACT);
    /// Commits, and returns once the server has dealt with it.
    void Commit();
    std::string OpenPath();
    /// Every contact of the open file by position, as "uid=text ...".
    std::string Contacts();
    /// The same for what a copy of the file alone holds, read without the server.
    static std::string ContactsIn(const std::string& path);
    /// The same for a file that no server holds, with what its journal rolls back.
    static std::string ContactsOf(const std::string& path);
    /// Opens the file with the checks at once and then with them after the first walk; each time
    /// `walk` says `expected` before and after the checks have ended.
    void ExpectEachWayOfOpening(const std::string& path, const std::function<std::string()>& walk,
                                const std::string& expected);

    const std::string m_path = HomePath("Work");
    ListeningApp m_app;
    std::optional<QuarryProcess> m_server{std::in_place};
    podInterface m_client;
};
