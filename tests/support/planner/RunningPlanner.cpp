/*
 * Runs the whole program for a test, with a database server and a companion process beside the
 * application's own thread. The first constructor writes a sample file and links it as the last
 * one opened, so Start finds it without a path. The end goes in the opposite order: the
 * application leaves the roster and is let go, then the server is stopped, then the files are
 * removed. Post and Stored both go through Settle, so a test sees the state after its earlier
 * commands.
 */
#include "support/planner/RunningPlanner.h"

#include "model/settings/SettingsFolder.h"
#include "model/settings/SharedGeneralData.h"
#include "model/store/podInterface.h"
#include "platform/app/BRoster.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/storage/entry_ref.h"
#include "support/TestPaths.h"

#include <filesystem>

namespace {

BMessage FilesNamed(const std::string& path) {
    BMessage files(B_REFS_RECEIVED);
    if (const entry_ref ref(path); ref.IsSet())
        files.AddRef("refs", &ref);
    return files;
}

/// Takes its file from the test, and not from the test program's command line.
class TestedPlanner : public ContactApp {
public:
    explicit TestedPlanner(const std::string& path) : ContactApp(FilesNamed(path)) {
        BMessage files = FilesNamed(path);
        // Calls the base by name to get past the override, which drops files while the program is
        // launching.
        ContactApp::RefsReceived(&files);
    }

    void RefsReceived(BMessage* message) override {
        if (!IsLaunching())
            ContactApp::RefsReceived(message);
    }
};

void Await(const std::function<bool()>& condition, const char* failure) {
    if (!driver::WaitUntil(condition))
        driver::Fail(failure);
}

bool PlannerRuns() {
    return be_roster->IsRunning(kPlannerSignature);
}

} // namespace

RunningPlanner::RunningPlanner(NotStarted)
    : m_server(std::in_place), m_companion("TidewaterZidovirOvr", kCompanionSignature) {}

RunningPlanner::RunningPlanner(const sample::Content& content) : RunningPlanner(NotStarted()) {
    // Stored before Start, so that the program finds the tip of the day already off.
    SharedGeneralData defaults;
    defaults.SetTipOfDay(false);
    defaults.SetToSystem();

    m_path = HomePath("Planner");
    // An earlier test's store in this process may have left its file under the same name.
    std::filesystem::remove(m_path);
    if (sample::WriteFile(m_path, content) != B_OK)
        driver::Fail("cannot write the data file");
    // Restart relies on this link too, as it starts the program again without a path.
    std::filesystem::create_symlink(m_path, SettingsPath("last_opened_db").Path());
    Start();
}

RunningPlanner::~RunningPlanner() {
    if (m_application) {
        // A thread that waits at a box or in a menu would hold up the end.
        driver::CloseMenus();
        while (BWindow* alert = driver::FindAlert()) {
            // The alert may have closed since it was found, in which case the lock fails and the
            // loop looks again. Quit also gives up the window's lock, so no unlock follows.
            if (BMessenger(alert).LockTarget())
                alert->Quit();
            driver::WaitForQuiet();
        }
        m_application.reset();
    }
    StopServer();
    std::filesystem::remove(m_path);
    std::filesystem::remove_all(std::filesystem::path(SettingsPath("any").Path()).parent_path());
}

void RunningPlanner::Start(const std::string& path) {
    m_application.emplace([&] { return std::make_unique<TestedPlanner>(path); });
    Settle();
}

void RunningPlanner::Quit(const std::string& answer) {
    be_app->PostMessage(B_QUIT_REQUESTED);
    if (!answer.empty()) {
        Await(
            [&] {
                // This runs again on each check of the wait, so questions that come one after
                // another are all answered. An alert without such a button is left alone.
                if (BWindow* alert = driver::FindAlert()) {
                    if (BView* button = driver::FindView(alert, answer))
                        driver::Click(button);
                }
                return !PlannerRuns();
            },
            "the program does not end");
    }
    WaitForEnd();
}

void RunningPlanner::WaitForEnd() {
    Await([] { return !PlannerRuns(); }, "the program does not end");
    // Let go only after the program has ended by itself; earlier, the destructor would call Quit
    // on it and cut the quit request short.
    m_application.reset();
}

void RunningPlanner::Restart(const std::string& answer) {
    Quit(answer);
    StopServer();
    m_server.emplace();
    Start();
}

// The request queues behind the program's last ones. It also reaches a server that the program has
// launched itself.
void RunningPlanner::StopServer() {
    if (be_roster->IsRunning(kQuarrySignature))
        BMessenger(kQuarrySignature).SendMessage(B_QUIT_REQUESTED);
    Await([] { return !be_roster->IsRunning(kQuarrySignature); }, "the server does not end");
    m_server.reset();
}

ContactWin* RunningPlanner::Window() const {
    return static_cast<ContactApp*>(be_app)->MainWindow();
}

void RunningPlanner::Post(const BMessage& command) const {
    be_app->PostMessage(&command);
    Settle();
}

void RunningPlanner::Settle() const {
    driver::WaitForQuiet();
    LibString path;
    // The path is not used. The question is asked for its round trip to the database, and the
    // second wait covers whatever that sets off.
    ContactData::data->database.GetPath(path);
    driver::WaitForQuiet();
}

BMessage RunningPlanner::Stored(uint32 kind, uint32 uid) const {
    Settle();
    BMessage record;
    const status_t status = ContactData::data->database.Obtain(kind, uid, record);
    // A record that is not held is a valid answer and comes back as an empty message; any other
    // error fails the test with its text.
    if (status != B_OK && status != DB_NOT_HELD)
        driver::Fail(DatabaseStatusText(status).String());
    return record;
}
