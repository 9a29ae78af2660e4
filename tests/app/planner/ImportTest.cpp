/*
 * Runs imports and exports in a live planner by dropping files on the contact table or working the
 * Import and Export windows, then checks the table rows and the stored records. Small helpers
 * write the input files under the test home and open the windows. Alerts hold up the work behind
 * them, so a test must answer them in the order in which they come up. Records are read back by
 * uid, which counts up from 1 in the order of creation, so the order of contacts and files in a
 * test matters. Several tests restart the planner to tell what was saved from what was merely
 * shown.
 */
#include "PlannerContents.h"
#include "calendar/tab/CalendarTabView.h"
#include "calendar/tab/EventList.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BStatusBar.h"
#include "platform/storage/entry_ref.h"
#include "support/TestPaths.h"
#include "translators/pimTranslatorManager.h"

#include <algorithm>
#include <filesystem>

namespace {

using namespace driver;

struct Person {
    std::string first;
    std::string last;
};

// Writes a minimal vCard for each person, with the last name before the first as the N property
// wants it. Names go in as they are, so one with a semicolon or a line break would change the
// card's structure.
std::string CardFile(const std::string& name, const std::vector<Person>& people) {
    std::string text;
    for (const auto& [first, last] : people)
        text += "BEGIN:VCARD\nVERSION:2.1\nN:" + last + ";" + first + "\nEND:VCARD\n";
    std::string path = HomePath("cards/" + name + ".vcf");
    WriteFile(path, text);
    return path;
}

sample::Content AddressBook(const std::vector<Person>& people) {
    // Captures the list by value because the callback runs after this function has returned. First
    // and last name are passed as one string, so the store has to split it: "John Quincy" and
    // "Smith" become first, middle and last name.
    return {.finish = [=](ContactDataLooper& store) {
        for (const auto& [first, last] : people)
            store.contacts.Create()->Name().SetName((first + " " + last).c_str());
    }};
}

/// The open file's. Takes no lock.
pimTranslatorManager& Registry() {
    return pimTranslatorManager::Of(ContactData::data->translators);
}

// Holds a ContactData for the whole call, since Registry takes no lock. Other callers go through
// the planner's Locked for the same reason.
void SetCollisions(pimTranslatorManager::CollisionCheck collisions) {
    const ContactData lock;
    Registry().SetCollisionCheck(collisions);
}

// Without modifiers a drop imports the files; with B_COMMAND_KEY the same drop looks for the
// contacts instead and offers to import a missing one.
void Drop(const RunningPlanner& planner, const Texts& paths, uint32 modifiers = 0) {
    planner.Window()->Pop();
    DropFiles(planner.Window()->Table(), paths, modifiers);
}

/// Leaves the window waiting for Apply.
BWindow* OpenImport(const RunningPlanner& planner, const char* item, const std::string& path) {
    PickMenuItem(planner.Window(), {"File", "Import", item});
    BWindow* window = WaitForWindow("Import");
    Click(window, "select_file");
    // Answers the file panel that the click on select_file brings up.
    ChooseFile(path);
    return window;
}

Texts SortedRows(const RunningPlanner& planner) {
    Texts rows = Rows(planner);
    // Makes the expectations independent of the table's own order. The comparison is by character
    // code, so capitals come first: "LEE" sorts before "Leeson".
    std::ranges::sort(rows);
    return rows;
}

TEST(Import, CancelAtThePromptKeepsWhatCameBeforeAndStopsTheDrop) {
    const std::vector<Person> five{
        {"A", "Ash"}, {"B", "Beech"}, {"C", "Cedar"}, {"D", "Elm"}, {"E", "Fir"}};
    RunningPlanner planner(AddressBook(five));
    SetCollisions(pimTranslatorManager::kPrompt);
    Drop(planner, {CardFile("five", five), CardFile("later", {{"O", "Oak"}})});
    // The cards repeat contacts 1 to 5. Ignore adds a second Ash as 6, Replace stores the new
    // Beech as 7 and deletes 2, and Cancel at Cedar ends the whole drop, so Elm and Fir bring no
    // question and the file with Oak is not imported.
    for (const char* answer : {"Ignore", "Replace", "Cancel"})
        EXPECT_EQ(AnswerAlert(answer), "The contact already exists.  Do you wish to replace:");

    const Texts expected{"Ash", "Ash", "Beech", "Cedar", "Elm", "Fir"};
    EXPECT_EQ(SortedRows(planner), expected);
    planner.Restart();
    EXPECT_EQ(SortedRows(planner), expected);
    // A replaced contact keeps its record, marked as deleted, and the replacement has a uid of its
    // own.
    EXPECT_TRUE(pimContact(planner.Stored(KIND_CONTACT, 2)).IsDeleted());
    EXPECT_EQ(StoredName(planner, 7), "Beech");
}

TEST(Import, ReplaceTakesOnlyThePlaceOfAnEqualNameWhilePromptAsksAboutSimilarOnes) {
    RunningPlanner planner(AddressBook({{"Joanne", "Leeson"}, {"Bob", "Rayner"}, {"Ann", "Lee"}}));
    SetCollisions(pimTranslatorManager::kReplace);
    // Case does not count for equality: "ann lee" replaces Ann Lee and is then replaced by "ANN
    // LEE" from the same file. Bob Ray merely resembles Bob Rayner, so he is added beside him. No
    // alert comes up in this mode.
    Drop(planner, {CardFile("people", {{"ann", "lee"}, {"Bob", "Ray"}, {"ANN", "LEE"}})});

    const Texts expected{"LEE", "Leeson", "Ray", "Rayner"};
    EXPECT_EQ(SortedRows(planner), expected);
    planner.Restart();
    EXPECT_EQ(SortedRows(planner), expected);

    SetCollisions(pimTranslatorManager::kPrompt);
    // "Jo" and "Lees" are the beginnings of Joanne Leeson's names, which is near enough for a
    // question. Ignore then keeps both contacts.
    Drop(planner, {CardFile("similar", {{"Jo", "Lees"}})});
    EXPECT_EQ(AnswerAlert("Ignore"), "The contact already exists.  Do you wish to replace:");
    EXPECT_EQ(SortedRows(planner), (Texts{"LEE", "Lees", "Leeson", "Ray", "Rayner"}));
}

TEST(Import, ADropOfManyFilesShowsProgressAndGoesOnAfterOneThatNothingReads) {
    const RunningPlanner planner;
    Texts paths;
    for (const char* name : {"1", "2", "3", "4", "5"})
        paths.push_back(CardFile(name, {{"A", name}}));
    // Puts the unreadable file third of six, so that readable ones come before and after it.
    paths.insert(paths.begin() + 2, HomePath("cards/picture.bin"));
    WriteFile(paths[2], std::string(40, '\1'));
    Drop(planner, paths);

    // The alert about the picture is still unanswered here, which holds the import at that file.
    // The bar can therefore be read without a race, and must show 3/6.
    BWindow* progress = WaitForWindow("ProgressWin");
    const auto* bar = Get<BStatusBar>(progress, "bar");
    Inspect(progress, [&] {
        EXPECT_STREQ(bar->Text(), "picture.bin");
        EXPECT_STREQ(bar->TrailingText(), "3/6");
    });
    EXPECT_EQ(AnswerAlert("OK"), "No appropriate import translator could be found for this item.");
    EXPECT_EQ(SortedRows(planner), (Texts{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(driver::FindWindow("ProgressWin"), nullptr);
}

TEST(Import, ADragIsTakenWhenATranslatorReadsItsFirstFileAndImportsNothingYet) {
    const RunningPlanner planner;
    const std::string card = CardFile("crew", {{"Ann", "Lee"}});
    const std::string picture = HomePath("cards/picture.bin");
    WriteFile(picture, std::string(40, '\1'));
    // The first file alone decides: a card followed by a picture is taken, the same two in reverse
    // order are not. The empty list stands for a drag that carries no files.
    const std::pair<Texts, bool> drags[] = {
        {{card}, true},           {{picture}, false}, {{card, picture}, true},
        {{picture, card}, false}, {{}, false},
    };
    for (const auto& [paths, taken] : drags) {
        BMessage drag(B_SIMPLE_DATA);
        for (const std::string& path : paths) {
            const entry_ref ref(path);
            drag.AddRef("refs", &ref);
        }
        // Gives the drag without files some plain text to carry, which must be refused as well.
        if (paths.empty())
            drag.AddData("text/plain", B_MIME_TYPE, "Ann Lee", 7);
        // Starts as the wrong answer, so the check fails if the callback does not set it.
        bool allowed = !taken;
        Inspect(planner.Window(), [&] { allowed = planner.Window()->IsAllowed(&drag); });
        EXPECT_EQ(allowed, taken) << paths.size() << (paths.empty() ? "" : paths[0]);
    }
    // Lets any import that the questions might have started finish, so that an empty table proves
    // there was none.
    planner.Settle();
    EXPECT_EQ(Rows(planner), Texts{});
}

TEST(Import, ADropSaysWhatItSkippedOrCouldNotReadAndSendsEventsToTheCalendar) {
    const RunningPlanner planner;
    const std::string list = HomePath("drop/list.ldif");
    // The only entry is a group, so the file yields no contact and gets the "No contacts could be
    // read" alert.
    WriteFile(list, "dn: cn=Crew\nobjectclass: groupOfNames\ncn: Crew\nmember: cn=Nobody\n");
    const std::string people = HomePath("drop/people.ldif");
    // Holds one contact and one change record. The contact is imported and the other entry is
    // counted as skipped, which gives the milder alert.
    WriteFile(people, "dn: cn=Ann Lee\ncn: Ann Lee\n\ndn: cn=Gone\nchangetype: delete\n");
    const std::string events = HomePath("drop/regatta.vcs");
    WriteFile(events, "BEGIN:VCALENDAR\nVERSION:1.0\nBEGIN:VTODO\nSUMMARY:Varnish the oars\n"
                      "END:VTODO\nEND:VCALENDAR\n");
    // A calendar saved under a card's name is still a calendar.
    const std::string saved = HomePath("drop/Calendar.vcf");
    WriteFile(saved, "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBEGIN:VEVENT\r\nSUMMARY:Crew meeting\r\n"
                     "DTSTART:20250412T100000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    Drop(planner, {list, people, events, saved});
    EXPECT_EQ(AnswerAlert("OK"),
              "No contacts could be read from 'list.ldif'. Skipped: 1 item that is not a contact.");
    EXPECT_EQ(AnswerAlert("OK"), "Skipped in 'people.ldif': 1 item that is not a contact.");
    planner.Settle();
    EXPECT_EQ(Rows(planner), Texts{"Lee"});
    // The two calendar files bring no alert and are stored in the order of the drop: the to-do
    // from regatta.vcs as 1, the meeting from Calendar.vcf as 2.
    EXPECT_EQ(pimEvent(planner.Stored(KIND_EVENT, 1)).Title(), "Varnish the oars");
    EXPECT_EQ(pimEvent(planner.Stored(KIND_EVENT, 2)).Title(), "Crew meeting");

    // Finding works on contacts, so a file of events is answered with a message.
    Drop(planner, {events}, B_COMMAND_KEY);
    EXPECT_EQ(AnswerAlert("OK"), "'regatta.vcs' holds events, not contacts.");
}

TEST(Import, ADropWithTheCommandKeyFindsTheContactOrOffersToImportIt) {
    const RunningPlanner planner(AddressBook({{"Ann", "Lee"}}));
    const std::string known = CardFile("known", {{"Ann", "Lee"}});
    const std::string unknown = CardFile("unknown", {{"Zoe", "Berg"}});
    // With several files the planner first asks how to go on. Find First looks at the first file
    // alone, so the question is about Zoe Berg, and Ann Lee, though known, is not shown.
    Drop(planner, {unknown, known}, B_COMMAND_KEY);
    EXPECT_TRUE(AnswerAlert("Find First").starts_with("You have asked to find the dragged items."));
    EXPECT_EQ(AnswerAlert("Import"),
              "The contact 'Zoe Berg' could not be found.\nDo you wish to import it?");
    EXPECT_EQ(SortedRows(planner), (Texts{"Berg", "Lee"}));
    EXPECT_EQ(driver::FindWindow("ZuraruvWin"), nullptr);

    // With no test to tell contacts apart, the first one is not taken for the dropped one.
    planner.Locked([] { Registry().SetDuplicateCriteria({false, false, false}); });
    // Zoe Berg was imported a moment ago, yet she must be reported as missing while all three
    // criteria are off.
    Drop(planner, {unknown}, B_COMMAND_KEY);
    EXPECT_EQ(AnswerAlert("Cancel"),
              "The contact 'Zoe Berg' could not be found.\nDo you wish to import it?");
    EXPECT_EQ(driver::FindWindow("ZuraruvWin"), nullptr);

    // Goes back to the default criteria, under which the dropped Ann Lee matches the stored one.
    // Her window opens and no row is added.
    planner.Locked([] { Registry().SetDuplicateCriteria({}); });
    Drop(planner, {known}, B_COMMAND_KEY);
    WaitForWindow("ZuraruvWin");
    EXPECT_EQ(SortedRows(planner), (Texts{"Berg", "Lee"}));
}

/// One contact in one group, as our XML export writes them.
std::string XmlContactFile(const std::string& name, const Person& person,
                           const std::string& group) {
    std::string path = HomePath("cards/" + name + ".xml");
    // The ID ties the contact to its group within the file and need not equal the uid that the
    // planner gives the group. The texts are not escaped, so they must not contain characters such
    // as < or &.
    WriteFile(path, "<?xml version=\"1.0\"?>\n<CONTACTS>\n<GROUPS>\n<GROUP ID=\"1\">" + group +
                        "</GROUP>\n</GROUPS>\n<CONTACT UID=\"1\">\n<NAME>\n<FIRST>" + person.first +
                        "</FIRST>\n<LAST>" + person.last +
                        "</LAST>\n</NAME>\n<GROUP ID=\"1\"/>\n</CONTACT>\n</CONTACTS>\n");
    return path;
}

Texts GroupNames(const RunningPlanner& planner) {
    // Waits for a running import before taking the lock. The names keep the order of the group
    // list, which the callers compare as well.
    planner.Settle();
    return planner.Locked([&] {
        Texts names;
        for (const pimGroup* group : planner->groups.Groups())
            names.push_back(group->Name().String());
        return names;
    });
}

TEST(Import, FindingADroppedContactAddsItsGroupsOnlyWhenItIsImported) {
    RunningPlanner planner(AddressBook({{"Ann", "Lee"}}));
    const Texts before = GroupNames(planner);
    // Ann Lee is found and shown, so the group Rowers from her file must not be created.
    Drop(planner, {XmlContactFile("known", {"Ann", "Lee"}, "Rowers")}, B_COMMAND_KEY);
    WaitForWindow("ZuraruvWin");
    const std::string unknown = XmlContactFile("unknown", {"Zoe", "Berg"}, "Crew");
    Drop(planner, {unknown}, B_COMMAND_KEY);
    // The file had to be read to ask about Zoe Berg, but declining must leave no trace of its
    // group Crew, neither now nor after the restart.
    AnswerAlert("Cancel");
    EXPECT_EQ(GroupNames(planner), before);
    planner.Restart();
    EXPECT_EQ(GroupNames(planner), before);

    Drop(planner, {unknown}, B_COMMAND_KEY);
    EXPECT_EQ(AnswerAlert("Import"),
              "The contact 'Zoe Berg' could not be found.\nDo you wish to import it?");
    Texts after = before;
    // A new group is expected at the end of the list.
    after.push_back("Crew");
    EXPECT_EQ(GroupNames(planner), after);
    planner.Restart();
    EXPECT_EQ(GroupNames(planner), after);
    const pimContact zoe(planner.Stored(KIND_CONTACT, 2));
    // Looks up the uid that the planner gave the group, since the contact refers to its groups by
    // that and not by the ID in the file.
    const uint32 crew =
        planner.Locked([&] { return planner->groups.Groups().Find("Crew")->Uid(); });
    EXPECT_EQ(zoe.Groups().Size(), 1);
    EXPECT_TRUE(zoe.Groups().Has(crew));
}

TEST(Import, EventsAndHolidaysFromTheMenuAreListedAndStored) {
    RunningPlanner planner;
    const std::string path = HomePath("events/regatta.vcs");
    WriteFile(path, "BEGIN:VCALENDAR\nVERSION:1.0\nBEGIN:VTODO\nSUMMARY:Varnish the oars\n"
                    "END:VTODO\nEND:VCALENDAR\n");
    Click(OpenImport(planner, "Events…", path), "apply");
    planner.Settle();
    Inspect(planner.Window(),
            [&] { EXPECT_EQ(planner.Window()->EventsTab()->TodoTable()->CountItems(), 1); });

    PickMenuItem(planner.Window(), {"File", "Import", "Holidays…"});
    Click(WaitForWindow("Import Holidays"), "import_btn");
    planner.Restart();
    EXPECT_EQ(pimEvent(planner.Stored(KIND_EVENT, 1)).Title(), "Varnish the oars");
    // The to-do took uid 1, so the first of the holidays has 2.
    const pimEvent holiday(planner.Stored(KIND_EVENT, 2));
    EXPECT_EQ(holiday.Title(), "New Year's Day");
    EXPECT_TRUE(holiday.IsAllDay() && holiday.HasRepeat());
}

BWindow* OpenExport(const RunningPlanner& planner) {
    PickMenuItem(planner.Window(), {"File", "Export…"});
    return WaitForWindow("Export");
}

// Returns the alert's text, be it a success or a refusal. The window stays open and keeps the
// chosen path, so a caller can change a setting and just click apply again.
std::string ExportTo(BWindow* window, const std::string& path) {
    Click(window, "select_file");
    SaveFileAs(path);
    Click(window, "apply");
    return AnswerAlert("OK");
}

TEST(Import, PersonFilesGoOutAsTheirPanelSaysAndComeBackAsADroppedFolder) {
    const RunningPlanner planner(AddressBook({{"John Quincy", "Smith"}}));
    BWindow* window = OpenExport(planner);
    const BView* panel = Get<BView>(window, kPeopleFormat.key);
    const auto* apply = Get<BButton>(window, "apply");
    // Passes only if the panel is visible and apply is disabled, as no destination has been chosen
    // yet.
    Inspect(window, [&] { EXPECT_FALSE(panel->IsHidden() || apply->IsEnabled()); });

    const std::string folder = HomePath("People");
    PickFromField(window, "beos_people/name_order", "Last First Middle");
    PickFromField(window, "beos_people/hphone", "Office");
    // Both numbers now go to the same kind of telephone, which the export must refuse until one of
    // them is changed.
    PickFromField(window, "beos_people/wphone", "Office");
    EXPECT_TRUE(ExportTo(window, folder)
                    .starts_with("Work telephone number is the same as the Home number."));
    PickFromField(window, "beos_people/hphone", "Do not convert");
    Click(window, "apply");
    EXPECT_EQ(AnswerAlert("OK"), "1 contacts have been exported");
    // The chosen name order also names the file, so John Quincy Smith is written as "Smith, John
    // Quincy".
    EXPECT_TRUE(std::filesystem::exists(folder + "/Smith, John Quincy"));

    Drop(planner, {folder});
    planner.Settle();
    // The copy comes in as contact 2 beside the original, its name back in the usual order.
    EXPECT_EQ(pimContact(planner.Stored(KIND_CONTACT, 2)).Name().GetFullName(),
              "John Quincy Smith");
}

TEST(Import, TheLdifAndMailPanelsDecideWhatIsCarriedAlsoAfterARestart) {
    RunningPlanner planner;
    const std::string mail = HomePath("mail/regatta.eml");
    WriteFile(mail, "From: \"Ann Marie Smith\" <a@b>\r\nSubject: Regatta\r\n\r\nHello\r\n");
    BWindow* window = OpenImport(planner, "Contacts…", mail);
    // Files the sender's address under Office. This choice has to reach the contact, the export
    // and, at the end, the second import.
    PickFromField(window, "beos_mail/email", "Office");
    Click(window, "attach_email");
    Click(window, "apply");
    planner.Settle();
    // The panel's attach_email setting decides whether the message is attached; after the click
    // above it must not be.
    EXPECT_TRUE(pimContact(planner.Stored(KIND_CONTACT, 1)).Attachments().IsEmpty());

    const std::string path = HomePath("directory");
    window = OpenExport(planner);
    PickFromField(window, "translator", kLdifFormat.label);
    PickFromField(window, "ldif/email", "Office");
    PickFromField(window, "ldif/home_phone", "Portable");
    PickFromField(window, "ldif/cellular", "Portable");
    EXPECT_TRUE(ExportTo(window, path)
                    .starts_with("Home telephone number is the same as the Cellular number."));
    PickFromField(window, "ldif/home_phone", "Home");
    Click(window, "apply");
    AnswerAlert("OK");

    // The file panel offers it, by its own type.
    planner.Restart();
    // Applies without touching the panel, so the address can only land under Office if the earlier
    // choice was saved.
    Click(OpenImport(planner, "Contacts…", path), "apply");
    planner.Settle();
    const pimContact copy(planner.Stored(KIND_CONTACT, 2));
    EXPECT_EQ(copy.Name().GetFullName(), "Ann Marie Smith");
    const uint32 office =
        planner.Locked([&] { return planner->emailKinds.Kinds().Find("Office")->Uid(); });
    // Stops the test when there is no Office address, because the next line uses the result of the
    // same search.
    ASSERT_NE(copy.Emails().FindByAccount(office), nullptr);
    EXPECT_EQ(copy.Emails().FindByAccount(office)->Address(), "a@b");
}

/// The title and the days on which it falls in the years around now.
std::string Schedule(const pimEvent& event) {
    const int32 year = LibDate().GetYear();
    std::string text = event.Title().String();
    // Covers six calendar years; in 2025 that is January 2023 to December 2028. An event without a
    // day in that range gives its title alone.
    for (const pimOccurrence& occurrence :
         event.OccurrencesBetween(LibDate(1, 1, year - 2), LibDate(31, 12, year + 3)))
        text += ' ' + std::to_string(occurrence.date.GetJulian());
    return text;
}

TEST(Import, ExportedEventsAndHolidaysComeBackOnTheSameDays) {
    const RunningPlanner planner({.contacts = 5, .events = 60});
    PickMenuItem(planner.Window(), {"File", "Import", "Holidays…"});
    BWindow* holidays = WaitForWindow("Import Holidays");
    PickFromField(holidays, "holidays", "United States");
    Click(holidays, "import_btn");
    planner.Settle();
    const uint32 count = planner.Locked([&] { return planner->events.LastUid(); });

    for (const TranslatorFormat& format : {kVcalendarFormat, kXmlEventFormat}) {
        const std::string path = HomePath(std::string("events/") + format.key);
        // The folder has to be there before the save panel gets a path in it. On the second pass
        // it exists already, which is no error.
        std::filesystem::create_directories(HomePath("events"));
        BWindow* window = OpenExport(planner);
        PickFromField(window, "object", "Events");
        PickFromField(window, "translator", format.label);
        ExportTo(window, path);

        // Read anew for each format, because the first round has added its copies. If count were
        // 70, that round would compare 71 to 140 with 1 to 70, and the next would start after the
        // last copy.
        const uint32 before = planner.Locked([&] { return planner->events.LastUid(); });
        Click(OpenImport(planner, "Events…", path), "apply");
        planner.Settle();
        for (uint32 uid = 1; uid <= count; ++uid) {
            // Pairs the records by position, so an import must store the events in the order of
            // their original uids.
            EXPECT_EQ(Schedule(pimEvent(planner.Stored(KIND_EVENT, before + uid))),
                      Schedule(pimEvent(planner.Stored(KIND_EVENT, uid))))
                << format.key;
        }
    }
}

} // namespace
