#include "TableFixture.h"
#include "toolkit/table/TableBoolColumn.h"
#include "toolkit/table/TableDateColumn.h"

#include "foundation/time/LibDate.h"

using TableRows = TableFixture;

TEST_F(TableRows, AreFoundByUidThroughSortsAndRemovals) {
    EXPECT_EQ(table->NextUid(), 1);
    AddPeople();
    table->AddItem(MakeRow(2, "Dan"), 0);
    EXPECT_EQ(table->IndexOfUid(2), 0);
    table->SetSortKey(0);
    EXPECT_STREQ(table->ItemAtUid(2)->CellAt("first").Text(), "Abe");

    const std::unique_ptr<TableListItem> removed(table->RemoveItem(0));
    EXPECT_EQ(table->IndexOfUid(2), 2);
    table->SelectByUid(3);
    table->RemoveCurrentSelection();
    EXPECT_EQ(table->ItemAtUid(3), nullptr);
    EXPECT_EQ(table->NextUid(), 3);

    delete table->ItemAt(0);
    EXPECT_EQ(table->ItemAtUid(1), nullptr);
    table->DeleteAllItems();
    EXPECT_TRUE(table->IsEmpty());
    EXPECT_EQ(table->IndexOfUid(2), -1);
}

TEST_F(TableRows, SortByEachKindOfColumnAndKeepOnlyTheFirstSelected) {
    AddPeople();
    table->AddColumn(new TableBoolColumn("marked", "Marked", 30, TABLE_COLUMN_SORTABLE));
    table->AddColumn(new TableDateColumn("born", "Born", 80, TABLE_COLUMN_SORTABLE));
    table->AddColumn(new TableColumn("note", "Note", 80));
    table->ItemAtUid(1)->SetBool("marked", true);
    table->ItemAtUid(1)->SetDate("born", LibDate(1, 12, 1970), LibLocaleDate());
    table->ItemAtUid(2)->SetDate("born", LibDate(1, 2, 1980), LibLocaleDate());
    table->Select(0, 1);

    table->SetSortKey(table->IndexOfColumn("note"));
    EXPECT_EQ(table->sorts, 0);
    table->SetSortKey(table->IndexOfColumn("marked"));
    EXPECT_EQ(Cells(), (Texts{"Abe", "Bea", "Cleo"}));
    EXPECT_EQ(table->CountCurrentSelection(), 1);
    EXPECT_EQ(table->CurrentSelectionUid(), 1);
    table->SetSortKey(table->IndexOfColumn("born"));
    EXPECT_EQ(Cells(), (Texts{"Bea", "Cleo", "Abe"}));

    const int32 keys[] = {2, 0};
    const TableSortMode modes[] = {TABLE_SORT_ASCENDING, TABLE_SORT_DESCENDING};
    table->SetSorting(2, keys, modes);
    EXPECT_EQ(Cells(), (Texts{"Cleo", "Bea", "Abe"}));
}

TEST_F(TableRows, SortTextsByTheirBytesPastTheFirstEight) {
    const std::pair<const char*, const char*> texts[] = {
        {"abcdefghb", ""},   {"abcdefgh", "z"}, {"abcdefgh\xc3\xa9", ""},
        {"abcdefg", ""},     {"abcdefgh", "a"}, {"", ""},
        {"abcdefg\xff", ""}, {"abcdefgha", ""}, {"B", ""},
        {"ba", ""},          {"c", ""},
    };
    for (int32 uid = 1; const auto& [first, last] : texts)
        table->AddItem(MakeRow(uid++, first, last));
    const auto uids = [&] {
        std::vector<int32> order(table->CountItems());
        for (int32 index = 0; index < table->CountItems(); ++index)
            order[index] = table->ItemAt(index)->Uid();
        return order;
    };

    table->SetSortKey(0);
    EXPECT_EQ(uids(), (std::vector<int32>{6, 9, 4, 2, 5, 8, 1, 3, 7, 10, 11}));
    const int32 keys[] = {0, 2};
    const TableSortMode modes[] = {TABLE_SORT_DESCENDING, TABLE_SORT_ASCENDING};
    table->SetSorting(2, keys, modes);
    EXPECT_EQ(uids(), (std::vector<int32>{11, 10, 7, 3, 1, 8, 5, 2, 4, 9, 6}));
}

/// Fruit (Pear, Apple (Russet)) and Bread, with Apple collapsed.
class TableOutline : public TableFixture {
protected:
    TableOutline() : TableFixture(true) {
        table->AddItem(fruit);
        table->AddItem(MakeRow(2, "Bread"));
        table->AddUnder(MakeRow(3, "Pear"), fruit);
        table->AddUnder(apple, fruit);
        table->AddUnder(russet, apple);
        table->Expand(fruit);
    }

    TableListItem* fruit = MakeRow(1, "Fruit");
    TableListItem* apple = MakeRow(4, "Apple");
    TableListItem* russet = MakeRow(5, "Russet");
};

TEST_F(TableOutline, ShowsARowWhileAllItsAncestorsAreExpanded) {
    EXPECT_EQ(Cells(), (Texts{"Fruit", "Pear", "Apple", "Bread"}));
    EXPECT_EQ(table->ItemAtUid(5), nullptr);
    EXPECT_EQ(table->Superitem(russet), apple);
    table->Expand(apple);
    EXPECT_EQ(russet->ItemColumnFrame(1, table).left, 16 + 20);

    Show();
    driver::Click(Cell(0, "arrow"));
    EXPECT_EQ(Cells(), (Texts{"Fruit", "Bread"}));
    driver::Click(Cell(0, "arrow"));
    EXPECT_EQ(Cells(), (Texts{"Fruit", "Pear", "Apple", "Russet", "Bread"}));

    Change([&] { table->DeleteItem(apple); });
    EXPECT_EQ(Cells(), (Texts{"Fruit", "Pear", "Bread"}));
    EXPECT_EQ(Read([&] { return table->FullListCountItems(); }), 3);
}

TEST_F(TableOutline, OnlyTheColumnBehindTheExpanderIsIndented) {
    table->SetStagger(10);
    const std::tuple<TableListItem*, int32, float> cases[] = {
        {fruit, 1, 0},  {apple, 1, 10}, {russet, 1, 20},
        {russet, 0, 0}, {russet, 2, 0}, {russet, 9, 0},
    };
    for (const auto& [row, column, shift] : cases)
        EXPECT_EQ(row->ExpanderShift(column, table), shift) << row->Uid() << ' ' << column;
}

TEST_F(TableOutline, SortsSiblingsAndCarriesTheirDescendantsAlong) {
    table->SetSortFunction([](const TableListItem* a, const TableListItem* b, int32 column) {
        return std::strcmp(a->CellAt(column).Text(), b->CellAt(column).Text());
    });
    table->SetSortKey(1);
    EXPECT_EQ(Cells(), (Texts{"Bread", "Fruit", "Apple", "Pear"}));
    EXPECT_EQ(table->FullListIndexOf(russet), 3);
}

TEST_F(TableOutline, RemovesAColumnFromHiddenRowsTooAndRenumbersTheExpander) {
    const auto expander = [] { return new TableColumn("arrow", "", 0, TABLE_COLUMN_EXPANDER); };
    EXPECT_FALSE(table->AddColumn(std::unique_ptr<TableColumn>(expander()).get()));
    EXPECT_TRUE(table->RemoveColumn("arrow"));
    EXPECT_STREQ(russet->CellAt("first").Text(), "Russet");

    EXPECT_TRUE(table->AddColumn(expander()));
    delete table->ColumnAt("middle");
    EXPECT_EQ(table->ExpanderColumn(), 2);
}
