#include "Gallery.h"

#include "calendar/tab/CalendarTabView.h"
#include "foundation/files/LibFile.h"
#include "model/Commands.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "platform/storage/FileTypes.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace driver;

SCENE(main_window) {
    const RunningPlanner planner({.contacts = 120, .events = 900});
    ContactWin* window = planner.Window();
    window->SelectContact(3);
    WaitForQuiet();
    gallery::Save(window);
    // Each menu of the bar, the application's own first, and the menus that cascade from them.
    const std::pair<MenuPath, const char*> menus[] = {
        {{"#"}, "menu-application"},
        {{"File"}, "menu-File"},
        {{"File", "Import"}, "menu-File-Import"},
        {{"Edit"}, "menu-Edit"},
        {{"Contact"}, "menu-Contact"},
        {{"Contact", "Mark"}, "menu-Contact-Mark"},
        {{"Contact", "Deskbar"}, "menu-Contact-Deskbar"},
        {{"Event"}, "menu-Event"},
        {{"Options"}, "menu-Options"},
    };
    for (const auto& [path, state] : menus) {
        PickMenuItem(window, path);
        gallery::Save(window, state);
        CloseMenus();
    }
    Change(window, [&] { window->ResizeTo(900, 520); });
    gallery::Save(window, "wide");

    PressFunctionKey(B_F2_KEY);
    for (const char* view : {"List", "Monthly", "Weekly", "Daily"}) {
        PickMenuItem(window, {"Event", view});
        gallery::Save(window, view);
    }
    // On the events the menus offer what belongs to them, and mark the view shown.
    for (const char* menu : {"Edit", "Event"}) {
        PickMenuItem(window, {menu});
        gallery::Save(window, std::string("Daily-menu-") + menu);
        CloseMenus();
    }
    // The files opened before, by name. Last, as the bar lists them in every picture after this.
    const std::string recent = SettingsPath(ContactWin::kRecentFolder).Path();
    std::filesystem::create_directories(recent);
    for (const char* name : {"Lighthouse Club", "Harbour Office"}) {
        const std::string file = HomePath(name);
        std::ofstream{file};
        std::filesystem::create_symlink(file, recent + "/" + name);
    }
    PickMenuItem(window, {"File", "Open Recent"});
    gallery::Save(window, "Daily-menu-File-Open_Recent");
    CloseMenus();
}

SCENE(welcome) {
    RunningPlanner planner{RunningPlanner::NotStarted()};
    planner.Start();
    gallery::Save(FindAlert());
}

SCENE(not_being_saved) {
    const RunningPlanner planner({.contacts = 12});
    std::remove(planner.Path().c_str());
    planner.Post(MSG_MARK_CONTACTS);
    if (!WaitUntil([] { return FindAlert() != nullptr; }))
        Fail("no warning");
    WaitForQuiet();
    gallery::Save(FindAlert());
}

// What the main window answers when a contact lacks what is asked of it, or is being edited, and
// when there is no layout to print with.
SCENE(main_window_questions) {
    const RunningPlanner planner({.contacts = 12});
    ContactWin* window = planner.Window();
    constexpr uint32 kUid = 3;
    planner.Locked([&] {
        pimContact* contact = planner->contacts.FindByUid(kUid, false);
        contact->Emails().Clear();
        contact->PhoneNumbers().Clear();
    });
    window->SelectContact(kUid);
    WaitForQuiet();

    const std::pair<uint32, const char*> asked[] = {
        {MSG_EMAIL_CONTACT, "email"},
        {MSG_CALL_CONTACT, "call"},
    };
    for (const auto& [command, state] : asked)
        gallery::SaveBox([&] { window->PostMessage(command); }, state, "Cancel");

    window->PostMessage(MSG_EDIT_SELECTED_CONTACT);
    WaitForWindow("ZuraruvWin");
    gallery::SaveBox([&] { window->PostMessage(MSG_DELETE_ITEM); }, "delete_edited");

    gallery::SaveBox([&] { planner.Post(MSG_PRINT); }, "print");
}

// The file boxes that the main window opens for itself.
SCENE(main_window_files) {
    const RunningPlanner planner({.contacts = 12});
    for (const auto& [command, state] :
         {std::pair{MSG_OPEN_FILE, "open"}, std::pair{MSG_SAVE_AS, "save_as"}}) {
        planner.Window()->PostMessage(command);
        gallery::Save(WaitForFilePanel(), state);
        CancelFilePanel();
    }
}

// While the database server does not answer the planner says so, and takes the box away itself.
SCENE(server_notice) {
    RunningPlanner planner({.contacts = 12});
    kill(planner.Server().Id(), SIGSTOP);
    planner.Post(MSG_FILE_PROPERTIES);
    if (!WaitUntil([] { return FindAlert() != nullptr; }))
        Fail("no notice");
    WaitForQuiet();
    gallery::Save(FindAlert());
    kill(planner.Server().Id(), SIGCONT);
    if (!WaitUntil([] { return FindAlert() == nullptr; }))
        Fail("the notice stays");
}

// Asked to end with edits in the card and in the event editor, the planner asks about each.
SCENE(unapplied_edits) {
    const RunningPlanner planner({.contacts = 12});
    ContactWin* window = planner.Window();
    window->SelectContact(3);
    WaitForQuiet();
    window->PostMessage(MSG_EDIT_SELECTED_CONTACT);
    BWindow* card = WaitForWindow("ZuraruvWin");
    Click(card, "first_name");
    Type("Anne");
    planner.Post(MSG_NEW_EVENT);
    BWindow* editor = WaitForWindow("EventWin");
    Click(editor, "title");
    Type("Harbour watch");

    gallery::SaveBox([&] { planner.Post(B_QUIT_REQUESTED); }, "card", "Don't Save");
    // The answer on the card lets the question on the event come.
    gallery::SaveBox([] {}, "event", "Cancel");
}

// What the planner answers about files that it cannot save to, open or start as they are.
SCENE(file_questions) {
    const RunningPlanner planner({.contacts = 12});
    ContactWin* window = planner.Window();
    const auto saveAs = [&](const std::string& path) {
        window->PostMessage(MSG_SAVE_AS);
        SaveFileAs(path);
    };
    gallery::SaveBox(
        [&] {
            saveAs(planner.Path());
            AnswerAlert("Replace");
        },
        "save_to_itself");
    gallery::SaveBox([&] { saveAs("/proc/Copy of Harbour"); }, "save_as_failed");

    // Files of the planner's type, one of which lost what it held.
    const auto open = [&](const std::string& path) {
        LibSetMimeType(path.c_str(), kDataFileType);
        window->PostMessage(MSG_OPEN_FILE);
        ChooseFile(path);
    };
    const std::string empty = HomePath("files/Harbour");
    WriteFile(empty, "");
    WriteFile(empty + ".backup", "");
    gallery::SaveBox([&] { open(empty); }, "backup", "Start Empty");
    gallery::SaveBox([] {}, "started_empty");

    const std::string foreign = HomePath("files/Letter");
    WriteFile(foreign, "Dear Ada,\nthe boat is ready.\n");
    gallery::SaveBox([&] { open(foreign); }, "open_failed");

    const std::string fresh = HomePath("files/Fresh");
    WriteFile(fresh + ".backup", "");
    window->PostMessage(MSG_NEW_FILE);
    gallery::SaveBox([&] { SaveFileAs(fresh); }, "backup_of_new", "Cancel");

    // Once a change could not be saved, the planner asks before it lets it go.
    open(planner.Path());
    planner.Settle();
    std::remove(planner.Path().c_str());
    planner.Post(MSG_MARK_CONTACTS);
    AnswerAlert("OK");
    gallery::SaveBox([&] { planner.Post(B_QUIT_REQUESTED); }, "unsaved", "Cancel");
}

// What the main window refuses: a password, which the program does not keep, and an event that
// still has attendees.
SCENE(main_window_refusals) {
    const RunningPlanner planner({.contacts = 12, .events = 40});
    ContactWin* window = planner.Window();
    // No menu item asks for a password; only a message to the application does.
    gallery::SaveBox([&] { planner.Post(MSG_PASSWORD); }, "password");

    PressFunctionKey(B_F2_KEY);
    PickMenuItem(window, {"Event", "List"});
    Click({Get(window, "task_list"), BPoint(60, 5)});
    uint32 uid = 0;
    Inspect(window, [&] { uid = window->EventsTab()->CurrentSelectionId(); });
    planner.Locked([&] {
        pimEvent* event = planner->events.FindByUid(uid, false);
        event->SetStatus(kStatusTentative);
        event->Attendees().Add(1, "", "", false);
    });
    gallery::SaveBox([&] { PickMenuItem(window, {"Edit", "Delete"}); }, "delete_attended");
}
