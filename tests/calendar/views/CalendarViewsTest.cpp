/*
 * Shows the month and week calendars in a window, works them with mouse, keys and messages, and
 * checks which events, days and requests result. The fixture fills a store, hosts one view and
 * reads or changes it through driver callbacks. m_view is the calendar under test and m_grid the
 * view whose cells are examined; a month uses one object for both, a week does not. Requests to
 * create, edit or delete arrive as messages at the window or the application, become short texts
 * in one shared log, and are taken from there for comparison.
 */
#include "calendar/views/CalendarCommands.h"
#include "calendar/views/CalendarEvent.h"
#include "calendar/views/EventMonthView.h"
#include "calendar/views/WeeklyView.h"
#include "model/settings/calendar/SharedEventFilterData.h"
#include "model/settings/defaults/SharedEventDefaultsData.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/menus/BMenu.h"
#include "platform/interface/menus/BMenuItem.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"
#include "toolkit/widgets/colours/ColorMenuItem.h"

#include <gtest/gtest.h>
#include <mutex>

namespace {

using Strings = std::vector<std::string>;

std::string Text(const LibDate& date) {
    return LibLocaleDate().Format(date).String();
}

/// What the views ask of their window and of the application, such as "edit 2 on 5 Sep 2001".
class Requests {
public:
    // Messages other than these three are dropped, so a test can compare the whole log without
    // meeting unrelated traffic.
    void Note(const BMessage& message) {
        std::string text;
        if (message.what == MSG_NEW_EVENT_AT_DATE)
            text = "new";
        else if (message.what == MSG_DELETE_ITEM)
            text = "delete";
        else if (message.what == MSG_EDIT_EVENT)
            text = "edit " + std::to_string(message.FindInt32("uid"));
        else
            return;
        // FindInt32 gives 0 for an absent field, so a request without an occurrence date keeps its
        // bare text, such as "new".
        if (const int32 day = message.FindInt32("occdate"))
            text += " on " + Text(LibDate(day));
        // The application and the window run their message loops in separate threads and both call
        // Note, while the test's thread calls Take.
        const std::scoped_lock lock(m_mutex);
        m_texts.push_back(text);
    }

    // Empties the log as it reads it, so each call gives the requests noted since the one before.
    Strings Take() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_texts, {});
    }

private:
    std::mutex m_mutex;
    Strings m_texts;
};

Requests g_requests;

struct Application : BApplication {
    Application() : BApplication("application/x-calendar-test") {}
    void MessageReceived(BMessage* message) override { g_requests.Note(*message); }
};

// Takes its size from the calendar and owns it once it is added as a child. The pointer in view is
// only for handing commands on.
struct Host : BWindow {
    explicit Host(CalendarView* calendar)
        : BWindow(calendar->Frame().OffsetToCopy(100, 100), "host", B_TITLED_WINDOW, 0),
          view(calendar) {
        AddChild(view);
    }
    void MessageReceived(BMessage* message) override {
        g_requests.Note(*message);
        // This relies on the navigation commands having values in one run from MSG_GOTO_TODAY to
        // MSG_NEXT_YEAR; a command numbered outside it would not reach the view.
        if (message->what >= MSG_GOTO_TODAY && message->what <= MSG_NEXT_YEAR)
            view->MessageReceived(message);
    }
    CalendarView* view;
};

constexpr BRect kFrame(0, 0, 700, 420);

LibDate September(int32 day) {
    return {day, 9, 2001};
}

class Calendar : public testing::Test {
protected:
    // Creates an event of one hour under the store's lock; the store keeps ownership of the
    // returned pointer. No view is told, so an event added after a view is shown has to reach it
    // by a later step or an explicit AddEvent.
    pimEvent* Add(const char* title, const LibDate& date, int32 hour = 9, const char* rule = "") {
        const ContactData lock;
        pimEvent* event = m_store->events.Create();
        event->SetTitle(title);
        event->SetDate(date, 0);
        event->SetStartTime(hour, 0, 0);
        event->SetEndTime(hour + 1, 0, 0);
        event->SetRepeatCycle(rule);
        event->SetRepeatStart(date);
        return event;
    }

    void Show(CalendarView* view, const LibDate& date) {
        view->SetDate(date, false);
        m_view = view;
        m_window = driver::Show(new Host(view));
        // Drops whatever was noted before or while the window came up, so that a test sees just
        // the requests it causes itself.
        g_requests.Take();
    }

    MonthView* ShowMonth(const LibDate& date = September(10)) {
        auto* month = new EventMonthView(kFrame, "monthly", MSG_GOTO_TODAY, MSG_PREV_YEAR,
                                         MSG_PREV_MONTH, MSG_NEXT_MONTH, MSG_NEXT_YEAR);
        month->SetDisplayEvents(true);
        Show(month, date);
        m_grid = month;
        return month;
    }

    // The day cells of a week sit in the child "weekly_inset". Cells and click spots are taken
    // from there, while the outer view still answers for the current date and the selected event.
    void ShowWeek(const LibDate& date = September(10)) {
        Show(new WeeklyView(kFrame, "weekly"), date);
        m_grid = driver::Get<CalendarView>(m_window.get(), "weekly_inset");
    }

    // Where a test also needs the store's lock, it takes it inside the callback of Change or Read,
    // never around it. Keep that nesting, since two locks taken in mixed orders can deadlock.
    void Change(const std::function<void()>& change) { driver::Change(m_window.get(), change); }

    // Carries a value out of the driver's callback. The result is default-constructed and then
    // assigned, so the reader's type must allow both.
    template <typename Reader>
    auto Read(Reader reader) {
        decltype(reader()) result{};
        driver::Inspect(m_window.get(), [&] { result = reader(); });
        return result;
    }

    // Titles come in row order, so comparing them checks the sorting too. The date needs a cell in
    // the grid, as the result of FindDay is used unchecked; 3 Oct 2001 has one in the September
    // view, whose last week starts on 30 Sep.
    Strings Titles(const LibDate& date) {
        return Read([&] {
            Strings titles;
            for (const auto& label : m_grid->FindDay(date)->Events())
                titles.emplace_back(label->Event()->Title().String());
            return titles;
        });
    }

    std::string Current() {
        return Text(Read([&] { return m_view->CurrentSelection(); }));
    }
    // Gives 0 when no event is selected.
    uint32 SelectedUid() {
        return Read([&] { return m_view->CurrentSelectedEvent(); });
    }

    Strings Highlighted() {
        return Read([&] {
            Strings dates;
            // The walk ends at the first index for which GetCell gives null.
            for (int32 index = 0; m_grid->GetCell(index); ++index) {
                if (m_grid->GetCell(index)->IsSelected())
                    dates.push_back(Text(m_grid->CellDate(index)));
            }
            return dates;
        });
    }

    // Turns the centre of an area into a spot in m_grid. An area from x 100 to 200 with a shift of
    // -10 gives x 140.
    driver::Spot Middle(const std::function<BRect()>& area, float shift = 0) {
        const BRect rect = Read(area);
        return {m_grid, BPoint((rect.left + rect.right) / 2 + shift, (rect.top + rect.bottom) / 2)};
    }
    driver::Spot Cell(const LibDate& date) {
        return Middle([&] { return m_grid->FindDay(date)->Frame(); });
    }
    /// Successive spots lie apart, so that two clicks are not taken for a double click.
    driver::Spot Row(const LibDate& date, int32 row = 0) {
        // The shift starts at 10, so the first spot lies 10 left of the centre, the next 10 right
        // of it, and so on.
        m_shift = -m_shift;
        return Middle([&] { return m_grid->FindDay(date)->Events().Get(row)->Frame(); }, m_shift);
    }

    // Members are destroyed in reverse order: the window and its labels go before the store whose
    // events the labels refer to, and the application goes last.
    driver::RunningApplication m_application{[] { return std::make_unique<Application>(); }};
    RunningStore m_store;
    driver::OwnedWindow<Host> m_window;
    CalendarView* m_view = nullptr;
    CalendarView* m_grid = nullptr;
    float m_shift = 10;
};

// On Wednesday 5 Sep the rows are done at 8, trip and weekly both at 10, and late at 14. The to-do
// and the deleted event fall on the same day but get no row.
TEST_F(Calendar, CellsListTheShownEventsByTimeOfDay) {
    Add("late", September(5), 14);
    // The number counts the days after the first, so 2 covers 4, 5 and 6 Sep.
    Add("trip", September(4), 10)->SetNumberOfDays(2);
    Add("weekly", {1, 8, 2001}, 10, "W1 WE #0");
    // The rule steps by zero days. No check looks at its day; what matters is that ShowMonth
    // returns with such a rule in the store.
    Add("stuck", September(20), 8, "D0 #0");
    Add("to-do", September(5))->SetType(kEventToDo);
    Add("deleted", September(5))->SetFlags(pimObject::kDeleted);
    Add("done", September(5), 8)->SetStatus(kStatusCompleted);
    ShowMonth();

    EXPECT_EQ(Titles(September(5)), (Strings{"done", "trip", "weekly", "late"}));
    EXPECT_EQ(Titles(September(6)), Strings{"trip"});
    EXPECT_EQ(Titles(September(7)), Strings{});
    EXPECT_EQ(Titles({3, 10, 2001}), Strings{"weekly"});

    // "Completed" leaves the one finished event, while a name without a filter leaves all four
    // rows.
    for (const auto& [filter, count] : {std::pair{"Completed", 1u}, {"No such filter", 4u}}) {
        Change([&] {
            const ContactData lock;
            m_store->eventFilters.SetCurrent(m_store->eventFilters.Filters().Find(filter));
            m_view->Update();
        });
        EXPECT_EQ(Titles(September(5)).size(), count) << filter;
    }
}

TEST_F(Calendar, StepsShowEventsAsTheyAreNow) {
    Add("daily", {1, 1, 2001}, 8, "D1 #0");
    pimEvent* moved = Add("moved", September(5), 9);
    Add("trip", {28, 8, 2001}, 10)->SetNumberOfDays(10);
    // 60 days after 15 Aug is 14 Oct, so the season is gone on 15 Oct, while the trip of 10 days
    // from 28 Aug ends on 7 Sep.
    Add("season", {15, 8, 2001}, 11)->SetNumberOfDays(60);
    pimEvent* gone = Add("gone", September(5), 12);
    ShowMonth();
    EXPECT_EQ(Titles(September(5)), (Strings{"daily", "moved", "trip", "season", "gone"}));

    const auto step = [&](uint32 command) { Change([&] { m_window->PostMessage(command); }); };
    // The store changes without a word to the view, so October can only come out right if the step
    // reads the events as they are by then.
    Change([&] {
        const ContactData lock;
        moved->SetStartDate({3, 10, 2001});
        gone->SetFlags(pimObject::kDeleted);
    });
    step(MSG_NEXT_MONTH);
    EXPECT_EQ(Titles({3, 10, 2001}), (Strings{"daily", "moved", "season"}));
    EXPECT_EQ(Titles({15, 10, 2001}), Strings{"daily"});

    Add("added", {15, 10, 2001}, 7);
    Change([&] {
        const ContactData lock;
        const uint32 uid = moved->Uid();
        // The view drops its label before the store removes the event the label refers to. The uid
        // is copied beforehand because the pointer is no use after the removal.
        m_view->RemoveByUid(uid, false);
        m_store->events.RemoveByUid(uid);
    });
    step(MSG_PREV_MONTH);
    EXPECT_EQ(Titles(September(5)), (Strings{"daily", "trip", "season"}));
    EXPECT_EQ(Titles({3, 10, 2001}), (Strings{"daily", "season"}));
    step(MSG_NEXT_MONTH);
    EXPECT_EQ(Titles({15, 10, 2001}), (Strings{"added", "daily"}));
}

// An inserted label is appended without sorting, so the second "early" of 7 o'clock lands behind
// "late" of 15 o'clock.
TEST_F(Calendar, AnInsertedLabelGoesLastAndSelectionsCanBeCleared) {
    pimEvent* early = Add("early", September(10), 7);
    Add("late", September(10), 15);
    MonthView* month = ShowMonth();
    EXPECT_EQ(Highlighted(), Strings{Text(September(10))});

    Change([&] {
        for (int32 index = 0; month->GetCell(index); ++index) {
            if (month->CellDate(index) == September(10))
                month->InsertEvent(index, std::make_unique<CalendarEvent>(early));
        }
        // No cell has the index -1, so this call must add no row: the day ends with three titles,
        // not four.
        month->InsertEvent(-1, std::make_unique<CalendarEvent>(early));
        month->ClearSelections(true);
    });
    EXPECT_EQ(Titles(September(10)), (Strings{"early", "late", "early"}));
    EXPECT_EQ(Highlighted(), Strings{});
}

TEST_F(Calendar, LabelsFollowTheColourOfTheirType) {
    Add("", September(5));
    // The rule repeats daily three times, on 11, 12 and 13 Sep, so the colour is checked on later
    // occurrences as well as on the first.
    pimEvent* call = Add("", September(11), 9, "D1 #3");
    call->SetType(kEventCall);
    ShowMonth();
    const rgb_color callColor = Read([&] {
        const ContactData lock;
        return m_store->eventDefaults.Defaults().Find(kEventCall)->Color();
    });
    for (const int32 day : {11, 12, 13})
        EXPECT_EQ(driver::ColorAt(Row(September(day))), callColor) << day;

    constexpr rgb_color kOrange{255, 160, 0};
    Change([&] {
        const ContactData lock;
        // The event of 5 Sep had no type set and follows the appointment colour. Its existing
        // label has to take the new colour when the display is updated.
        m_store->eventDefaults.Defaults().Find(kEventAppointment)->SetColor(kOrange);
        m_view->UpdateDisplay();
    });
    EXPECT_EQ(driver::ColorAt(Row(September(5))), kOrange);
}

// 1 Sep 2001 is a Saturday, so weeks from Sunday put 26 Aug in the first cell and weeks from
// Monday put 27 Aug there.
TEST_F(Calendar, MonthStartsOnTheChosenWeekdayAndItsNeighboursCannotBeClicked) {
    ShowMonth();
    EXPECT_EQ(Text(Read([&] { return m_view->CellDate(0); })), "26 Aug 2001");
    driver::PickFromContextMenu(Cell(September(12)), {"Start Week", "Mon"});
    EXPECT_EQ(Text(Read([&] { return m_view->CellDate(0); })), "27 Aug 2001");
    EXPECT_EQ(Highlighted(), Strings{"12 Sep 2001"});

    driver::Click(Cell({27, 8, 2001}), B_SECONDARY_MOUSE_BUTTON);
    EXPECT_EQ(driver::OpenMenu(), nullptr);
    EXPECT_EQ(Current(), "12 Sep 2001");
}

struct KeyCase {
    LibDate from;
    char key;
    const char* to;
};

class CalendarKeys : public Calendar {
protected:
    // Each case sets its own start, so cases do not depend on each other. Keys go to the view with
    // the focus, which is why m_grid gets it although the date is set on m_view.
    void Check(std::initializer_list<KeyCase> cases) {
        for (const auto& [from, key, to] : cases) {
            Change([&] {
                m_grid->MakeFocus();
                m_view->SetDate(from, false);
            });
            driver::PressKey(key);
            EXPECT_EQ(Current(), to);
            EXPECT_EQ(Highlighted(), Strings{to});
        }
    }
};

TEST_F(CalendarKeys, MoveThroughTheMonth) {
    ShowMonth();
    // Page Down from 31 Jan aims at 31 Feb, three days past the end of February 2001, and so gives
    // 3 Mar. The '>' and '<' keys land on the first of a month instead, and '<' in January also
    // goes back a year.
    Check({{September(3), B_UP_ARROW, "27 Aug 2001"},
           {September(3), B_RIGHT_ARROW, "4 Sep 2001"},
           {{31, 1, 2001}, B_PAGE_DOWN, "3 Mar 2001"},
           {{31, 1, 2001}, '>', "1 Feb 2001"},
           {{31, 1, 2001}, '<', "1 Dec 2000"},
           {{3, 2, 2000}, B_END, "29 Feb 2000"}});
}

TEST_F(CalendarKeys, MoveBetweenTheColumnsOfTheWeek) {
    ShowWeek();
    // Monday 10 Sep goes right by 3 days to Thursday but left by a whole week, and Friday 14 Sep
    // goes right by a week. Sunday 6 Jan is paired with Wednesdays: 4 days back or 3 days on.
    Check({{{6, 1, 2002}, B_RIGHT_ARROW, "9 Jan 2002"},
           {{6, 1, 2002}, B_LEFT_ARROW, "2 Jan 2002"},
           {September(10), B_LEFT_ARROW, "3 Sep 2001"},
           {September(10), B_RIGHT_ARROW, "13 Sep 2001"},
           {September(14), B_RIGHT_ARROW, "21 Sep 2001"},
           {September(10), B_UP_ARROW, "9 Sep 2001"},
           {September(20), B_HOME, "1 Sep 2001"}});
}

TEST_F(Calendar, BannerButtonsAndMenusChooseTheMonth) {
    ShowMonth({31, 3, 2001});
    // From 31 Mar the button gives the first of February, so a day that February lacks cannot
    // spill over into March.
    driver::Click(m_window.get(), "prev_month");
    EXPECT_EQ(Current(), "1 Feb 2001");
    driver::Click(m_window.get(), "next_year");
    EXPECT_EQ(Current(), "1 Feb 2002");

    driver::Click({m_view, {330, 6}});
    driver::PickFromOpenMenu({"Nov"});
    EXPECT_EQ(Current(), "1 Nov 2002");
    // With 2002 shown, the menu runs from one year before to three years after. The fixed spots at
    // x 330 and 370 depend on the banner's layout in a view 700 wide.
    driver::Click({m_view, {370, 6}});
    EXPECT_EQ(driver::OpenMenuLabels(), (Strings{"2001", "2002", "2003", "2004", "2005"}));
    driver::PickFromOpenMenu({"2005"});
    EXPECT_EQ(Current(), "1 Nov 2005");
}

TEST_F(Calendar, OptionsChangeTheLookOfTheMonth) {
    ShowMonth();
    driver::PickFromContextMenu(Cell(September(12)), {"Label Placement", "Bottom Right"});
    driver::PickFromContextMenu(Cell(September(13)), {"Label Size", "9 pt"});
    CalendarDay* first = m_view->GetCell(0);
    EXPECT_EQ(Read([&] { return first->Label().Origin() - first->RightBottom(); }), BPoint(-2, -2));
    EXPECT_EQ(Read([&] { return first->Label().Size(); }), 9);

    driver::PickFromContextMenu(Cell(September(14)), {"Banner Color"});
    // The cast is unchecked, so item 42 must be a ColorMenuItem. Its colour is read while the menu
    // is still open.
    const rgb_color swatch = static_cast<ColorMenuItem*>(driver::OpenMenu()->ItemAt(42))->Color();
    driver::ClickMenuItem(42);
    EXPECT_EQ(driver::ColorAt({m_view, {200, 6}}), swatch);
}

TEST_F(Calendar, MouseAndKeysAskToCreateEditAndDelete) {
    const uint32 uid = Add("series", September(5), 9, "W1 WE #0")->Uid();
    const std::string edit = "edit " + std::to_string(uid);
    for (const bool week : {false, true}) {
        // Both branches of the conditional need the same type, so the pointer from ShowMonth is
        // cast to void.
        week ? ShowWeek() : void(ShowMonth());
        driver::Click(Row(September(12)));
        EXPECT_EQ(SelectedUid(), uid);
        // Insert asks for nothing while an event is selected, then Enter and Delete act on that
        // event. Down moves to a day with no event selected, where Enter and Delete ask for
        // nothing and Insert asks for a new event.
        for (const char key :
             {B_INSERT, B_ENTER, B_DELETE, B_DOWN_ARROW, B_ENTER, B_DELETE, B_INSERT})
            driver::PressKey(key);
        EXPECT_EQ(g_requests.Take(), (Strings{edit + " on 12 Sep 2001", "delete", "new"}));

        driver::DoubleClick(Row(September(12)));
        driver::DoubleClick(Cell(September(13)));
        EXPECT_EQ(g_requests.Take(), (Strings{edit + " on 12 Sep 2001", "new"}));

        // The menu's edit request carries no occurrence date, unlike the one from Enter or a
        // double click, so its expected text is the bare edit.
        driver::PickFromContextMenu(Row(September(12)), {"Edit…"});
        driver::PickFromContextMenu(Row(September(12)), {"Delete"});
        driver::Click(Cell(September(14)), B_SECONDARY_MOUSE_BUTTON);
        Strings labels = driver::OpenMenuLabels();
        labels.resize(3);
        EXPECT_EQ(labels, (Strings{"New…", "(Edit…)", "(Delete)"}));
        driver::PickFromOpenMenu({"New…"});
        EXPECT_EQ(g_requests.Take(), (Strings{edit, "delete", "new"}));
    }
}

TEST_F(Calendar, DraggingAnEventSavesItOnItsNewDay) {
    pimEvent* event = Add("trip", September(4));
    event->SetNumberOfDays(1);
    ShowMonth();

    // The event covers 4 and 5 Sep. A drop on the day it came from or outside the view must save
    // nothing, which the empty stored record shows.
    driver::Drag(Row(September(5)), Cell(September(5)));
    driver::Drag(Row(September(5)), {m_view, {-40, 100}});
    EXPECT_TRUE(m_store.Stored(KIND_EVENT, event->Uid()).IsEmpty());

    // Grabbed on its second day and dropped 7 days later, the event moves as a whole: its start
    // goes from 4 to 11 Sep, with time and length kept.
    driver::Drag(Row(September(5)), Cell(September(12)));
    const pimEvent stored(m_store.Stored(KIND_EVENT, event->Uid()));
    EXPECT_EQ(stored.Start(), LibDateTime(September(11), LibTime(9, 0, 0)));
    EXPECT_EQ(stored.NumberOfDays(), 1);
    EXPECT_EQ(stored.Revision(), 1);

    Change([&] { m_view->ModifyEvent(event); });
    EXPECT_EQ(Titles(September(4)), Strings{});
    EXPECT_EQ(Titles(September(12)), Strings{"trip"});
    EXPECT_EQ(SelectedUid(), 0u);
}

TEST_F(Calendar, ARepeatingEventIsOfferedForEditingInsteadOfBeingMoved) {
    // The percent sign has to reach the alert's text unchanged.
    const pimEvent* event = Add("100% yoga", September(5), 9, "W1 WE #0");
    ShowMonth();
    for (const char* button : {"Cancel", "Edit..."}) {
        driver::Drag(Row(September(12)), Cell(September(13)));
        EXPECT_TRUE(driver::AnswerAlert(button).starts_with("'100% yoga' is a repeating event. "));
    }
    // The log is taken once after both rounds, so a single edit request shows that Cancel asked
    // for nothing.
    EXPECT_EQ(g_requests.Take(),
              Strings{"edit " + std::to_string(event->Uid()) + " on 12 Sep 2001"});
    EXPECT_EQ(m_store.Locked([&] { return event->StartDate(); }), September(5));
}

TEST_F(Calendar, ScrollingACellNeverHidesLaterEvents) {
    Add("first", September(5), 8);
    const uint32 last = Add("last", September(5), 9)->Uid();
    Add("another", September(5), 10);
    ShowMonth();
    // The pointer is still used after the step to the next month, which relies on the view keeping
    // its cells and giving them new dates.
    CalendarDay* cell = m_view->FindDay(September(5));
    const auto scrollToEnd = [&] {
        // With three rows, two clicks bring the last one to the top; the third must leave the
        // first visible row at 2.
        for (int click = 0; click < 3; ++click)
            driver::Click(Middle([&] { return cell->UpControl(); }));
    };
    const auto firstRow = [&] { return Read([&] { return cell->Events().FirstVisibleRow(); }); };

    scrollToEnd();
    EXPECT_EQ(firstRow(), 2);
    // This takes out the middle event. Two rows remain, so the first visible row has to fall from
    // 2 to 1, the last one there is.
    Change([&] { m_view->RemoveByUid(last, true); });
    EXPECT_EQ(firstRow(), 1);
    driver::Click(Middle([&] { return cell->DownControl(); }));
    EXPECT_EQ(firstRow(), 0);

    scrollToEnd();
    driver::Click(m_window.get(), "next_month");
    EXPECT_EQ(firstRow(), 0);
}

TEST_F(Calendar, WeekTitleNamesEveryMonthAndYearInIt) {
    ShowWeek();
    auto* title = driver::Get<BStringView>(m_window.get(), "label");
    // Weeks run from Monday to Sunday: Sunday 2 Sep still belongs to the week of 27 Aug, and 31
    // Dec begins the week that ends on 6 Jan.
    for (const auto& [date, text] : {std::pair{September(16), "September 2001"},
                                     {September(2), "August / September 2001"},
                                     {{31, 12, 2001}, "December 2001 / January 2002"}}) {
        Change([&] { m_view->SetDate(date, true); });
        EXPECT_EQ(Read([&] { return std::string(title->Text()); }), text);
    }
    driver::Click(m_window.get(), "next_week_button");
    EXPECT_EQ(Current(), "7 Jan 2002");
}

TEST_F(Calendar, TheSideMonthUsedLastLeadsAndFollowsTheWeek) {
    ShowWeek();
    auto* side = driver::Get<MonthView>(m_window.get(), "side_month2");
    Change([&] { side->SetDate({1, 3, 2002}, false); });
    // Cells, spots and highlights now come from the side month, while Current still asks the week,
    // so the checks below show that the two agree.
    m_grid = side;
    driver::Click(Cell({31, 3, 2002}), B_SECONDARY_MOUSE_BUTTON);
    EXPECT_EQ(driver::OpenMenuLabels(), (Strings{"Selection Color", "Banner Color"}));
    driver::CloseMenus();
    EXPECT_EQ(Current(), "31 Mar 2002");

    driver::Click(m_window.get(), "prev_month");
    EXPECT_EQ(Current(), "1 Feb 2002");
    EXPECT_EQ(Highlighted(), Strings{"1 Feb 2002"});
}

TEST_F(Calendar, TheWeekLetsGoOfEventsThatAreAboutToBeFreed) {
    ShowWeek();
    pimEvent* event = Add("", September(12));
    Change([&] { m_store.Locked([&] { m_view->AddEvent(event, true); }); });
    // The spot is kept because the row cannot be looked up once the labels are gone.
    const driver::Spot row = Row(September(12));
    driver::Click(row);
    EXPECT_EQ(SelectedUid(), event->Uid());

    Change([&] {
        // The labels have to go before the store frees the events they refer to.
        m_view->ClearEvents();
        m_store.Locked([&] { m_store->events.Clear(); });
    });
    EXPECT_EQ(Titles(September(12)), Strings{});
    EXPECT_EQ(SelectedUid(), 0u);
    EXPECT_EQ(driver::ColorAt(row), m_grid->ViewColor());
}

TEST_F(Calendar, ViewsKeepUpWhileAnotherTabShows) {
    for (const bool week : {false, true}) {
        pimEvent* event = Add("gone", September(12));
        week ? ShowWeek() : void(ShowMonth());
        Change([&] {
            // Outside the window the view must still take the change and the new date. It is added
            // back in the same callback, as a window deletes just the views that are its children.
            m_window->RemoveChild(m_view);
            m_store.Locked([&] { event->SetFlags(pimObject::kDeleted); });
            m_view->ModifyEvent(event);
            m_view->SetDate(September(13), true);
            m_window->AddChild(m_view);
        });
        EXPECT_EQ(Titles(September(12)), Strings{});
        EXPECT_EQ(Highlighted(), Strings{"13 Sep 2001"});
    }
}

} // namespace
