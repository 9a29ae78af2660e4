/*
 * Changes events with the mouse in one calendar view and checks that the change is stored and
 * appears in the others, and that the tip over an event's icon comes and goes with the pointer.
 * The fixture starts a planner holding the two events of AddEvents. Its helpers switch to a view
 * and date, find the spot of an event or day, and read a stored record once the planner has
 * settled.
 */
#include "calendar/day/DailyCellRect.h"
#include "calendar/day/DailyInsetView.h"
#include "model/Commands.h"
#include "services/dialogs/EventTipView.h"
#include "support/EventsTabWindow.h"
#include "support/planner/RunningPlanner.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace driver;

// AddEvents creates the two in this order, which gives them these uids. The next event made gets
// 3.
constexpr uint32 kSurvey = 1;
constexpr uint32 kRowing = 2;
const LibDate kDay(12, 9, 2001);
/// By the menu item that shows them.
const std::map<std::string, std::string> kGrids = {
    {"Monthly", "monthly"}, {"Weekly", "weekly_inset"}, {"Daily", "daily_inset"}};

void AddEvents(ContactDataLooper&) {
    // Being unavailable gives this event the icon whose tip is tested below. The next one repeats,
    // so dragging it raises a question.
    CreateEvent("Survey", kDay, 900, 1000)->SetUnavailable(true);
    CreateEvent("Rowing", kDay + 1, 1800, 1900)->SetRepeatCycle("W1 #0");
}

class Calendar : public testing::Test {
protected:
    // The view is given by its menu label, which must be a key of kGrids, since at throws for
    // another. The date travels in the message as a Julian day number.
    CalendarView* Visit(const char* view, const LibDate& date) {
        PressFunctionKey(B_F2_KEY);
        PickMenuItem(planner.Window(), {"Event", view});
        BMessage request(MSG_GOTO_DATE);
        request.AddInt32("date", date.GetJulian());
        Change(planner.Window(), [&] { planner.Window()->PostMessage(&request); });
        return Get<CalendarView>(planner.Window(), kGrids.at(view));
    }
    /// The day's first event, or else the day.
    Spot In(CalendarView* grid, const LibDate& date) {
        BRect frame;
        Inspect(planner.Window(), [&] {
            // A drag that starts here picks up the event. On an empty day the same spot serves as
            // the place to drop it.
            const CalendarDay* day = grid->FindDay(date);
            frame = day->Events().IsEmpty() ? day->Frame() : day->Events().Get(0)->Frame();
        });
        return {grid, frame.LeftTop() + BPoint(frame.Width() / 2, frame.Height() / 2)};
    }
    bool Shows(const char* view, const LibDate& date, uint32 uid) {
        const CalendarView* grid = Visit(view, date);
        bool shown = false;
        Inspect(planner.Window(), [&] { shown = grid->FindDay(date)->Events().Find(uid); });
        return shown;
    }
    DailyInsetView* Morning() {
        auto* grid = static_cast<DailyInsetView*>(Visit("Daily", kDay));
        // TimeLocale turns minutes since midnight into a height in the grid, so 480 scrolls to
        // eight o'clock.
        Change(planner.Window(), [&] { grid->ScrollTo(0, grid->TimeLocale(8 * 60)); });
        return grid;
    }
    pimEvent Stored(uint32 uid) {
        planner.Settle();
        return pimEvent(planner.Stored(KIND_EVENT, uid));
    }

    RunningPlanner planner{{.finish = AddEvents}};
};

TEST_F(Calendar, ADragInTheMonthMovesTheEventInEveryView) {
    CalendarView* month = Visit("Monthly", kDay);
    Drag(In(month, kDay), In(month, kDay + 7));
    EXPECT_EQ(Stored(kSurvey).StartDate(), kDay + 7);

    // A repeating event is not moved at once: after Cancel it is still stored on its old day.
    Drag(In(month, kDay + 1), In(month, kDay + 2));
    EXPECT_TRUE(AnswerAlert("Cancel").starts_with("'Rowing' is a repeating event."));
    EXPECT_EQ(Stored(kRowing).StartDate(), kDay + 1);

    for (const char* view : {"Monthly", "Weekly", "Daily"}) {
        EXPECT_TRUE(Shows(view, kDay + 7, kSurvey)) << view;
        EXPECT_FALSE(Shows(view, kDay, kSurvey)) << view;
    }
}

TEST_F(Calendar, AnEventDrawnInTheDayIsSavedAndShownElsewhere) {
    DailyInsetView* grid = Morning();
    const auto at = [&](int32 minute) {
        // One pixel below the minute's line, to be inside the time that begins there. The drag
        // from 660 to 725 minutes becomes 11:00 to 12:05.
        return Spot(grid, BPoint(150, grid->TimeLocale(minute) + 1));
    };
    Drag(at(11 * 60), at(12 * 60 + 5));
    planner.Settle();
    EXPECT_TRUE(Shows("Weekly", kDay, 3));

    // After a restart the event can come only from the file.
    planner.Restart();
    const pimEvent drawn = Stored(3);
    EXPECT_EQ(drawn.Title(), "Untitled");
    EXPECT_EQ(drawn.Start(), LibDateTime(kDay, LibTime(11, 0, 0)));
    EXPECT_EQ(drawn.EndTime(), LibTime(12, 5, 0));
}

TEST_F(Calendar, AnIconsTipStaysWhileThePointerIsOnIt) {
    DailyInsetView* grid = Morning();
    const BPoint icon = grid->Day().BlockAt(0)->IconFrame(DailyEvent::kUnavailable).LeftTop();
    // Several moves within the icon, because a tip that appears at the first must survive the next
    // ones.
    for (const float step : {4, 5, 6})
        MoveMouse({grid, icon + BPoint(step, step)});
    BWindow* tip = driver::FindWindow("EventTipWindow");
    ASSERT_NE(tip, nullptr);
    const auto* view = Get<EventTipView>(tip, "tip_view");
    Inspect(tip, [&] { EXPECT_EQ(view->Text(), "Unavailable for group scheduling"); });

    MoveMouse({grid, icon - BPoint(40, 0)});
    EXPECT_EQ(driver::FindWindow("EventTipWindow"), nullptr);

    // Brought up once more, so that the key has a tip to dismiss.
    MoveMouse({grid, icon + BPoint(4, 4)});
    ASSERT_NE(driver::FindWindow("EventTipWindow"), nullptr);
    PressFunctionKey(B_F1_KEY);
    EXPECT_EQ(driver::FindWindow("EventTipWindow"), nullptr);
}

} // namespace
