/*
 * Takes data files through their whole life in the running planner: created, opened, copied,
 * moved, damaged, locked, restored, and kept whole when the database server stops, ends or cannot
 * be started. The fixture writes files into a folder of its own before the planner starts, opens
 * them by the message a file manager would send, and answers the alerts that follow. Tests then
 * compare three things: the title, the rows in the window and the records in the file. Server
 * trouble is made with signals and by changing where its program is looked for. A restart often
 * comes last, to prove that the file and not the memory held the changes.
 */
#include "PlannerContents.h"

#include "calendar/tab/CalendarTabView.h"
#include "calendar/tab/EventList.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/SharedGeneralData.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/formats/SharedLayoutData.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/store/podInterface.h"
#include "platform/app/BRoster.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/interface/text/BTextView.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/storage/entry_ref.h"
#include "servers/quarry/DataFile.h"
#include "servers/quarry/FileLock.h"
#include "services/dialogs/TipOfDayWin.h"
#include "support/TestPaths.h"
#include "toolkit/widgets/lists/ItemsCounterProxy.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>

using namespace driver;
namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// The planner is built without being started, because most tests must first lay out the files it
// will find. The folder's path ends in a slash, so file names are added to it directly.
class DataFile : public testing::Test {
protected:
    DataFile() { fs::create_directory(folder); }
    // The server may still be clearing away a copy of its own in the folder, whose files can then
    // go while they are being removed.
    ~DataFile() override {
        // The error_code form reports failures in place of throwing, and an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    /// Only before the program is started.
    void Write(const std::string& name, const sample::Content& content) {
        ASSERT_EQ(sample::WriteFile(folder + name, content), B_OK);
    }

    /// As the file manager hands them over.
    BMessage Files(const std::string& name) const {
        const entry_ref ref(folder + name);
        BMessage files(B_REFS_RECEIVED);
        files.AddRef("refs", &ref);
        return files;
    }

    void Open(const std::string& name) { planner.Post(Files(name)); }

    // Waits for the planner to settle, so that a change of file already under way is seen. Where
    // another process has to act first, callers wrap this in WaitUntil.
    std::string Title() {
        planner.Settle();
        std::string title;
        Inspect(planner.Window(), [&] { title = planner.Window()->Title(); });
        return title;
    }

    /// Without the tip of the day, which would be in the way.
    void Start(const std::string& name) {
        planner.Start(folder + name);
        HideOtherWindows();
    }

    void HideOtherWindows() {
        for (BWindow* window : ShownWindows()) {
            // An alert is left open, since the test has still to answer it.
            if (window != planner.Window() && window != FindAlert())
                window->Hide();
        }
        WaitForQuiet();
    }

    // For a name that exists already the panel asks whether to replace it, and the caller has to
    // answer that.
    void SaveAs(const std::string& name) {
        PickMenuItem(planner.Window(), {"File", "Save As…"});
        SaveFileAs(folder + name);
    }

    // The setting is a symbolic link to the file, so it is the link's target that is read. Tests
    // also make this link themselves, to choose the file that opens at the start.
    static fs::path LastOpened() { return fs::read_symlink(SettingsPath("last_opened_db").Path()); }

    Texts RecentFiles() {
        // The labels can be read only while the menu is open, and it is closed again so that it
        // does not catch the input of the next step.
        PickMenuItem(planner.Window(), {"File", "Open Recent"});
        Texts labels = OpenMenuLabels();
        CloseMenus();
        return labels;
    }

    const std::string folder = HomePath("Files/");
    RunningPlanner planner{RunningPlanner::NotStarted()};
};

TEST_F(DataFile, IsCreatedAtTheFirstStartAndReopenedAtTheNext) {
    planner.Start();
    EXPECT_TRUE(AnswerAlert("Create").starts_with("Welcome to Tidewater Planner.\n\n"));
    BMessage blank(MSG_NEW_FILE_CHOSEN);
    const entry_ref directory(HomePath("Files"));
    blank.AddRef("directory", &directory);
    // A name of nothing but spaces is passed over without an alert, and the panel can still be
    // used for a real one.
    blank.AddString("name", "  ");
    planner.Post(blank);
    EXPECT_FALSE(FindAlert());

    // The spaces around the name are dropped, as the title below shows.
    SaveFileAs(folder + " Work ");
    EXPECT_TRUE(WaitUntil([&] { return Title() == "Tidewater Planner : Work"; }));
    EXPECT_TRUE(WaitUntil([] { return dynamic_cast<TipOfDayWin*>(ShownWindows().back()); }));
    HideOtherWindows();
    EXPECT_EQ(RecentFiles(), Texts{"Work"});

    planner.Restart();
    EXPECT_FALSE(FindAlert());
    EXPECT_EQ(Title(), "Tidewater Planner : Work");
}

TEST_F(DataFile, WithoutOneTheProgramAsksAgainOrEnds) {
    WriteFile(folder + "Letter", "Dear Zoë");
    planner.Start();
    AnswerAlert("Select");
    WaitForFilePanel();
    // The letter is not a database. Once the alert about it is closed, the first question comes
    // back, because there is still no file to work in.
    Open("Letter");
    AnswerAlert("OK");
    AnswerAlert("Select");
    // Giving up in the panel ends the program, and so does Cancel in the question itself below.
    CancelFilePanel();
    planner.WaitForEnd();

    planner.Start();
    AnswerAlert("Cancel");
    planner.WaitForEnd();
}

TEST_F(DataFile, SaveAsMovesTheWorkToACopy) {
    Write("Work", People({"Lee"}));
    fs::create_symlink(folder + "Work", folder + "Link");
    Start("Work");

    PickMenuItem(planner.Window(), {"File", "Save As…"});
    BWindow* panel = WaitForFilePanel();
    Inspect(panel, [&] {
        // The cast to a reference throws if the focus is not in a text field, so the test fails
        // there and does not read something else.
        EXPECT_STREQ(dynamic_cast<BTextView&>(*panel->CurrentFocus()).Text(), "Work Copy");
    });
    CancelFilePanel();
    // The link leads to the open file under another name, so the refusal has to go by the file and
    // not by its path.
    for (const char* itself : {"Work", "Link"}) {
        SaveAs(itself);
        AnswerAlert("Replace");
        EXPECT_EQ(AnswerAlert("OK"), "Unable to save database to itself.");
    }

    fs::create_directory(folder + "Locked");
    // The folder can be entered and listed, but nothing can be created in it.
    fs::permissions(folder + "Locked", fs::perms::owner_read | fs::perms::owner_exec);
    SaveAs("Locked/Copy");
    EXPECT_TRUE(AnswerAlert("OK").starts_with("The file could not be saved as 'Copy'."));
    EXPECT_EQ(Title(), "Tidewater Planner : Work");

    // The edit is made just before the copy and must be in it.
    TypeIntoCell(planner, 1, "last", "Berg");
    SaveAs("Copy");
    EXPECT_TRUE(WaitUntil([&] { return Title() == "Tidewater Planner : Copy"; }));
    EXPECT_EQ(StoredName(planner, 1), "Berg");
    EXPECT_EQ(LastOpened(), folder + "Copy");
    // The copy becomes the file to reopen, but is not added to the recent ones.
    EXPECT_EQ(RecentFiles(), Texts{"Work"});
}

TEST_F(DataFile, ASecondOneLeavesNothingOfTheFirst) {
    Write("First", {.contacts = 3, .events = 200, .finish = [](ContactDataLooper& store) {
                        store.groups.Groups().Find("Choir", true);
                    }});
    Write("Second", {.finish = [](ContactDataLooper& store) {
              // The uids are out of order and have gaps, so the check for 9 below holds only if
              // the highest uid is taken and not the number of contacts.
              for (const uint32 uid : {5, 1, 9})
                  store.contacts.Add(uid)->Name().SetLast("Berg");
              store.layouts.SetCurrentUid(store.layouts.Layouts().Add("Wide")->Uid());
              store.priorities.Priorities().Clear();
              store.priorities.Add("Urgent", true);
          }});
    Start("First");
    CalendarTabView* events = planner.Window()->EventsTab();
    Inspect(planner.Window(), [&] { EXPECT_FALSE(events->TodoTable()->IsEmpty()); });
    // An event editor and a card are left open over the first file. They must be hidden when the
    // second opens, as they would otherwise show records that are gone.
    planner.Post(BMessage(MSG_NEW_EVENT));
    BWindow* editor = WaitForWindow("EventWin");
    planner.Post(WithUid(MSG_EDIT_CONTACT, 1));
    BWindow* card = WaitForWindow("ZuraruvWin");

    Open("Second");
    EXPECT_EQ(Rows(planner), Texts(3, "Berg"));
    EXPECT_TRUE(card->IsHidden() && editor->IsHidden());
    Inspect(planner.Window(), [&] {
        EXPECT_TRUE(events->TodoTable()->IsEmpty() && events->EventTable()->IsEmpty());
        const ContactData lock;
        EXPECT_FALSE(planner->groups.Groups().Find("Choir"));
        EXPECT_EQ(planner->contacts.LastUid(), 9u);
        EXPECT_EQ(planner->events.LastUid(), 0u);
        EXPECT_STREQ(planner->layouts.Layouts().Find(planner->layouts.CurrentUid())->Name(),
                     "Wide");
    });

    planner.Post(BMessage(MSG_NEW_EVENT));
    // The same editor window as before comes up again. Its priority menu has to be filled from the
    // second file, which has one entry.
    Inspect(editor, [&] {
        const auto* priority = Get<LibMenuButton>(editor, "priority");
        EXPECT_EQ(priority->CountItems(), 1);
        EXPECT_STREQ(priority->Text(), "Urgent");
    });

    PickMenuItem(planner.Window(), {"File", "Open Recent", "First"});
    EXPECT_TRUE(WaitUntil([&] { return Title() == "Tidewater Planner : First"; }));
}

TEST_F(DataFile, OneThatCannotBeReadLeavesTheOpenOneAsItIs) {
    Write("Work", People({"Lee"}));
    WriteFile(folder + "Letter", "Dear Zoë");
    // This one opens, and fails only when its second contact is read.
    Write("Damaged", People({"Whole", "Spoilt"}));
    std::string bytes = ReadFile(folder + "Damaged");
    // Eight bytes give way to eight others, so the file keeps its length and nothing behind them
    // moves.
    bytes.replace(bytes.find("Spoilt") - 8, 8, 8, '\xff');
    WriteFile(folder + "Damaged", bytes);
    Start("Work");

    // Three kinds of failure: a file that is no database, one that does not exist, and one that
    // breaks off partway. After each, the open file must be as it was.
    for (const std::string name : {"Letter", "Missing", "Damaged"}) {
        Open(name);
        EXPECT_TRUE(AnswerAlert("OK").starts_with("The file '" + name + "' could not be opened."));
        EXPECT_EQ(Title(), "Tidewater Planner : Work");
        EXPECT_EQ(Rows(planner), Texts{"Lee"});
        EXPECT_EQ(StoredName(planner, 1), "Lee");
    }
    // A failed opening must neither write to the file it refused nor create the one it missed.
    EXPECT_EQ(ReadFile(folder + "Letter"), "Dear Zoë");
    EXPECT_FALSE(fs::exists(folder + "Missing"));
    EXPECT_EQ(LastOpened(), folder + "Work");
    EXPECT_EQ(RecentFiles(), Texts{"Work"});
}

// The server opens the first file, and its records are fetched, while the main window is built.
TEST_F(DataFile, OneThatCannotBeReadAtTheStartShowsNothingOfItAndTheLastOneOpens) {
    Write("Work", People({"Lee"}));
    Write("Damaged", People({"Whole", "Spoilt"}));
    std::string bytes = ReadFile(folder + "Damaged");
    bytes.replace(bytes.find("Spoilt") - 8, 8, 8, '\xff');
    WriteFile(folder + "Damaged", bytes);
    WriteFile(folder + "Letter", "Dear Zoë");
    // Makes "Work" the last opened file, the one to fall back on.
    fs::create_symlink(folder + "Work", SettingsPath("last_opened_db").Path());

    for (const std::string name : {"Letter", "Damaged"}) {
        Start(name);
        // Read while the alert is still open. Even "Whole", which comes before the damaged contact
        // and could be read, must not be listed.
        EXPECT_EQ(Rows(planner), Texts{});
        EXPECT_TRUE(AnswerAlert("OK").starts_with("The file '" + name + "' could not be opened."));
        EXPECT_EQ(Title(), "Tidewater Planner : Work");
        EXPECT_EQ(Rows(planner), Texts{"Lee"});
        planner.Quit();
    }
}

// The first file arrives in several runs while the window is built; each contact is listed once,
// in the order of the file, and one deleted in the file is not.
TEST_F(DataFile, AtTheStartEveryContactOfALongFileIsListedOnceInItsOrder) {
    Texts names;
    for (int32 index = 0; index < 700; ++index)
        names.push_back("P" + std::to_string(1000 + index));
    sample::Content content = People(names);
    // The names are created first, in order, so that name number n has uid n and the uid 300 below
    // belongs to one of them.
    content.finish = [finish = content.finish](ContactDataLooper& store) {
        finish(store);
        store.contacts.FindByUid(300)->SetFlags(pimObject::kDeleted);
        // The highest uid belongs to one that is not listed, and is still never issued again.
        store.contacts.Add(900)->SetFlags(pimObject::kDeleted);
    };
    Write("Long", content);
    Start("Long");
    // Uid 300 was given to the 300th name, which is at index 299. Without it 699 of the 700
    // remain.
    names.erase(names.begin() + 299);
    EXPECT_EQ(Rows(planner), names);
    EXPECT_STREQ(planner.Window()->Table()->Counter()->Text(), "699 items");
    EXPECT_EQ(planner.Locked([&] { return planner->contacts.LastUid(); }), 900u);
}

// The records arrive in runs of 256; one spoilt record is refused wherever it lies among them,
// with nothing of the file listed.
TEST_F(DataFile, OneDamagedRecordInALongFileIsRefusedWhereverItLies) {
    Write("Work", People({"Lee"}));
    Texts names;
    for (int32 index = 0; index < 513; ++index)
        names.push_back("P" + std::to_string(1000 + index));
    Write("Long", People(names));
    const std::string sound = ReadFile(folder + "Long");
    fs::create_symlink(folder + "Work", SettingsPath("last_opened_db").Path());

    // Uids 1 and 256 are the ends of the first run, 257 and 258 begin the second, 512 ends it, and
    // 513 is alone in the third.
    for (const int32 spoilt : {1, 256, 257, 258, 512, 513}) {
        SCOPED_TRACE(spoilt);
        std::string bytes = sound;
        // Uids start at 1 and the names at index 0.
        const std::string name = names[spoilt - 1];
        bytes.replace(bytes.find(name) - 8, 8, 8, '\xff');
        WriteFile(folder + "Damaged", bytes);
        Start("Damaged");
        EXPECT_EQ(Rows(planner), Texts{});
        EXPECT_EQ(AnswerAlert("OK"),
                  "The file 'Damaged' could not be opened.\n\nThe file is damaged.");
        EXPECT_EQ(Title(), "Tidewater Planner : Work");
        EXPECT_EQ(Rows(planner), Texts{"Lee"});
        planner.Quit();
    }
}

TEST_F(DataFile, OneHandedOverDuringTheStartIsOpenedInsteadOfTheFirst) {
    class HandedOver : public ContactApp {
    public:
        HandedOver(const BMessage& first, BMessage second) : ContactApp(first) {
            // The base class's handler is named outright, so the second file arrives while the
            // application is still being built. The override below then ignores any that come
            // later.
            ContactApp::RefsReceived(&second);
        }
        void RefsReceived(BMessage*) override {}
    };
    Write("Work", People({"Lee"}));
    Write("Home", People({"Berg"}));
    const RunningApplication application(
        [&] { return std::make_unique<HandedOver>(Files("Work"), Files("Home")); });
    EXPECT_EQ(Title(), "Tidewater Planner : Home");
    EXPECT_EQ(Rows(planner), Texts{"Berg"});
    EXPECT_EQ(StoredName(planner, 1), "Berg");
    EXPECT_EQ(LastOpened(), folder + "Home");
}

TEST_F(DataFile, OneHeldByAnotherPlannerOrANameOfAJournalIsRefusedSayingWhy) {
    Write("Work", People({"Lee"}));
    Write("Held", People({"Kim"}));
    // As another planner's server would, of another user or session.
    std::shared_ptr<FileLock> held;
    // The lock lasts as long as this pointer, which is to the end of the test.
    ASSERT_EQ(FileLock::Take(folder + "Held", held), B_OK);
    Start("Work");

    Open("Held");
    const std::string refusal = AnswerAlert("OK");
    EXPECT_TRUE(refusal.starts_with("The file 'Held' could not be opened.\n\nAnother Tidewater "
                                    "Planner, perhaps of another user, has this file open"))
        << refusal;
    // "Work-journal" is where the server keeps the journal of "Work" while it writes, so a copy of
    // that name would be mistaken for it.
    SaveAs("Work-journal");
    const std::string taken = AnswerAlert("OK");
    EXPECT_TRUE(taken.starts_with("The file could not be saved as 'Work-journal'.\n\nThe name is "
                                  "that of another file's journal"))
        << taken;
    EXPECT_EQ(Title(), "Tidewater Planner : Work");
    EXPECT_EQ(Rows(planner), Texts{"Lee"});
    EXPECT_FALSE(fs::exists(folder + "Work-journal"));
}

TEST_F(DataFile, SaveAsRescuesChangesThatCouldNotBeSaved) {
    Write("Work", People({"Lee", "Roy"}));
    Start("Work");
    // Each round edits contact 1, expects a warning with the reason, and saves under the new name.
    // Contact 2 is not edited and has to arrive as well, so the copy must come from what the
    // planner holds and not from the file that was lost.
    const auto rescue = [&](const std::string& name, const std::string& reason) {
        TypeIntoCell(planner, 1, "last", name);
        planner.Window()->FinishCellEdits();
        const std::string warning = AnswerAlert("OK");
        EXPECT_TRUE(warning.starts_with("Your changes are not being saved")) << warning;
        EXPECT_NE(warning.find(reason), warning.npos) << warning;
        SaveAs(name);
        EXPECT_TRUE(WaitUntil([&] { return Title() == "Tidewater Planner : " + name; }));
        EXPECT_EQ(StoredName(planner, 1), name);
        EXPECT_EQ(StoredName(planner, 2), "Roy");
    };

    fs::remove(folder + "Work");
    rescue("Berg", "deleted");
    // "Berg" is the open file by now. It is overwritten with as many bytes as it had, so its size
    // does not give the damage away.
    WriteFile(folder + "Berg", std::string(fs::file_size(folder + "Berg"), 'x'));
    rescue("Dahl", "damaged");
}

// What the server had not written when it ended reaches the file all the same.
TEST_F(DataFile, AServerThatEndsIsReplacedAndGivenWhatItLost) {
    Write("Work", People({"Lee", "Roy"}));
    Start("Work");
    // A version that it saved before is not taken for another program's.
    TypeIntoCell(planner, 1, "last", "Dahl");
    planner.Window()->FinishCellEdits();
    planner.Settle();
    // Frozen, the server is sent the next edit but does not write it. SIGKILL also ends a stopped
    // process, so that edit is lost with it.
    kill(planner.Server().Id(), SIGSTOP);
    TypeIntoCell(planner, 1, "last", "Berg");
    planner.Window()->FinishCellEdits();
    WaitForQuiet();
    planner.Server().Stop(SIGKILL);
    // The planner has to start another server by itself, without telling the user.
    EXPECT_TRUE(WaitUntil([] { return be_roster->IsRunning(kQuarrySignature); }));
    planner.Settle();
    EXPECT_EQ(FindAlert(), nullptr);

    // An edit after the change of servers shows that the new one takes changes too. The restart
    // then reads both edits from the file.
    TypeIntoCell(planner, 2, "last", "Holm");
    planner.Window()->FinishCellEdits();
    planner.Restart();
    EXPECT_EQ(FindAlert(), nullptr);
    EXPECT_EQ(Rows(planner), (Texts{"Berg", "Holm"}));
}

// Stopped, the server takes requests and answers none; once it goes on, so does the work.
TEST_F(DataFile, AServerThatDoesNotAnswerIsSaidSoWhileTheWindowGoesOn) {
    Write("Work", People({"Lee", "Roy"}));
    Start("Work");
    kill(planner.Server().Id(), SIGSTOP);
    // A menu asks how much of the file is used, and once left the window waiting all that time.
    const bigtime_t start = system_time();
    PickMenuItem(planner.Window(), {"File"});
    CloseMenus();
    // The clock counts in microseconds, so the menu has two seconds.
    EXPECT_LT(system_time() - start, 2'000'000);

    be_app->PostMessage(MSG_FILE_PROPERTIES);
    EXPECT_TRUE(WaitUntil([] { return FindAlert() != nullptr; }));
    std::string said;
    // If the window found is not a BAlert, or has gone by now, the text stays empty and the check
    // below fails without touching it.
    if (auto* alert = dynamic_cast<BAlert*>(FindAlert()))
        Inspect(alert, [&] { said = alert->TextView()->Text(); });
    EXPECT_TRUE(said.starts_with("The database server does not answer.")) << said;
    TypeIntoCell(planner, 1, "last", "Berg");
    planner.Window()->FinishCellEdits();

    // Once the server runs again the alert must go without a button being pressed, and the edit
    // made in the meantime must be written.
    kill(planner.Server().Id(), SIGCONT);
    EXPECT_TRUE(WaitUntil([] { return FindAlert() == nullptr; }));
    HideOtherWindows();
    planner.Restart();
    EXPECT_EQ(FindAlert(), nullptr);
    EXPECT_EQ(Rows(planner), (Texts{"Berg", "Roy"}));
}

// The server says when saving works again, and the changes are then no longer taken for lost.
TEST_F(DataFile, EditsThatWaitedForAReadOnlyFolderAreSavedAndQuitThenAsksNothing) {
    Write("Work", People({"Lee", "Roy"}));
    Start("Work");
    // Nothing can be created in the folder now, so the server cannot put its journal beside the
    // file.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    TypeIntoCell(planner, 1, "last", "Berg");
    planner.Window()->FinishCellEdits();
    const std::string warning = AnswerAlert("OK");
    EXPECT_TRUE(warning.starts_with("Your changes are not being saved to 'Work'.")) << warning;

    fs::permissions(folder, fs::perms::owner_all);
    // Finding the name is not enough, as it may be in the file while writing is still going on.
    // The journal's absence shows that it is finished.
    EXPECT_TRUE(WaitUntil([&] {
        return ReadFile(folder + "Work").find("Berg") != std::string::npos &&
               !fs::exists(folder + "Work-journal");
    }));
    planner.Settle();
    be_app->PostMessage(B_QUIT_REQUESTED);
    // Waits for whichever comes first, a question or the end. A question fails the test, but it is
    // answered so that the program can still end.
    EXPECT_TRUE(WaitUntil([] { return FindAlert() || !be_roster->IsRunning(kPlannerSignature); }));
    if (FindAlert())
        ADD_FAILURE() << "the user was asked: " << AnswerAlert("Don't Save");
    planner.WaitForEnd();
    planner.Start();
    EXPECT_EQ(Rows(planner), (Texts{"Berg", "Roy"}));
}

struct Move {
    // Also becomes the name of the test case.
    const char* name;
    bool told;    // The server saw the rename before it ended.
    bool deleted; // Then the file itself went.
};

class MovedDataFile : public DataFile, public testing::WithParamInterface<Move> {};

// A server that takes over after another ended opens the file by what it is, not by its old name.
TEST_P(MovedDataFile, IsOpenedWhereverItLiesAndNeverAnotherUnderItsOldName) {
    const Move& move = GetParam();
    Write("Mine", People({"Lee", "Roy"}));
    Write("Other", People({"Dahl"}));
    Start("Mine");
    // A stopped server cannot notice the rename, so neither it nor the planner learns the new
    // name.
    if (!move.told)
        kill(planner.Server().Id(), SIGSTOP);
    fs::rename(folder + "Mine", folder + "Mine-moved");
    if (move.told) {
        EXPECT_TRUE(WaitUntil([&] { return Title() == "Tidewater Planner : Mine-moved"; }));
    }
    if (move.deleted)
        fs::remove(folder + "Mine-moved");
    // From here on another file lies under the old name. A server that went by the name would open
    // this one and show Dahl.
    fs::rename(folder + "Other", folder + "Mine");
    planner.Server().Stop(SIGKILL);

    if (move.deleted) {
        // Where the name that the planner knows is free, a new file there stands in for the
        // copy. Another file there is never written to.
        const std::string known = move.told ? "Mine-moved" : "Mine";
        const std::string warning = AnswerAlert("OK");
        EXPECT_TRUE(warning.starts_with("Your changes are not being saved to '" + known + "'."))
            << warning;
        EXPECT_NE(warning.find("deleted"), warning.npos) << warning;
        EXPECT_NE(warning.find("Save As"), warning.npos) << warning;
        SaveAs("Rescued");
        // If told, the planner knows the name "Mine-moved", where nothing lies, so Save As
        // succeeds. If not, it knows "Mine", where the other file now is. Save As is then refused,
        // and opening another file has to ask about the unsaved work first.
        if (move.told) {
            EXPECT_TRUE(WaitUntil([&] { return Title() == "Tidewater Planner : Rescued"; }));
            EXPECT_EQ(Rows(planner), (Texts{"Lee", "Roy"}));
            Open("Mine");
        } else {
            const std::string refused = AnswerAlert("OK");
            EXPECT_TRUE(refused.starts_with("The file could not be saved as 'Rescued'."))
                << refused;
            EXPECT_FALSE(fs::exists(folder + "Rescued"));
            Open("Mine");
            const std::string question = AnswerAlert("Don't Save");
            EXPECT_NE(question.find("Save As"), question.npos) << question;
        }
    } else {
        EXPECT_TRUE(WaitUntil([] { return be_roster->IsRunning(kQuarrySignature); }));
        EXPECT_TRUE(WaitUntil([&] { return Title() == "Tidewater Planner : Mine-moved"; }));
        TypeIntoCell(planner, 1, "last", "Berg");
        planner.Window()->FinishCellEdits();
        planner.Settle();
        EXPECT_EQ(FindAlert(), nullptr);
        EXPECT_EQ(StoredName(planner, 1), "Berg");
        EXPECT_EQ(StoredName(planner, 2), "Roy");
        Open("Mine");
    }
    // However the case went, the other file must still hold Dahl alone, so nothing of the lost
    // file was written into it.
    EXPECT_EQ(Title(), "Tidewater Planner : Mine");
    EXPECT_EQ(Rows(planner), Texts{"Dahl"});
    if (!move.deleted) {
        Open("Mine-moved");
        EXPECT_EQ(Rows(planner), (Texts{"Berg", "Roy"}));
    }
}

// The empty first argument leaves the suite's name without a prefix, and the function names each
// case after its Move.
INSTANTIATE_TEST_SUITE_P(, MovedDataFile,
                         testing::Values(Move{"Told", true, false}, Move{"NotTold", false, false},
                                         Move{"ThenDeleted", true, true},
                                         Move{"NotToldThenDeleted", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An opening that fails goes back to the file that was open, never to another under its old name.
TEST_F(DataFile, AFailedOpenAfterTheFileWentTakesNoOtherForIt) {
    Write("Mine", People({"Lee", "Roy"}));
    Write("Other", People({"Dahl"}));
    WriteFile(folder + "Letter", "Dear Zoë");
    Start("Mine");
    kill(planner.Server().Id(), SIGSTOP);
    fs::rename(folder + "Mine", folder + "Mine-moved");
    fs::remove(folder + "Mine-moved");
    // Another file takes the name that the planner still knows, while its own file is gone.
    fs::rename(folder + "Other", folder + "Mine");
    planner.Server().Stop(SIGKILL);
    EXPECT_TRUE(AnswerAlert("OK").starts_with("Your changes are not being saved to 'Mine'."));

    Open("Letter");
    EXPECT_TRUE(
        AnswerAlert("Don't Save").starts_with("Your changes to 'Mine' have not been saved."));
    EXPECT_TRUE(AnswerAlert("OK").starts_with("The file 'Letter' could not be opened."));
    // There is nothing to go back to, as the old name belongs to another file. The planner is left
    // without one and asks for a file, as it does at a first start.
    LibString served;
    planner->database.GetPath(served);
    EXPECT_EQ(served, "");
    AnswerAlert("Select");
    WaitForFilePanel();
    Open("Mine");
    EXPECT_EQ(Title(), "Tidewater Planner : Mine");
    EXPECT_EQ(Rows(planner), Texts{"Dahl"});
    EXPECT_EQ(StoredName(planner, 1), "Dahl");
}

// Between two servers another program may take the file and save records in it: the catch-up
// takes theirs over, and what this planner made under their uids meanwhile goes under free ones.
TEST_F(DataFile, WhatAnotherSavedBetweenTwoServersOutlivesTheCatchUp) {
    Write("Work", People({"Lee", "Roy"}));
    Start("Work");
    const std::string programs = BuildPath("bin");
    // The planner looks for the server's program in this folder, which holds none, so no new
    // server can start until the variable is set back.
    setenv("TIDEWATER_PROGRAM_DIR", folder.c_str(), 1);
    planner.Server().Stop(SIGKILL);
    AnswerAlert("OK");
    planner.Post(BMessage(MSG_NEW_CONTACT));
    Click(WaitForWindow("ZuraruvWin"), "last_name");
    Type("Berg\n");
    EXPECT_TRUE(AnswerAlert("OK").starts_with("Your changes are not being saved"));
    // Berg has uid 3 in the planner's memory, but is not in the file yet.
    ASSERT_EQ(planner.Locked([&] { return planner->contacts.FindByUid(3) != nullptr; }), true);

    {
        pimContact lee = planner.Locked([&] { return *planner->contacts.FindByUid(1); });
        lee.Name().SetLast("Lind");
        pimContact dahl;
        // The same uid as Berg's, so that the two contacts compete for it.
        dahl.SetUid(3);
        dahl.Name().SetLast("Dahl");
        ::DataFile other;
        ASSERT_EQ(other.Open(folder + "Work"), B_OK);
        for (const pimContact* contact : {&lee, &dahl}) {
            BMessage archive;
            contact->Archive(archive);
            other.Store({KIND_CONTACT, contact->Uid()}, archive.Flattened());
        }
        // The file is closed at the end of this block, before a server is able to start and open
        // it.
        ASSERT_EQ(other.Commit(), B_OK);
    }

    setenv("TIDEWATER_PROGRAM_DIR", programs.c_str(), 1);
    // This edit starts the server and with it the catch-up. Lee was not edited here and becomes
    // Lind, Roy becomes Moe, Dahl keeps uid 3 from the file, and Berg moves to the free uid 4.
    TypeIntoCell(planner, 2, "last", "Moe");
    planner.Window()->FinishCellEdits();
    planner.Settle();
    EXPECT_EQ(FindAlert(), nullptr);
    const auto sorted = [](Texts names) {
        std::ranges::sort(names);
        return names;
    };
    EXPECT_EQ(sorted(Rows(planner)), (Texts{"Berg", "Dahl", "Lind", "Moe"}));
    planner.Restart();
    EXPECT_EQ(sorted(Rows(planner)), (Texts{"Berg", "Dahl", "Lind", "Moe"}));
    EXPECT_EQ(StoredName(planner, 3), "Dahl");
    EXPECT_EQ(StoredName(planner, 4), "Berg");
}

// No server can be started, and Save As is the way out.
TEST_F(DataFile, WithoutAServerEachEditSaysItWasLostAndQuitOrOpenAsksFirst) {
    Write("Work", People({"Lee", "Roy"}));
    Write("Home", People({"Dahl"}));
    Start("Work");
    const std::string programs = BuildPath("bin");
    setenv("TIDEWATER_PROGRAM_DIR", folder.c_str(), 1);
    planner.Server().Stop(SIGKILL);
    const std::string warning = AnswerAlert("OK");
    EXPECT_TRUE(warning.starts_with("Your changes are not being saved to 'Work'.")) << warning;
    EXPECT_NE(warning.find("could not be started"), warning.npos) << warning;
    // One warning for all would not do: the second edit has to be reported like the first.
    for (const std::string name : {"Berg", "Holm"}) {
        TypeIntoCell(planner, name == "Berg" ? 1 : 2, "last", name);
        planner.Window()->FinishCellEdits();
        EXPECT_TRUE(AnswerAlert("OK").starts_with("Your changes are not being saved")) << name;
    }

    be_app->PostMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(AnswerAlert("Cancel").starts_with("Your changes to 'Work' have not been saved."));
    // A quit that the card's question stops asks again, the next time, about what was lost.
    planner.Post(WithUid(MSG_EDIT_CONTACT, 1));
    BWindow* card = WaitForWindow("ZuraruvWin");
    Click(card, "last_name");
    PressKey('a', B_COMMAND_KEY);
    Type("Moe");
    // Two questions follow each other, about the lost changes and then about the card. Don't Save
    // to the first counts only for this attempt, as the next quit shows.
    be_app->PostMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(
        AnswerAlert("Don't Save").starts_with("Your changes to 'Work' have not been saved."));
    EXPECT_EQ(AnswerAlert("Cancel"), "Do you wish to save the changes to 'Moe'?");
    be_app->PostMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(AnswerAlert("Cancel").starts_with("Your changes to 'Work' have not been saved."));
    Open("Home");
    const std::string question = AnswerAlert("Save As…");
    EXPECT_NE(question.find("before another file is opened?"), question.npos) << question;
    EXPECT_EQ(Title(), "Tidewater Planner : Work");

    // The panel is still open from the answer above. With the variable set back a server can
    // start, and the copy can be written.
    setenv("TIDEWATER_PROGRAM_DIR", programs.c_str(), 1);
    SaveFileAs(folder + "Copy");
    // The work goes on in the copy, and the card is asked about first, as Quit does.
    EXPECT_EQ(AnswerAlert("Don't Save"), "Do you wish to save the changes to 'Moe'?");
    EXPECT_TRUE(WaitUntil([&] { return Title() == "Tidewater Planner : Copy"; }));
    planner.Restart("Don't Save");
    EXPECT_EQ(FindAlert(), nullptr);
    // Both edits that were reported as lost are in the copy, and the card's "Moe", which was
    // turned down, is not.
    EXPECT_EQ(Rows(planner), (Texts{"Berg", "Holm"}));
}

TEST_F(DataFile, AnEmptyOneBesideABackupAsksFirst) {
    Write("Work.backup", People({"Lee", "Roy"}));
    Write("Home.backup", People({"Dahl"}));
    // Empty files beside their backups. One is restored below, and the other is started empty.
    WriteFile(folder + "Work", "");
    WriteFile(folder + "Home", "");
    Start("Work");
    const std::string question = AnswerAlert("Restore");
    EXPECT_TRUE(question.starts_with("The file 'Work' is empty, but a backup of it lies beside it: "
                                     "'Work.backup'."))
        << question;
    EXPECT_EQ(Title(), "Tidewater Planner : Work");
    EXPECT_EQ(Rows(planner), (Texts{"Lee", "Roy"}));
    EXPECT_EQ(StoredName(planner, 2), "Roy");

    Open("Home");
    AnswerAlert("Start Empty");
    const std::string said = AnswerAlert("OK");
    EXPECT_TRUE(said.starts_with("The file 'Home' starts empty. Its earlier backup is kept as "
                                 "'Home.backup-"))
        << said;
    EXPECT_EQ(Rows(planner), Texts{});
    // The end of the name is not known beforehand, so it is cut out of the message: one character
    // on, to skip the opening quote, and up to the closing one.
    std::string aside = said.substr(said.find("'Home.backup-") + 1);
    aside.resize(aside.find('\''));
    // Opening the backup that was put aside shows that starting empty lost nothing.
    Open(aside);
    EXPECT_EQ(Rows(planner), Texts{"Dahl"});
}

// Each change tries again, so that the first one after a server can be started is saved.
TEST_F(DataFile, OnceAServerCanBeStartedTheNextEditStartsOne) {
    Write("Work", People({"Lee", "Roy"}));
    Start("Work");
    const std::string programs = BuildPath("bin");
    setenv("TIDEWATER_PROGRAM_DIR", folder.c_str(), 1);
    planner.Server().Stop(SIGKILL);
    AnswerAlert("OK");
    TypeIntoCell(planner, 1, "last", "Berg");
    planner.Window()->FinishCellEdits();
    AnswerAlert("OK");

    setenv("TIDEWATER_PROGRAM_DIR", programs.c_str(), 1);
    // Only contact 2 is edited now, yet the file must afterwards hold "Berg" as well, whose saving
    // failed before.
    TypeIntoCell(planner, 2, "last", "Holm");
    planner.Window()->FinishCellEdits();
    planner.Settle();
    EXPECT_EQ(FindAlert(), nullptr);
    planner.Restart();
    EXPECT_EQ(Rows(planner), (Texts{"Berg", "Holm"}));
}

// Whatever the way in which another file opens: File > Open, a second launch that hands its file
// over, and Save As, which goes on in the copy.
TEST_F(DataFile, OpeningAnotherAsksAboutWhatTheCardHoldsAndNotApplied) {
    Write("Work", People({"Berg"}));
    Write("Home", People({"Dahl"}));
    Start("Work");
    // Leaves a typed last name in the card without applying it, so that the next attempt to open a
    // file has something to ask about.
    const auto retype = [&](uint32 uid, const char* last) {
        planner.Post(WithUid(MSG_EDIT_CONTACT, uid));
        BWindow* card = WaitForWindow("ZuraruvWin");
        Click(card, "last_name");
        PressKey('a', B_COMMAND_KEY);
        Type(last);
        return card;
    };
    const auto openByPanel = [&](const char* name) {
        PickMenuItem(planner.Window(), {"File", "Open…"});
        ChooseFile(folder + name);
    };

    BWindow* card = retype(1, "Lee");
    openByPanel("Home");
    EXPECT_EQ(AnswerAlert("Cancel"), "Do you wish to save the changes to 'Lee'?");
    EXPECT_EQ(Title(), "Tidewater Planner : Work");
    Inspect(card, [&] { EXPECT_FALSE(card->IsHidden()); });
    openByPanel("Home");
    // The answer must save Lee into "Work" before "Home" opens. That is checked further down, when
    // "Work" is opened again.
    EXPECT_EQ(AnswerAlert("Save"), "Do you wish to save the changes to 'Lee'?");
    EXPECT_TRUE(WaitUntil([&] { return Title() == "Tidewater Planner : Home"; }));
    EXPECT_EQ(Rows(planner), Texts{"Dahl"});

    retype(1, "Moe");
    // The second process hands its file to the planner that is running and ends. The question
    // comes up in the first.
    ProgramProcess secondLaunch("TidewaterPlanner", kPlannerSignature, folder + "Work");
    EXPECT_EQ(AnswerAlert("Don't Save"), "Do you wish to save the changes to 'Moe'?");
    EXPECT_TRUE(secondLaunch.Wait());
    EXPECT_TRUE(WaitUntil([&] { return Title() == "Tidewater Planner : Work"; }));
    EXPECT_EQ(Rows(planner), Texts{"Lee"});

    retype(1, "Holm");
    SaveAs("Copy");
    // The card's name is applied before the work goes on, so it is listed in the copy.
    EXPECT_EQ(AnswerAlert("Save"), "Do you wish to save the changes to 'Holm'?");
    EXPECT_TRUE(WaitUntil([&] { return Title() == "Tidewater Planner : Copy"; }));
    EXPECT_EQ(Rows(planner), Texts{"Holm"});
}

// What the server's registration file is found to be, in the folder where the programs meet.
TEST_F(DataFile, WhatLiesInPlaceOfTheServersRegistrationIsNamedAndHoldsNothingUp) {
    Write("Work", People({"Lee"}));
    // With the server ended, the next start has to register a new one and meets what the test has
    // put in its place.
    planner.Server().Stop();
    const std::string registration = be_roster->RegistrationPath(kQuarrySignature);
    const struct {
        const char* found;
        void (*make)(const std::string&);
    } cases[] = {
        {"a pipe (FIFO)",
         [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
    };
    for (const auto& [found, make] : cases) {
        // Clears away what the case before left, be it a file, a pipe or a folder.
        fs::remove_all(registration);
        make(registration);
        planner.Start(folder + "Work");
        const std::string said = AnswerAlert("OK");
        EXPECT_NE(said.find("The database server could not be started"), said.npos) << said;
        // The suffix s makes the literal a std::string. Two plain character pointers could not be
        // joined with a plus.
        EXPECT_NE(said.find(found + " lies where it registers, '"s + registration + "'"), said.npos)
            << said;
        planner.Quit("Don't Save");
    }
}

TEST_F(DataFile, ASecondLaunchHandsItOverAndAMoveIsFollowed) {
    Write("Work", People({"Lee"}));
    Write("Home", People({"Berg"}));
    Start("Work");
    EXPECT_TRUE(ProgramProcess("TidewaterPlanner", kPlannerSignature, folder + "Home").Wait());
    EXPECT_EQ(Rows(planner), Texts{"Berg"});

    // The open file is renamed from outside, and the title has to follow without anything being
    // opened again.
    fs::rename(folder + "Home", folder + "Family");
    EXPECT_TRUE(WaitUntil([&] { return Title() == "Tidewater Planner : Family"; }));
}

TEST_F(DataFile, PreferencesAskedAboutAsAnotherOpensAreSavedIntoTheirOwn) {
    Write("Work", {});
    Write("Home", {});
    Start("Work");
    BMessage show(MSG_SHOW_PREFERENCES);
    show.AddString("name", "General");
    planner.Post(show);
    BWindow* preferences = WaitForWindow("Preferences");
    // Switches the tips off without saving. Asking for another panel then brings up the question
    // about General.
    Click(preferences, "tool_tips");
    show.ReplaceString("name", "Calendar");
    be_app->PostMessage(&show);
    ASSERT_TRUE(WaitUntil([] { return FindAlert() != nullptr; }));

    // The file manager hands over the other file while the question is open.
    const entry_ref ref(folder + "Home");
    BMessage files(B_REFS_RECEIVED);
    files.AddRef("refs", &ref);
    be_app->PostMessage(&files);
    WaitForQuiet();
    EXPECT_EQ(AnswerAlert("Yes"), "Do you wish to save the 'General' preferences?");
    EXPECT_TRUE(WaitUntil([&] { return Title() == "Tidewater Planner : Home"; }));
    // The answer belongs to "Work", whose preferences were changed, although "Home" was already
    // waiting to open. So the tips are still on in "Home" and off in "Work".
    EXPECT_TRUE(planner.Locked([&] { return planner->general.Tips(); }));

    Open("Work");
    EXPECT_FALSE(planner.Locked([&] { return planner->general.Tips(); }));
}

TEST_F(DataFile, IsOpenBeforeTheCommandsThatCameDuringStartUp) {
    class Hurried : public ContactApp {
    public:
        void RefsReceived(BMessage*) override {}
        void ReadyToRun() override {
            // Both commands are in the queue before the base class starts to open the file. If
            // they ran at once, there would be no file to add the contact to.
            BMessage contact(MSG_ADD_CONTACT);
            pimContact().Archive(contact);
            PostMessage(&contact);
            PostMessage(MSG_MARK_CONTACTS);
            ContactApp::ReadyToRun();
        }
    };
    Write("Work", People({"Lee"}));
    fs::create_symlink(folder + "Work", SettingsPath("last_opened_db").Path());
    const RunningApplication application([] { return std::make_unique<Hurried>(); });
    EXPECT_EQ(StoredName(planner, 1), "Lee");
    // Uid 2 shows that the new contact was added after Lee was loaded, and the mark shows that the
    // second command ran after the first.
    EXPECT_TRUE(pimContact(planner.Stored(KIND_CONTACT, 2)).Marked());
}

} // namespace
