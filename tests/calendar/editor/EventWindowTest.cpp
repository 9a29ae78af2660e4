/*
 * Drives a live event editor window with simulated clicks and keys and checks the event it hands
 * back. A test shapes the fixture's event, Open posts its archive to the window as an edit
 * request, the input helpers act on the named views, and Ok presses the button and rebuilds an
 * event from the message the application received. Received messages gather in the application
 * object until Take fetches them, so a Take before an action keeps older messages out of the next
 * one. One window serves a whole test and may be opened repeatedly. What Ok returns is a separate
 * event, so the fixture's own event changes only where a test sets it.
 */
#include "calendar/editor/EventWindow.h"

#include "calendar/editor/EventRemindView.h"
#include "codes/Codes.h"
#include "model/Commands.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "platform/app/BApplication.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/support/BAutolock.h"
#include "support/TestPaths.h"
#include "support/driver/Driver.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/ListeningApplication.h"
#include "support/store/RunningStore.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/table/TableListItem.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace driver;
using Strings = std::vector<std::string>;

// Day, month, year. This day is a Tuesday, so the first Monday after it is 7 May, which the tests
// of the weekly presets rely on.
const LibDate kFirstOfMay(1, 5, 2001);

// Compares events by the bytes of their archives, so a difference in whatever an event archives is
// noticed without naming the fields. The buffer must have the full flattened size before Flatten
// writes into it.
std::string Flattened(const pimEvent& event) {
    BMessage archive;
    event.Archive(archive);
    std::string bytes(static_cast<size_t>(archive.FlattenedSize()), '\0');
    archive.Flatten(bytes.data(), archive.FlattenedSize());
    return bytes;
}

class EventEditor : public testing::Test {
protected:
    // The starting point of each test: an existing event, marked by a uid other than 0, that lasts
    // from 10:00 to 11:00 and does not repeat. A test that wants a new event sets the uid back to
    // 0.
    EventEditor() {
        event.SetUid(7);
        event.SetTitle("Review");
        event.SetStart({kFirstOfMay, LibTime(10, 0, 0)});
        event.SetEndTime(11, 0, 0);
        event.SetRepeatStart(kFirstOfMay);
        event.SetCreated(LibDateTime(2, 4, 2001));
    }

    // The argument is a Julian day number naming the occurrence to edit. With 0 the request
    // carries no "occdate" at all. The closing Take drops what opening the window sent, so a test
    // starts with no leftovers.
    void Open(int32 occurrenceDay = 0) {
        BMessage data;
        event.Archive(data);
        if (occurrenceDay != 0)
            data.AddInt32("occdate", occurrenceDay);
        BMessage request(MSG_EDIT_EVENT);
        request.AddMessage("data", &data);
        window->NewEvent();
        window->Pop();
        window->PostMessage(&request);
        app.Take();
    }

    // Messages sent before the press are dropped first, so the archive can come only from this OK.
    // The check has to be an EXPECT, because the ASSERT macros return without a value and do not
    // compile in a function that returns one; after a failure the caller still gets an event, made
    // from an empty archive.
    pimEvent Ok() {
        app.Take();
        Press("ok_btn");
        BMessage archive;
        for (const BMessage& message : app.Take())
            message.FindMessage("events", &archive);
        EXPECT_FALSE(archive.IsEmpty());
        return pimEvent(archive);
    }

    void Press(const char* name) { Click(window.get(), name); }
    void Pick(const char* menu, const char* label) { PickFromField(window.get(), menu, label); }
    // The pane buttons are hidden while the lower part of the window is folded. The toggle is
    // pressed only in that case, since pressing it with the part open would fold it away.
    void ShowPane(const char* button) {
        if (!Shows(button))
            Press("low_tabs_toggle");
        Press(button);
    }
    // Selects the whole old text first, so that the new text replaces it. The field keeps the
    // focus afterwards; end the text with a tab where the value must be applied before something
    // else is read.
    void Enter(const char* field, const std::string& text) {
        Press(field);
        PressKey('a', B_COMMAND_KEY);
        Type(text);
    }

    template <typename View>
    auto Read(const char* name, auto reader) {
        // The reader runs in the test's thread while the window is locked, so the window's own
        // thread cannot change the view meanwhile. Results come back by value, so nothing read
        // here should point into the view.
        auto* view = Get<View>(window.get(), name);
        const BAutolock lock(window.get());
        return reader(*view);
    }
    // IsHidden also counts hidden parents, so a field inside a folded or covered pane is reported
    // as not shown.
    bool Shows(const char* name) {
        return Read<BView>(name, [](BView& view) { return !view.IsHidden(); });
    }
    bool IsEnabled(const char* name) {
        return Read<BControl>(name, [](BControl& control) { return control.IsEnabled(); });
    }
    template <typename View = LibEditEntry>
    std::string Text(const char* name) {
        return Read<View>(name, [](View& view) { return std::string(view.Text()); });
    }
    // Turns each row into one string, for example "x, Ben Ash, Required Attendee, None", where the
    // leading x stands for a ticked "rsvp" cell and a dash for an empty one. The loop ends at the
    // first index for which the table has no row.
    Strings Attendees() {
        return Read<TableListView>("contacts_list", [](TableListView& table) {
            Strings rows;
            for (int32 index = 0; const TableListItem* row = table.ItemAt(index); ++index) {
                rows.emplace_back(row->CellAt("rsvp").FindBool() ? "x" : "-");
                for (const char* column : {"contacts", "arole", "astatus"})
                    rows.back() += std::string(", ") + row->CellAt(column).FindString();
            }
            return rows;
        });
    }

    // Returns the uid and not the contact, so that callers look it up again under the store's
    // lock.
    uint32 AddContact(const char* name) {
        return store.Locked([&] {
            pimContact* contact = store->contacts.Create();
            contact->Name().SetName(name);
            return contact->Uid();
        });
    }

    // The order of these members matters: the window is built with the store's context and be_app,
    // so both must exist before it. Destruction runs the other way round and takes the window down
    // first.
    ListeningApplication app;
    RunningStore store;
    OwnedWindow<EventWindow> window = Show(new EventWindow(store.Context(), be_app));
    pimEvent event;
};

TEST_F(EventEditor, OkWithoutAnEditChangesOnlyTheStamp) {
    WriteFile(HomePath("agenda.txt"), "1. Tides");
    const uint32 contact = AddContact("Ada Byron");
    // The cases add up: no step is undone, so each one is tested on top of all earlier ones, and
    // the long title set by the second is still there at the last. The number printed on failure
    // is the index of the step that was added last.
    const std::function<void()> oddities[] = {
        [] {},
        [&] { event.SetTitle(std::string(100, 'x').c_str()); },
        [&] { event.SetCategory("Not in the menu"); },
        [&] { event.SetCategory(""); },
        [&] { event.SetPriority(17); },
        [&] { event.SetParentUid(3), event.SetRevision(5), event.AddSyncSource(BMessage('sync')); },
        [&] { event.Address().SetCity("Boston"), event.Reminder().SetForward(true); },
        [&] { event.Reminder().Sound().SetActive(true); },
        [&] { event.Reminder().Sound().SetLocation("gone.wav"); },
        [&] { event.Files().Add("/away/map.png"); },
        [&] { event.Files().Add(HomePath("agenda.txt").c_str()); },
        [&] { event.Attendees().Add(contact, "", "", false)->SetRole({}); },
        [&] { event.SetLocation("Quay 9"), event.SetDescription("Tides\n"); },
        [&] { event.SetUnavailable(true), event.SetAccess(kAccessPrivate); },
        [&] { event.Reminder().Alert().SetActive(true), event.Reminder().SetNotifyMinutes(61); },
        [&] { event.SetStartTime(23, 0, 30); },
        [&] { event.SetNumberOfDays(2), event.SetStatus(kStatusCompleted, 1); },
        [&] { event.SetRepeatCycle("D17 #4"); },
        [&] { event.SetRepeatCycle("D0 #0"); },
        [&] { event.SetRepeatCycle("W1 MO 20011231T080910"); },
        [&] { event.SetType(kEventHoliday); },
    };
    for (const auto& addOddity : oddities) {
        addOddity();
        // The editor is opened 34 days on, on 4 June. For "D17" that is the third occurrence, 2 x
        // 17 days after the first, and for the Monday rule it is a Monday. OK must give back the
        // series as it was, not one that starts on the opened day.
        Open((kFirstOfMay + 34).GetJulian());
        pimEvent applied = Ok();
        // A default LibDate is today. Once the stamp is known to be fresh it is replaced with the
        // old one, since it is the one difference allowed and would spoil the comparison of bytes.
        EXPECT_EQ(applied.LastModified().Date(), LibDate());
        applied.SetLastModified(event.LastModified());
        ASSERT_TRUE(Flattened(applied) == Flattened(event)) << &addOddity - oddities;
    }

    // Nor does leaving each field as it was.
    for (const char* rule : {"D17 #4", "W1 MO 20011231T080910"}) {
        // The last case above left the event a holiday, so the type is set back before the rules
        // are tried.
        event.SetType(kEventAppointment);
        event.SetRepeatCycle(rule);
        Open((kFirstOfMay + 34).GetJulian());
        ShowPane("repeat_button");
        // The tabs carry the focus through the fields, so that they are entered and left without
        // typing. A field that wrote back a rounded or reformatted value on leaving would change
        // the bytes.
        for (int field = 0; field < 30; ++field)
            Type("\t");
        pimEvent applied = Ok();
        applied.SetLastModified(event.LastModified());
        EXPECT_TRUE(Flattened(applied) == Flattened(event)) << rule;
    }
}

TEST_F(EventEditor, AppliesEveryFieldOfANewEvent) {
    event.SetUid(0);
    // The category has to be in the store, and the change announced, before Open; otherwise the
    // menu has no "Sailing" to pick.
    store.Locked([&] {
        store->categories.Add("Sailing");
        store->categories.Notify();
    });
    Open();
    // Typed without a click: the title has the focus after opening, and the text replaces
    // "Review". The blanks around it are expected to be trimmed.
    Type("  Regatta ");
    Enter("location", "Quay 9");
    Press("unavailable");
    Pick("status", "Tentative");
    Pick("type", "Call");
    Pick("category", "Sailing");
    Pick("priority", "Medium");
    Pick("access", "Private");
    ShowPane("notes_button");
    Enter("notes", "One\nTwo");
    // A bare number counts as minutes, so 10:00 plus 90 gives the end of 11:30 checked below. No
    // tab follows, which means that OK must also apply the field that still has the focus.
    Enter("duration", "90");

    const pimEvent applied = Ok();
    EXPECT_EQ(applied.Title(), "Regatta");
    EXPECT_EQ(applied.Location(), "Quay 9");
    EXPECT_TRUE(applied.IsUnavailable());
    EXPECT_EQ(applied.Status(), kStatusTentative);
    EXPECT_EQ(applied.Type(), kEventCall);
    EXPECT_EQ(applied.Category(), "Sailing");
    EXPECT_NE(applied.Priority(), 0);
    EXPECT_EQ(applied.Access(), kAccessPrivate);
    EXPECT_EQ(applied.Description(), "One\nTwo");
    EXPECT_EQ(applied.EndTime(), LibTime(11, 30, 0));
    // A new event gets both stamps from the same moment, so the creation date of the fixture must
    // not survive here.
    EXPECT_EQ(applied.Created(), applied.LastModified());
    // Applying an event also adds its location to the list of known locations in the store.
    EXPECT_TRUE(store.Locked([&] { return store->locations.Strings().InList("Quay 9"); }));
    EXPECT_EQ(FindWindow("EventWin"), nullptr);
}

TEST_F(EventEditor, CancelClosesItsHelpersAndAppliesNothing) {
    Open();
    Press("cancel_btn");
    std::vector<uint32> commands;
    for (const BMessage& message : app.Take())
        commands.push_back(message.what);
    // The whole list is compared, in order, so an additional message such as an applied event
    // fails the test as well.
    EXPECT_EQ(commands, (std::vector<uint32>{MSG_HIDE_CONTACT_INFO, MSG_QUICK_CONTACT_CLOSE,
                                             MSG_EVENT_EDIT_DONE}));
    EXPECT_EQ(FindWindow("EventWin"), nullptr);
}

// A second request that comes before the first was loaded, as from a quick third click, finds
// the form still holding what was typed and dropped the last time. That is nothing to ask about.
TEST_F(EventEditor, AsksNothingAboutWhatTheNextLoadReplaces) {
    Open();
    Enter("title", "Revue");
    Press("cancel_btn");

    // The request is built by hand because Open posts it after Pop. Here it must already be
    // waiting when the window is shown and asked.
    BMessage data;
    event.Archive(data);
    BMessage request(MSG_EDIT_EVENT);
    request.AddMessage("data", &data);
    LibString question;
    {
        // Held, so that the window cannot load before it is asked.
        const BAutolock lock(window.get());
        window->NewEvent();
        window->PostMessage(&request);
        window->Pop();
        EXPECT_FALSE(window->HasUnappliedEdits(question)) << question.String();
    }
    WaitForQuiet();
    EXPECT_EQ(Text("title"), "Review");
    EXPECT_FALSE(window->HasUnappliedEdits(question)) << question.String();
    // The counterpart: a real edit after the load must be asked about, and the question quotes the
    // title as typed, not the stored "Review".
    Enter("title", "Revue");
    EXPECT_TRUE(window->HasUnappliedEdits(question));
    EXPECT_STREQ(question.String(), "Do you wish to save the changes to 'Revue'?");
}

TEST_F(EventEditor, ShowsThePanesAndTheFieldsOfTheType) {
    const auto height = [&] {
        return Read<BView>("view", [](BView& v) { return v.Frame().bottom; });
    };
    Open();
    EXPECT_EQ(height(), 160);
    EXPECT_FALSE(Shows("notes_button"));
    Press("low_tabs_toggle");
    EXPECT_EQ(height(), 325);
    EXPECT_TRUE(Shows("notes"));
    Press("repeat_button");
    // A second press on the button of the open pane must leave it open; only the toggle folds the
    // lower part.
    Press("repeat_button");
    EXPECT_TRUE(Shows("repeat_view") && !Shows("notes"));
    Press("low_tabs_toggle");
    EXPECT_EQ(height(), 160);
    EXPECT_FALSE(Shows("repeat_view"));

    // The letters stand for start time, end date, end time and duration, in that order, so "-x--"
    // for a holiday means that only the end date is shown. The types are picked one after another
    // in the same window, so each change must also bring back what the type before it had hidden.
    for (const auto& [type, expected] : {std::pair{"Holiday", "-x--"},
                                         {"Launch", "x---"},
                                         {"To Do", "xx--"},
                                         {"Special", "-x--"},
                                         {"Call", "xxxx"}}) {
        Pick("type", type);
        std::string shown;
        for (const char* field : {"start_time", "end_date", "end_time", "duration"})
            shown += Shows(field) ? 'x' : '-';
        EXPECT_EQ(shown, expected) << type;
    }
}

TEST_F(EventEditor, KeepsStartEndAndDurationInStep) {
    // The expected texts are start date, end date, end time and duration. In the first case 23:00
    // plus two hours passes midnight, so the end becomes 1:00 on 2 May. In the second an end of
    // 9:00 lies before the start of 10:00 and is taken as the next morning, 23 hours later. In the
    // third the start moves past the end, which follows it to 3:00 PM.
    const struct {
        int32 startHour;
        const char* field;
        const char* typed;
        Strings expected;
    } cases[] = {
        {23, "duration", "2:00", {"1 May 2001", "2 May 2001", "1:00 AM", "2:00"}},
        {10, "end_time", "9:00", {"1 May 2001", "2 May 2001", "9:00 AM", "23:00"}},
        {10, "start_time", "3:00 pm", {"1 May 2001", "1 May 2001", "3:00 PM", "0:00"}},
        {10, "start_date", "9 May 2001", {"9 May 2001", "9 May 2001", "11:00 AM", "0:00"}},
        {10, "end_date", "3 Apr 2001", {"3 Apr 2001", "3 Apr 2001", "11:00 AM", "0:00"}},
    };
    for (const auto& [startHour, field, typed, expected] : cases) {
        event.SetStartTime(startHour, 0, 0);
        Open();
        // The tab leaves the field, which makes the window work out the others before they are
        // read.
        Enter(field, std::string(typed) + "\t");
        EXPECT_EQ(
            Strings({Text("start_date"), Text("end_date"), Text("end_time"), Text("duration")}),
            expected);
    }
}

TEST_F(EventEditor, RefusesABlankTitleAndALaunchWithoutAFile) {
    Open();
    // The blanks replace the title and the line break acts as the Enter key, which stands for OK.
    // A title of blanks alone counts as missing, and the field is left empty afterwards.
    Type("  \n");
    EXPECT_EQ(AnswerAlert("OK"), "Please enter a title");
    EXPECT_EQ(Text("title"), "");

    Enter("title", "Backup");
    // Gives the event an end at 1:00 that differs from its start at 15:00. A launch has no end
    // fields, so the applied event must end when it starts, and the leftover end must not get
    // through.
    Enter("start_time", "3:00 pm\t");
    Enter("end_time", "1:00\t");
    Pick("type", "Launch");
    // Not Ok, which expects an event: here an alert comes instead and has to be answered.
    Press("ok_btn");
    EXPECT_TRUE(AnswerAlert("OK").starts_with("Launch event type requires"));

    WriteFile(HomePath("backup.sh"), "");
    ShowPane("attachments_button");
    DropFiles(Get(window.get(), "attachments/list"), {HomePath("backup.sh")});
    const pimEvent applied = Ok();
    EXPECT_EQ(applied.Files().Size(), 1);
    EXPECT_EQ(applied.StartTime(), LibTime(15, 0, 0));
    EXPECT_EQ(applied.EndTime(), LibTime(15, 0, 0));
}

TEST_F(EventEditor, SetsTheStatusOfOneOccurrence) {
    // A weekly series whose second occurrence, index 1, is cancelled. Opening it 14 days after the
    // start edits index 2, so the new status must go into the third place and leave the first two
    // alone.
    event.SetRepeatCycle("W1 #0");
    event.SetStatus(kStatusCancelled, 1);
    Open((kFirstOfMay + 14).GetJulian());
    Pick("status", "Completed");
    const pimStatusList statuses = Ok().Statuses();
    EXPECT_EQ(std::vector(statuses.begin(), statuses.end()),
              std::vector({kStatusNeedsAction, kStatusCancelled, kStatusCompleted}));

    // Opens the cancelled occurrence, seven days after the start. Without the repeat one status
    // remains, and it must be that of the opened occurrence, not that of the first.
    Open((kFirstOfMay + 7).GetJulian());
    ShowPane("repeat_button");
    Pick("repeat_frequency", "None");
    const pimEvent single = Ok();
    EXPECT_FALSE(single.HasRepeat());
    EXPECT_EQ(single.Statuses().Size(), 1);
    EXPECT_EQ(single.Status(), kStatusCancelled);
}

TEST_F(EventEditor, APresetMovesTheEventToItsFirstOccurrence) {
    Open();
    ShowPane("repeat_button");
    EXPECT_FALSE(IsEnabled("repeat_until"));
    // "Week" makes the end of the series available. The end date is switched on before "Mon" is
    // picked, so that the test sees it move to 7 May together with the start and the end of the
    // event.
    Pick("repeat_frequency", "Week");
    Press("repeat_until");
    Pick("repeat_frequency", "Mon");
    for (const char* field : {"start_date", "end_date", "repeat_until_date"})
        EXPECT_EQ(Text(field), "7 May 2001") << field;
    EXPECT_TRUE(Ok().GetRepeatCycle().BeginsWith("W1 MO 20010507T"));

    // With a rule of 17 days the series follows an edited start date: counted from 3 May, 20 May
    // is occurrence 1, where the first is 0.
    event.SetRepeatCycle("D17 #4");
    Open();
    Enter("start_date", "3 May 2001");
    EXPECT_EQ(Ok().Occurance(LibDate(20, 5, 2001)), 1);

    // The event is again the fixture's own, starting on 1 May. The pane is still open from before,
    // as reopening the window does not fold it.
    Open();
    Pick("repeat_frequency", "Mon");
    Press("repeat_for");
    Enter("repeat_for_times", "5");
    const pimEvent applied = Ok();
    EXPECT_EQ(applied.GetRepeatCycle(), "W1 MO #5");
    // The two dates differ on purpose: the event moves to the first Monday, while the start of the
    // series stays at 1 May.
    EXPECT_EQ(applied.RepeatStart(), kFirstOfMay);
    EXPECT_EQ(applied.StartDate(), LibDate(7, 5, 2001));
}

// The window is reused, and the next event starts from the usual end.
TEST_F(EventEditor, TheEndOfOneSeriesIsNotCarriedToTheNextEvent) {
    const auto editable = [](LibEditEntry& entry) { return entry.IsEditable(); };
    event.SetRepeatCycle("D2 #4");
    Open();
    ShowPane("repeat_button");
    EXPECT_EQ(Text("repeat_for_times"), "4");
    EXPECT_TRUE(Read<LibEditEntry>("repeat_for_times", editable));

    event.SetRepeatCyclePart("");
    event.SetRepeatEndPart("");
    Open();
    // An event without a repeat shows the usual count of 10, and the field cannot be edited. The 4
    // of the former series must be gone from the reused window.
    EXPECT_EQ(Text("repeat_for_times"), "10");
    EXPECT_FALSE(Read<LibEditEntry>("repeat_for_times", editable));
}

TEST_F(EventEditor, ListsAttendeesOnceAndFollowsTheirNames) {
    const uint32 ada = AddContact("Ada Byron");
    const uint32 gone = AddContact("Long Gone");
    const uint32 ben = AddContact("Ben Ash");
    const uint32 cy = AddContact("Cy Dune");
    // The contact stays in the store with its deleted flag, and the event still names it as an
    // attendee. It must be missing from the list and from the applied event.
    store.Locked([&] { store->contacts.FindByUid(gone)->SetFlags(pimObject::kDeleted); });
    event.Attendees().Add(ada, "Chair", "Confirmed", false);
    event.Attendees().Add(gone, "Owner", "None", true);
    Open();
    ShowPane("contact_button");

    const auto naming = [](uint32 what, std::initializer_list<uint32> uids) {
        BMessage message(what);
        for (const uint32 uid : uids)
            message.AddInt32("uid", static_cast<int32>(uid));
        return message;
    };
    // IsAllowed is called from the test's thread, so the window has to be locked around it.
    const auto allows = [&](const BMessage& message) {
        const BAutolock lock(window.get());
        return window->IsAllowed(&message);
    };
    // Refused because Ada attends already, and the next one because an event is no contact. A
    // contact who is not on the list yet is accepted, also when the message carries the drop point
    // of a drag.
    EXPECT_FALSE(allows(naming(KIND_CONTACT, {ada})));
    EXPECT_FALSE(allows(naming(KIND_EVENT, {cy})));
    EXPECT_TRUE(allows(naming(KIND_CONTACT, {cy})));
    BMessage drop = naming(KIND_CONTACT, {ben});
    drop.AddPoint("_drop_point_", B_ORIGIN);
    EXPECT_TRUE(allows(drop));

    app.Take();
    Press("add_contact_button");
    EXPECT_TRUE(std::ranges::any_of(app.Take(), [&](const BMessage& message) {
        void* answerTo = nullptr;
        const char* label = nullptr;
        message.FindPointer("return", &answerTo);
        message.FindString("label", &label);
        // The label is checked for null first, since a std::string cannot be made from a null
        // pointer. The window is cast to BLooper because the message holds a bare pointer, and the
        // address of a base class can differ from that of the whole object.
        return message.what == MSG_QUICK_CONTACT_FIND && label && std::string(label) == "Add" &&
               answerTo == static_cast<BLooper*>(window.get());
    })) << "Add opens the contact finder, answering to the event window";
    // Ada is renamed after the list was filled, so her row must pick up the new name from the
    // saved contact. The two chosen contacts come after her, with the default role and a ticked
    // "rsvp".
    store.Locked([&] { store->contacts.FindByUid(ada)->Name().SetLast("King"); });
    store.Save(KIND_CONTACT, {ada});
    BMessage chosen = naming(MSG_QUICK_FIND_APPLY, {ben, cy});
    window->PostMessage(&chosen);
    WaitForQuiet();
    EXPECT_EQ(Attendees(),
              Strings({"-, Ada King, Chair, Confirmed", "x, Ben Ash, Required Attendee, None",
                       "x, Cy Dune, Required Attendee, None"}));

    EXPECT_FALSE(IsEnabled("remove_button"));
    // The point lies in the first row, which is Ada's, as the uid in the message for the info
    // button confirms.
    Click({Get(window.get(), "contacts_list"), BPoint(60, 5)});
    app.Take();
    Press("info_btn");
    EXPECT_TRUE(std::ranges::any_of(app.Take(), [&](const BMessage& message) {
        return message.what == MSG_SHOW_CONTACT_INFO && message.FindInt32("uid") == int32(ada);
    }));
    Press("remove_button");
    const pimEvent applied = Ok();
    std::vector<uint32> contacts;
    for (const pimAttendee* attendee : applied.Attendees())
        contacts.push_back(attendee->Contact());
    EXPECT_EQ(contacts, std::vector({ben, cy}));
}

TEST_F(EventEditor, EnterOnASelectedAttendeeLeavesTheWindowOpen) {
    event.Attendees().Add(AddContact("Ada Byron"), "Chair", "Confirmed", false);
    Open();
    ShowPane("contact_button");
    Click({Get(window.get(), "contacts_list"), BPoint(60, 5)});
    // Drops what the click sent, so that the empty result below speaks for the Enter key alone.
    app.Take();
    PressKey(B_ENTER);
    EXPECT_TRUE(app.Take().empty());
    EXPECT_TRUE(Shows("contacts_list"));
    Inspect(window.get(), [&] { EXPECT_FALSE(window->IsHidden()); });

    // The focus stays in the list, and without a selected row the same key must have an effect
    // again.
    Change(window.get(), [&] { Get<TableListView>(window.get(), "contacts_list")->DeselectAll(); });
    PressKey(B_ENTER);
    EXPECT_FALSE(app.Take().empty()) << "Enter with no row chosen is the window's";
}

TEST_F(EventEditor, ShowsAndAppliesTheReminder) {
    LibStringList sounds;
    sounds.Add("bell.wav");
    // The list holds "bell.wav" only, while the event names "gone.wav". A sound missing from the
    // list must still be played and applied unchanged.
    Change(window.get(), [&] { window->RemindView()->SetAudioFiles(sounds); });
    event.Reminder().Sound().SetLocation("gone.wav");
    ShowPane("remind_button");

    // The largest unit that divides the minutes evenly is shown: 2880 is two days and 120 two
    // hours, but 90 is no whole number of hours and stays in minutes. Zero would fit every unit
    // and is shown in minutes.
    for (const auto& [minutes, shown] :
         {std::pair{90, "90 minutes"}, {120, "2 hours"}, {0, "0 minutes"}, {2880, "2 days"}}) {
        event.Reminder().SetNotifyMinutes(minutes);
        Open();
        EXPECT_EQ(Text("reminder_prior_amount") + " " + Text<LibMenuField>("reminder_prior_menu"),
                  shown);
    }

    // The controls depend on one another in a chain: the audio box needs the alert, and the play
    // button needs the audio.
    EXPECT_FALSE(IsEnabled("remind_audio"));
    Press("remind_alert");
    EXPECT_FALSE(IsEnabled("remind_play_sound"));
    Press("remind_audio");
    Press("remind_play_sound");
    EXPECT_TRUE(std::ranges::any_of(app.Take(), [](const BMessage& message) {
        return message.what == MSG_PLAY_SOUND &&
               LibString(message.FindString("file")) == "gone.wav";
    }));

    // Repeats on the fixture's event what the clicks did in the window, so that the whole
    // reminders can be compared.
    event.Reminder().Alert().SetActive(true);
    event.Reminder().Sound().SetActive(true);
    EXPECT_EQ(Ok().Reminder(), event.Reminder());

    // A round trip through the saved form. The view is cleared in between, so what comes back must
    // stem from the message. The sound is taken out of it, and Restore then settles on "bell.wav",
    // the one entry of the list.
    BMessage saved;
    pimReminder restored;
    Change(window.get(), [&] {
        window->RemindView()->Save(saved);
        window->RemindView()->SetTo({});
        saved.RemoveName("remind_audio_file");
        window->RemindView()->Restore(saved);
        window->RemindView()->SetFrom(restored);
    });
    event.Reminder().Sound().SetLocation("bell.wav");
    EXPECT_EQ(restored, event.Reminder());
}

TEST_F(EventEditor, FollowsTheSettingsWithoutChangingTheEvent) {
    event.SetCategory("Sailing");
    Open();
    // "Sailing" is never added to the store's categories, so the renewed menu has no such entry
    // and must still show it for this event.
    store.Locked([&] {
        store->date.Format().SetFormat("W, M D Y");
        store->date.Format().SetLanguage(LibLocaleDate::kJapanese);
        store->date.Notify();
        store->categories.Notify();
    });
    WaitForQuiet();
    // The weekday of the format is left out in the field, and the month stays English despite the
    // chosen language. OK must then still give the same start, although the text has changed its
    // form under the open editor.
    EXPECT_EQ(Text("start_date"), "May 1 2001");
    EXPECT_EQ(Text<LibMenuButton>("category"), "Sailing");
    EXPECT_EQ(Ok().Start(), event.Start());
}

} // namespace
