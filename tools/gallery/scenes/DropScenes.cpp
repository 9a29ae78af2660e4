/*
 * Drops files of other programs on the contact table of a running planner and saves the alerts,
 * boxes and cards that follow. A drop is not waited for by the helper, so a scene either waits for
 * an alert or settles the planner before it saves. In the first scene the drops add up in one data
 * file, and the cards opened at its end depend on them. The second scene takes its cases from a
 * table, with one box for each.
 */
#include "Gallery.h"

#include "contacts/ContactTable.h"
#include "model/Commands.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"
#include "support/planner/RunningPlanner.h"

using namespace driver;

namespace {

void Drop(const RunningPlanner& planner, const std::string& path) {
    planner.Window()->Pop();
    DropFiles(planner.Window()->Table(), {path});
}

// Ends by hiding the card, because the next call waits for a window of the same name and should
// not meet this one again.
void SaveCard(const RunningPlanner& planner, uint32 uid, const std::string& state) {
    BMessage edit(MSG_EDIT_CONTACT);
    edit.AddInt32("uid", static_cast<int32>(uid));
    planner.Post(edit);
    BWindow* card = WaitForWindow("ZuraruvWin");
    WaitForQuiet();
    gallery::Save(card, state);
    // With state "mail-card", the panel "phone" is reached through "phone_button" and saved as
    // "mail-card-phone".
    for (const std::string panel : {"phone", "groups"}) {
        Click(card, panel + "_button");
        gallery::Save(card, state + '-' + panel);
    }
    Click(card, "low_tabs_toggle");
    gallery::Save(card, state + "-notes");
    Change(card, [&] { card->Hide(); });
}

} // namespace

// Files of other programs dropped on the contact table of a new data file, as a new user would.
SCENE(dropped_files) {
    const RunningPlanner planner;
    const std::string samples = SourcePath("tests/translators/");
    const std::string list = HomePath("drop/list.ldif");
    // The only entry is a group, with no person in it, so the drop has no contact to bring and
    // must end in an alert.
    WriteFile(list, "dn: cn=Crew\nobjectclass: groupOfNames\ncn: Crew\nmember: cn=Nobody\n");
    Drop(planner, list);
    if (!WaitUntil([] { return FindAlert() != nullptr; }))
        Fail("no word of the empty file");
    gallery::Save(FindAlert(), "nothing-read");
    AnswerAlert("OK");

    Drop(planner, samples + "samples/data/ldif/leading-lines.ldif");
    if (!WaitUntil([] { return FindAlert() != nullptr; }))
        Fail("no word of what was skipped");
    gallery::Save(FindAlert(), "skipped");
    AnswerAlert("OK");

    Drop(planner, samples + "samples/data/ldif/address-book.ldif");
    Drop(planner, samples + "samples/data/mail/phone-contact.eml");
    planner.Settle();
    WaitForQuiet();
    gallery::Save(planner.Window(), "table");
    // These uids rest on the drops above and their order: a sample added, removed or moved there
    // can make them point to other contacts.
    SaveCard(planner, 6, "mail-card");
    SaveCard(planner, 3, "ldif-card");
}

// Dropped with the command key, files are sought among the contacts rather than imported.
SCENE(dropped_files_questions) {
    const RunningPlanner planner({.contacts = 12});
    const std::string samples = SourcePath("tests/translators/samples/data/");
    const std::string card = samples + "vcard/fn-only.vcf";
    const std::string events = samples + "vcalendar/calendar-backup-saved-as.vcf";
    const std::string unreadable = HomePath("drop/Scan.bin");
    // The length is given because the bytes include zeros: without it the string would end at the
    // first one, after two of the seven bytes.
    WriteFile(unreadable, std::string("\x89\x01\x00\xfe\x00\x00\x7f", 7));

    const struct {
        const char* state;
        std::vector<std::string> files;
        uint32 modifiers;
        const char* answer;
    } cases[] = {
        {"find_several", {card, events}, B_COMMAND_KEY, "Cancel"},
        {"find_events", {events}, B_COMMAND_KEY, "OK"},
        {"find_unknown", {card}, B_COMMAND_KEY, "Cancel"},
        {"unreadable", {unreadable}, 0, "OK"},
    };
    // Only "unreadable" comes without a modifier, so it alone goes the way of an import. The
    // answer has to name a button of the box that the case brings up.
    for (const auto& [state, files, modifiers, answer] : cases) {
        planner.Window()->Pop();
        gallery::SaveBox([&] { DropFiles(planner.Window()->Table(), files, modifiers); }, state,
                         answer);
    }
}
