#pragma once

#include "platform/app/BApplication.h"
#include "platform/app/BRoster.h"

/// Stops the planner and its servers and starts them again, one step a second. It never waits for
/// a program to end.
class PostInstallApp : public BApplication {
public:
    PostInstallApp();

    void ReadyToRun() override;
    void MessageReceived(BMessage* message) override;
    void Pulse() override;
    bool QuitRequested() override { return true; }

    static bool IsRunning(const char* signature);
    static bool IsAvailable(const char* signature);

private:
    void BeginRestart();
    /// Asks the program to quit and describes it in `info`; false when it does not run.
    bool Shutdown(const char* signature, app_info& info);

    void StopPlanner();
    void StopCompanion();
    void StopQuarry();
    void StartQuarry();
    void StartCompanion();
    void StartPlanner();

    using Step = void (PostInstallApp::*)();
    static constexpr Step kSteps[] = {
        &PostInstallApp::StopPlanner,    &PostInstallApp::StopCompanion,
        &PostInstallApp::StopQuarry,     &PostInstallApp::StartQuarry,
        &PostInstallApp::StartCompanion, &PostInstallApp::StartPlanner,
    };

    size_t m_nextStep = std::size(kSteps);
    /// Kept until the planner was started again, even if the sequence begins anew meanwhile.
    bool m_plannerWasRunning = false;
    app_info m_planner;
    app_info m_companion;
    app_info m_quarry;
};
