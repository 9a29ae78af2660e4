/*
 * Works the import, export, holiday and preference windows as a user would, in a running
 * application, and checks the alerts, the files written and what reaches the store. The fixture
 * holds the application, the store, the live formats and a target that notes import requests.
 * Windows are read inside Inspect and altered inside Change, while shared data is touched under
 * the store lock, so a new test has to keep to both. Tests that need predictable formats call
 * ShowWithPanels, which replaces the registered translators; those that need the built-in ones
 * call Show.
 */
#include "NameListTranslator.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/settings/services/SharedTranslatorData.h"
#include "platform/interface/controls/BButton.h"
#include "support/LiveFormats.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "translators/AdoptRecords.h"
#include "translators/ImportTarget.h"
#include "translators/PrefTranslatorView.h"
#include "translators/windows/ExportWindow.h"
#include "translators/windows/ImportHolidayWin.h"
#include "translators/windows/ImportWindow.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using namespace driver;

// Takes the place of the application as the receiver of imports. Requests for contacts and events
// are only noted as text, such as "contacts by names", and no file is read. New events are really
// adopted, because the holiday test looks for them in the store.
class RecordingTarget : public ImportTarget {
public:
    bool ImportContact(pimTranslator* translator, const entry_ref&, bool) override {
        return Record("contacts by ", *translator);
    }
    bool ImportEvent(pimTranslator* translator, const entry_ref&, bool) override {
        return Record("events by ", *translator);
    }
    void AddNewEvents(pimObjects& events) override {
        const ContactData lock;
        AdoptEvents(FormatContext::Of(*ContactData::data), events, nullptr);
    }

    /// Guarded by the store lock.
    std::string request;

private:
    bool Record(const char* what, const pimTranslator& translator) {
        // The tests read request through m_store.Locked, so it is written under the same lock.
        const ContactData lock;
        request = std::string(what) + translator.Name().String();
        return true;
    }
};

// Members are built from the top down and destroyed in reverse, so the application is there before
// the store and formats and outlasts them.
class TranslatorWindows : public testing::Test {
protected:
    /// These three are the only translators from now on.
    void RegisterFormats() {
        const ContactData lock;
        pimTranslatorManager& registry = formats.Registry();
        registry.Clear();
        // Only "names" has a score above 0, so a contact file finds it by itself. No event
        // translator can be found that way, which forces the window to offer a choice.
        registry.Add(m_names = new NameListTranslator("names", KIND_CONTACT, 0.5f));
        registry.Add(new NameListTranslator("others", KIND_CONTACT, 0));
        registry.Add(new NameListTranslator("titles", KIND_EVENT, 0));
    }

    // The window passed in has been constructed before the three formats are registered here. Each
    // of them then gets a plain panel under its own key, before the window is shown.
    template <typename Window>
    OwnedWindow<Window> ShowWithPanels(Window* window) {
        RegisterFormats();
        for (const char* key : {"names", "others", "titles"})
            window->AddPanel(new LibPreferenceView(key, key));
        return Show(window);
    }

    static bool IsEnabled(BWindow* window, const char* button) {
        bool enabled = false;
        const BButton* view = Get<BButton>(window, button);
        // The state is copied out inside Inspect, so the view is not touched once the window is
        // free to change it.
        Inspect(window, [&] { enabled = view->IsEnabled(); });
        return enabled;
    }

    // Presses the export button and returns the text of the alert that follows. A successful
    // export closes the window and a failed one leaves it open, so it is shown again only when it
    // cannot be found.
    static std::string Export(BWindow* window) {
        if (!FindWindow("Export"))
            Change(window, [&] { window->Show(); });
        Click(window, "apply");
        return AnswerAlert("OK");
    }

    RunningApplication m_application;
    RunningStore m_store;
    LiveFormats formats;
    RecordingTarget m_target;
    NameListTranslator* m_names = nullptr;
};

TEST_F(TranslatorWindows, ImportTakesTheBestTranslatorOrOffersThoseOfItsKind) {
    const std::string path = HomePath("import/list.txt");
    WriteFile(path, "Ann Lee\n");
    const auto window = ShowWithPanels(new ImportWindow(*formats, &m_target));
    const auto* menu = Get<LibMenuButton>(window.get(), "translator");
    // With no file chosen there is nothing to import yet.
    EXPECT_FALSE(IsEnabled(window.get(), "apply"));

    Click(window.get(), "select_file");
    ChooseFile(path);
    // The score of 0.5 has settled the translator, so the menu leaves nothing to pick.
    Inspect(window.get(), [&] { EXPECT_FALSE(menu->IsItemEnabled("names")); });
    Click(window.get(), "apply");
    EXPECT_EQ(m_store.Locked([&] { return m_target.request; }), "contacts by names");
    EXPECT_EQ(FindWindow("Import"), nullptr);

    // The same window serves again after closing. Reset clears the earlier file, which is why the
    // button is expected to be disabled once more.
    Change(window.get(), [&] {
        window->Reset();
        window->SetKind(KIND_EVENT);
        window->Show();
    });
    EXPECT_FALSE(IsEnabled(window.get(), "apply"));
    Click(window.get(), "select_file");
    ChooseFile(path);
    // "titles" scores 0 for the file, so no translator is found and the window says so before it
    // opens the menu.
    EXPECT_TRUE(AnswerAlert("OK").starts_with("Unable to automatically find the best translator"));
    Inspect(window.get(), [&] {
        // Only translators of the kind being imported are offered: "titles" handles events,
        // "others" handles contacts.
        EXPECT_TRUE(menu->IsItemEnabled("titles"));
        EXPECT_FALSE(menu->IsItemEnabled("others"));
    });
    // The test picks nothing from the menu, so "titles", the only event translator, has to be the
    // choice already.
    Click(window.get(), "apply");
    EXPECT_EQ(m_store.Locked([&] { return m_target.request; }), "events by titles");
}

TEST_F(TranslatorWindows, ExportWritesTheMarkedContactsThatAreNotDeletedAndReportsAFailure) {
    const auto window = ShowWithPanels(new ExportWindow(*formats));
    // Going to events and back must leave the window exporting contacts, as the alert below
    // confirms by its wording.
    PickFromField(window.get(), "object", "Events");
    PickFromField(window.get(), "object", "Contacts");
    EXPECT_FALSE(IsEnabled(window.get(), "apply"));
    const std::string path = HomePath("contacts.txt");
    Click(window.get(), "select_file");
    SaveFileAs(path);
    EXPECT_EQ(Export(window.get()), "There are no contacts to export.");

    m_store.Locked([&] {
        // Number 1 is both marked and deleted. Of the 12 contacts 11 can be exported, and of the
        // marked ones, 0 to 3, the three left are 0, 2 and 3. With only a last name set, the full
        // name written is the bare number.
        for (int number = 0; number < 12; ++number) {
            pimContact* contact = m_store->contacts.Create();
            contact->Name().SetLast(std::to_string(number).c_str());
            contact->SetMarked(number < 4);
            contact->SetFlags(number == 1 ? pimObject::kDeleted : 0);
        }
    });
    EXPECT_EQ(Export(window.get()), "11 contacts have been exported");
    // The export before this has closed the window, and it must be up before "marked" can be
    // clicked.
    Change(window.get(), [&] { window->Show(); });
    Click(window.get(), "marked");
    EXPECT_EQ(Export(window.get()), "3 contacts have been exported");
    // The file holds only these three lines, so the second export has replaced the eleven of the
    // first.
    EXPECT_EQ(ReadFile(path), "0\n2\n3\n");
    EXPECT_TRUE(m_store.Locked([&] { return m_names->hadProgress; }));

    // Writing a file beneath the chosen path turns that path into a folder, which the export
    // cannot replace with its file.
    std::remove(path.c_str());
    WriteFile(path + "/now a folder", "");
    EXPECT_TRUE(Export(window.get()).starts_with("Unable to export to"));
    // The window stays open after a failure, so that another file can be chosen.
    EXPECT_NE(FindWindow("Export"), nullptr);
}

TEST_F(TranslatorWindows, ExportMindsTheDatesOnlyForARange) {
    m_store.Locked([&] {
        // One event falls on 10 February and one on 10 March 2001, so a range starting on 1 March
        // tells them apart.
        for (const int32 month : {2, 3}) {
            pimEvent* event = m_store->events.Create();
            event->SetTitle(month == 2 ? "February" : "March");
            event->SetStartDate(LibDate(10, month, 2001));
        }
    });
    const auto window = ShowWithPanels(new ExportWindow(*formats));
    auto* start = Get<LibEditDate>(window.get(), "start_date");
    auto* end = Get<LibEditDate>(window.get(), "end_date");
    PickFromField(window.get(), "object", "Events");
    const std::string path = HomePath("events.txt");
    Click(window.get(), "select_file");
    SaveFileAs(path);
    // Only the end is set, and the start the window began with is later than it, as the complaint
    // below shows. While all events are exported neither date matters, so both go out.
    Change(window.get(), [&] { end->SetDate(LibDate(31, 3, 2001)); });
    EXPECT_EQ(Export(window.get()), "2 events have been exported");

    Change(window.get(), [&] { window->Show(); });
    Click(window.get(), "range_events");
    // The same dates are refused as soon as a range is asked for. The window stays up, so the
    // start can be corrected without showing it again.
    EXPECT_TRUE(Export(window.get()).starts_with("The start date needs to be prior"));
    Change(window.get(), [&] { start->SetDate(LibDate(1, 3, 2001)); });
    EXPECT_EQ(Export(window.get()), "1 events have been exported");
    EXPECT_EQ(ReadFile(path), "March\n");
}

TEST_F(TranslatorWindows, ExportDoesNotWriteBackSettingsThatHaveChangedElsewhere) {
    // Shown without the fixture's own formats, since those would remove the vCard translator this
    // test changes.
    const auto window = Show(new ExportWindow(*formats));
    PickFromField(window.get(), "translator", kVcardFormat.label);
    // Changes the translator behind the window's back and then announces it, all under one lock,
    // as a change made in another window would arrive.
    m_store.Locked([&] {
        BMessage settings;
        settings.AddString("note_subject", "From the club");
        formats.Registry().FindByName(kVcardFormat.key)->Restore(settings);
        m_store->translators.Notify();
    });
    // The notice has to reach the window before its field is read.
    WaitForQuiet();
    const auto* subject = Get<LibEditEntry>(window.get(), "vcard/subject");
    // Had the window answered the notice by saving what its field held before, the older subject
    // would be here instead.
    Inspect(window.get(), [&] { EXPECT_STREQ(subject->Text(), "From the club"); });
}

TEST_F(TranslatorWindows, HolidaysRecurAndAreImportedOnce) {
    const auto window = Show(new ImportHolidayWin(*formats, &m_target));
    auto* table = Get<TableListView>(window.get(), "list");
    auto* regions = Get<LibMenuButton>(window.get(), "holidays");
    const int32 year = LibDate().GetYear();
    Click(window.get(), "none_btn");
    EXPECT_FALSE(IsEnabled(window.get(), "import_btn"));

    // Choosing the item in code does not tell the window, so the message for a new region is
    // posted as well. Each region must bring its own rows, all selected, even though the selection
    // was cleared before the loop.
    for (int32 region = 0; region < 12; ++region) {
        Change(window.get(), [&] {
            regions->SetItem(region);
            window->PostMessage(MSG_HOLIDAY_REGION);
        });
        Inspect(window.get(), [&] {
            EXPECT_GT(table->CountItems(), 4);
            EXPECT_EQ(table->CountSelected(), table->CountItems());
            // The loop ends at the null that ItemAt gives past the last row.
            for (int32 index = 0; const TableListItem* row = table->ItemAt(index); ++index)
                EXPECT_EQ(LibDate(row->CellAt("occurance").FindDate()).GetYear(), year);
        });
    }
    Inspect(window.get(), [&] {
        // The last region visited is the one imported below, so the rows and numbers from here on
        // are those of the United States.
        EXPECT_STREQ(regions->Text(), "United States");
        const std::string text = table->ItemAt(10)->CellAt("occurance").Text();
        // The first three letters are the weekday, which changes with the year, so they are
        // skipped. In 2001 the cell would read "Tue, 25 Dec 2001".
        EXPECT_EQ(text.substr(3), ", 25 Dec " + std::to_string(year));
    });

    // The whole list is imported twice. The second time each holiday is already in the store, so
    // the count has to stay at 11.
    Click(window.get(), "import_btn");
    Change(window.get(), [&] { window->Show(); });
    Click(window.get(), "import_btn");
    // Taken only after the clicks, because AddNewEvents needs the same lock while they are carried
    // out.
    const ContactData lock;
    ASSERT_EQ(m_store->events.Size(), 11);
    for (const pimEvent* event : m_store->events) {
        EXPECT_EQ(event->Type(), kEventHoliday);
        // The start date must itself be a day of the holiday, and it counts as occurrence 0.
        EXPECT_EQ(event->Occurance(event->StartDate()), 0) << event->Title().String();
        const auto dates =
            event->OccurrencesBetween(LibDate(1, 1, year), LibDate(31, 12, year + 1));
        // The span covers this year and the next in full, so a yearly holiday falls in it exactly
        // twice.
        EXPECT_EQ(dates.size(), 2u) << event->Title().String();
    }
    const pimEvent* thanksgiving = m_store->events.Get(9);
    // Thanksgiving is the fourth Thursday of November. In 2100 the Thursdays are the 4th, 11th,
    // 18th and 25th, so the rule must follow the weekday and not a fixed date. It must also know
    // that 2100 has no leap day, which would otherwise shift the 25th to a Friday.
    EXPECT_GT(thanksgiving->Occurance(LibDate(25, 11, 2100)), 0);
}

TEST_F(TranslatorWindows, ThePreferencePanelNeedsACriterionAndStoresItsChoices) {
    auto* panel = new PrefTranslatorView(*formats, "translator", "Translator");
    const auto window = ShowInWindow(panel);
    PickFromField(window.get(), "dup_action", "Prompt");
    BMessage chosen('chkd');
    Change(window.get(), [&] { panel->MessageReceived(&chosen); });
    // Both names start out ticked and email does not, so these two clicks leave no criterion at
    // all.
    Click(window.get(), "first_name");
    Click(window.get(), "last_name");
    // Validate does not return until its alert is answered, so it runs on a thread of its own
    // while this one answers. The join comes before any further use of the panel, which the thread
    // refers to.
    std::thread asker([&] { EXPECT_FALSE(panel->Validate()); });
    EXPECT_EQ(AnswerAlert("OK"), "At least one criteria needs to be selected.");
    asker.join();

    // One criterion is enough for the choices to be stored.
    Click(window.get(), "email");
    Change(window.get(), [&] { panel->Save(); });
    const BMessage stored = m_store.Stored(NOTIFY_TRANSLATOR);
    EXPECT_EQ(stored.FindInt32("collisions"), pimTranslatorManager::kPrompt);
    EXPECT_TRUE(stored.FindBool("email"));
    EXPECT_FALSE(stored.FindBool("lname"));

    // The factory setting allows every import, and leaves the criteria as they were.
    Change(window.get(), [&] {
        panel->SetDefault();
        panel->Save();
    });
    const BMessage reset = m_store.Stored(NOTIFY_TRANSLATOR);
    EXPECT_EQ(reset.FindInt32("collisions"), pimTranslatorManager::kAllow);
    // Email is still ticked from the click above and both names are still off. Comparing the three
    // together shows all of them if one is wrong.
    EXPECT_EQ(
        (std::array{reset.FindBool("fname"), reset.FindBool("lname"), reset.FindBool("email")}),
        (std::array{false, false, true}));
}

} // namespace
