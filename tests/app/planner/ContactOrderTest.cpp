/*
 * Checks the order of the contacts table: by two sort keys over many contacts, and by one key that
 * has to last while files, filter tabs and contacts change. The tests sort by clicking column
 * labels, whose spots HeaderOf finds, and read the result back through LastAndCity or Rows.
 * Crowded supplies enough long and repeated texts for the second key to matter.
 */
#include "PlannerContents.h"

#include "contacts/ContactsView.h"
#include "contacts/TabListView.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/formats/SharedLayoutData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "platform/storage/entry_ref.h"
#include "support/FakeTools.h"
#include "support/TestPaths.h"
#include "toolkit/table/TableColumn.h"
#include "toolkit/table/TableColumnLabelView.h"

#include <algorithm>
#include <filesystem>

using namespace driver;

namespace {

/// Contacts of four long last names, each with a home address, six numbers and three e-mail
/// addresses.
sample::Content Crowded(int32 count) {
    // The function runs after Crowded has returned, so the count is captured by value.
    return {.finish = [=](ContactDataLooper& store) {
        const uint32 home = store.addressKinds.Kinds().Find("Home")->Uid();
        for (int32 index = 0; index < count; ++index) {
            pimContact& contact = *store.contacts.Create();
            const std::string number = std::to_string(index);
            contact.Name().SetLast(
                ("Featherstonehaugh-Montmorency " + std::to_string(index % 4)).c_str());
            pimAddress& address = *contact.Addresses().Add(home);
            // The cities go 0, 7, 4, 1, 8 and so on, so the order of creation is not already the
            // sorted one.
            address.SetCity(("City of the " + std::to_string(index * 7 % 10) + "th").c_str());
            address.SetStreet1(("The Long Street of Very Many Tall Houses " + number).c_str());
            for (int32 phones = 0; const pimPhoneLocale* kind : store.phoneKinds.Kinds()) {
                if (phones++ < 6)
                    contact.PhoneNumbers().Add(kind->Uid(), ("+44 20 7946 " + number).c_str(), "",
                                               false);
            }
            for (int32 emails = 0; const pimEmailAccount* kind : store.emailKinds.Kinds()) {
                if (emails++ < 3)
                    contact.Emails().Add(
                        kind->Uid(),
                        ("someone.with.a.rather.long.name." + number + "@mail.example.org").c_str(),
                        false);
            }
        }
    }};
}

/// The column's label, scrolled into view.
Spot HeaderOf(const RunningPlanner& planner, const char* key) {
    ContactTable* table = planner.Window()->Table();
    float x = 0;
    Change(planner.Window(), [&] {
        const TableColumn* column = table->ColumnAt(key);
        table->ScrollToColumn(column);
        // Measured after scrolling and a little inside the column, clear of the border with its
        // neighbour.
        x = column->Begin() + 10;
    });
    return {table->HeaderView(), BPoint(x, 8)};
}

// Pairs compare by last name first and by city where those are equal. That is the order the two
// sort keys ask for, so is_sorted can check both at once.
std::vector<std::pair<std::string, std::string>> LastAndCity(const RunningPlanner& planner) {
    planner.Settle();
    std::vector<std::pair<std::string, std::string>> rows;
    Inspect(planner.Window(), [&] {
        const ContactTable* table = planner.Window()->Table();
        for (int32 index = 0; index < table->CountItems(); ++index) {
            const TableListItem* row = table->ItemAt(index);
            rows.emplace_back(row->CellAt("last").FindString(),
                              row->CellAt("city/Home").FindString());
        }
    });
    return rows;
}

Spot FilterTab(const RunningPlanner& planner, int32 index) {
    TabListView* tabs = planner.Window()->ContactsTab()->FilterTabs();
    BRect frame;
    Inspect(planner.Window(), [&] { frame = tabs->ItemFrame(index); });
    return {tabs, BPoint(10, frame.top + 7)};
}

} // namespace

TEST(ContactOrder, FollowsASecondKeyWhoseCellsAreFilledOnlyWhenSorted) {
    const RunningPlanner planner(Crowded(300));
    Click(HeaderOf(planner, "last"));
    // With Shift the city is added as the second key and last name stays the first.
    Click(HeaderOf(planner, "city/Home"), B_PRIMARY_MOUSE_BUTTON, B_SHIFT_KEY);
    const auto rows = LastAndCity(planner);
    ASSERT_EQ(rows.size(), 300u);
    EXPECT_TRUE(std::ranges::is_sorted(rows));
    EXPECT_EQ(rows.front().second, "City of the 0th");
}

TEST(ContactOrder, HoldsThroughAnotherFileAFilterTabAndANewContact) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time out of each other's folder.
    const std::string folder = fs::temp_directory_path() / ("order-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // The filter tabs are read from the settings, so this must be written before the planner
    // starts. Tab 1 then shows the names with Z, and tab 0 shows all.
    WriteFile(SettingsPath("ContactTabs").Path(), "Z\n");
    RunningPlanner planner(RunningPlanner::NotStarted{});
    ASSERT_EQ(sample::WriteFile(folder + "/first", People({"Zimmer", "dubois"})), B_OK);
    // With no layout of its own, a file leaves the table's sort keys as they were.
    sample::Content second = People({"Zimmer", "Østby", "Dubois", "Çelik"});
    // The capture takes the function that People supplied before the assignment replaces it. It
    // has to run first, as it creates the contacts.
    second.finish = [people = second.finish](ContactDataLooper& store) {
        people(store);
        store.layouts.Layouts().Clear();
    };
    ASSERT_EQ(sample::WriteFile(folder + "/second", second), B_OK);
    planner.Start(folder + "/first");
    Click(HeaderOf(planner, "last"));
    // Upper and lower case count alike here. By byte values, "Zimmer" would come before "dubois".
    EXPECT_EQ(Rows(planner), (Texts{"dubois", "Zimmer"}));

    const entry_ref secondFile(folder + "/second");
    BMessage files(B_REFS_RECEIVED);
    files.AddRef("refs", &secondFile);
    planner.Post(files);
    // Ç sorts with C and Ø with O. Their byte values would put both after Z.
    EXPECT_EQ(Rows(planner), (Texts{"Çelik", "Dubois", "Østby", "Zimmer"}));

    Click(FilterTab(planner, 1));
    EXPECT_EQ(Rows(planner), Texts{"Zimmer"});
    Click(FilterTab(planner, 0));
    EXPECT_EQ(Rows(planner), (Texts{"Çelik", "Dubois", "Østby", "Zimmer"}));

    planner.Post(BMessage(MSG_NEW_CONTACT));
    WaitForWindow("ZuraruvWin");
    Type("Ann\t\tOberg\n");
    // The new contact goes to its sorted place, between "Dubois" and "Østby", and not to the end.
    EXPECT_EQ(Rows(planner), (Texts{"Çelik", "Dubois", "Oberg", "Østby", "Zimmer"}));
    fs::remove_all(folder);
}
