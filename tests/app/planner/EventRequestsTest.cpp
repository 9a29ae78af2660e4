/*
 * Drives a running planner from outside, with posted messages, key presses, clicks and menu picks,
 * and then checks the stored events, windows, alerts and pixels that result. The fixture starts a
 * planner for each test, seeded by AddEvents, so the tests share uids and titles but no state.
 * Store checks go through Stored, which needs the planner to have finished its work first; widgets
 * are read inside Inspect. Expected dates are offsets from the fixture's today.
 */
#include "calendar/tab/CalendarTabView.h"
#include "calendar/tab/EventList.h"
#include "calendar/views/CalendarDay.h"
#include "calendar/views/CalendarEvent.h"
#include "calendar/views/EventMonthView.h"
#include "contacts/ContactTable.h"
#include "model/Commands.h"
#include "model/settings/defaults/SharedEventDefaultsData.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "platform/interface/text/BTextView.h"
#include "platform/storage/FindDirectory.h"
#include "services/dialogs/EventTipView.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"
#include "toolkit/Colors.h"
#include "toolkit/table/TableListItem.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

using namespace driver;

// These uids follow the order of creation in AddEvents, so swapping the two events there breaks
// them. The next event stored gets 3, which some tests rely on.
constexpr uint32 kWeekly = 1;
constexpr uint32 kToDo = 2;

BMessage Command(uint32 what, std::initializer_list<std::pair<const char*, int32>> fields = {}) {
    BMessage command(what);
    for (const auto& [name, value] : fields)
        command.AddInt32(name, value);
    return command;
}

void AddEvents(ContactDataLooper& store) {
    pimEvent* weekly = store.events.Create();
    weekly->SetTitle("Rowing");
    // Repeats every week without end. No start is set, and the tests count on occurrences at
    // today, today + 7 and today + 14, but none at today + 8.
    weekly->SetRepeatCycle("W1 #0");
    // The revision test starts from this number: it expects 4 after an OK without changes and 5
    // after one real change.
    weekly->SetRevision(4);
    pimEvent* toDo = store.events.Create();
    toDo->SetTitle("Varnish");
    toDo->SetType(kEventToDo);

    pimEventDefault* call = store.eventDefaults.Defaults().Find(kEventCall);
    // Chosen so that the 45 minutes run past midnight: 23:30 plus 45 minutes ends at 0:15 on the
    // following day.
    call->SetDefaultStartTime(LibTime(23, 30, 0));
    call->SetDuration(45);
}

// Stands in for a program window that asks for a new event and is told the uid once it is saved.
// Its looper receives the answers.
class Requester : public BWindow {
public:
    Requester()
        : BWindow(BRect(0, 0, 9, 9), "Requester", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL, 0) {}
    // Messages of another kind are dropped here. A save message without a uid would be recorded as
    // 0, so it would still show up in the comparison.
    void MessageReceived(BMessage* message) override {
        if (message->what == MSG_SAVE_RECORDS)
            uids.push_back(message->FindInt32("uid"));
    }
    // Filled by the window's own thread, in order of arrival, which is why the test reads it
    // inside Inspect.
    std::vector<int32> uids;
};

class EventRequests : public testing::Test {
protected:
    // Works on the open event editor, waiting for it to appear. Settling afterwards lets a check
    // on the store follow directly.
    void Press(const char* button) {
        Click(WaitForWindow("EventWin"), button);
        planner.Settle();
    }
    // Returns a separate event built from the stored record, so call it again after each change
    // instead of keeping the result.
    pimEvent Stored(uint32 uid) { return pimEvent(planner.Stored(KIND_EVENT, uid)); }
    void ShowEventsTab() {
        // Key presses go to the active window, so the planner's window has to come to the front
        // before F2 is pressed.
        planner.Window()->Activate();
        WaitForQuiet();
        PressFunctionKey(B_F2_KEY);
    }
    /// The first event of that day.
    Spot InMonthView(const LibDate& date) {
        ShowEventsTab();
        PickMenuItem(planner.Window(), {"Event", "Monthly"});
        // Dates travel in messages as Julian day numbers, which fit the int32 fields of Command.
        BMessage request = Command(MSG_GOTO_DATE, {{"date", date.GetJulian()}});
        planner.Window()->PostMessage(&request);
        WaitForQuiet();

        CalendarView* grid = Get<EventMonthView>(planner.Window(), "monthly");
        BRect label;
        // The day must hold at least one event, as the frame is taken from its first item
        // unconditionally.
        Inspect(planner.Window(), [&] { label = grid->FindDay(date)->Events().Get(0)->Frame(); });
        // The offset puts the point inside the label, 10 to the right and 5 below its corner, not
        // on the edge.
        return {grid, label.LeftTop() + BPoint(10, 5)};
    }
    // Collects the uids of rows that can't be edited, going through the event table first and the
    // to-do table second. The result is empty when no event is locked.
    std::vector<uint32> LockedRows() {
        std::vector<uint32> uids;
        Inspect(planner.Window(), [&] {
            const CalendarTabView* tab = planner.Window()->EventsTab();
            for (const EventList* table : {tab->EventTable(), tab->TodoTable()}) {
                // The null that ItemAt gives past the last row ends the loop, so no row count is
                // needed.
                for (int32 index = 0; const TableListItem* row = table->ItemAt(index); ++index) {
                    if (!row->IsEditable())
                        uids.push_back(row->Uid());
                }
            }
        });
        return uids;
    }

    // The single contact is the one that the attendee test drags from row 0.
    RunningPlanner planner{{.contacts = 1, .finish = AddEvents}};
    const LibDate today;
};

TEST_F(EventRequests, ANewEventStartsFromTheDefaultsOfItsType) {
    // The request carries only a type and a day; the time and length have to come from the
    // defaults for calls.
    planner.Post(
        Command(MSG_NEW_EVENT, {{"type", kEventCall}, {"start_date", (today + 3).GetJulian()}}));
    // The newline confirms the editor, so no button is pressed.
    Type("Harbour master\n");
    planner.Settle();
    // After a restart the event has to come from the file, not from memory.
    planner.Restart();

    const pimEvent call = Stored(3);
    EXPECT_EQ(call.Title(), "Harbour master");
    EXPECT_EQ(call.Type(), kEventCall);
    EXPECT_EQ(call.Start(), LibDateTime(today + 3, LibTime(23, 30, 0)));
    // The end falls on today + 4 although the event starts on today + 3, since 23:30 plus 45
    // minutes passes midnight.
    EXPECT_EQ(call.End(), LibDateTime(today + 4, LibTime(0, 15, 0)));
}

TEST_F(EventRequests, OnlyARealChangeRaisesTheRevision) {
    planner.Post(Command(MSG_EDIT_EVENT, {{"uid", kWeekly}}));
    Press("ok_btn");
    EXPECT_EQ(Stored(kWeekly).Revision(), 4);

    // Opens the third occurrence, so the status set here belongs to index 2 of the list checked
    // below.
    DoubleClick(InMonthView(today + 14));
    PickFromField(WaitForWindow("EventWin"), "status", "Completed");
    Press("ok_btn");
    EXPECT_EQ(Stored(kWeekly).Revision(), 5);

    // The second of these dates is no occurrence.
    for (const int32 days : {7, 8}) {
        // Day 7 is the second occurrence and becomes cancelled. Day 8 matches none, so it must
        // neither change a status nor add one.
        planner.Post(Command(MSG_EVENT_STATUS, {{"uid", kWeekly},
                                                {"occdate", (today + days).GetJulian()},
                                                {"status", kStatusCancelled}}));
    }
    const pimStatusList statuses = Stored(kWeekly).Statuses();
    // One entry per occurrence, in order: today is untouched, today + 7 cancelled, today + 14
    // completed.
    EXPECT_EQ(std::vector(statuses.begin(), statuses.end()),
              std::vector({kStatusNeedsAction, kStatusCancelled, kStatusCompleted}));
}

TEST_F(EventRequests, AContactThatIsDraggedInKeepsTheEventFromBeingDeleted) {
    planner.Post(Command(MSG_EDIT_EVENT, {{"uid", kWeekly}}));
    BWindow* editor = WaitForWindow("EventWin");
    // Moves the editor aside so that the contact table, where the drag begins, is not covered by
    // it.
    Change(editor, [&] { editor->MoveTo(1140, 660); });
    Press("low_tabs_toggle");
    Press("contact_button");
    ContactTable* table = planner.Window()->Table();
    Change(planner.Window(), [&] { table->Select(0); });
    Drag({table, BPoint(150, 7)}, Get(editor, "contacts_list"));
    Press("ok_btn");
    pimAttendeeList attendees = Stored(kWeekly).Attendees();
    // Stops the test here if the list is empty, because the next line dereferences its first
    // element.
    ASSERT_EQ(attendees.Size(), 1);
    const pimAttendee& attendee = *attendees.First();
    EXPECT_EQ(std::pair(attendee.RoleName(), attendee.StatusName()),
              std::pair(LibString("Required Attendee"), LibString("None")));
    EXPECT_TRUE(attendee.Rsvp());

    // First attempt: the event has an attendee and today's occurrence is not completed, so the
    // planner answers with a notice instead of the usual question.
    Click(InMonthView(today));
    PressKey(B_DELETE);
    EXPECT_TRUE(AnswerAlert("OK").starts_with("The event 'Rowing' has assigned attendees"));

    DoubleClick(InMonthView(today));
    // Once today's occurrence is completed, the same key leads to the ordinary confirmation, even
    // though the attendee is still there.
    PickFromField(WaitForWindow("EventWin"), "status", "Completed");
    Press("ok_btn");
    // Away from the double click, which a quick click would otherwise continue.
    Spot label = InMonthView(today);
    label.point.x += 10;
    Click(label);
    PressKey(B_DELETE);
    EXPECT_EQ(AnswerAlert("Delete"),
              "Are you certain you wish to delete\n'Rowing'?\n\nThe deletion is irreversible.");
    planner.Settle();
    // The record can still be read after the deletion; it is marked as deleted, not gone.
    EXPECT_TRUE(Stored(kWeekly).IsDeleted());
}

// The server keeps changes in memory for a while of quiet, unless it is told to write them: a
// copy of the file taken right after the deletion, as after a power cut, holds it already.
TEST_F(EventRequests, ADeletionIsWrittenAtOnce) {
    planner.Post(
        Command(MSG_DELETE_ITEM, {{"kind", static_cast<int32>(KIND_EVENT)}, {"uid", kWeekly}}));
    // The copy has to be made before Quit, since a write on quitting would hide a deletion that
    // was still only in memory.
    const std::string copy = HomePath("copy");
    std::filesystem::copy_file(planner.Path(), copy,
                               std::filesystem::copy_options::overwrite_existing);
    planner.Quit();
    planner.Start(copy);
    EXPECT_TRUE(Stored(kWeekly).IsDeleted());
    // The other event shows that the copy is a readable store in which only the named event was
    // marked.
    EXPECT_FALSE(Stored(kToDo).IsDeleted());
}

TEST_F(EventRequests, OnlyTheEditorsEventIsLocked) {
    ShowEventsTab();
    // The second pass opens the to-do while the weekly event is still in the editor, so it also
    // proves that the earlier lock is released.
    for (const uint32 uid : {kWeekly, kToDo}) {
        planner.Post(Command(MSG_EDIT_EVENT, {{"uid", uid}}));
        EXPECT_EQ(LockedRows(), std::vector{uid});
    }
    // Saving and cancelling must both release the lock.
    for (const char* button : {"ok_btn", "cancel_btn"}) {
        planner.Post(Command(MSG_EDIT_EVENT, {{"uid", kToDo}}));
        Press(button);
        EXPECT_TRUE(LockedRows().empty()) << button;
    }
    // No event has this uid, so the request must not open an editor.
    planner.Post(Command(MSG_EDIT_EVENT, {{"uid", 99}}));
    EXPECT_EQ(driver::FindWindow("EventWin"), nullptr);
}

TEST_F(EventRequests, TheRequesterHearsOnlyOfItsOwnEvent) {
    const auto requester = Show(new Requester);
    BMessage request(MSG_NEW_EVENT);
    // The planner runs in the same process, so a plain pointer can name the requester. The cast
    // fixes the type before it turns into a void pointer, as the receiver can only convert it back
    // to the type it was stored from.
    request.AddPointer("source", static_cast<BLooper*>(requester.get()));

    planner.Post(request);
    // Editing another event replaces the pending request, so saving the to-do must not be reported
    // to the requester.
    planner.Post(Command(MSG_EDIT_EVENT, {{"uid", kToDo}}));
    Press("ok_btn");

    planner.Post(request);
    BMessage archive;
    pimEvent().Archive(archive);
    BMessage imported(MSG_EVENT_APPLIED);
    imported.AddMessage("events", &archive);
    BMessage reply;
    // Sending with a reply waits for the answer, so the imported event has taken uid 3 before the
    // editor's event is saved as 4.
    BMessenger(be_app).SendMessage(&imported, &reply);
    EXPECT_EQ(reply.what, MSG_EVENT_STORED);
    EXPECT_EQ(reply.FindInt32("uid"), 3);
    Type("Asked for");
    Press("ok_btn");

    // This request names no source, so its event must not reach the requester either. Only 4
    // remains in the list.
    planner.Post(BMessage(MSG_NEW_EVENT));
    Type("Unasked");
    Press("ok_btn");
    Inspect(requester.get(), [&] { EXPECT_EQ(requester->uids, std::vector<int32>{4}); });
}

TEST_F(EventRequests, WhatIsHalfTypedIsNotLostUnasked) {
    // Counts the events with this title while the planner is locked, so that the list can't change
    // during the walk.
    const auto titled = [&](const char* title) {
        return planner.Locked([&] {
            return std::ranges::count_if(
                planner->events, [&](const pimEvent* event) { return event->Title() == title; });
        });
    };
    const auto newEventAsks = [&](const char* answer) {
        // Posted straight to the application, because the alert it raises has to be answered by
        // the very next call.
        be_app->PostMessage(MSG_NEW_EVENT);
        return AnswerAlert(answer);
    };
    // An event that was only looked at holds no edit.
    planner.Post(Command(MSG_EDIT_EVENT, {{"uid", kWeekly}}));
    // The editor still shows the weekly event here, and no alert is answered: the new event simply
    // takes its place.
    planner.Post(BMessage(MSG_NEW_EVENT));

    Type("Regatta");
    EXPECT_EQ(newEventAsks("Cancel"), "Do you wish to save the changes to 'Regatta'?");
    // This pointer is used until the quit below, because the same window is filled again for each
    // event.
    auto* editor = WaitForWindow("EventWin");
    Inspect(editor, [&] { EXPECT_STREQ(Get<BTextView>(editor, "title")->Text(), "Regatta"); });
    // Saving stores the typed event and then carries out the waiting request, which leaves an
    // empty title in the editor.
    EXPECT_EQ(newEventAsks("Save"), "Do you wish to save the changes to 'Regatta'?");
    planner.Settle();
    EXPECT_EQ(titled("Regatta"), 1);
    Inspect(editor, [&] { EXPECT_STREQ(Get<BTextView>(editor, "title")->Text(), ""); });

    Type("Dropped");
    newEventAsks("Don't Save");
    planner.Settle();
    // Opening another event asks the same.
    Type("Dropped too");
    const BMessage edit = Command(MSG_EDIT_EVENT, {{"uid", kToDo}});
    be_app->PostMessage(&edit);
    EXPECT_EQ(AnswerAlert("Don't Save"), "Do you wish to save the changes to 'Dropped too'?");
    planner.Settle();
    Inspect(editor, [&] { EXPECT_STREQ(Get<BTextView>(editor, "title")->Text(), "Varnish"); });
    Type("At quit");
    be_app->PostMessage(B_QUIT_REQUESTED);
    EXPECT_EQ(AnswerAlert("Save"), "Do you wish to save the changes to 'At quit'?");
    // The planner must have ended before it starts again; the counts below then come from what was
    // written to the file.
    planner.WaitForEnd();
    planner.Start();
    EXPECT_EQ(titled("Dropped"), 0);
    EXPECT_EQ(titled("Dropped too"), 0);
    EXPECT_EQ(titled("At quit"), 1);
}

TEST_F(EventRequests, AnotherFileEndsTheEdit) {
    planner.Post(Command(MSG_EDIT_EVENT, {{"uid", kWeekly}}));
    PickMenuItem(planner.Window(), {"File", "New…"});
    SaveFileAs(HomePath("Another"));
    // The editor closes some time after the new file is chosen, so its absence is polled for.
    EXPECT_TRUE(WaitUntil([] { return !driver::FindWindow("EventWin"); }));
}

TEST_F(EventRequests, TheTipMovesOnWithoutCopyingItself) {
    // Sends one tip request and returns the tip window, or null when none is open afterwards.
    const auto ask = [&](bool show, BPoint place, const char* text) {
        BMessage request(MSG_EVENT_TIP);
        request.AddBool("show", show);
        request.AddPoint("loc", place);
        request.AddString("contents", text);
        planner.Post(request);
        return driver::FindWindow("EventTipWindow");
    };
    // Hiding a tip that was never shown must not create a window.
    EXPECT_EQ(ask(false, {}, "hide"), nullptr);

    const Spot spot(BPoint(105, 220));
    // Sampled before a tip exists, as the colour to which the spot must return.
    const rgb_color desktop = ColorAt(spot);
    ask(true, {50, 120}, "alarm");
    EXPECT_EQ(ColorAt(spot), Q_PALE_YELLOW_COLOR);
    // The spot at x 105 lies 55 to the right of the first place, under the tip, but only 5 to the
    // right of the second, where the tip no longer covers it. Left-over yellow would mean that the
    // old image stayed behind.
    BWindow* tip = ask(true, {100, 120}, "note");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(ColorAt(spot), desktop);
    const auto* view = Get<EventTipView>(tip, "tip_view");
    Inspect(tip, [&] { EXPECT_EQ(view->Text(), "note"); });

    EXPECT_EQ(ask(false, {}, "hide"), nullptr);
}

TEST_F(EventRequests, ASoundIsPlayedOnlyFromTheSoundsFolder) {
    BPath sounds;
    ASSERT_EQ(find_directory(B_USER_SOUNDS_DIRECTORY, &sounds, true), B_OK);
    const std::string elsewhere = std::string(sounds.Path()) + "/../elsewhere";
    WriteFile(std::string(sounds.Path()) + "/bell.wav", "");
    WriteFile(elsewhere + "/secret.wav", "");

    // Without blocking, the read further down fails once the queue is empty, which ends the loop
    // instead of hanging the test.
    const int watcher = inotify_init1(IN_NONBLOCK);
    // The watches are added after the files are written, so that creating them is not counted as
    // opening them.
    for (const std::string& folder : {std::string(sounds.Path()), elsewhere})
        ASSERT_GE(inotify_add_watch(watcher, folder.c_str(), IN_OPEN), 0);
    // Three ways out of the folder: a relative path that climbs up, an absolute path, and the
    // parent folder itself.
    for (const std::string& name :
         {std::string("../elsewhere/secret.wav"), elsewhere + "/secret.wav", std::string("..")}) {
        BMessage request(MSG_PLAY_SOUND);
        request.AddString("file", name.c_str());
        planner.Post(request);
    }
    // A permitted sound goes last. Seeing it opened proves that the watch works, so the absence of
    // the others means something.
    BMessage bell(MSG_PLAY_SOUND);
    bell.AddString("file", "bell.wav");
    planner.Post(bell);

    // Listing the sounds folder opens the folder itself, and may look into its files.
    std::set<std::string> opened;
    alignas(inotify_event) char events[4096];
    for (ssize_t size = 0; (size = read(watcher, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // An event about the watched folder itself carries no name and is skipped; repeated
            // opens of one file merge in the set.
            if (event->len > 0)
                opened.insert(event->name);
            // Each record is a fixed header followed by len bytes of name, so the next one starts
            // after both.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watcher);
    EXPECT_EQ(opened, std::set<std::string>{"bell.wav"});
}

TEST_F(EventRequests, GotoDateMovesTheCalendar) {
    ShowEventsTab();
    PickMenuItem(planner.Window(), {"Event", "Daily"});
    PickMenuItem(planner.Window(), {"Event", "Goto Date…"});
    // Closing the dialog without a date must leave it possible to open it again, which the next
    // line does.
    ClickCloseBox(WaitForWindow("GotoDateWin"));
    PickMenuItem(planner.Window(), {"Event", "Goto Date…"});
    // The newline confirms the date and should also close the dialog.
    Type("7 May 2001\n");
    EXPECT_EQ(driver::FindWindow("GotoDateWin"), nullptr);
    Inspect(planner.Window(), [&] {
        EXPECT_EQ(planner.Window()->EventsTab()->CurrentViewDate(), LibDate(7, 5, 2001));
    });
}

} // namespace
