/*
 * Drives the preferences window with clicks and keys and checks what the saved panels change in
 * the contact table, the calendar views, new files and new contact cards. Each test gets a planner
 * with ten contacts. Show or ShownPanel has to come first, since it sets the `window` that
 * RenameFirstRow, FirstRow and Save act on. Several tests then restart the planner or read its
 * stored settings, to prove that a change was kept and not only displayed.
 */
#include "calendar/day/DailyInsetView.h"
#include "calendar/views/MonthView.h"
#include "contacts/ContactTable.h"
#include "model/Commands.h"
#include "model/settings/defaults/SharedContactData.h"
#include "model/settings/formats/SharedLayoutData.h"
#include "model/settings/lists/ListSettings.h"
#include "platform/interface/lists/BOutlineListView.h"
#include "platform/storage/BPath.h"
#include "platform/storage/FindDirectory.h"
#include "preferences/LibPreferenceItem.h"
#include "preferences/LibPreferenceView.h"
#include "support/planner/RunningPlanner.h"
#include "toolkit/widgets/lists/AddOnMenuProxy.h"
#include "toolkit/widgets/lists/LibScrollView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace driver;

namespace {

class PlannerPreferences : public testing::Test {
protected:
    // Asks for the panel by message instead of clicking through the tree. It may be called again
    // while the window is open, to move on to another panel.
    void Show(const char* label) {
        BMessage request(MSG_SHOW_PREFERENCES);
        request.AddString("name", label);
        planner.Post(request);
        window = WaitForWindow("Preferences");
    }

    // Opens the editor on the first cell of the first row, selects the old text with Command-A so
    // that typing replaces it, and ends the edit with a newline. Saving is left to the caller.
    void RenameFirstRow(const std::string& text) {
        auto* table = Get<TableListView>(window, "table");
        Change(window, [&] {
            table->Select(0);
            table->EditCell(table->ColumnAt(0), table->ItemAt(0));
        });
        PressKey('a', B_COMMAND_KEY);
        Type(text + "\n");
    }

    std::string FirstRow() {
        const auto* table = Get<TableListView>(window, "table");
        std::string text;
        Inspect(window, [&] { text = table->ItemAt(0)->CellAt(0).FindString(); });
        return text;
    }

    std::string FirstPrefix() {
        // `lock` lives until the returned string has been built, so the characters are copied
        // before it is released.
        const ContactData lock;
        return planner->prefixes.Strings().First()->String();
    }

    std::vector<std::string> Column(const char* name) {
        std::vector<std::string> texts;
        Inspect(planner.Window(), [&] {
            const ContactTable* table = planner.Window()->Table();
            // A missing column gives null and ends the loop at once, so the result is empty. That
            // is how the rename test sees that "city/Home" is gone.
            for (int32 index = 0; table->ColumnAt(name) && index < table->CountItems(); ++index)
                texts.emplace_back(table->ItemAt(index)->CellAt(name).FindString());
        });
        return texts;
    }

    void Save() {
        Click(window, "save_button");
        planner.Settle();
    }

    /// The label of the panel that is shown.
    std::string ShownPanel() {
        window = WaitForWindow("Preferences");
        WaitForQuiet();
        const auto* list = Get<BOutlineListView>(window, "list");
        std::string label;
        Inspect(window, [&] {
            const auto* item =
                static_cast<LibPreferenceItem*>(list->ItemAt(list->CurrentSelection()));
            // A selected item counts only while its panel is attached to a window. With no
            // selection, or a panel that is not attached, the label stays empty.
            if (item && item->Panel()->Window())
                label = item->Text();
        });
        return label;
    }

    RunningPlanner planner{{.contacts = 10}};
    // Null until Show or ShownPanel sets it. Tests that close the window call one of them again
    // before they use this pointer.
    BWindow* window = nullptr;
};

TEST_F(PlannerPreferences, RenamedAddressKindKeepsItsValuesAndSurvivesARestart) {
    const auto cities = Column("city/Home");
    // Without this check, a missing column would give an empty list, and the comparisons below
    // could pass with nothing in them.
    ASSERT_EQ(cities.size(), 10U);
    Show("Address");
    RenameFirstRow("Private");
    // Asking for the preferences again while the rename is unsaved must not discard it, since the
    // save that follows still has to carry "Private".
    planner.Post(BMessage(MSG_OPEN_PREFERENCES));
    Click(window, "save_button");
    planner.Settle();
    EXPECT_TRUE(Column("city/Home").empty());
    EXPECT_EQ(Column("city/Private"), cities);

    planner.Restart();
    EXPECT_EQ(Column("city/Private"), cities);
}

TEST_F(PlannerPreferences, SavingForNewFilesShapesOnlyTheNextNewFile) {
    const std::string before = FirstPrefix();
    Show("Prefix");
    Click(window, "new_files");
    RenameFirstRow("Sensei");
    Click(window, "save_button");
    // Back on the open file, the table has to show that file's own first prefix, not the "Sensei"
    // just saved for new files.
    Click(window, "current_files");
    EXPECT_EQ(FirstPrefix(), before);
    EXPECT_EQ(FirstRow(), before);

    const std::string path = planner.Path() + " 2";
    PickMenuItem(planner.Window(), {"File", "New…"});
    SaveFileAs(path);
    planner.Settle();
    EXPECT_EQ(FirstPrefix(), "Sensei");
    EXPECT_EQ(FirstRow(), "Sensei");
    // The planner quits before the second file is removed, so it no longer has that file open.
    planner.Quit();
    std::remove(path.c_str());
}

TEST_F(PlannerPreferences, TheTreeStartsCollapsedAndEditItemsOpenTheirPanels) {
    planner.Post(BMessage(MSG_OPEN_PREFERENCES));
    EXPECT_EQ(ShownPanel(), "General");
    const auto* list = Get<BOutlineListView>(window, "list");
    Inspect(window, [&] {
        // CountItems leaves out rows hidden under collapsed parents, while FullListCountItems
        // includes them: 5 rows show out of 37.
        EXPECT_EQ(list->CountItems(), 5);
        EXPECT_EQ(list->FullListCountItems(), 37);
    });
    ClickCloseBox(window);

    // The live layouts, which the table changes without storing them, are stored each time the
    // preferences open.
    planner.Locked([&] { planner->layouts.Layouts().First()->SetName("Wide"); });
    BView* container = planner.Window()->Table()->Container();
    // The point is measured from the bottom edge, so it follows the table's height: with a bottom
    // of 300, the click lands at y = 292.
    Click({container, BPoint(20, container->Bounds().bottom - 8)});
    PickFromOpenMenu({"Edit…"});
    EXPECT_EQ(ShownPanel(), "Layouts");
    SharedLayoutData stored;
    stored.Restore(planner.Stored(NOTIFY_LAYOUTS));
    ASSERT_FALSE(stored.Layouts().IsEmpty());
    EXPECT_STREQ(stored.Layouts().First()->Name(), "Wide");
    RenameFirstRow("Mine");
    Save();
    Inspect(planner.Window(),
            [&] { EXPECT_STREQ(planner.Window()->Table()->LayoutMenu()->Text(), "Mine"); });
    ClickCloseBox(window);

    PickMenuItem(planner.Window(), {"Contact", "New…"});
    PickFromField(WaitForWindow("Contact"), "address_name", "Edit…");
    EXPECT_EQ(ShownPanel(), "Address");
}

TEST_F(PlannerPreferences, CalendarPanelsChangeTheViewsAndSurviveARestart) {
    // Shows the month and then the day, and returns Monday's column with the number of day rows.
    // The same reading serves before the change, after it and after a restart.
    const auto look = [&] {
        std::pair<int32, int32> mondayColumnAndRows;
        Change(planner.Window(), [&] { planner.Window()->Activate(); });
        PressFunctionKey(B_F2_KEY);
        PickMenuItem(planner.Window(), {"Event", "Monthly"});
        const auto* month = Get<MonthView>(planner.Window(), "monthly");
        Inspect(planner.Window(),
                [&] { mondayColumnAndRows.first = month->ColumnOfWeekday(kMonday); });
        PickMenuItem(planner.Window(), {"Event", "Daily"});
        const auto* day = Get<DailyInsetView>(planner.Window(), "daily_inset");
        Inspect(planner.Window(), [&] { mondayColumnAndRows.second = day->CountRows(); });
        return mondayColumnAndRows;
    };
    const int32 rows = look().second;
    Show("Calendar");
    PickFromField(window, "weekday", "Monday");
    Save();
    Show("Daily");
    PickFromField(window, "night_resolution", "30 min");
    Save();
    ClickCloseBox(window);
    // With the week starting on Monday, its column is 0. The 30 minute night resolution adds four
    // rows, so a day that had 20 would now have 24.
    EXPECT_EQ(look(), std::pair(0, rows + 4));
    planner.Restart();
    EXPECT_EQ(look(), std::pair(0, rows + 4));
}

TEST_F(PlannerPreferences, SavingTheFiltersLeavesTheChosenOneInForce) {
    PressFunctionKey(B_F2_KEY);
    PickFromField(planner.Window(), "event_filter", "Completed");
    Show("Filter");
    Click(window, "factory_button");
    Save();
    // The menu and the stored settings are checked separately, since either could lose the choice
    // while the other keeps it.
    const auto* menu = Get<LibMenuButton>(planner.Window(), "event_filter");
    Inspect(planner.Window(), [&] { EXPECT_STREQ(menu->Text(), "Completed"); });
    EXPECT_STREQ(planner.Stored(NOTIFY_EVENT_FILTERS).FindString("current"), "Completed");
}

TEST_F(PlannerPreferences, ContactPanelsShapeTheNextCard) {
    Show("Contacts");
    PickFromField(window, "access", "Private");
    Click(window, "contact_btn");
    BWindow* finder = WaitForWindow("Find Contact");
    Type(Column("last").front());
    auto* found = Get<BListView>(finder, "list");
    Change(finder, [&] { found->Select(0); });
    Click(finder, "action_btn");
    EXPECT_EQ(driver::FindWindow("Find Contact"), nullptr);
    Save();
    // An owner of 0 would mean that the contact picked in the finder never reached the saved
    // defaults.
    EXPECT_NE(planner.Locked([&] { return planner->contactDefaults.Defaults().Owner(); }), 0U);
    ClickCloseBox(window);

    PickMenuItem(planner.Window(), {"Contact", "New…"});
    BWindow* card = WaitForWindow("Contact");
    const auto* access = Get<LibMenuButton>(card, "access");
    Inspect(card, [&] { EXPECT_STREQ(access->Text(), "Private"); });
}

TEST_F(PlannerPreferences, EventDefaultsOfferTheSoundsOfTheMoment) {
    Show("Events");
    // The panel is opened once before the sound exists, so finding "bell.wav" the second time
    // proves that the list is gathered anew.
    ClickCloseBox(window);
    BPath folder;
    // The last argument creates the folder when it is not there yet.
    ASSERT_EQ(find_directory(B_USER_SOUNDS_DIRECTORY, &folder, true), B_OK);
    const std::string sound = std::string(folder.Path()) + "/bell.wav";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the panel looks for it.
    std::ofstream(sound) << "RIFF....WAVEfmt ";
    Show("Events");
    const auto* sounds = Get<LibMenuField>(window, "remind_audio_list");
    Inspect(window, [&] { EXPECT_TRUE(sounds->InMenu("bell.wav")); });
    std::remove(sound.c_str());
}

} // namespace
