#include "Gallery.h"

#include "model/Commands.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "support/planner/RunningPlanner.h"

#include <csignal>
#include <cstdio>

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
