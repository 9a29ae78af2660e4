/*
 * Fills the event editor with a sample event and saves its panes, then saves the questions it asks
 * before it keeps an event or takes a file. The sample travels as an archived message, the same
 * way in which an edit request carries its data. Application and store are created before a window
 * that uses them and, as locals, are destroyed after it. Two short scenes show the date dialog and
 * the event tip, the latter with neither application nor store.
 */
#include "Gallery.h"
#include "calendar/editor/EventWindow.h"
#include "model/Commands.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "platform/app/BApplication.h"
#include "services/dialogs/EventTipWindow.h"
#include "services/dialogs/GotoDateWin.h"
#include "support/TestPaths.h"
#include "support/driver/Driver.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"

#include <filesystem>

namespace {

// Builds the event in memory and returns only its archive; the event itself is not put in the
// store. The attendees do need contacts there, since an attendee is recorded by the uid of one.
BMessage SampleEvent(const RunningStore& store) {
    pimEvent event;
    event.SetUid(1);
    event.SetTitle("Harbour committee");
    event.SetLocation("Boathouse");
    event.SetCategory("Business");
    event.SetPriority(1);
    event.SetDescription(
        "Moorings for the winter.\nBring the tide tables and last year's accounts.");
    event.SetStart({LibDate(26, 9, 2001), LibTime(10, 30, 0)});
    event.SetEndTime(12, 0, 0);
    // Reads the start date back from the event, so it has to come after SetStart().
    event.SetRepeatStart(event.StartDate());
    event.SetRepeatCycle("W2 #12");
    event.Reminder().Alert().SetActive(true);
    event.Reminder().Sound().SetActive(true);
    event.Reminder().Sound().SetLocation("Ship's bell.wav");
    for (const char* name : {"Agenda.txt", "Minutes.txt"}) {
        // The files are really written, each with its own name as its text, so the attached paths
        // lead to something.
        WriteFile(HomePath(name), name);
        event.Files().Add(HomePath(name).c_str());
    }

    const struct {
        const char* name;
        const char* role;
        const char* status;
    } attendees[] = {
        {"Marta Lindqvist", "Chair", "Confirmed"},
        {"Owen Pryce", "Required Attendee", "Invited"},
        {"Yusuf Demir", "Requested Attendee", "Delegated"},
    };
    // Held until the function returns, which puts the new contacts and the archiving under one
    // lock.
    const ContactData lock;
    for (const auto& [name, role, status] : attendees) {
        pimContact* contact = store->contacts.Create();
        contact->Name().SetName(name);
        // The last argument depends on the uid: false for a contact with uid 1, true for one with
        // uid 2 or 3.
        event.Attendees().Add(contact->Uid(), role, status, contact->Uid() > 1);
    }

    BMessage archive;
    event.Archive(archive);
    return archive;
}

} // namespace

SCENE(event) {
    const driver::RunningApplication app;
    const RunningStore store;
    const auto window = driver::Show(new EventWindow(store.Context(), be_app));
    const BMessage data = SampleEvent(store);
    BMessage request(MSG_EDIT_EVENT);
    request.AddMessage("data", &data);
    window->PostMessage(&request);
    // PostMessage() returns before the window has handled the request, so without this wait the
    // first picture could show an editor not yet filled.
    driver::WaitForQuiet();
    gallery::Save(window.get());

    driver::Click(window.get(), "low_tabs_toggle");
    for (const std::string pane : {"notes", "contact", "repeat", "remind", "attachments"}) {
        driver::Click(window.get(), pane + "_button");
        gallery::Save(window.get(), pane);
    }
    driver::Click(window.get(), "contact_button");
    // The point is near the top of the list, on its first row, and Enter then acts on that
    // attendee.
    driver::Click({driver::Get(window.get(), "contacts_list"), BPoint(60, 5)});
    driver::PressKey(B_ENTER);
    gallery::Save(window.get(), "attendee_enter");

    // The same toggle opened the lower panes above. This click closes them for the holiday
    // picture, and the next one opens them again.
    driver::Click(window.get(), "low_tabs_toggle");
    driver::PickFromField(window.get(), "type", "Holiday");
    gallery::Save(window.get(), "holiday");

    // Without an alert window there is nothing to play a sound with, and it is not played later.
    driver::Click(window.get(), "low_tabs_toggle");
    driver::Click(window.get(), "remind_button");
    // The sample event has its alert active, so the first click turns it off and the second turns
    // it on again.
    driver::Click(window.get(), "remind_alert");
    gallery::Save(window.get(), "alert_off");
    driver::Click(window.get(), "remind_alert");
    gallery::Save(window.get(), "alert_on_again");
}

SCENE(goto_date) {
    const driver::RunningApplication app;
    const RunningStore store;
    // The window returned by Show() is a temporary that lasts to the end of the statement, long
    // enough for Save() to use the pointer.
    gallery::Save(driver::Show(new GotoDateWin(store->date, be_app)).get());
}

SCENE(event_tip) {
    auto* tip = new EventTipWindow;
    tip->MoveTo(300, 120);
    tip->Update("Unavailable for group scheduling");
    gallery::Save(driver::Show(tip).get());
}

// What the editor asks of a new event before it keeps it.
SCENE(event_questions) {
    const driver::RunningApplication app;
    const RunningStore store;
    const auto window = driver::Show(new EventWindow(store.Context(), be_app));

    const struct {
        const char* state;
        const char* type;
        const char* title;
    } cases[] = {
        {"no_title", nullptr, ""},
        {"launch_without_file", "Launch", "Start the backup"},
    };
    // Both cases use the same window, so their order counts. The first needs the title still empty
    // and leaves the type alone, as its null says; the second gives a title, which gets it past
    // the first question to the one about the file.
    for (const auto& [state, type, title] : cases) {
        if (type)
            driver::PickFromField(window.get(), "type", type);
        driver::Click(window.get(), "title");
        driver::Type(title);
        gallery::SaveBox([&] { driver::Click(window.get(), "ok_btn"); }, state);
    }
}

// A folder dropped on the event's files is refused.
SCENE(event_files_questions) {
    const driver::RunningApplication app;
    const RunningStore store;
    const auto window = driver::Show(new EventWindow(store.Context(), be_app));
    driver::Click(window.get(), "low_tabs_toggle");
    driver::Click(window.get(), "attachments_button");
    const std::string folder = HomePath("Harbour plans");
    // The folder has to exist on disk, or the drop would be of a missing path and not of a folder.
    std::filesystem::create_directories(folder);
    gallery::SaveBox([&] { driver::DropFiles(driver::Get(window.get(), "attachments"), {folder}); },
                     "folder");
}
