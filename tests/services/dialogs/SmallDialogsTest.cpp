/*
 * Drives the tip, file properties and maintenance dialogs as real windows, clicking their controls
 * and reading back what the views show. ShowTip opens a fresh TipOfDayWin for each tip, so the
 * place reached passes from call to call only in the file's "tip" attribute. The other tests keep
 * one window throughout, and two of them close and reopen it to see what it remembers.
 */
#include "foundation/files/LibNode.h"
#include "foundation/time/LibDateTime.h"
#include "model/Commands.h"
#include "model/settings/SettingsFolder.h"
#include "platform/interface/controls/BControl.h"
#include "platform/interface/text/BTextView.h"
#include "services/dialogs/FilePropertiesView.h"
#include "services/dialogs/FilePropertiesWin.h"
#include "services/dialogs/MaintWindow.h"
#include "services/dialogs/TipOfDayWin.h"
#include "support/TestPaths.h"
#include "support/driver/ListeningApplication.h"
#include "support/store/RunningStore.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

/// In a new window, as after a restart.
std::string ShowTip(const std::string& path) {
    const auto window = driver::Show(new TipOfDayWin);
    window->SetTipsPath(path.c_str());
    driver::Click(window.get(), "next_btn");
    auto* view = driver::Get<BTextView>(window.get(), "tip");
    std::string tip;
    driver::Inspect(window.get(), [&] {
        tip = view->Text();
        EXPECT_LT(view->TextHeight(0, view->CountLines()), view->Bounds().Height() - 18) << tip;
    });
    return tip;
}

TEST(TipOfDay, GoesRoundTheTipsOfItsFile) {
    // Text before the first # is no tip, and the last tip is followed by the first: a, b, c, a. A
    // position out of range, 7 or -1, starts at the first tip. An empty tip sends the round back
    // to the start, so c is not reached, and a last tip without a closing # is repeated.
    const struct {
        const char* file;
        int32 position;
        const char* shown;
    } cases[] = {
        {"about\n#0\na\nA\n#\nb\n#\nc\n#\n", 0, "a\nA\nb\nc\na\nA\n"},
        {"#\na\n#\nb\n#\n", 7, "a\nb\na\nb\n"},
        {"#\na\n#\n#\nc\n#\n", 0, "a\na\na\na\n"},
        {"#\na\n#\nb", -1, "a\nbbb"},
    };
    const std::string path = HomePath("tips");
    for (const auto& [file, position, expected] : cases) {
        WriteFile(path, file);
        LibNode(path.c_str()).WriteInt32Attr("tip", position);
        std::string shown;
        for (int count = 0; count < 4; ++count)
            shown += ShowTip(path);
        EXPECT_EQ(shown, expected);
    }
    for (const char* unreadable : {"missing", "."})
        EXPECT_EQ(ShowTip(HomePath(unreadable)), "No tips currently available.\n\nSorry.");
}

TEST(TipOfDay, ShowsEveryInstalledTipWhole) {
    const std::string file = ReadFile(EtcPath("tips").Path());
    std::set<std::string> tips;
    // Stops at the first tip seen before, so it does not matter where the round begins. Tips lie
    // between marks, 4 marks making 3 tips, hence the - 1 below.
    while (tips.insert(ShowTip(EtcPath("tips").Path())).second) {
    }
    EXPECT_EQ(std::ssize(tips), std::ranges::count(file, '#') - 1);
}

// Escape, the one other way out, reports the box as OK does.
TEST(TipOfDay, ReportsItsBoxOnOkAndOnEscape) {
    driver::ListeningApplication application;
    const auto window = driver::Show(new TipOfDayWin);
    for (const bool byEscape : {false, true}) {
        driver::Change(window.get(), [&] { window->Show(); });
        // The box keeps its state while the window is closed: the first click unticks it, so OK
        // reports false, and the second ticks it again, so Escape reports true.
        driver::Click(window.get(), "show_next_time");
        if (byEscape)
            driver::PressKey(B_ESCAPE);
        else
            driver::Click(window.get(), "ok_btn");
        const std::vector<BMessage> closed = application.Take(MSG_TIP_CLOSED);
        ASSERT_EQ(closed.size(), 1u) << byEscape;
        EXPECT_TRUE(closed[0].HasBool("show") && closed[0].FindBool("show") == byEscape)
            << byEscape;
        EXPECT_EQ(driver::FindWindow("TipOfDay"), nullptr);
    }
}

TEST(FileProperties, WritesSizeAndShare) {
    // 1536 / 1024 gives 1.5 KB, while 5 << 30 bytes stay in MB as 5120. A share that is not a
    // number is written as 0.0 %.
    const struct {
        int64 size;
        double used;
        const char* sizeText;
        const char* usedText;
    } cases[] = {
        {1536, 0.25, "1.5 KB", "25.0 %"},
        {int64{5} << 30, 1, "5120.0 MB", "100.0 %"},
        {0, NAN, "0.0 bytes", "0.0 %"},
    };
    const RunningStore store;
    const auto window = driver::Show(new FilePropertiesWin(store.Context()));
    const auto& values = driver::Get<FilePropertiesView>(window.get(), "view")->Values();
    for (const auto& [size, used, sizeText, usedText] : cases) {
        window->SetTo(size, 1545, LibDateTime(), LibDateTime(), used, "1.0");
        EXPECT_STREQ(values[0], sizeText);
        EXPECT_STREQ(values[4], usedText);
    }
}

TEST(Maintenance, OkStartsNothingAndCancelKeepsTheChoices) {
    const auto window = driver::Show(new MaintWindow);
    driver::Click(window.get(), "purge");
    driver::Click(window.get(), "apply");
    EXPECT_NE(driver::FindWindow("Maintenance"), nullptr);
    driver::Click(window.get(), "cancel");
    EXPECT_EQ(driver::FindWindow("Maintenance"), nullptr);

    // Cancel leaves the window object alive, so Pop brings the same one back with its ticks.
    window->Pop();
    EXPECT_EQ(driver::WaitForWindow("Maintenance"), window.get());
    std::string ticked;
    driver::Inspect(window.get(), [&] {
        for (const char* box : {"reinex", "defragment", "purge"})
            ticked += driver::Get<BControl>(window.get(), box)->Value() == B_CONTROL_ON ? box : "";
    });
    EXPECT_EQ(ticked, "purge");
}

} // namespace
