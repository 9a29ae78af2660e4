/*
 * Shows which programs run, and restarts them as a sequence of steps driven by `Pulse`. The window
 * posts `MSG_RESTART_PROGRAMS`, `BeginRestart` rewinds the sequence and turns the pulse on, and
 * each pulse runs one step until the last turns it off. The planner stops first and starts last,
 * so its servers are asked to quit after it and launched before it. What the stop steps learn is
 * kept in members for the start steps.
 */
#include "postinstall/PostInstallApp.h"

#include "foundation/files/LibFile.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/support/BAutolock.h"
#include "postinstall/PostInstallView.h"
#include "postinstall/PostInstallWin.h"
#include "toolkit/shell/MessageBoxes.h"

#include <cstdio>
#include <utility>

namespace {

constexpr bigtime_t kStepInterval = 1'000'000;

bool LaunchServer(const char* path, app_info& info) {
    // The path replaces whatever ref the stop step recorded, so the servers start from their fixed
    // places even if they did not run before.
    return LibGetEntryRef(path, info.ref) && be_roster->Launch(&info.ref) == B_OK;
}

} // namespace

PostInstallApp::PostInstallApp() : BApplication(kAdminSignature) {}

void PostInstallApp::ReadyToRun() {
    auto* window = new PostInstallWin;
    window->SetPosition(LibWindow::kCenter);
    // Under the lock, a notice that crosses these questions is handled after them.
    const BAutolock lock(window);
    for (const PostInstallView::Program& program : PostInstallView::kPrograms)
        window->View()->SetRunning(program.signature, IsRunning(program.signature));
    window->Show();
}

void PostInstallApp::MessageReceived(BMessage* message) {
    if (message->what == MSG_RESTART_PROGRAMS)
        BeginRestart();
    else
        BApplication::MessageReceived(message);
}

void PostInstallApp::BeginRestart() {
    // A request in the middle of a sequence starts over at the first step.
    m_nextStep = 0;
    SetPulseRate(kStepInterval);
}

void PostInstallApp::Pulse() {
    // `m_nextStep` starts out at the end, so a pulse before the first request runs nothing.
    if (m_nextStep < std::size(kSteps)) {
        const auto step = kSteps[m_nextStep++];
        (this->*step)();
    }
    if (m_nextStep == std::size(kSteps))
        SetPulseRate(0);
}

bool PostInstallApp::IsRunning(const char* signature) {
    app_info info;
    // The roster can know a program that has no process; its team is then -1. `IsAvailable`
    // accepts that case.
    return be_roster->GetAppInfo(signature, &info) == B_OK && info.team != -1;
}

bool PostInstallApp::IsAvailable(const char* signature) {
    app_info info;
    return be_roster->GetAppInfo(signature, &info) == B_OK;
}

bool PostInstallApp::Shutdown(const char* signature, app_info& info) {
    app_info running;
    if (be_roster->GetAppInfo(signature, &running) != B_OK)
        return false;
    // Copied only after success, so that a failed lookup keeps what an earlier round recorded.
    info = running;
    BMessenger(signature).SendMessage(B_QUIT_REQUESTED, this);
    return true;
}

void PostInstallApp::StopPlanner() {
    std::fputs("shutdown tidewater planner\n", stderr);
    if (Shutdown(kPlannerSignature, m_planner))
        m_plannerWasRunning = true;
}

void PostInstallApp::StopCompanion() {
    std::fputs("shutdown tidewater planner server\n", stderr);
    Shutdown(kCompanionSignature, m_companion);
}

void PostInstallApp::StopQuarry() {
    std::fputs("shutdown quarry\n", stderr);
    Shutdown(kQuarrySignature, m_quarry);
}

void PostInstallApp::StartQuarry() {
    std::fputs("starting quarry\n", stderr);
    if (!LaunchServer(kQuarryFixedPath, m_quarry))
        LibInfoNoWait("Unable to start Quarry");
}

void PostInstallApp::StartCompanion() {
    std::fputs("starting tidewater planner server\n", stderr);
    LaunchServer(kCompanionFixedPath, m_companion);
}

void PostInstallApp::StartPlanner() {
    // The flag is cleared before the launch, so one stop leads to one start at most.
    if (!std::exchange(m_plannerWasRunning, false))
        return;
    std::fprintf(stderr, "starting tidewater planner from %s\n", m_planner.ref.Path());
    be_roster->Launch(&m_planner.ref);
}
