/*
 * Fills two TableListViews with made-up records and pictures them: a flat table with a column of
 * each kind, sorted and then edited by clicks, and an outline with rows under headings. MakeTable
 * builds the list, the scenes add columns before rows, and it is the table's Container that goes
 * into the window, not the list itself.
 */
#include "Gallery.h"
#include "foundation/time/LibDate.h"
#include "toolkit/table/TableBoolColumn.h"
#include "toolkit/table/TableColumnLabelView.h"
#include "toolkit/table/TableDateColumn.h"
#include "toolkit/table/TableListColumn.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/table/TableRadioColumn.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

constexpr uint32 kFlags = TABLE_COLUMN_SORTABLE | TABLE_COLUMN_TRUNCATED_LABEL;

// The frame starts at 2, so width is the right edge: 560 makes a list 558 wide, enough for the 535
// that the columns of the flat table add up to.
TableListView* MakeTable(float width, bool outline) {
    return new TableListView(BRect(2, 2, width, 220), nullptr, "table", B_FOLLOW_ALL,
                             B_WILL_DRAW | B_NAVIGABLE, B_MULTIPLE_SELECTION_LIST, outline, true,
                             true, false, B_FANCY_BORDER, 0, 0, true);
}

} // namespace

SCENE(table) {
    constexpr const char* kFirst[] = {"Ada", "Bartholomew James", "Chloé", "Dmitri", "Eun-ji"};
    constexpr const char* kLast[] = {"Okonkwo", "Lindqvist", "Marsh", "Álvarez-Whitcombe"};
    constexpr const char* kCities[] = {"Aspen", "Bath", "Cork"};

    TableListView* table = MakeTable(560, false);
    table->AddColumn(new TableBoolColumn("marked", "Marked", 50, 0, 0, TABLE_MARK_CROSS));
    table->AddColumn(new TableColumn("first", "First", 90, kFlags));
    table->AddColumn(new TableColumn("last", "Last", 90, kFlags));
    table->AddColumn(new TableListColumn("city", "Home Office City", 80, kFlags));
    table->AddColumn(new TableDateColumn("born", "Birthday", 130, kFlags));
    table->AddColumn(new TableBoolColumn("done", "Done", 45));
    table->AddColumn(new TableRadioColumn("default", "Default", 50));
    // The names repeat every 5 and 4 rows and the cities every 3, so no two of the 40 rows agree
    // in all three. Row 23 is Dmitri Álvarez-Whitcombe of Cork, neither marked nor done.
    for (int32 uid = 0; uid < 40; ++uid) {
        auto* row = new TableListItem(uid, table);
        row->SetBool("marked", uid % 3 == 0);
        row->SetString("first", kFirst[uid % 5]);
        row->SetString("last", kLast[uid % 4]);
        row->SetString("city", kCities[uid % 3]);
        // 401 days is more than a year, so both year and day move on: row 1 has 5 February 1961.
        row->SetDate("born", LibDate(1, 1, 1960) + uid * 401, LibLocaleDate());
        row->SetBool("done", uid % 5 < 2);
        // A radio column stands for one choice, so a single row is set.
        row->SetBool("default", uid == 1);
        row->MakeEditable(uid != 9);
        table->AddItem(row);
    }
    const auto window = driver::ShowInWindow(table->Container());
    // By the widths above, 180 falls in "Last" (140 to 230), so this click sorts by last name.
    driver::Click({table->HeaderView(), BPoint(180, 8)});
    driver::Click({table, BPoint(90, 50)});
    gallery::Save(window.get());
    // The same spot in "First" again: the first click selects the row, the second begins the edit.
    // Changing the widths of the columns before it moves the target.
    driver::Click({table, BPoint(90, 50)});
    gallery::Save(window.get(), "editing");
}

SCENE(table_outline) {
    TableListView* table = MakeTable(320, true);
    table->AddColumn(new TableColumn("arrow", "", 0, TABLE_COLUMN_EXPANDER));
    table->AddColumn(new TableColumn("kind", "Kind", 130));
    table->AddColumn(new TableColumn("number", "Number", 120));
    for (const char* type : {"Voice", "Pager", "Fax"}) {
        // The last argument is false for Pager alone, which leaves a closed group between two open
        // ones.
        auto* heading = new TableListItem(0, table, 0, true, *type != 'P');
        heading->SetString("kind", type);
        heading->MakeEditable(false);
        table->AddItem(heading);
        for (const char* kind : {"Home", "Office"}) {
            auto* row = new TableListItem(table->NextUid(), table);
            row->SetString("kind", kind);
            row->SetString("number", "(555) 010-4477");
            // The heading must already be in the table when a row is put under it.
            table->AddUnder(row, heading);
        }
    }
    // The window is a temporary that lives until the end of this statement, long enough for Save.
    gallery::Save(driver::ShowInWindow(table->Container()).get());
}
