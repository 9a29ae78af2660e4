/*
 * Checks how edits in the list panels travel from the table to the running store or to the
 * settings for new files, and what happens when a save is declined, refused or fails. The tests
 * act through one fixture that holds the application, the store, the window and a table helper,
 * then compare the rows on display with the records in the store. Texts given to the table may end
 * in a line end, which finishes the cell; without it the cell is still being edited when the next
 * step comes. Questions and warnings appear as alerts that the test answers by button label.
 */
#include "model/settings/SettingsFolder.h"
#include "model/settings/SharedGeneralData.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/formats/SharedContactFormatData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "platform/interface/controls/BControl.h"
#include "platform/interface/lists/BOutlineListView.h"
#include "preferences/LibPreferenceItem.h"
#include "preferences/lists/PrefListView.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/preferences/PanelTable.h"
#include "support/store/RunningStore.h"
#include "toolkit/table/TableColumnLabelView.h"
#include "toolkit/table/TableRadioColumn.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

namespace {

using Texts = std::vector<std::string>;
using Uids = std::map<std::string, uint32>;

// Takes a list of pointers to records that have Name() and Uid(). Records sharing a name collapse
// into one entry holding the last Uid.
template <typename List>
Uids UidsOf(const List& records) {
    const ContactData lock;
    Uids uids;
    for (const auto* record : records)
        uids[record->Name().String()] = record->Uid();
    return uids;
}

// Keeps the order and any duplicates, so comparing two results also compares the sequence of the
// rows.
Texts TextsOf(const SharedStringData& settings) {
    const ContactData lock;
    Texts texts;
    for (const LibString* text : settings.Strings())
        texts.emplace_back(text->String());
    return texts;
}

/// Notes the panels it is told of.
struct Witness : LibPreferenceView {
    using LibPreferenceView::LibPreferenceView;
    // A null key is noted as "all", since a std::string cannot be made from a null pointer.
    void PanelSaved(const char* key) override { saved.emplace_back(key ? key : "all"); }

    Texts saved;
};

class Preferences : public testing::Test {
protected:
    int32 ValueOf(const char* name) const {
        const BControl* control = preferences.Get<BControl>(name);
        int32 value = 0;
        driver::Inspect(preferences.Window(), [&] { value = control->Value(); });
        return value;
    }

    bool IsEnabled(const char* name) const {
        const BControl* control = preferences.Get<BControl>(name);
        bool enabled = false;
        driver::Inspect(preferences.Window(), [&] { enabled = control->IsEnabled(); });
        return enabled;
    }

    // Needs a selected entry, because the item is used without a check. The label is copied before
    // Inspect returns.
    std::string SelectedEntry() const {
        const auto* list = preferences.Get<BOutlineListView>("list");
        std::string label;
        driver::Inspect(preferences.Window(), [&] {
            label = static_cast<BStringItem*>(list->ItemAt(list->CurrentSelection()))->Text();
        });
        return label;
    }

    // The point has to fall on the first column's label, as the place of the click decides which
    // column is sorted.
    void SortByFirstColumn() const { driver::Click({table.View()->HeaderView(), BPoint(60, 5)}); }

    // Typing replaces the selected old text, so no Backspace is sent; this is for texts that are
    // not empty.
    void TypeInto(const char* name, const std::string& text) const {
        BView* view = preferences.Get(name);
        driver::Change(preferences.Window(), [&] { view->MakeFocus(true); });
        driver::PressKey('a', B_COMMAND_KEY);
        driver::Type(text);
    }

    driver::RunningApplication application;
    RunningStore store;
    ShownPreferences preferences;
    // One helper serves whichever panel is shown, so tests can move between panels and go on using
    // it.
    PanelTable table{preferences};
};

TEST_F(Preferences, SaveStoresTheSettingsAndTellsTheOtherPanels) {
    // The witness joins the window before the save so that it is told of it. Exactly one notice,
    // for "general", is expected.
    auto* witness = new Witness("witness", "Witness");
    preferences.Window()->AddPanel(witness);
    EXPECT_FALSE(IsEnabled("save_button"));

    preferences.Click("general/tool_tips");
    preferences.Click("close_on_save");
    preferences.Save();

    EXPECT_FALSE(store.Locked([&] { return store->general.Tips(); }));
    const BMessage stored = store.Stored(NOTIFY_GENERAL);
    EXPECT_FALSE(stored.FindBool("tips"));
    EXPECT_TRUE(stored.FindBool("tip_of_day"));
    // The window closed after saving can still be inspected through the fixture, though it is no
    // longer found by its title.
    driver::Inspect(preferences.Window(), [&] { EXPECT_EQ(witness->saved, Texts{"general"}); });
    EXPECT_EQ(driver::FindWindow("Preferences"), nullptr);
}

TEST_F(Preferences, LeavingAPanelAsksEvenForACellStillBeingTyped) {
    const Texts before = TextsOf(store->cities);
    preferences.ShowPanel("City");
    // The cell is left open, so leaving the panel has to notice text that is not yet in the list.
    // "No" drops it; the second round leaves by the close box, and "Yes" stores it.
    table.Edit(0, "Oslo");
    preferences.ShowPanel("General");
    EXPECT_EQ(driver::AnswerAlert("No"), "Do you wish to save the 'City' preferences?");
    preferences.ShowPanel("City");
    EXPECT_EQ(table.Texts(), before);
    EXPECT_FALSE(IsEnabled("save_button"));

    table.Edit(0, "Oslo");
    driver::ClickCloseBox(preferences.Window());
    driver::AnswerAlert("Yes");
    EXPECT_EQ(TextsOf(store->cities), (Texts{"Oslo", before[1]}));
    EXPECT_EQ(driver::FindWindow("Preferences"), nullptr);
}

TEST_F(Preferences, EditsGoToTheDestinationTheyWereMadeFor) {
    const Texts before = TextsOf(store->prefixes);
    preferences.ShowPanel("Prefix");
    preferences.Click("new_files");
    table.Add("Sensei");
    // Switching the destination asks about the pending row first. "Yes" has to save it to the
    // settings for new files, where it was added, and not to the open file just chosen.
    preferences.Click("current_files");
    driver::AnswerAlert("Yes");

    EXPECT_EQ(TextsOf(store->prefixes), before);
    EXPECT_EQ(table.Texts(), before);
    SharedPrefixData ofNewFile;
    ofNewFile.SetFromSystem();
    EXPECT_EQ(TextsOf(ofNewFile).back(), "Sensei");
    preferences.Click("new_files");
    EXPECT_EQ(table.Texts(), TextsOf(ofNewFile));
}

TEST_F(Preferences, RefusedSaveKeepsThePanelAndItsEdits) {
    preferences.ShowPanel("Priority");
    table.Add("");
    // Three ways of leaving the panel, each of which asks to save. The loop can repeat because a
    // refused save cancels the leaving: panel, destination and unsaved row are the same for the
    // next round.
    const std::function<void()> waysOut[] = {
        [&] { preferences.ShowPanel("City"); },
        [&] { preferences.Click("new_files"); },
        [&] { driver::ClickCloseBox(preferences.Window()); },
    };
    for (const auto& leave : waysOut) {
        leave();
        driver::AnswerAlert("Yes");
        EXPECT_EQ(driver::AnswerAlert("OK"),
                  "Each Priority needs to have a value. Please enter a label for this item.");
        EXPECT_EQ(SelectedEntry(), "Priority");
        EXPECT_EQ(ValueOf("current_files"), B_CONTROL_ON);
        EXPECT_TRUE(IsEnabled("save_button"));
    }

    // The refused item is still open for typing, so the label goes straight into it. After the
    // move up it is at index 3, and the default must still be at index 2.
    driver::Type("Someday");
    preferences.Click("up_arrow");
    preferences.Save();
    const ContactData lock;
    EXPECT_EQ(store->priorities.FindIndex("Someday"), 3);
    EXPECT_EQ(store->priorities.DefaultIndex(), 2);
}

TEST_F(Preferences, SettingsFileThatCannotBeWrittenIsReported) {
    // A directory in the place of the settings file makes writing fail whatever the user's rights.
    // The edit must then stay unsaved, so the panel is still dirty after the alert.
    ASSERT_EQ(mkdir(SettingsPath("general").Path(), 0700), 0);
    preferences.Click("new_files");
    preferences.Click("tool_tips");
    preferences.Save();
    EXPECT_TRUE(driver::AnswerAlert("OK").starts_with("The 'General' preferences could not be"));
    EXPECT_TRUE(preferences.IsDirty("general"));
}

TEST_F(Preferences, AnotherFileReplacesWhatThePanelShows) {
    preferences.ShowPanel("City");
    table.Add("Oslo");
    // The store changes without the panel knowing, and FileOpened has to load it again. The
    // pending "Oslo" is dropped without a question.
    store.Locked([&] { return store->cities.Strings().Remove(0); });
    driver::Change(preferences.Window(), [&] { preferences.Window()->FileOpened(); });
    EXPECT_EQ(table.Texts(), TextsOf(store->cities));
    EXPECT_FALSE(IsEnabled("save_button"));
}

TEST_F(Preferences, AListMayBeEmptiedAndRestoreLeavesItToBeSaved) {
    const auto removeAll = [&] {
        // The row count is taken once, before the first removal. Row 0 is removed each time
        // because the rows below move up.
        for (auto count = table.Texts().size(); count > 0; --count)
            table.Remove(0);
    };
    // Makes sure the key was stored at the start; otherwise its absence at the end would prove
    // nothing.
    ASSERT_TRUE(store.Stored(NOTIFY_CITY).HasString("city"));
    preferences.ShowPanel("City");
    removeAll();
    preferences.Click("restore_button");
    EXPECT_EQ(table.Texts(), TextsOf(store->cities));
    // The rows match the store again, yet restoring counts as a change that can be saved.
    EXPECT_TRUE(IsEnabled("save_button"));

    removeAll();
    preferences.Save();
    EXPECT_EQ(driver::FindAlert(), nullptr);
    EXPECT_TRUE(TextsOf(store->cities).empty());
    EXPECT_FALSE(store.Stored(NOTIFY_CITY).HasString("city"));
}

TEST_F(Preferences, CategoriesLoseTheirCommas) {
    preferences.ShowPanel("Categories");
    // A comma before a space or at the end is dropped, while one directly before a word turns into
    // a space: ",Travel" becomes " Travel". Double spaces without a comma stay as typed.
    table.Edit(0, "Hot, Contacts,");
    table.Edit(1, ",Travel");
    table.Edit(2, "Two  spaces");
    preferences.Save();
    Texts saved = TextsOf(store->categories);
    // Just the three edited rows are compared; the remaining categories are cut off.
    saved.resize(3);
    EXPECT_EQ(saved, (Texts{"Hot Contacts", " Travel", "Two  spaces"}));
}

TEST_F(Preferences, MissingAbbreviationIsOnlyAWarning) {
    const Texts before = TextsOf(store->countries);
    preferences.ShowPanel("Country");
    table.Add("Atlantis");
    preferences.Save();
    // "Cancel" stops the save but keeps the new row in the table, so the next save warns again and
    // "OK" stores the country without a code.
    EXPECT_EQ(driver::AnswerAlert("Cancel"), "Atlantis is missing an abbreviation.");
    EXPECT_EQ(TextsOf(store->countries), before);

    preferences.Save();
    driver::AnswerAlert("OK");
    EXPECT_EQ(TextsOf(store->countries).back(), "Atlantis");
    LibString code;
    EXPECT_TRUE(store.Locked([&] { return store->countries.FindCode("Canada", code); }));
    EXPECT_FALSE(code.IsEmpty());
}

TEST_F(Preferences, NewRecordNeverTakesTheUidOfARemovedOne) {
    // The records are passed by reference and read anew after each save. Saving between the
    // removal and the next add matters: by then the old Uid is in no record, so a number taken
    // from the remaining records alone could repeat it.
    const auto replaceLast = [&](const char* panel, const auto& records) {
        preferences.ShowPanel(panel);
        table.Add("Old");
        preferences.Save();
        const uint32 removed = UidsOf(records).at("Old");
        table.Remove(static_cast<int32>(table.Texts().size()) - 1);
        // Not every panel asks before removing a row, so an alert is answered just when there is
        // one.
        if (driver::FindAlert())
            driver::AnswerAlert("Remove");
        preferences.Save();
        table.Add("New");
        preferences.Save();
        EXPECT_FALSE(UidsOf(records).contains("Old")) << panel;
        EXPECT_GT(UidsOf(records).at("New"), removed) << panel;
    };
    replaceLast("Groups", store->groups.Groups());
    replaceLast("E-mails", store->emailKinds.Kinds());
    replaceLast("Address", store->addressKinds.Kinds());
}

TEST_F(Preferences, DefaultKindsKeepTheUidsThatContactsUse) {
    const auto renameAndReset = [&](const char* panel, const auto& kinds) {
        Uids before = UidsOf(kinds);
        // Read before any edit, as the expected Uid below counts on from it.
        const uint32 lastUid = store.Locked([&] { return kinds.LastUid(); });
        preferences.ShowPanel(panel);
        table.Edit(0, "Private\n");
        preferences.Click("down_arrow");
        preferences.Save();
        // Renaming and moving a kind must not change its Uid, or contacts using it would lose
        // their kind.
        EXPECT_EQ(UidsOf(kinds).at("Private"), before.at("Home")) << panel;

        preferences.Click("factory_button");
        preferences.Save();
        // After the rename no kind is called Home, so the factory Home is a new record with the
        // next Uid, while the other factory kinds keep theirs. Comparing the whole maps also shows
        // that Private is gone.
        before["Home"] = lastUid + 1;
        EXPECT_EQ(UidsOf(kinds), before) << panel;
    };
    renameAndReset("Address", store->addressKinds.Kinds());
    renameAndReset("E-mails", store->emailKinds.Kinds());
}

TEST_F(Preferences, AddressKindsAreRemovedOnlyAfterAQuestionAndNotAll) {
    const Uids kinds = UidsOf(store->addressKinds.Kinds());
    preferences.ShowPanel("Address");
    table.Remove(1);
    driver::AnswerAlert("Cancel");
    EXPECT_FALSE(preferences.IsDirty("address"));
    // Four removals empty the table, each after its own question. The limit is checked at the
    // save, which is refused and leaves the store with its kinds.
    for (int count = 0; count < 4; ++count) {
        table.Remove(0);
        driver::AnswerAlert("Remove");
    }
    preferences.Save();
    EXPECT_EQ(driver::AnswerAlert("OK"), "At least one Address needs to be defined.");
    EXPECT_EQ(UidsOf(store->addressKinds.Kinds()), kinds);
}

TEST_F(Preferences, DescriptionsStayWithTheirGroupsThroughSortingAndRemoval) {
    preferences.ShowPanel("Groups");
    for (const std::string name : {"Work", "Family", "Choir"}) {
        // The line end finishes the name, and the description then goes to the row just added.
        // Sorting and removing the middle row afterwards would expose descriptions tied to row
        // numbers instead of groups.
        table.Add(name + "\n");
        TypeInto("description", "about " + name);
    }
    SortByFirstColumn();
    ASSERT_EQ(table.Texts(), (Texts{"Choir", "Family", "Work"}));
    table.Remove(1);
    preferences.Save();

    const ContactData lock;
    EXPECT_EQ(store->groups.Groups().Size(), 2);
    for (const pimGroup* group : store->groups.Groups())
        EXPECT_EQ(group->Description().String(), std::string("about ") + group->Name().String());
}

TEST_F(Preferences, FormatsTakeTagsAndNeedUniqueNames) {
    preferences.ShowPanel("Format");
    EXPECT_FALSE(IsEnabled("tags"));
    table.Add("E-mail List\n");
    TypeInto("format", "In ");
    preferences.Click("tags");
    driver::PickFromOpenMenu({"City"});
    preferences.Save();
    // The message counts from 1, so item 5 is row 4, which is renamed next. After sorting,
    // "Cities" comes first and formats[4] is one of the earlier formats, whose strip setting must
    // not have changed.
    EXPECT_EQ(driver::AnswerAlert("OK"),
              "Each format name has to be unique.  Please rename item 5 to something else.");

    table.Edit(4, "Cities\n");
    SortByFirstColumn();
    preferences.Save();
    const ContactData lock;
    ContactFormatList& formats = store->contactFormats.Formats();
    EXPECT_STREQ(formats[0]->Name(), "Cities");
    EXPECT_STREQ(formats[0]->Template(), "In «city»");
    EXPECT_FALSE(formats[0]->Strip());
    EXPECT_TRUE(formats[4]->Strip());
}

TEST(PrefTableView, ArchivesItsRowsByColumn) {
    struct Panel : PrefListView {
        Panel() : PrefListView("name", "Name", false, kFullTableBottom, false) {
            Table()->AddColumn(new TableRadioColumn("chosen", "Chosen", 50));
        }
    } panel;
    BMessage given;
    // Two names make two rows, while uid and chosen are given for the first alone. The second row
    // gets 7 + 1 = 8 as its Uid, and its empty name and a chosen value are saved too, so the
    // columns keep equal counts.
    given.AddInt32("uid", 7);
    given.AddString("name", "one");
    given.AddString("name", "");
    given.AddBool("chosen", true);
    panel.Restore(given);

    BMessage saved;
    panel.Save(saved);
    EXPECT_EQ(saved.FindInt32("uid", 1), 8);
    EXPECT_STREQ(saved.FindString("name"), "one");
    EXPECT_TRUE(saved.HasString("name", 1));
    EXPECT_TRUE(saved.FindBool("chosen"));
    EXPECT_TRUE(saved.HasBool("chosen", 1));
}

} // namespace
