/*
 * Puts a running planner through damaged settings, a read-only folder, a full disk, missing
 * resources and a server that cannot start, and checks that it reports what it must and loses no
 * data. The Mishap fixture supplies the shared steps: Tour brings up the windows and collects the
 * text of any boxes, and ExpectAnEditToSurvive proves that the data file still takes changes.
 * OrdinaryUser and FullDisk impose their limits from construction to destruction, so their scope
 * decides which steps are affected. The last test needs a fresh process and therefore runs its
 * planner in a death test child.
 */
#include "PlannerContents.h"

#include "contacts/ContactsView.h"
#include "contacts/TabListView.h"
#include "foundation/files/qResources.h"
#include "model/settings/SettingsFolder.h"
#include "platform/interface/controls/BTabView.h"
#include "platform/interface/lists/BOutlineListView.h"
#include "preferences/LibPreferenceItem.h"
#include "preferences/LibPreferenceView.h"
#include "preferences/LibPreferenceWindow.h"
#include "preferences/PanelEntry.h"
#include "support/TestPaths.h"
#include "support/driver/PrintDriver.h"
#include "toolkit/shell/ShellCommands.h"
#include "translators/TranslatorFormats.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace driver;
using testing::IsSubstring;
namespace fs = std::filesystem;

namespace {

// The number of filter tabs when the stored names are unusable.
constexpr int32 kDefaultTabCount = 54;

std::string SettingsFile(const std::string& name) {
    return SettingsPath(name.c_str()).Path();
}

/// Binds this thread, and the threads and programs that it starts, by file permissions.
class OrdinaryUser {
public:
    // A process run as root passes over file permissions through CAP_DAC_OVERRIDE, and a read-only
    // folder would then refuse nothing. The capability leaves the effective set of this thread,
    // which later threads inherit, and the bounding set, so that started programs do not regain
    // it. It stays in the permitted set, which is what lets the destructor raise it again.
    OrdinaryUser() {
        syscall(SYS_capget, &m_header, m_before);
        __user_cap_data_struct fewer[] = {m_before[0], m_before[1]};
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &m_header, fewer);
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
    }
    ~OrdinaryUser() { syscall(SYS_capset, &m_header, m_before); }

private:
    // A pid of 0 means the calling thread. Version 3 of the interface uses two data structures,
    // the first of which covers capabilities 0 to 31 and so holds this one.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_before[2] = {};
};

/// No file of this process takes another byte.
class FullDisk {
public:
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the planner can report.
    FullDisk() : m_handler(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit drops to 0. The hard limit is kept, as an unprivileged process could
        // not raise it again afterwards.
        const rlimit none{0, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // The limit is lifted before the signal gets its old handler back, so no write in between can
    // end the process.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        signal(SIGXFSZ, m_handler);
    }

private:
    sighandler_t m_handler;
    rlimit m_before{};
};

class Mishap : public testing::Test {
protected:
    /// Answers the boxes and hides the other windows. Returns what the boxes said, a line each.
    std::string Tidy() {
        std::string said;
        while (FindAlert())
            said += AnswerAlert("OK") + "\n";
        for (BWindow* window : ShownWindows()) {
            if (window != planner.Window())
                Change(window, [&] { window->Hide(); });
        }
        return said;
    }

    /// Brings up every window, calendar and preference panel, and returns what boxes said.
    std::string Tour() {
        std::string said = Tidy();
        AnswerPageSetup();
        // Tidy follows each command, so that a box is answered and a window hidden before the next
        // one comes up.
        for (const uint32 command :
             {MSG_NEW_CONTACT, MSG_NEW_EVENT, MSG_FIND, MSG_SHOW_GROUPS, MSG_DIAL_NUMBER,
              MSG_FILE_PROPERTIES, MSG_IMPORT_CONTACTS, MSG_IMPORT_HOLIDAYS, MSG_SHOW_EXPORT,
              MSG_SHOW_ABOUT, MSG_SHOW_SYNC_WINDOW, MSG_PAGE_SETUP, MSG_PAGE_LAYOUT, MSG_HELP}) {
            planner.Post(command);
            said += Tidy();
        }
        for (const uint32 command : {MSG_TIP_OF_THE_DAY, MSG_SHOW_LIST_VIEW, MSG_SHOW_MONTH_VIEW,
                                     MSG_SHOW_WEEK_VIEW, MSG_SHOW_DAY_VIEW}) {
            // The calendar commands go to the window with the events tab in front, which is chosen
            // anew each time.
            ShowTab(1);
            planner.Window()->PostMessage(command);
            planner.Settle();
            said += Tidy();
        }
        ShowTab(0);

        auto* window = static_cast<LibPreferenceWindow*>(ShowPreferencesForNewFiles());
        const auto* list = Get<BOutlineListView>(window, "list");
        // The full list also counts items under collapsed headings, so their panels are visited
        // too.
        for (int32 index = 0; index < list->FullListCountItems(); ++index) {
            const auto* item = static_cast<LibPreferenceItem*>(list->FullListItemAt(index));
            Change(window, [&] { window->ShowPanel(item->Panel()->Label()); });
        }
        return said + Tidy();
    }

    void ShowTab(int32 index) {
        auto* tabs = Get<BTabView>(planner.Window(), "tab_view");
        Change(planner.Window(), [&] { tabs->Select(index); });
    }

    BWindow* ShowPreferencesForNewFiles() {
        BMessage request(MSG_SHOW_PREFERENCES);
        request.AddString("name", "General");
        planner.Post(request);
        BWindow* window = WaitForWindow("Preferences");
        Click(window, "new_files");
        return window;
    }

    // Toggles one setting first, so that there is a change to save.
    void SavePreferencesForNewFiles() {
        BWindow* window = ShowPreferencesForNewFiles();
        Click(window, "backup_db");
        Click(window, "save_button");
    }

    // Finishes the edit at once, where typing alone would leave the cell open.
    void Rename(const std::string& name) {
        TypeIntoCell(planner, 1, "last", name);
        planner.Window()->FinishCellEdits();
    }

    // Expects the fixture's two contacts, with contact 1 first; the restart shows that the new
    // name was stored.
    void ExpectAnEditToSurvive() {
        Rename("Berg");
        planner.Restart();
        EXPECT_EQ(Rows(planner), (Texts{"Berg", "Roy"}));
    }

    /// The settings that a new data file is given, flattened.
    Texts SettingsOfNewFile(const std::string& path) {
        PickMenuItem(planner.Window(), {"File", "New…"});
        SaveFileAs(path);
        Texts records;
        for (const uint32 code : {NOTIFY_GENERAL,
                                  NOTIFY_DATE,
                                  NOTIFY_TIME,
                                  NOTIFY_NUMERIC,
                                  NOTIFY_PRIORITY,
                                  NOTIFY_MODEM,
                                  NOTIFY_PHONE_FORMAT,
                                  NOTIFY_EMAILER,
                                  NOTIFY_CALENDAR,
                                  NOTIFY_DAILY,
                                  NOTIFY_CONTACT,
                                  NOTIFY_ADDRESS,
                                  NOTIFY_COMPANY,
                                  NOTIFY_CITY,
                                  NOTIFY_STATE,
                                  NOTIFY_COUNTRY,
                                  NOTIFY_MAP,
                                  NOTIFY_PREFIX,
                                  NOTIFY_SUFFIX,
                                  NOTIFY_EMAIL_ACCOUNTS,
                                  NOTIFY_PHONE_LOCALE,
                                  NOTIFY_NOTES,
                                  NOTIFY_CONTACT_FORMAT,
                                  NOTIFY_LAYOUTS,
                                  NOTIFY_GROUPS,
                                  NOTIFY_CATEGORY,
                                  NOTIFY_EVENT_DEFAULTS,
                                  NOTIFY_REPEAT,
                                  NOTIFY_SNOOZE,
                                  NOTIFY_EVENT_FILTERS,
                                  NOTIFY_LOCATIONS,
                                  NOTIFY_TRANSLATOR,
                                  NOTIFY_DIALED,
                                  NOTIFY_PROPERTY}) {
            const BMessage record = planner.Stored(code);
            std::string& bytes = records.emplace_back(record.FlattenedSize(), '\0');
            EXPECT_EQ(record.Flatten(bytes.data(), std::ssize(bytes)), B_OK);
        }
        return records;
    }

    // Started anew for each test, before its body runs.
    RunningPlanner planner{People({"Lee", "Roy"}, /*events=*/30)};
};

struct Damage {
    const char* name;
    std::string (*applyTo)(const std::string& sound);
};

// Keeps the first quarter, so that a reader gets past the beginning, and fills the rest and 4096
// further bytes with a fixed pattern. For 400 bytes the pattern starts at index 100, where 100 *
// 100 / 3 = 3333 leaves 5 in the byte. Empty input gives 4096 bytes of pattern.
std::string Garbage(const std::string& sound) {
    std::string bytes = sound + std::string(4096, ' ');
    for (size_t index = sound.size() / 4; index < bytes.size(); ++index)
        bytes[index] = static_cast<char>(index * index / 3);
    return bytes;
}

constexpr Damage kDamages[] = {
    {"Garbage", Garbage},
    {"Truncated", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }},
    {"Zeroed", [](const std::string& sound) { return std::string(sound.size(), '\0'); }},
};

// The suite takes its test names from this output, so a damage's name may hold only letters,
// digits and underscores.
void PrintTo(const Damage& damage, std::ostream* stream) {
    *stream << damage.name;
}

class DamagedSettings : public Mishap, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSettings, GiveWayToTheDefaults) {
    const BRect defaultFrame = planner.Window()->Frame();
    const std::string sound = ReadFile(SettingsFile("general"));
    // Without this file a new data file gets the built-in settings, which are the measure for the
    // comparison at the end.
    fs::remove(SettingsFile("general"));
    const Texts defaults = SettingsOfNewFile(HomePath(GetParam().name) + " before");
    // Makes the saved window size differ from the default. Otherwise the frame check below would
    // pass even if the damaged settings were taken.
    Change(planner.Window(), [&] { planner.Window()->ResizeBy(50, 50); });
    planner.Quit();

    const auto damage = GetParam().applyTo;
    for (const char* name : {"translator", "PageLayout/Templates/Mine", "PageLayout/Pages/Mine",
                             "Templates/Export/Contact/Mine"})
        WriteFile(SettingsFile(name), damage(sound));
    for (const PanelEntry& panel : StandardPanels()) {
        BPath path;
        SharedData(panel.key, 0).GetSystemPath(path);
        WriteFile(path.Path(), damage(sound));
    }
    WriteFile(SettingsFile("WindowSettings"), damage(ReadFile(SettingsFile("WindowSettings"))));
    const std::string tabs = damage("Mc\nO'\n");
    WriteFile(SettingsFile("ContactTabs"), tabs);

    // The path is given because the planner last had the new " before" file open.
    planner.Start(planner.Path());
    EXPECT_EQ(planner.Window()->Frame(), defaultFrame);
    // Half of the six characters "Mc\nO'\n" is "Mc\n", which is still a sound file with one name,
    // so there are two tabs. The other damages bring the default tabs.
    EXPECT_EQ(planner.Window()->ContactsTab()->FilterTabs()->CountItems(),
              tabs == "Mc\n" ? 2 : kDefaultTabCount);
    EXPECT_EQ(Tour(), "");

    planner.Post(MSG_SHOW_EXPORT);
    BWindow* exporting = WaitForWindow("Export");
    PickFromField(exporting, "translator", kDelimContactFormat.label);
    // The damaged template is still offered by name, and choosing it must not raise a box.
    PickFromField(exporting, std::string(kDelimContactFormat.key) + "/templates", "Mine");
    EXPECT_EQ(Tidy(), "");

    ExpectAnEditToSurvive();
    EXPECT_TRUE(SettingsOfNewFile(HomePath(GetParam().name) + " after") == defaults);
}

INSTANTIATE_TEST_SUITE_P(, DamagedSettings, testing::ValuesIn(kDamages),
                         testing::PrintToStringParamName());

TEST_F(Mishap, AReadOnlySettingsFolderOnlyRefusesWhatIsSavedIntoIt) {
    planner.Quit();
    const fs::path folder = fs::path(SettingsFile("general")).parent_path();
    const std::string general = ReadFile(folder / "general");
    // Has to come before the planner starts, as the planner's threads inherit the dropped
    // capability.
    const OrdinaryUser user;
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

    planner.Start(planner.Path());
    EXPECT_EQ(Tour(), "");
    SavePreferencesForNewFiles();
    // Nothing complained during the tour; the refusal comes only with an explicit save into the
    // folder.
    EXPECT_PRED_FORMAT2(IsSubstring, "could not be written", Tidy());
    ExpectAnEditToSurvive();
    EXPECT_TRUE(ReadFile(folder / "general") == general);
    // Gives the folder back its write permission, so that it can be written to and cleared after
    // the test.
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(Mishap, AFullDiskIsReportedAndSpoilsNoFile) {
    // Quitting writes the window settings, so all the files compared below exist and are up to
    // date.
    planner.Restart();
    const std::string exported = HomePath("Friends.xml");
    const std::string copy = HomePath("Copy");
    WriteFile(exported, "An earlier export");
    const auto files = [&] {
        return Texts{ReadFile(planner.Path()), ReadFile(exported),
                     ReadFile(SettingsFile("general")), ReadFile(SettingsFile("WindowSettings"))};
    };
    const Texts before = files();

    // Each attempt is paired with a phrase from the box it must raise. Renaming comes first: it
    // leaves the unsaved change that the question at quitting is about and that is rescued at the
    // end.
    const std::pair<const char*, std::function<void()>> attempts[] = {
        {"Your changes are not being saved", [&] { Rename("Berg"); }},
        {"could not be saved as 'Copy'",
         [&] {
             PickMenuItem(planner.Window(), {"File", "Save As…"});
             SaveFileAs(copy);
         }},
        {"could not be written", [&] { SavePreferencesForNewFiles(); }},
        {"Unable to export",
         [&] {
             planner.Post(MSG_SHOW_EXPORT);
             BWindow* window = WaitForWindow("Export");
             PickFromField(window, "translator", kXmlContactFormat.label);
             Click(window, "select_file");
             SaveFileAs(exported);
             AnswerAlert("Replace");
             Click(window, "apply");
         }},
    };
    Texts said;
    // The server is a process of its own, so the limit that FullDisk sets here does not reach it
    // and it needs one too.
    planner.Server().LimitFileSize(0);
    {
        const FullDisk disk; // The test's own output may be a file, so it only judges afterwards.
        for (const auto& [expected, attempt] : attempts) {
            attempt();
            said.push_back(AnswerAlert("OK"));
            // Clears further boxes and the attempt's window, so that the next answer goes to the
            // next attempt's box.
            Tidy();
        }
        be_app->PostMessage(B_QUIT_REQUESTED);
        said.push_back(AnswerAlert("Save As…"));
        // The panel stays open beyond this block and is used once there is room again.
        WaitForFilePanel();
    }
    EXPECT_PRED_FORMAT2(IsSubstring, "have not been saved", said.back());
    // Removes the question at quitting, so that each remaining text has the index of its attempt.
    said.pop_back();
    for (size_t index = 0; index < said.size(); ++index)
        EXPECT_PRED_FORMAT2(IsSubstring, attempts[index].first, said[index]);
    // A failed save must leave the earlier contents whole, neither emptied nor half replaced, and
    // must not leave a new file behind.
    EXPECT_TRUE(files() == before);
    EXPECT_FALSE(fs::exists(copy));

    // Once there is room again, the copy that the question offered holds the change.
    planner.Server().LimitFileSize(-1);
    SaveFileAs(HomePath("Rescued"));
    planner.Restart();
    EXPECT_EQ(Rows(planner), (Texts{"Berg", "Roy"}));
}

TEST_F(Mishap, WithoutPicturesHelpTipsAndHolidaysEveryWindowStillWorks) {
    planner.Quit();
    const fs::path programs = HomePath("Bare/bin");
    fs::create_directories(programs);
    fs::remove_all(HomePath(".data/tidewater-planner"));
    setenv("TIDEWATER_PROGRAM_DIR", programs.c_str(), 1);
    // A change to the overlay has the resources read again.
    const std::string overlay = HomePath(".data/tidewater-planner/resources/test_app_planner");
    WriteFile(overlay, Garbage(""));
    // Proves that the resources are really gone; if they were still loaded, the rest would test
    // nothing.
    ASSERT_FALSE(qResources().HasString("QF:MQ_WIDTH"));

    planner.Start();
    EXPECT_PRED_FORMAT2(IsSubstring, "Holiday file is missing", Tour());
    ExpectAnEditToSurvive();

    // Nor is there a server to launch.
    planner.Quit();
    // The program folder is still the empty one, so with the running server stopped there is none
    // to fall back on.
    planner.Server().Stop();
    planner.Start();
    EXPECT_PRED_FORMAT2(IsSubstring, "The database server could not be started.",
                        AnswerAlert("OK"));
    AnswerAlert("Cancel");
    planner.WaitForEnd();

    // The environment and the overlay outlast this test in the process, so both are put back for
    // the tests that follow.
    setenv("TIDEWATER_PROGRAM_DIR", BuildPath("bin").c_str(), 1);
    fs::remove(overlay);
}

/// Our programs that were started to meet in a runtime folder of this name, in any home.
std::vector<pid_t> ProgramsMeetingIn(const std::string& name) {
    std::vector<pid_t> programs;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::error_code error;
        const fs::path program = fs::read_symlink(entry.path() / "exe", error);
        // The link cannot be read for a process that has just ended or belongs to someone else,
        // nor for entries of /proc that are not processes; those are passed over.
        if (error || !program.string().starts_with(BuildPath("bin")))
            continue;
        // This holds the environment with which a program was started, as entries separated by
        // zero bytes. A process that sets the variable for itself later is not matched, but the
        // programs it then starts are.
        std::ifstream environment(entry.path() / "environ");
        for (std::string variable; std::getline(environment, variable, '\0');) {
            if (variable.starts_with("XDG_RUNTIME_DIR=") && variable.ends_with("/" + name))
                programs.push_back(std::atoi(entry.path().filename().c_str()));
        }
    }
    return programs;
}

TEST(FullRuntimeFolder, IsSaidAtOnceAndLeavesNoServerBehind) {
    // The folder is chosen once in a process, so the planner needs one of its own, which runs this
    // test again in a home of its own.
    const std::string folder = HomePath("full-run");
    fs::create_directories(folder);
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k,mode=700") != 0)
        GTEST_SKIP() << "a small file system needs the right to mount one";
    // Sends 64 KiB to a file system of 16 KiB; the write is cut short and leaves no room.
    std::ofstream(folder + "/filler") << std::string(1 << 16, 'x');

    // In this style the child starts the test program afresh and runs this test from its top,
    // mounting a full folder of its own on the way.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child prints what the box said to stderr, where the pattern is looked for, and exits
    // with 0 only if the box came within five seconds. It leaves by _Exit, which runs no
    // destructors, so it unmounts its folder beforehand.
    EXPECT_EXIT(
        {
            setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
            WriteFile(HomePath("Planner"), "");
            fs::create_symlink(HomePath("Planner"), SettingsFile("last_opened_db"));
            const auto start = std::chrono::steady_clock::now();
            const RunningApplication planner([] { return std::make_unique<ContactApp>(); });
            const std::string said = AnswerAlert("OK");
            const auto waited = std::chrono::steady_clock::now() - start;
            std::fputs(said.c_str(), stderr);
            umount2(folder.c_str(), MNT_DETACH);
            std::_Exit(waited < std::chrono::seconds(5) ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(0),
        "could not be started, because the folder '[^']*/full-run/tidewater' is full");
    EXPECT_TRUE(WaitUntil([] { return ProgramsMeetingIn("full-run").empty(); }));
    // After a failed wait, ends the programs that are left so that they do not outlive the test.
    for (const pid_t program : ProgramsMeetingIn("full-run"))
        kill(program, SIGKILL);
    umount2(folder.c_str(), MNT_DETACH);
}

} // namespace
