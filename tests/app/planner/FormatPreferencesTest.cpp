/*
 * Drives a running planner through its Preferences window and checks that saved settings reach an
 * open event window, a modem line and the contact table. The fixture's helpers post a request,
 * wait for a window by name and work its controls. Each test shows a panel, changes it and saves
 * before it looks at the effect, since Save also lets the planner settle.
 */
#include "contacts/ContactTable.h"
#include "foundation/time/LibDate.h"
#include "model/Commands.h"
#include "platform/interface/text/BTextView.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

using namespace driver;

namespace {

class PlannerFormats : public testing::Test {
protected:
    BWindow* ShowPanel(const char* label) {
        BMessage request(MSG_SHOW_PREFERENCES);
        request.AddString("name", label);
        planner.Post(request);
        return WaitForWindow("Preferences");
    }

    void Save(BWindow* preferences) {
        Click(preferences, "save_button");
        planner.Settle();
    }

    static void TypeInto(BWindow* window, const char* entry, const std::string& text) {
        Click(window, entry);
        // Command-A selects what the entry holds, so the typed text replaces it instead of adding
        // to it.
        PressKey('a', B_COMMAND_KEY);
        Type(text);
    }

    static std::string TextOf(BWindow* window, const char* entry) {
        const auto* view = Get<BTextView>(window, entry);
        std::string text;
        Inspect(window, [&] { text = view->Text(); });
        return text;
    }

    BWindow* NewEvent() {
        BMessage request(MSG_NEW_EVENT);
        request.AddInt32("start_date", LibDate(7, 5, 2001).GetJulian());
        planner.Post(request);
        return WaitForWindow("EventWin");
    }

    RunningPlanner planner;
};

TEST_F(PlannerFormats, DatesAndTimesChangeInAnOpenWindowAndStaySoAfterARestart) {
    const auto expectNewFormats = [](BWindow* editor) {
        EXPECT_EQ(TextOf(editor, "start_date"), "2001-May-07");
        // The request for the new event names no time, so just the separator is checked.
        EXPECT_NE(TextOf(editor, "start_time").find('.'), std::string::npos);
    };
    BWindow* editor = NewEvent();
    BWindow* preferences = ShowPanel("Date");
    Click(preferences, "zero_padding");
    TypeInto(preferences, "format", "y-m-d");
    Save(preferences);
    // The window stays open after a save, so the pointer from the first call serves for this panel
    // too.
    ShowPanel("Time");
    PickFromField(preferences, "seperator", ". (Period)");
    Save(preferences);
    expectNewFormats(editor);

    planner.Restart();
    expectNewFormats(NewEvent());
}

TEST_F(PlannerFormats, ACallUsesTheSavedPortMethodAndRegion) {
    const int line = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_EQ(unlockpt(line), 0);
    // Keeps the line up while the program opens and closes the port.
    const int held = open(ptsname(line), O_RDWR | O_NOCTTY | O_CLOEXEC);
    const std::string port = HomePath(".ports/line");
    ASSERT_EQ(symlink(ptsname(line), port.c_str()), 0);
    // Plays the modem for one command. A byte is added before it is tested for the carriage
    // return, so the result ends in one. Each byte may take up to 30 seconds; on a timeout the
    // part read so far is returned.
    const auto answerCommand = [&] {
        std::string command;
        pollfd input{line, POLLIN, 0};
        for (char byte = 0; byte != '\r' && poll(&input, 1, 30'000) > 0; command += byte)
            EXPECT_EQ(read(line, &byte, 1), 1);
        EXPECT_EQ(write(line, "OK\r\n", 4), 4);
        return command;
    };

    BWindow* preferences = ShowPanel("Modem");
    Click(preferences, "factory_button");
    Click(preferences, "pulse_dial");
    Save(preferences);
    ShowPanel("Telephone");
    PickFromField(preferences, "_region", "Office");
    TypeInto(preferences, "local_dial_out", "9");
    TypeInto(preferences, "area_code", "555");
    Save(preferences);

    BMessage request(MSG_DIAL_NUMBER);
    request.AddString("number", "(555) 123-4567");
    be_app->PostMessage(&request);
    answerCommand();
    answerCommand();
    // The number's area code equals the saved 555 and is left off, 9 goes in front, and P asks for
    // pulse dialling: (555) 123-4567 ends up as P91234567.
    EXPECT_EQ(answerCommand(), "ATDWP91234567;\r");
    WaitForWindow("Dial")->PostMessage(B_QUIT_REQUESTED);
    EXPECT_EQ(answerCommand(), "ATH\r");

    planner.Quit();
    unlink(port.c_str());
    close(held);
    close(line);
}

TEST_F(PlannerFormats, ANewTelephoneKindGetsAColumn) {
    BWindow* preferences = ShowPanel("Telephones");
    auto* kinds = Get<TableListView>(preferences, "table");
    Change(preferences, [&] { kinds->Select(0); });
    Click(preferences, "add_button");
    // The keys go to whatever has the focus, so the click on add must leave the new kind's name
    // ready for typing.
    Type("Boat");
    Save(preferences);
    Inspect(planner.Window(),
            [&] { EXPECT_NE(planner.Window()->Table()->ColumnAt("phone_loc/Boat"), nullptr); });
}

} // namespace
