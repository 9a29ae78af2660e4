/*
 * Checks how a duration entry splits seconds into an amount and a unit, how it reports edits of
 * either field, and how a date view builds its text.
 */
#include "platform/interface/RecordingWindow.h"
#include "support/driver/DriverMenus.h"
#include "toolkit/widgets/entries/LibDurationEntry.h"
#include "toolkit/widgets/labels/DateTimeView.h"

#include <gtest/gtest.h>

TEST(LibDurationEntry, ShowsTheLargestUnitThatDivides) {
    LibDurationEntry entry(B_ORIGIN, "delay", true);
    EXPECT_EQ(entry.GetDuration(), 600);
    // 7200 is 2 hours, but 5400 is no whole number of hours and becomes 90 minutes. Zero and -120
    // stay in seconds, though larger units divide them.
    for (const auto& [seconds, unit] :
         {std::pair{7200, 3600}, {5400, 60}, {86400, 86400}, {45, 1}, {0, 1}, {-120, 1}}) {
        entry.SetValue(seconds);
        EXPECT_EQ(entry.GetMultiplier(), unit) << seconds;
        EXPECT_EQ(entry.GetDuration(), seconds);
    }
    // 100 holds one whole unit of 60; the other 40 seconds are dropped.
    entry.SetDuration(100, 60);
    EXPECT_EQ(entry.GetDuration(), 60);
    entry.SetDuration(400, 0);
    EXPECT_EQ(entry.GetDuration(), 400);
    EXPECT_FALSE(entry.Validate());

    LibDurationEntry withoutSeconds(B_ORIGIN, "delay", false);
    // Without seconds a plain value counts minutes, while GetDuration still answers in seconds.
    withoutSeconds.SetValue(90);
    EXPECT_EQ(withoutSeconds.GetDuration(), 90 * 60);
}

TEST(LibDurationEntry, ReportsBothOfItsFields) {
    auto* entry = new LibDurationEntry(BPoint(20, 20), "delay", false);
    entry->SetEditCommand('e');
    const auto window = driver::Show(new RecordingWindow({entry}));
    driver::DoubleClick(driver::Get(window.get(), "delay_amount"));
    // Selects the old amount so that 3 replaces it; with "hours" picked that makes 10800 seconds.
    driver::PressKey('a', B_COMMAND_KEY);
    driver::Type("3\n");
    EXPECT_EQ(window->TakeCommands(), "e");
    driver::PickFromField(window.get(), "delay_menu", "hours");
    EXPECT_TRUE(window->TakeCommands().starts_with("e"));
    driver::Inspect(window.get(), [&] { EXPECT_EQ(entry->GetDuration(), 10800); });
}

TEST(DateTimeView, ShowsAMomentAfterItsPrefix) {
    DateTimeView view(BRect(0, 0, 200, 15), "created", "Created");
    view.SetTo(LibDateTime(LibDate(7, 5, 2001), LibTime(14, 5, 0)));
    LibLocaleDate format;
    format.SetFormat("W D M");
    format.SetWeekdayFormat(LibLocaleDate::kLong);
    view.SetDateFormat(format);
    // The new format waits for Update; until then the old text stands.
    EXPECT_STREQ(view.Text(), "Created 7 May 2001 @ 2:05 PM");
    view.Update();
    EXPECT_STREQ(view.Text(), "Created Mon 7 May @ 2:05 PM");
}
