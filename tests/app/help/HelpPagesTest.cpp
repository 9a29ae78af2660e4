/*
 * Presses Shift+F1 over the program's windows, dialogs, tabs and panels and checks which entry of
 * the Help window is then selected. TopicFor makes one such press and reads the answer from the
 * Help window, which stays open between calls, so it first clears what the last call selected.
 * TopicsOfTabs and ExpectTopicsOfPanels repeat this for pages that share a window, bringing each
 * page into view before the pointer goes there. The single test runs them all against one planner,
 * and ends with the Help window itself, which the earlier presses have opened.
 */
#include "app/ContactEditWin.h"
#include "card/properties/PropertyEditorWindow.h"
#include "card/properties/PropertySelectionWindow.h"
#include "finding/QuickContactFind.h"
#include "model/Commands.h"
#include "platform/interface/controls/BTabView.h"
#include "platform/interface/lists/BOutlineListView.h"
#include "platform/interface/menus/BMenuBar.h"
#include "preferences/LibPreferenceItem.h"
#include "preferences/LibPreferenceView.h"
#include "preferences/LibPreferenceWindow.h"
#include "printing/layout/PageSetupWindow.h"
#include "printing/pages/PrintProgressWindow.h"
#include "services/dialogs/ContactInfoWin.h"
#include "services/dialogs/GotoDateWin.h"
#include "services/dialogs/MaintWindow.h"
#include "services/dialogs/SwapAddressWin.h"
#include "services/dialogs/TipOfDayWin.h"
#include "services/mail/AccountWin.h"
#include "support/planner/RunningPlanner.h"
#include "toolkit/shell/LibAboutWindow.h"
#include "toolkit/shell/ProgressWin.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/colours/LibColorChooser.h"
#include "toolkit/widgets/entries/LibTextView.h"
#include "translators/TranslatorFormats.h"

#include <gtest/gtest.h>

#include <map>
#include <ranges>

using namespace driver;

namespace {

using Topics = std::vector<std::string>;

/// The label of the entry that Shift+F1 over the middle of the view leads to.
std::string TopicFor(BView* view) {
    // The entry of the previous call is still selected. With the selection cleared, a press that
    // leads nowhere gives an empty string and not the last topic again.
    if (BWindow* help = driver::FindWindow("Help"))
        Change(help, [&] { Get<BListView>(help, "content_list")->DeselectAll(); });
    BWindow* window = view->Window();
    // The key goes to the active window, which after an earlier call may be the Help window.
    Change(window, [&] { window->Activate(); });
    MoveMouse(Spot(B_ORIGIN)); // The view may have come up under a resting pointer.
    MoveMouse(view);
    PressFunctionKey(B_F1_KEY, B_SHIFT_KEY);

    BWindow* help = WaitForWindow("Help");
    const auto* list = Get<BListView>(help, "content_list");
    const auto* page = Get<LibTextView>(help, "help_pane");
    std::string topic;
    Inspect(help, [&] {
        // With nothing selected, CurrentSelection gives -1 and ItemAt null, so the topic stays
        // empty. An entry whose page has no text is reported in words that match no expected
        // label.
        if (const auto* entry = static_cast<BStringItem*>(list->ItemAt(list->CurrentSelection())))
            topic = page->TextLength() > 0 ? entry->Text() : "an empty page";
    });
    return topic;
}

// Aims at the middle of the window's first child. Whatever control lies at that spot receives the
// press, so it too has to lead to the window's topic.
std::string TopicFor(BWindow* window) {
    BView* background = nullptr;
    Inspect(window, [&] { background = window->ChildAt(0); });
    return TopicFor(background);
}

// Collects the topics in the order of the tabs. Callers compare the whole list, so a tab too many
// or too few fails as well as a wrong topic.
Topics TopicsOfTabs(BWindow* window, const char* name = "tab_view") {
    auto* tabs = Get<BTabView>(window, name);
    Topics topics;
    for (int32 index = 0; index < tabs->CountTabs(); ++index) {
        // A tab's view is on show only while its tab is selected, so this has to come before the
        // pointer is moved onto it.
        Change(window, [&] { tabs->Select(index); });
        topics.push_back(TopicFor(tabs->TabAt(index)->View()));
    }
    return topics;
}

/// The translator panels, which the import and export windows show one at a time.
const std::pair<TranslatorFormat, const char*> kTranslatorTopics[] = {
    {kPeopleFormat, "Person files"},
    {kLdifFormat, "LDIF"},
    {kMailFormat, "E-mail files"},
    {kVcardFormat, "vCard"},
    {kVcalendarFormat, "vCalendar"},
    {kDelimContactFormat, "Delimited text"},
    {kDelimEventFormat, "Delimited text"},
    {kXmlContactFormat, "XML"},
    {kXmlEventFormat, "XML"},
};

/// Shows each panel of the window in turn and checks its topic. Every panel must have a row above.
void ExpectTopicsOfPanels(BWindow* window) {
    // Counted from the window itself and not from the table, so that the comparison below notices
    // a panel without a row. ChildAt gives null past the last child, which ends the loop.
    int32 count = 0;
    Inspect(window, [&] {
        BView* background = window->ChildAt(0);
        for (int32 index = 0; BView* child = background->ChildAt(index); ++index)
            count += dynamic_cast<LibPreferenceView*>(child) != nullptr;
    });
    std::vector<std::pair<BView*, const char*>> panels;
    for (const auto& [format, topic] : kTranslatorTopics) {
        // The table serves both windows, so a row whose panel this window lacks is passed over.
        if (BView* panel = FindView(window, format.key))
            panels.emplace_back(panel, topic);
    }
    EXPECT_EQ(static_cast<int32>(panels.size()), count);

    for (const auto& [panel, topic] : panels) {
        Change(window, [&] {
            // Hide calls add up, and one Show takes back one of them. A panel that is hidden
            // already is therefore left alone, or the Show below would not bring it back. Passing
            // the view to its own IsHidden asks about that view alone, not about its parents. The
            // wanted panel goes through the loop too, so it is hidden just before it is shown.
            for (BView* other : panels | std::views::keys) {
                if (!other->IsHidden(other))
                    other->Hide();
            }
            panel->Show();
        });
        EXPECT_EQ(TopicFor(panel), topic) << panel->Name();
    }
}

TEST(HelpPages, EveryWindowAndPanelReachesItsOwn) {
    const RunningPlanner planner({.contacts = 3});
    const auto open = [&](uint32 command, const char* name) {
        planner.Post(command);
        return WaitForWindow(name);
    };

    // The menu bar stands for the main window, because the pages of its tabs have topics of their
    // own.
    EXPECT_EQ(TopicFor(planner.Window()->KeyMenuBar()), "Main window");
    EXPECT_EQ(TopicsOfTabs(planner.Window()), (Topics{"Contacts tab", "Events tab"}));

    // Each row gives a command, the name of the window it opens and the expected entry. Windows
    // may share an entry, as the last About pair does.
    const std::tuple<uint32, const char*, const char*> commands[] = {
        {MSG_NEW_EVENT, "EventWin", "Event window"},
        {MSG_FIND, "find", "Find"},
        {MSG_SHOW_GROUPS, "GroupWin", "Groups"},
        {MSG_DIAL_NUMBER, "DialWin", "Dial"},
        {MSG_FILE_PROPERTIES, "FilePropertiesWin", "File properties"},
        {MSG_IMPORT_HOLIDAYS, "ImportHolidayWin", "Holidays"},
        {MSG_SHOW_ABOUT, "qAboutWindow", "About"},
        {MSG_SHOW_SYSTEM_INFO, "AboutSysWindow", "About"},
        {MSG_SHOW_SYNC_WINDOW, "ContactSyncWindow", "Synchronization"},
    };
    for (const auto& [command, name, topic] : commands) {
        BWindow* window = open(command, name);
        EXPECT_EQ(TopicFor(window), topic);
        // Out of the way, so that it cannot lie over a spot that is pressed later.
        Change(window, [&] { window->Hide(); });
    }

    // Those that only another window opens.
    const std::pair<LibWindow*, const char*> dialogs[] = {
        {new GotoDateWin(planner.Context().date, be_app), "Goto Date"},
        {new SwapAddressWin(be_app), "Swap Address"},
        {new PropertySelectionWindow(be_app), "Properties"},
        {new PropertyEditorWindow(planner.Context()), "Property settings"},
        {new QuickContactFind(planner.Context()), "Find Contact"},
        {new ContactInfoWin(planner.Context()), "Contact info"},
        {new AccountWin("Ann"), "E-mail"},
        {new TipOfDayWin, "Tip Of The Day"},
        {new LibColorChooser(be_app), "Color Chooser"},
        {new ProgressWin, "Progress"},
        {new PrintProgressWindow, "Progress"},
        {new MaintWindow, "Maintenance"},
        {new LibAboutWindow(be_app, "Tidewater Planner", "1 January 2001"), "About"},
    };
    for (const auto& [dialog, topic] : dialogs) {
        dialog->SetPosition(LibWindow::kCenter);
        // What Show returns is a temporary that lives to the end of the statement, so the dialog
        // is still there while TopicFor works on it.
        EXPECT_EQ(TopicFor(Show(dialog).get()), topic);
    }
    {
        const auto layout = Show(new PageSetupWindow(planner.Context()));
        // The button stands for the window as a whole, while each tab page leads to its own entry.
        EXPECT_EQ(TopicFor(Get(layout.get(), "ok_btn")), "Page Layout");
        EXPECT_EQ(TopicsOfTabs(layout.get()),
                  (Topics{"Layout", "Content", "Header / Footer", "Display"}));
    }

    {
        // It shares its name with the main window, so only its own controls can tell them apart.
        const auto form = Show(new ContactEditWin);
        EXPECT_EQ(TopicFor(Get(form.get(), "address_box")), "Edit form");
        EXPECT_EQ(TopicFor(Get(form.get(), "name_frame")), "Edit form");
    }

    BWindow* card = open(MSG_NEW_CONTACT, "ZuraruvWin");
    EXPECT_EQ(TopicFor(card), "Contact card");
    // The lower tabs have to be opened before the pointer can rest on one of their pages.
    Click(card, "low_tabs_toggle");
    EXPECT_EQ(TopicsOfTabs(card, "bottom_tabs"),
              (Topics{"Notes", "Web", "Attachments", "Properties"}));

    BWindow* exporting = open(MSG_SHOW_EXPORT, "Export");
    EXPECT_EQ(TopicFor(Get(exporting, "object")), "Import and export");
    const std::pair<TranslatorFormat, const char*> formats[] = {
        {kPeopleFormat, "Person files"}, {kLdifFormat, "LDIF"},
        {kVcardFormat, "vCard"},         {kDelimContactFormat, "Delimited text"},
        {kXmlContactFormat, "XML"},
    };
    // This goes through the format field as a user does, for five formats. ExpectTopicsOfPanels
    // then shows the window's panels directly, whatever the field offers.
    for (const auto& [format, topic] : formats) {
        PickFromField(exporting, "translator", format.label);
        EXPECT_EQ(TopicFor(Get(exporting, format.key)), topic);
    }
    {
        SCOPED_TRACE("Export");
        ExpectTopicsOfPanels(exporting);
    }
    Change(exporting, [&] { exporting->Hide(); });
    BWindow* importing = open(MSG_IMPORT_CONTACTS, "Import");
    EXPECT_EQ(TopicFor(Get(importing, "translator")), "Import and export");
    {
        SCOPED_TRACE("Import");
        ExpectTopicsOfPanels(importing);
    }

    BWindow* preferences = open(MSG_OPEN_PREFERENCES, "PrefWin");
    auto* list = Get<BOutlineListView>(preferences, "list");
    EXPECT_EQ(TopicFor(list), "Preferences");
    // A preference panel's label is normally also the label of its help entry. The panels listed
    // here have their entry under the name given beside them.
    const std::map<std::string, std::string> renamed = {
        {kLdifFormat.label, "LDIF"},
        {kMailFormat.label, "E-mail files"},
        {kPeopleFormat.label, "Person files"},
    };
    // The full list also counts items under collapsed headings, so no panel is missed however the
    // outline is folded.
    for (int32 index = 0; index < list->FullListCountItems(); ++index) {
        LibPreferenceView* panel = nullptr;
        std::string label;
        Change(preferences, [&] {
            panel = static_cast<LibPreferenceItem*>(list->FullListItemAt(index))->Panel();
            label = panel->Label();
            static_cast<LibPreferenceWindow*>(preferences)->ShowPanel(label.c_str());
        });
        EXPECT_EQ(TopicFor(panel), renamed.contains(label) ? renamed.at(label) : label);
    }

    // The pointer now rests on the same window that shows the answer, and the entry about Help
    // itself has to be selected.
    EXPECT_EQ(TopicFor(WaitForWindow("Help")), "Help");
}

} // namespace
