/*
 * Tests the day view of the calendar: the list of busy stretches by itself, and the view in its
 * window with real mouse drags. The fixture turns times written as hhmm into places on the grid,
 * and reads the outcome back either from the blocks on the screen or from the stored event. Tests
 * show the view and scroll to the hours they need before they touch the grid, since the spots are
 * worked out from where the times stand then.
 */
#include "calendar/day/DailyBusyList.h"
#include "calendar/day/DailyCellRect.h"
#include "calendar/day/DailyInsetView.h"
#include "calendar/tab/EventsTabFixture.h"
#include "model/settings/calendar/SharedDailyCalendarData.h"
#include "support/driver/Describe.h"
#include "toolkit/Colors.h"
#include "toolkit/shell/ShellCommands.h"

using namespace driver;

namespace {

class DayView : public EventsTabFixture {
protected:
    void ShowFrom(int32 time) {
        Load(MSG_SHOW_DAY_VIEW);
        const float y = Y(time);
        // The place is read beforehand, as Y goes through Read and is not called from within a
        // change.
        Change([&] { grid->ScrollTo(0, y); });
    }

    float Y(int32 time) {
        // For example, 1030 is 10 * 60 + 30 = 630 minutes.
        return Read([&] { return grid->TimeLocale(time / 100 * 60 + time % 100); });
    }
    // The spot can be moved a few pixels off the line of the time, to choose between the edge of
    // an event and its body.
    Spot At(int32 time, float below = 0) { return {grid, BPoint(150, Y(time) + below)}; }
    BRect Block(int32 index) {
        return Read([&] { return grid->Day().BlockAt(index)->Frame(); });
    }

    std::pair<int32, int32> StoredTimes(uint32 uid) {
        const pimEvent event = Stored(uid);
        const auto number = [](const LibTime& time) {
            return time.GetHours() * 100 + time.GetMinutes();
        };
        return {number(event.StartTime()), number(event.EndTime())};
    }

    DailyInsetView* grid = Get<DailyInsetView>(window.get(), "daily_inset");
};

// Stretches as "hhmm-hhmm", with "!" for an unavailable one.
std::string BusyBars(std::initializer_list<const char*> stretches) {
    const auto time = [](std::string_view text) {
        const int32 number = std::stoi(std::string(text));
        return LibTime(number / 100, number % 100, 0);
    };
    const auto number = [](const LibTime& time) {
        char text[24];
        std::snprintf(text, sizeof text, "%02d%02d", static_cast<int>(time.GetHours()),
                      static_cast<int>(time.GetMinutes()));
        return std::string(text);
    };
    DailyBusyList bars;
    for (const std::string_view stretch : stretches)
        bars.Add(time(stretch.substr(0, 4)), time(stretch.substr(5, 4)), stretch.ends_with('!'));
    std::string shown;
    for (const DailyBusy* bar : bars)
        shown += number(bar->start) + "-" + number(bar->end) + (bar->unavailable ? "!" : "") + " ";
    return shown;
}

TEST(DailyBusyList, JoinsOnlyStretchesAlikeThatMeetAnEnd) {
    // A new stretch is joined to an old one of its kind when one of its ends meets it or it lies
    // within. One that reaches past both ends stays apart, as 0800-1300 does. Joining stops at the
    // first partner: 0930-1130 lengthens 0900-1000 to 1130, and 1100-1200 stays as it was although
    // the two now overlap.
    const struct {
        std::initializer_list<const char*> added;
        std::string bars;
    } cases[] = {
        {{"0900-1000!", "0930-1100!"}, "0900-1100! "},
        {{"0900-1000!", "1000-1100!"}, "0900-1100! "},
        {{"1000-1100!", "0900-1030!"}, "0900-1100! "},
        {{"0900-1200!", "1000-1100!"}, "0900-1200! "},
        {{"0900-1200!", "0800-1300!"}, "0900-1200! 0800-1300! "},
        {{"0900-1000!", "1100-1200!", "0930-1130!"}, "0900-1130! 1100-1200! "},
        // One that is free is kept apart from those that are not, unless it lies within one.
        {{"0900-1000", "0930-1100!"}, "0900-1000 0930-1100! "},
        {{"0900-1000", "0800-0930!"}, "0900-1000 0800-0930! "},
        {{"0900-1200", "1000-1100!"}, "0900-1200 "},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(BusyBars(expected.added), expected.bars) << *expected.added.begin();
}

TEST_F(DayView, TheDateStandsAtTheStartOfTheBand) {
    Load(MSG_SHOW_DAY_VIEW);
    BView* header = Get<BView>(window.get(), "daily/header");
    const BRect band = Read([&] { return header->Bounds(); });
    // Both begin at the far side, so that a band without any dark dot fails the checks.
    float left = band.right;
    float lowest = band.top;
    for (float y = band.top + 2; y < band.bottom; ++y) {
        for (float x = band.left + 2; x < 25; ++x) {
            const rgb_color dot = ColorAt({header, BPoint(x, y)});
            if (dot.red < 100 && dot.green < 100 && dot.blue < 100) {
                left = std::min(left, x);
                lowest = std::max(lowest, y);
            }
        }
    }
    // The first letter begins 5 pixels in and sits 5 pixels above the bottom edge.
    EXPECT_GE(left, 5);
    EXPECT_LE(left, 7);
    EXPECT_GE(lowest, band.bottom - 7);
    EXPECT_LE(lowest, band.bottom - 4);
}

TEST_F(DayView, TimesAndPlacesAgreeInBothModes) {
    Load(MSG_SHOW_DAY_VIEW);
    EXPECT_EQ(grid->CountRows(), 57);
    for (const bool scroll : {false, true}) {
        Change([&] {
            SharedDailyCalendarData style;
            style.SetScroll(scroll);
            style.Zones().SetShow(1, false);
            tab->SetDailyStyle(style);
            EXPECT_FLOAT_EQ(grid->TimeLocale(9 * 60), 7 * grid->Spacing());
            // Turning a minute into a place and back has to give the same time. The minutes are
            // not split into hours, so 750 stands for 12:30.
            for (int32 minute = 12 * 60; minute <= 23 * 60 + 30; minute += 5)
                EXPECT_EQ(grid->TimeLocation(grid->TimeLocale(minute)), LibTime(0, minute, 0))
                    << minute;
        });
    }
}

TEST_F(DayView, OverlappingEventsShareTheWidthAndOneBusyBar) {
    // The events are made out of order, but the blocks are numbered by start: First, Second,
    // Third. Third begins after First has ended and so takes over its column, at half the width.
    CreateEvent("Third", today, 1030, 1130);
    CreateEvent("First", today, 900, 1000)->SetUnavailable(true);
    CreateEvent("Second", today, 930, 1100)->SetUnavailable(true);
    ShowFrom(800);

    EXPECT_EQ(Block(1).left, Block(0).right + 2);
    EXPECT_EQ(Block(2).left, Block(0).left);
    EXPECT_NEAR(Block(2).Width(), (grid->Bounds().Width() - grid->TimeSeperation()) / 2, 5);
    EXPECT_EQ(grid->BusyList().Size(), 1);
    // First and Second together keep the user busy from 9:00 to 11:00, so the dots just inside
    // these times are red and those just outside are not.
    for (const auto& [time, busy] :
         {std::pair{855, false}, {905, true}, {1055, true}, {1105, false}})
        EXPECT_EQ(ColorAt({grid, BPoint(grid->TimeSeperation() - 2, Y(time))}) == red_color, busy)
            << time;

    const BPoint icon = grid->Day().BlockAt(0)->IconFrame(DailyEvent::kUnavailable).LeftTop();
    MoveMouse({grid, icon + BPoint(4, 4)});
    MoveMouse({grid, icon + BPoint(5, 5)});
    EXPECT_STREQ(RecordingApplication::Last(MSG_EVENT_TIP).FindString("contents"),
                 "Unavailable for group scheduling");
    MoveMouse(At(1200));
    EXPECT_FALSE(RecordingApplication::Last(MSG_EVENT_TIP).FindBool("show"));
}

TEST_F(DayView, DraggingCreatesMovesAndStretches) {
    ShowFrom(800);
    PressMouse(At(900, 2));
    MoveMouse(At(1005, 2));
    EXPECT_TRUE(WaitUntil([] {
        const BMessage tip = RecordingApplication::Last(MSG_SHOW_TIP);
        return tip.FindBool("show") && strstr(tip.FindString("tip"), "10:05");
    }));
    ReleaseMouse();
    EXPECT_EQ(Stored(1).Title(), "Untitled");
    EXPECT_EQ(Stored(1).StartDate(), today);
    EXPECT_EQ(StoredTimes(1), std::pair(900, 1005));

    // Held by its body, the event moves by the two hours between the spots and keeps its length.
    Drag(At(930), At(1130, 1));
    EXPECT_EQ(StoredTimes(1), std::pair(1100, 1205));
    // Two pixels from an edge, the drag moves only that edge. The end is then pulled up past the
    // start, but half an hour is left, from 10:30 to 11:00.
    Drag(At(1100, 2), At(1030, 2));
    EXPECT_EQ(StoredTimes(1), std::pair(1030, 1205));
    Drag(At(1205, -2), At(900));
    EXPECT_EQ(StoredTimes(1), std::pair(1030, 1100));
}

TEST_F(DayView, DragsStayWithinTheDay) {
    CreateEvent("Film", today, 2000, 2130);
    ShowFrom(1800);
    const BPoint farBelow(150, Y(2300) + 150);
    Drag(At(2030), {grid, farBelow});
    const auto [start, end] = StoredTimes(1);
    // The drag goes far below 23:00, yet the film keeps its hour and a half and does not wrap
    // round to the next morning.
    EXPECT_GE(start, 2200);
    EXPECT_EQ(Stored(1).EndTime() - Stored(1).StartTime(), LibTime(1, 30, 0));
    EXPECT_GT(end, start);

    // A new event drawn down to the same spot has to stop at the same latest time as the one that
    // was moved.
    Drag(At(1900, 1), {grid, farBelow});
    EXPECT_EQ(StoredTimes(2), std::pair(1900, end));
}

TEST_F(DayView, ARepeatThatRunsPastMidnightKeepsItsLength) {
    pimEvent* watch = CreateEvent("Night watch", today, 2100, 100);
    watch->SetRepeatCycle("W1 #0");
    watch->SetUnavailable(true);
    ShowFrom(1800);
    EXPECT_EQ(ColorAt({grid, BPoint(grid->TimeSeperation() - 2, Y(2200))}), red_color);

    // The first drag holds the upper edge, which lengthens the watch to four and a half hours. The
    // next two hold the body: an hour later gives 21:30 to 2:00, and two and a half hours earlier
    // gives 19:00 to 23:30, with the end back before midnight.
    Drag(At(2100, 2), At(2030, 1));
    EXPECT_EQ(StoredTimes(1), std::pair(2030, 100));
    Drag(At(2030, 20), At(2130, 21));
    EXPECT_EQ(StoredTimes(1), std::pair(2130, 200));
    Drag(At(2130, 10), At(1900, 11));
    EXPECT_EQ(StoredTimes(1), std::pair(1900, 2330));
}

TEST_F(DayView, LongAndAllDayEventsStayPut) {
    // With one day added to yesterday's date, the fair also covers today.
    CreateEvent("Fair", today - 1, 900, 1000)->SetNumberOfDays(1);
    CreateEvent("Feast", today, 0, 0, kEventHoliday);
    ShowFrom(0);
    for (const int32 index : {0, 1}) {
        const BRect block = Block(index);
        Drag({grid, block.LeftTop() + BPoint(20, 40)}, {grid, block.LeftTop() + BPoint(20, 140)});
        EXPECT_EQ(Block(index), block);
    }
    EXPECT_TRUE(store.Stored(KIND_EVENT, 1).IsEmpty());
}

// A page takes smaller letters; the screen gets its own back at the next drawing.
TEST_F(DayView, LabelsDrawnOnAPageKeepTheirSizeOnTheScreen) {
    CreateEvent("Survey", today, 900, 1000);
    for (const auto& [command, name] :
         {std::pair{MSG_SHOW_DAY_VIEW, "daily_inset"}, {MSG_SHOW_MONTH_VIEW, "monthly"}}) {
        Load(command);
        auto* view = Get<CalendarView>(window.get(), name);
        // A description draws each view as a printed page does.
        Describe(window.get());
        // The size is set while drawing, so the view has to be drawn anew, and the wait lets that
        // happen before the size is read.
        Change([&] { view->Invalidate(); });
        WaitForQuiet();
        EXPECT_EQ(Read([&] { return view->FindDay(today)->Events().Get(0)->FontSize(); }), 10)
            << name;
    }
}

} // namespace
