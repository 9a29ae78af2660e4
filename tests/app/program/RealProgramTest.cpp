/*
 * Runs the built programs as separate processes on a real desktop and works them with xdotool, as
 * a user would with keyboard and mouse. Each test starts the desktop, clears what earlier runs
 * left behind, and then starts the companion, the server and the planner in that order. Input goes
 * through In, which waits for the expected window first, so a chain of calls also checks that the
 * windows follow one another. What was stored is read from the data file after the planner has
 * ended.
 */
#include "model/Commands.h"
#include "model/records/pimContact.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/SharedGeneralData.h"
#include "model/store/podInterface.h"
#include "platform/app/BRoster.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/InstalledPrograms.h"
#include "support/Eventually.h"
#include "support/QuarryProcess.h"
#include "support/RealDesktop.h"
#include "support/TestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

/// Waits until the window with this title has the keyboard, and then works it.
testing::AssertionResult In(const std::string& title, const std::string& actions) {
    const std::string activeTitle = "xdotool getwindowfocus getwindowname 2>&1";
    // The brackets mark both ends of the title, so that "New" is not found inside a longer one.
    // Callers assert the result, which keeps later keys from going to the wrong window.
    if (!Prints(activeTitle + " | sed 's/.*/<&>/'", "<" + title + ">"))
        return testing::AssertionFailure()
               << "'" << Output(activeTitle) << "' is active, not '" << title << "'";
    Output("xdotool " + actions);
    return testing::AssertionSuccess();
}

/// Read once the planner has left the file: while it runs, no other program may use the file.
void ExpectAnnabelIn(const std::string& path) {
    podInterface client;
    ASSERT_EQ(client.Open(path.c_str(), kDataFileType, false), B_OK);
    BMessage record;
    ASSERT_EQ(client.Obtain(KIND_CONTACT, 1, record), B_OK);
    EXPECT_EQ(pimContact(record).Name().GetFullName(), "Annabel");
}

/// Each test begins as a first start, whichever ran before it, but without the tip of the day.
void ForgetEarlierRuns() {
    // The files are not there on a first run, and with an error code the removal does not throw.
    std::error_code ignored;
    std::filesystem::remove(SettingsPath("last_opened_db").Path(), ignored);
    for (const char* name : {"Work", "Work.backup"})
        std::filesystem::remove(HomePath(name), ignored);
    SharedGeneralData defaults;
    defaults.SetTipOfDay(false);
    defaults.SetToSystem();
}

TEST(RealProgram, KeepsAContactFromOneRunToTheNext) {
    ASSERT_TRUE(StartDesktop());
    ForgetEarlierRuns();
    const ProgramProcess companion("TidewaterZidovirOvr", kCompanionSignature);
    const std::string mainWindow = "Tidewater Planner : Work";
    {
        // The server is declared before the planner and so outlives it when the block ends. The
        // companion stays up through both runs.
        const QuarryProcess server;
        ProgramProcess planner("TidewaterPlanner", kPlannerSignature);
        ASSERT_TRUE(In("TidewaterPlanner", "key Return"));
        // The argument count tells xdotool where the typed text ends, so that "key Return" is
        // taken as the next command and not typed as well.
        ASSERT_TRUE(In("New", "type --args 1 " + HomePath("Work") + " key Return"));
        ASSERT_TRUE(In(mainWindow, "key ctrl+n"));
        ASSERT_TRUE(In("Contact", "type --args 1 Annabel key Return"));
        ASSERT_TRUE(In(mainWindow, "key ctrl+q"));
        EXPECT_TRUE(planner.Wait());
    }

    const QuarryProcess server;
    ProgramProcess planner("TidewaterPlanner", kPlannerSignature);
    // No file is chosen this time: the title with "Work" shows that the planner opened the last
    // one by itself.
    ASSERT_TRUE(In(mainWindow, "key ctrl+a ctrl+e"));
    ASSERT_TRUE(In("Contact", "key Return")); // This stores what the card shows.
    ASSERT_TRUE(In(mainWindow, "key alt+F4"));
    EXPECT_TRUE(planner.Wait());
    ExpectAnnabelIn(HomePath("Work"));
}

TEST(RealProgram, ComesBackWithItsFileWhenTheAdministratorRestartsIt) {
    ASSERT_TRUE(StartDesktop());
    ForgetEarlierRuns();
    ProgramProcess companion("TidewaterZidovirOvr", kCompanionSignature);
    ProgramProcess server("Quarry", kQuarrySignature);
    ProgramProcess planner("TidewaterPlanner", kPlannerSignature);
    const std::string mainWindow = "Tidewater Planner : Work";
    ASSERT_TRUE(In("TidewaterPlanner", "key Return"));
    ASSERT_TRUE(In("New", "type --args 1 " + HomePath("Work") + " key Return"));
    ASSERT_TRUE(In(mainWindow, "key ctrl+n"));
    ASSERT_TRUE(In("Contact", "type --args 1 Annabel key Return"));
    // Shift does nothing by itself. The call is there to wait until the card has closed and the
    // main window has the keyboard again.
    ASSERT_TRUE(In(mainWindow, "key shift"));

    ProgramProcess admin("TidewaterAdmin", kAdminSignature);
    // On a busy machine the window manager may hand the keyboard back to the planner's window once
    // the card has gone; a user would click the new window.
    Output("xdotool search --sync --name '^Tidewater Administrator$' windowactivate --sync");
    // The first window on xdotool's stack is the focused one, which makes the place of the click
    // relative to that window.
    ASSERT_TRUE(
        In("Tidewater Administrator", "getwindowfocus mousemove --window %1 244 119 click 1"));
    // These are the processes started above, and all three have to end. What runs afterwards are
    // new ones that the test has no process object for, which is why they are told to quit by
    // signature below.
    for (ProgramProcess* program : {&planner, &companion, &server})
        EXPECT_TRUE(program->Wait());
    EXPECT_TRUE(In(mainWindow, "key shift"));
    EXPECT_TRUE(be_roster->IsRunning(kCompanionSignature));

    for (const char* signature : {kPlannerSignature, kCompanionSignature, kQuarrySignature}) {
        BMessenger(signature).SendMessage(B_QUIT_REQUESTED);
        EXPECT_TRUE(Eventually([&] { return !be_roster->IsRunning(signature); })) << signature;
    }
    // The server was the last to quit, and the client needs one running to read the file.
    const QuarryProcess again;
    ExpectAnnabelIn(HomePath("Work"));
}

TEST(RealProgram, AWindowAskedForAgainComesToTheFront) {
    ASSERT_TRUE(StartDesktop());
    ForgetEarlierRuns();
    const ProgramProcess companion("TidewaterZidovirOvr", kCompanionSignature);
    const QuarryProcess server;
    ProgramProcess planner("TidewaterPlanner", kPlannerSignature);
    const std::string mainWindow = "Tidewater Planner : Work";
    ASSERT_TRUE(In("TidewaterPlanner", "key Return"));
    ASSERT_TRUE(In("New", "type --args 1 " + HomePath("Work") + " key Return"));
    ASSERT_TRUE(In(mainWindow, "key ctrl+n"));
    ASSERT_TRUE(In("Contact", "type --args 1 Annabel key Return"));

    const auto topmost = [] {
        // The window manager lists the windows from the bottom up, so the last number is the one
        // on top.
        const std::string stack = Output("xprop -root _NET_CLIENT_LIST_STACKING");
        return Output("xdotool getwindowname " + stack.substr(stack.rfind(' ') + 1));
    };
    const BMessenger application(kPlannerSignature);
    const struct {
        const char* title;
        std::string keys;
        uint32 command;
    } kWindows[] = {
        {"Contact", "ctrl+a ctrl+e", 0},
        {"Find", "ctrl+f", 0},
        {"Edit Event", "ctrl+shift+n", 0},
        {"Preferences", "", MSG_OPEN_PREFERENCES},
    };
    for (const auto& [title, keys, command] : kWindows) {
        // The first round opens the window. In the second it already exists behind the main window
        // and has to be raised, with the keyboard and the top place checked separately.
        for (int round = 0; round < 2; ++round) {
            // The user clicks the main window, and then asks for the window again.
            Output("xdotool search --name '^" + mainWindow + "$' windowactivate");
            ASSERT_TRUE(In(mainWindow, keys.empty() ? "key shift" : "key " + keys));
            if (command != 0)
                application.SendMessage(command);
            EXPECT_TRUE(In(title, "key shift")) << round;
            EXPECT_EQ(topmost(), title) << round;
        }
    }
    BMessenger(kPlannerSignature).SendMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(planner.Wait());
}

} // namespace
