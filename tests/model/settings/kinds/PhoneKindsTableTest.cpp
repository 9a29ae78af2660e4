/*
 * Fills a table from the list of phone kinds and compares the rows, written out as one line of
 * text, with the expected headings and entries. It then checks how headings and the default kind
 * are presented, and that an emptied list empties the table.
 */
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "toolkit/Colors.h"
#include "toolkit/table/TableColumn.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/lists/LibScrollView.h"

#include <gtest/gtest.h>

namespace {

// A row without a superitem is a heading and is put in brackets; the others end in a bar. The loop
// stops at the null that ItemAt returns past the last row.
std::string Outline(const TableListView& table) {
    std::string outline;
    for (int32 index = 0; const TableListItem* row = table.ItemAt(index); ++index) {
        const std::string name = row->CellAt("phone_loc").Text();
        outline += table.Superitem(row) ? name + "|" : "[" + name + "]";
    }
    return outline;
}

} // namespace

TEST(PhoneKindsTable, ShowsEachRunOfATypeUnderAHeading) {
    // The table's constructor sets this pointer to the scroll view around it. The owner below must
    // be made after that, and deletes the table along with the view.
    LibScrollView* container = nullptr;
    auto* table = new TableListView({0, 0, 300, 300}, &container, "kinds", B_FOLLOW_ALL,
                                    B_WILL_DRAW, B_SINGLE_SELECTION_LIST, true);
    const std::unique_ptr<LibScrollView> owner(container);
    for (const char* column : {"phone_loc", "phone_ac_format", "phone_format"})
        table->AddColumn(new TableColumn(column, column, 90));

    SharedPhoneLocaleData phones('test');
    pimPhoneLocaleList& kinds = phones.Kinds();
    // Boat is a voice kind added after the data kinds. Rows keep the order of the list, so a
    // second Voice heading appears instead of Boat joining the first group. As the 15th kind it
    // has uid 15.
    pimPhoneLocale& boat = *kinds.Create();
    boat.SetName("Boat");
    boat.SetNumberMask("## ##");
    boat.SetDefault(true);
    kinds.SetTo(table, false);
    EXPECT_EQ(
        Outline(*table),
        "[Voice]Home|Ans. Service|Automobile|Portable|Office|Home Office|[Pager]Pager|[Fax]Home "
        "FAX|Office FAX|[Data]BBS|Telex|Video|ISDN|Modem|[Voice]Boat|");
    EXPECT_FALSE(table->ItemAt(0)->IsSelectable() || table->ItemAt(0)->IsEditable());
    EXPECT_STREQ(table->ItemAtUid(15)->CellAt("phone_format").Text(), "## ##");
    EXPECT_EQ(table->ItemAtUid(15)->FontColor(), Q_BLUE_COLOR);
    EXPECT_NE(table->ItemAtUid(1)->FontColor(), Q_BLUE_COLOR);

    kinds.Clear();
    kinds.SetTo(table, true);
    // The full count includes rows under collapsed headings, so 0 means that nothing is left, not
    // even a heading.
    EXPECT_EQ(table->FullListCountItems(), 0);
}
