/*
 * Runs PostInstallApp inside the test process against programs started through be_roster, presses
 * its button and follows the restart by the colours of the lamps, the roster and the lines on
 * stderr. The fixture launches the programs, opens the window and stops everything again, so each
 * test begins with none of the three running. The last test starts the administrator as a process
 * of its own.
 */
#include "postinstall/PostInstallApp.h"

#include "platform/storage/InstalledPrograms.h"
#include "support/Eventually.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "toolkit/Colors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace driver;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

constexpr const char* kSignatures[] = {kPlannerSignature, kCompanionSignature, kQuarrySignature};
// What one press writes when no planner is to be brought back: all stops come before the first
// start. A planner that was running adds one more line.
constexpr char kServerLines[] = "shutdown tidewater planner\n"
                                "shutdown tidewater planner server\n"
                                "shutdown quarry\n"
                                "starting quarry\n"
                                "starting tidewater planner server\n";

// Sends the request anew on each try until the roster no longer lists the program. One that is not
// running passes on the first try.
void Stop(const char* signature) {
    EXPECT_TRUE(Eventually([&] {
        BMessenger(signature).SendMessage(B_QUIT_REQUESTED);
        return !be_roster->IsRunning(signature);
    }));
}

class Restart : public testing::Test {
protected:
    ~Restart() override {
        // The application goes first, so that its sequence cannot start a program again while they
        // are being stopped.
        m_application.reset();
        for (const char* signature : kSignatures)
            Stop(signature);
        // GoesOnWithoutQuarry points this variable at a folder of its own.
        setenv("TIDEWATER_PROGRAM_DIR", BuildPath("bin").c_str(), 1);
    }

    void StartAll() {
        ASSERT_EQ(be_roster->Launch(kQuarrySignature), B_OK);
        ASSERT_EQ(be_roster->Launch(kCompanionSignature), B_OK);
        ASSERT_EQ(be_roster->Launch(&m_planner), B_OK);
        ASSERT_TRUE(Eventually([] { return be_roster->IsRunning(kPlannerSignature); }));
    }

    void OpenWindow() {
        m_application.emplace([] { return std::make_unique<PostInstallApp>(); });
        m_window = WaitForWindow("Tidewater Administrator");
    }

    /// A letter for each lamp from the top: g(reen) or r(ed).
    bool LampsShow(const std::string& wanted) {
        return WaitUntil([&] {
            std::string lamps;
            for (const float y : {35.0f, 65.0f, 95.0f}) {
                const rgb_color color = ColorAt({Get(m_window, "PostInstallView"), {30, y}});
                // Any other colour gives '?', which no wanted text contains, so the wait goes on
                // until all three lamps are drawn.
                lamps += color == green_color ? 'g' : color == red_color ? 'r' : '?';
            }
            return lamps == wanted;
        });
    }

    // Takes a pulse rate of 0 as the sign that no step is left to do.
    static bool SequenceEnds() {
        return WaitUntil([] { return be_app->PulseRate() == 0; });
    }

    // Canonical, because the path is compared with the one on stderr and with the ref that the
    // roster reports.
    const entry_ref m_planner{
        std::filesystem::canonical(BuildPath("tests/test_planner_stand_in")).string()};
    std::optional<RunningApplication> m_application;
    BWindow* m_window = nullptr;
};

TEST_F(Restart, StopsAndStartsAllThreeASecondApart) {
    StartAll();
    OpenWindow();
    ASSERT_TRUE(LampsShow("ggg"));

    CaptureStderr();
    const bigtime_t start = system_time();
    Click(m_window, "ok_btn");
    for (const char* lamps : {"rrr", "ggg"})
        EXPECT_TRUE(LampsShow(lamps)) << lamps;
    // Six lines, a second apart, leave five gaps: at least 5'000'000 microseconds.
    EXPECT_GE(system_time() - start, 5'000'000);
    EXPECT_TRUE(SequenceEnds());
    EXPECT_EQ(GetCapturedStderr(), std::string(kServerLines) + "starting tidewater planner from " +
                                       m_planner.Path() + "\n");

    // The top lamp is the planner's. It is not running at the next press, so that round must not
    // start it.
    Stop(kPlannerSignature);
    EXPECT_TRUE(LampsShow("rgg"));

    // The planner of the last round is forgotten.
    CaptureStderr();
    Click(m_window, "ok_btn");
    EXPECT_TRUE(SequenceEnds());
    EXPECT_EQ(GetCapturedStderr(), kServerLines);
    EXPECT_TRUE(LampsShow("rgg"));
}

TEST_F(Restart, ASecondPressStillBringsThePlannerBack) {
    StartAll();
    OpenWindow();
    Click(m_window, "ok_btn");
    // The second press comes when the planner is already gone, so its ref must survive from the
    // first press.
    ASSERT_TRUE(WaitUntil([] { return !be_roster->IsRunning(kPlannerSignature); }));
    Click(m_window, "ok_btn");
    ASSERT_TRUE(LampsShow("rrr"));
    ASSERT_TRUE(LampsShow("ggg"));
    app_info planner;
    be_roster->GetAppInfo(kPlannerSignature, &planner);
    EXPECT_EQ(planner.ref, m_planner);
}

TEST_F(Restart, GoesOnWithoutQuarry) {
    const std::string folder = HomePath("programs");
    std::filesystem::create_directory(folder);
    // The folder holds the companion but no Quarry, whose launch must therefore fail.
    std::filesystem::create_symlink(BuildPath("bin/TidewaterZidovirOvr"),
                                    folder + "/TidewaterZidovirOvr");
    setenv("TIDEWATER_PROGRAM_DIR", folder.c_str(), 1);
    OpenWindow();

    Click(m_window, "ok_btn");
    EXPECT_TRUE(WaitUntil([] { return be_roster->IsRunning(kCompanionSignature); }));
    EXPECT_EQ(AnswerAlert("OK"), "Unable to start Quarry");
    // The planner never ran and Quarry could not start; only the companion in the middle is up.
    EXPECT_TRUE(LampsShow("rgr"));

    ClickCloseBox(m_window);
    EXPECT_TRUE(WaitUntil([] { return !be_roster->IsRunning(kAdminSignature); }));
}

TEST(AdminProgram, EndsCleanlyWhenAsked) {
    const std::string program = BuildPath("bin/TidewaterAdmin");
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), nullptr);
        // Reached only if execl fails; _exit leaves without running the exit handlers copied from
        // the test process.
        _exit(EXIT_FAILURE);
    }
    ASSERT_TRUE(Eventually([] { return be_roster->IsRunning(kAdminSignature); }));
    Stop(kAdminSignature);
    int status = -1;
    waitpid(child, &status, 0);
    // A wait status of 0 means exit code 0 and no signal.
    EXPECT_EQ(status, 0);
}

} // namespace
