/*
 * Checks how a table finds, adds, removes, selects, sorts and nests its rows, and how a row's owed
 * cells get filled. The tests work on the table that the fixture sets up and read the outcome back
 * as shown texts, as uids, or from the counters that the watched table keeps. The sorting tests
 * share one rule: rows that tie keep the order they had, so an expected order has to be worked out
 * from the order before the call. Where a test drives the mouse, it shows the table first and from
 * then on makes its own calls through Change and Read.
 */
#include "TableFixture.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "platform/support/BList.h"
#include "toolkit/table/TableBoolColumn.h"
#include "toolkit/table/TableDateColumn.h"

#include "foundation/time/LibDate.h"

using TableRows = TableFixture;

TEST_F(TableRows, AreFoundByUidThroughSortsAndRemovals) {
    EXPECT_EQ(table->NextUid(), 1);
    AddPeople();
    // Dan takes uid 2, which Abe already has, and the table accepts the duplicate. A lookup
    // answers with the first match in the present order: Dan while he stands at index 0, then Abe
    // once the sort by first name puts him ahead.
    table->AddItem(MakeRow(2, "Dan"), 0);
    EXPECT_EQ(table->IndexOfUid(2), 0);
    table->SetSortKey(0);
    EXPECT_STREQ(table->ItemAtUid(2)->CellAt("first").Text(), "Abe");

    // RemoveItem hands the row over to its caller, so Abe needs an owner here. Bea, Cleo and Dan
    // stay behind, and uid 2 now leads to Dan at index 2.
    const std::unique_ptr<TableListItem> removed(table->RemoveItem(0));
    EXPECT_EQ(table->IndexOfUid(2), 2);
    table->SelectByUid(3);
    table->RemoveCurrentSelection();
    EXPECT_EQ(table->ItemAtUid(3), nullptr);
    // The next uid follows from the rows that are present, not from a running count. Cleo has 1
    // and Dan has 2, so 3 is offered again although Bea used it before.
    EXPECT_EQ(table->NextUid(), 3);

    // A row that is deleted directly takes itself out of its table, so the lookup below finds
    // nothing instead of a dangling pointer.
    delete table->ItemAt(0);
    EXPECT_EQ(table->ItemAtUid(1), nullptr);
    table->DeleteAllItems();
    EXPECT_TRUE(table->IsEmpty());
    EXPECT_EQ(table->IndexOfUid(2), -1);
}

TEST_F(TableRows, AreAddedInBulkOrRefusedAndAllOfThemSelected) {
    AddPeople();
    // A BList holds bare pointers and deletes none of the rows when it goes out of scope.
    BList more;
    for (const auto& [uid, name] : {std::pair{4, "Dan"}, {5, "Eve"}})
        more.AddItem(MakeRow(uid, name));
    // The people stand as Cleo, Abe, Bea, so the block goes in between Cleo and Abe and keeps its
    // own order.
    EXPECT_TRUE(table->AddList(&more, 1));
    EXPECT_EQ(Cells(), (Texts{"Cleo", "Dan", "Eve", "Abe", "Bea"}));
    EXPECT_EQ(table->IndexOfUid(5), 2);

    // Beyond the end, or already in a table.
    std::unique_ptr<TableListItem> stray(MakeRow(6, "Fay"));
    // The table holds five rows, so index 9 is out of range. A refused row stays with its caller,
    // which is why the unique_ptr may go on owning it.
    EXPECT_FALSE(table->AddItem(stray.get(), 9));
    EXPECT_FALSE(table->AddItem(table->ItemAtUid(4)));
    // Made for another table, whose columns its cells follow.
    LibScrollView* otherContainer = nullptr;
    auto* other = new WatchedTable(BRect(0, 0, 99, 99), &otherContainer, "other");
    const std::unique_ptr<LibScrollView> otherShown(otherContainer);
    // Declared after the other table's container, so that the row is destroyed before the table it
    // was made for.
    std::unique_ptr<TableListItem> foreign(new TableListItem(6, other));
    EXPECT_FALSE(table->AddItem(foreign.get()));
    BList foreignRows;
    foreignRows.AddItem(foreign.get());
    // The bulk path has to make the same check as the single one, or a foreign row could slip in
    // through a list.
    EXPECT_FALSE(table->AddList(&foreignRows));
    EXPECT_EQ(table->ItemAtUid(6), nullptr);
    EXPECT_EQ(table->CountItems(), 5);

    table->SelectAll();
    EXPECT_EQ(table->CountCurrentSelection(), 5);
    EXPECT_TRUE(table->ItemAt(4)->IsSelected());
}

TEST_F(TableRows, SortByEachKindOfColumnAndKeepOnlyTheFirstSelected) {
    AddPeople();
    table->AddColumn(new TableBoolColumn("marked", "Marked", 30, TABLE_COLUMN_SORTABLE));
    table->AddColumn(new TableDateColumn("born", "Born", 80, TABLE_COLUMN_SORTABLE));
    table->AddColumn(new TableColumn("note", "Note", 80));
    table->ItemAtUid(1)->SetBool("marked", true);
    table->ItemAtUid(1)->SetDate("born", LibDate(1, 12, 1970), LibLocaleDate());
    table->ItemAtUid(2)->SetDate("born", LibDate(1, 2, 1980), LibLocaleDate());
    // Selects Cleo and Abe, the first two rows before any sorting. The sort by mark keeps just
    // Cleo selected: she came first when it began, even though she ends up last.
    table->Select(0, 1);

    // This column lacks TABLE_COLUMN_SORTABLE, so asking for it as the key must not start a sort.
    table->SetSortKey(table->IndexOfColumn("note"));
    EXPECT_EQ(table->sorts, 0);
    // False sorts before true. Abe and Bea are both unmarked and keep their order, and Cleo, the
    // one marked row, goes last.
    table->SetSortKey(table->IndexOfColumn("marked"));
    EXPECT_EQ(Cells(), (Texts{"Abe", "Bea", "Cleo"}));
    EXPECT_EQ(table->CountCurrentSelection(), 1);
    EXPECT_EQ(table->CurrentSelectionUid(), 1);
    // A row without a date sorts ahead of the dated ones, hence Bea, then Cleo with 1970, then Abe
    // with 1980.
    table->SetSortKey(table->IndexOfColumn("born"));
    EXPECT_EQ(Cells(), (Texts{"Bea", "Cleo", "Abe"}));

    const int32 keys[] = {2, 0};
    const TableSortMode modes[] = {TABLE_SORT_ASCENDING, TABLE_SORT_DESCENDING};
    table->SetSorting(2, keys, modes);
    EXPECT_EQ(Cells(), (Texts{"Cleo", "Bea", "Abe"}));
}

// Rows whose keys are equal keep the order they had, in a table long enough for a sort that is
// not stable by itself to mix them up.
TEST_F(TableRows, EqualUnderTheKeysKeepTheirOrder) {
    Texts before;
    for (int32 uid = 1; uid <= 200; ++uid) {
        const std::string first = "P" + std::to_string(uid);
        // Rows 3, 6, 9 and so on become Marsh and the others Young, which leaves two large groups
        // of ties under the last name.
        table->AddItem(MakeRow(uid, first.c_str(), uid % 3 == 0 ? "Marsh" : "Young"));
        before.push_back(first);
    }
    table->SetSortKey(table->IndexOfColumn("last"));
    Texts expected;
    // Two passes over the original order, first for Marsh and then for Young, give the stable
    // result without sorting: P3, P6, ..., P198, then P1, P2, P4 and so on. The number behind the
    // "P" is the uid.
    for (const bool marsh : {true, false})
        std::ranges::copy_if(before, std::back_inserter(expected), [&](const std::string& name) {
            return (std::stoi(name.substr(1)) % 3 == 0) == marsh;
        });
    EXPECT_EQ(Cells(), expected);
}

TEST_F(TableRows, TellTheirOwnerOfEveryChangeOfTheSortingOnceItIsMade) {
    AddPeople();
    table->AddColumn(new TableColumn("note", "Note", 80));
    using Sorting = std::vector<std::pair<int32, TableSortMode>>;
    constexpr TableSortMode kUp = TABLE_SORT_ASCENDING;
    constexpr TableSortMode kDown = TABLE_SORT_DESCENDING;
    const int32 keys[] = {1, 2};
    const TableSortMode modes[] = {kDown, kUp};
    // The steps build on each other, since each one starts from the sorting that the one before it
    // left. Their order therefore matters, and a step added in the middle changes what the later
    // ones must expect. Setting a mode that is already in force still counts as a change to
    // report. Reversing goes from ascending to descending and then drops the key, so column 2,
    // already descending, leaves column 0 as the sole key.
    const std::tuple<const char*, std::function<void()>, Sorting> steps[] = {
        {"one key", [&] { table->SetSortKey(2); }, {{2, kUp}}},
        {"a second", [&] { table->AddSortKey(0); }, {{2, kUp}, {0, kUp}}},
        {"reversed", [&] { table->SetSortMode(2, kDown); }, {{2, kDown}, {0, kUp}}},
        {"the same mode", [&] { table->SetSortMode(2, kDown); }, {{2, kDown}, {0, kUp}}},
        {"no longer a key", [&] { table->ReverseSortMode(2); }, {{0, kUp}}},
        {"none", [&] { table->SetSortKey(-1); }, {}},
        {"all at once", [&] { table->SetSorting(2, keys, modes); }, {{1, kDown}, {2, kUp}}},
    };

    // Neither setting nor adding a key that cannot be sorted may reach the owner or start a sort.
    table->SetSortKey(table->IndexOfColumn("note"));
    table->AddSortKey(table->IndexOfColumn("note"));
    EXPECT_EQ(table->sortingChanges, 0);
    EXPECT_EQ(table->sorts, 0);
    for (const auto& [name, step, expected] : steps) {
        const int before = table->sortingChanges;
        step();
        // Asks for at least one report, not exactly one. The sorting recorded with the last report
        // must be the finished one, which fails if the owner is told before the change is made.
        EXPECT_GT(table->sortingChanges, before) << name;
        EXPECT_EQ(table->sortingSeen, expected) << name;
    }
}

TEST_F(TableRows, SortTextsAsAReaderOfTheLanguageExpects) {
    // By bytes, the accented capitals would come after every plain letter and the capitals before
    // the small ones. The expected order puts Ábel between abe and Abendroth, Çelik before Cole,
    // and dubois before Dubois.
    const std::pair<const char*, const char*> texts[] = {
        {"Dubois", ""}, {"Ábel", "b"}, {"Çelik", ""},  {"", ""},          {"abe", ""},
        {"Cole", ""},   {"Ábel", "a"}, {"dubois", ""}, {"Abendroth", ""},
    };
    for (int32 uid = 1; const auto& [first, last] : texts)
        table->AddItem(MakeRow(uid++, first, last));
    const auto uids = [&] {
        std::vector<int32> order(table->CountItems());
        for (int32 index = 0; index < table->CountItems(); ++index)
            order[index] = table->ItemAt(index)->Uid();
        return order;
    };

    // The empty text comes first. Rows 2 and 7 are both Ábel, so under this single key they stay
    // in the order in which they were added.
    table->SetSortKey(0);
    EXPECT_EQ(uids(), (std::vector<int32>{4, 5, 2, 7, 9, 3, 6, 8, 1}));
    // The second key now decides between the two Ábels: "a" of row 7 comes before "b" of row 2,
    // although the first key runs downwards.
    const int32 keys[] = {0, 2};
    const TableSortMode modes[] = {TABLE_SORT_DESCENDING, TABLE_SORT_ASCENDING};
    table->SetSorting(2, keys, modes);
    EXPECT_EQ(uids(), (std::vector<int32>{1, 8, 6, 3, 9, 7, 2, 5, 4}));
}

// A row owes its cells from index 2 on, and its table pays them with the text "paid".
TEST_F(TableRows, PayWhatTheyOweBeforeTheFirstUseOfAnOwedCell) {
    int payments = 0;
    table->fillOwed = [&](TableListItem& row) {
        ++payments;
        row.SetString(2, "paid");
        row.SetString(3, "paid");
    };
    // Each of these uses touches an owed cell, or depends on how many cells there are, so the debt
    // has to be settled first. A write must wait for it too: a payment made after SetString would
    // replace "own" with "paid".
    const std::function<void(TableListItem&)> uses[] = {
        [](TableListItem& row) { EXPECT_EQ(row.StringAt(2), "paid"); },
        [](TableListItem& row) { EXPECT_STREQ(row.CellAt(3).Text(), "paid"); },
        [](TableListItem& row) { EXPECT_EQ(row.Size(), 4); },
        [](TableListItem& row) { row.SetString(2, "own"); },
        [](TableListItem& row) { row.EmptyCell(3); },
        [](TableListItem& row) { row.Remove(0); },
    };
    for (size_t use = 0; use < std::size(uses); ++use) {
        payments = 0;
        const std::unique_ptr<TableListItem> row(MakeRow(static_cast<int32>(use) + 1, "kept"));
        row->OweFrom(2);
        // Cells 0 and 1 lie in front of the owed part, so writing and reading them must cost
        // nothing. Walking the texts must not pay either, and it meets "kept" alone.
        row->SetBool(1, true);
        EXPECT_EQ(row->StringAt(0), "kept");
        int32 texts = 0;
        row->ForEachText([&](std::string_view) { ++texts; });
        EXPECT_EQ(texts, 1);
        EXPECT_EQ(payments, 0) << use;
        uses[use](*row);
        EXPECT_EQ(payments, 1) << use;
        EXPECT_FALSE(row->Owes());
        // This holds after every use: Remove(0) moves the paid cell 3 down to index 2, and
        // EmptyCell(3) leaves cell 2 alone. Reading again must not bring a second payment.
        EXPECT_NE(row->StringAt(2), "") << use;
        EXPECT_EQ(payments, 1) << use;
    }
}

// Ties on the first key make the sort read the second one, whose cells a row fills only then, and
// long texts make the filling move the row's other texts.
TEST_F(TableRows, SortByASecondKeyWhoseCellsAreFilledOnlyWhenRead) {
    table->AddColumn(new TableColumn("city", "City", 100, kNameFlags));
    table->AddColumn(new TableColumn("street", "Street", 100, kNameFlags));
    // One digit at the end makes the order by text the same as the order by number: row 1 gets
    // "City 7" and row 2 "City 4".
    const auto cityOf = [](int32 uid) { return "City " + std::to_string((uid * 7) % 10); };
    table->fillOwed = [&](TableListItem& row) {
        row.SetString("city", cityOf(row.Uid()).c_str());
        row.SetString("street", std::string(200, 'a' + row.Uid() % 26).c_str());
    };
    constexpr int32 kRows = 300;
    for (int32 uid = 1; uid <= kRows; ++uid) {
        const std::string last = "Montgomery-Wellington " + std::to_string(uid % 3);
        TableListItem* row = MakeRow(uid, "", last.c_str());
        // The debt starts at "city" and so takes in "street" behind it, which is why the filling
        // above sets both.
        row->OweFrom(table->IndexOfColumn("city"));
        table->AddItem(row);
    }

    // The 300 rows share three last names, 100 rows to each, so adding the city as second key has
    // many ties to settle.
    table->SetSortKey(table->IndexOfColumn("last"));
    table->AddSortKey(table->IndexOfColumn("city"));
    std::vector<std::pair<std::string, std::string>> order;
    for (int32 index = 0; index < kRows; ++index) {
        const TableListItem* row = table->ItemAt(index);
        order.emplace_back(row->CellAt("last").Text(), row->CellAt("city").Text());
    }
    // Pairs compare by last name and then by city, the same order as the two keys.
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

// A text that comes again shares the key made for it first, and a column whose first thousand texts
// all differ makes a key for each. Either way, equal texts keep their order in both directions.
TEST_F(TableRows, SortRepeatedTextsStablyInBothDirections) {
    const char* repeated[] = {"b", "", "ab", "a", "b", "a", "", "ab"};
    std::vector<std::pair<std::string, std::string>> texts;
    for (int32 uid = 1; uid <= 1400; ++uid) {
        char distinct[16];
        // As 37 and 1400 have no common factor, the first 1100 numbers all differ. Padding to four
        // digits makes their byte order the numeric one: row 1 gets "w0037". Rows from 1101 on
        // fall back to four repeated texts, so ties occur in this column as well.
        std::snprintf(distinct, sizeof distinct, "w%04d", (uid * 37) % 1400);
        texts.emplace_back(repeated[uid % 8], uid <= 1100 ? distinct : repeated[uid % 7 % 4]);
        table->AddItem(MakeRow(uid, texts.back().first.c_str(), texts.back().second.c_str()));
    }

    const auto uids = [&] {
        std::vector<int32> order(table->CountItems());
        for (int32 index = 0; index < table->CountItems(); ++index)
            order[index] = table->ItemAt(index)->Uid();
        return order;
    };
    for (const bool first : {true, false}) {
        const auto text = [&](int32 uid) {
            return first ? texts[uid - 1].first : texts[uid - 1].second;
        };
        for (const TableSortMode mode : {TABLE_SORT_DESCENDING, TABLE_SORT_ASCENDING}) {
            // These texts order by their bytes, and ties keep the order that the rows had.
            std::vector<int32> expected = uids();
            // Descending uses its own comparison instead of turning the ascending result round,
            // since that would also reverse the ties.
            std::ranges::stable_sort(expected, [&](int32 a, int32 b) {
                return mode == TABLE_SORT_ASCENDING ? text(a) < text(b) : text(a) > text(b);
            });
            const int32 keys[] = {table->IndexOfColumn(first ? "first" : "last")};
            table->SetSorting(1, keys, &mode);
            EXPECT_EQ(uids(), expected) << first << ' ' << mode;
        }
    }
}

// Rows that tie on both keys, in lists as short as one run of the sort, just past one, and of
// lengths that leave the merges uneven, keep the order that they had.
TEST_F(TableRows, SortTiesOnEveryKeyStablyAtAnyLength) {
    const char* firsts[] = {"b", "", "a"};
    const char* lasts[] = {"y", "x"};
    const auto uids = [&] {
        std::vector<int32> order(table->CountItems());
        for (int32 index = 0; index < table->CountItems(); ++index)
            order[index] = table->ItemAt(index)->Uid();
        return order;
    };
    const auto first = [&](int32 uid) { return std::string(firsts[uid * 7 % 3]); };
    const auto last = [&](int32 uid) { return std::string(lasts[uid * 5 / 3 % 2]); };
    // The two formulas below run through all six pairs of texts and start again after six rows:
    // rows 1 and 7 both get "" and "x". From 13 rows on there are ties on both keys.
    for (const int32 rows : {1, 13, 16, 17, 29, 33, 250, 1029}) {
        table->DeleteAllItems();
        for (int32 uid = 1; uid <= rows; ++uid)
            table->AddItem(MakeRow(uid, first(uid).c_str(), last(uid).c_str()));
        for (const TableSortMode mode : {TABLE_SORT_DESCENDING, TABLE_SORT_ASCENDING}) {
            // Taken before each sort, because the ties of the second one follow the order that the
            // first one left.
            std::vector<int32> expected = uids();
            std::ranges::stable_sort(expected, [&](int32 a, int32 b) {
                if (first(a) != first(b))
                    return mode == TABLE_SORT_ASCENDING ? first(a) < first(b) : first(a) > first(b);
                return last(a) < last(b);
            });
            const int32 keys[] = {table->IndexOfColumn("first"), table->IndexOfColumn("last")};
            // The second key stays ascending while the first one changes, so the two directions
            // also get mixed.
            const TableSortMode modes[] = {mode, TABLE_SORT_ASCENDING};
            table->SetSorting(2, keys, modes);
            EXPECT_EQ(uids(), expected) << rows << ' ' << mode;
        }
    }
}

/// Fruit (Pear, Apple (Russet)) and Bread, with Apple collapsed.
class TableOutline : public TableFixture {
protected:
    // The three row members are initialised after the base class and before this body runs, so
    // MakeRow can already use the fixture. Bread goes in before Fruit has children, yet it stays
    // behind them, because AddUnder places a row inside its parent's branch, after the children
    // already there.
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
    // A lookup by uid covers the shown rows only, while a hidden row still knows its parent.
    EXPECT_EQ(table->ItemAtUid(5), nullptr);
    EXPECT_EQ(table->Superitem(russet), apple);
    table->Expand(apple);
    EXPECT_EQ(russet->ItemColumnFrame(1, table).left, 16 + 20);

    Show();
    driver::Click(Cell(0, "arrow"));
    EXPECT_EQ(Cells(), (Texts{"Fruit", "Bread"}));
    // Opening Fruit again also brings back Russet: Apple was expanded before the collapse and has
    // kept that state.
    driver::Click(Cell(0, "arrow"));
    EXPECT_EQ(Cells(), (Texts{"Fruit", "Pear", "Apple", "Russet", "Bread"}));

    // Deleting a row deletes its descendants with it. Russet goes along with Apple, leaving three
    // rows in the full list, and neither pointer may be used afterwards.
    Change([&] { table->DeleteItem(apple); });
    EXPECT_EQ(Cells(), (Texts{"Fruit", "Pear", "Bread"}));
    EXPECT_EQ(Read([&] { return table->FullListCountItems(); }), 3);
}

TEST_F(TableOutline, OnlyTheColumnBehindTheExpanderIsIndented) {
    table->SetStagger(10);
    // The shift is the row's depth times the stagger, so Russet at depth 2 gets 20. It applies to
    // column 1, right behind the arrow. The arrow itself, later columns and an index past the last
    // column get 0.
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
    // The full list reads Bread, Fruit, Apple, Russet, Pear. Russet has moved with its parent
    // although it is hidden.
    EXPECT_EQ(table->FullListIndexOf(russet), 3);
}

TEST_F(TableOutline, RemovesAColumnFromHiddenRowsTooAndRenumbersTheExpander) {
    const auto expander = [] { return new TableColumn("arrow", "", 0, TABLE_COLUMN_EXPANDER); };
    // A second expander is refused and stays with the caller, so the temporary unique_ptr deletes
    // it at the end of the statement.
    EXPECT_FALSE(table->AddColumn(std::unique_ptr<TableColumn>(expander()).get()));
    EXPECT_TRUE(table->RemoveColumn("arrow"));
    EXPECT_STREQ(russet->CellAt("first").Text(), "Russet");

    EXPECT_TRUE(table->AddColumn(expander()));
    // Deleting a column takes it out of the table. The new expander was added behind the other
    // columns, so losing one in front of it moves it down to index 2.
    delete table->ColumnAt("middle");
    EXPECT_EQ(table->ExpanderColumn(), 2);
}
