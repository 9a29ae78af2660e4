/*
 * Drives the column header with the mouse: sorting by click, resizing at an edge, moving, hiding
 * and showing columns, and scrolling along with the cells. Positions are x coordinates in the
 * header, so each test depends on the widths and order that its earlier steps left. Results are
 * read back from the table as column names, sort keys and cell texts.
 */
#include "TableFixture.h"
#include "foundation/text/LibStringList.h"
#include "support/driver/DriverMenus.h"
#include "toolkit/widgets/lists/AddOnMenuProxy.h"

#include "platform/interface/menus/BMenuItem.h"

using driver::Click;
using driver::Drag;

class TableHeader : public TableFixture {
protected:
    TableHeader() { AddPeople(); }

    // Lists the keys by rank, each name led by a sign that its mode picks from the string: value 0
    // gives `+`, 1 gives `-`.
    Texts SortKeys() {
        return Read([&] {
            int32 keys[8];
            TableSortMode modes[8];
            Texts found(table->Sorting(keys, modes));
            for (size_t rank = 0; rank < found.size(); ++rank)
                found[rank] = "+-?"[modes[rank]] + std::string(table->ColumnAt(keys[rank])->Name());
            return found;
        });
    }

    bool IsChecked(const char* label) {
        return Read([&] { return table->ColumnsMenu()->Menu()->FindItem(label)->IsMarked(); });
    }
};

TEST_F(TableHeader, ColumnsAreNamedByPrefixAndReachTheirHeader) {
    const auto names = [&](const char* prefix) {
        LibStringList found;
        table->GetColumnNames(prefix, found);
        Texts texts;
        for (const LibString* name : found)
            texts.emplace_back(name->String());
        return texts;
    };
    EXPECT_EQ(names("m"), Texts{"middle"});
    EXPECT_EQ(names(""), (Texts{"first", "middle", "last"}));
    EXPECT_EQ(names("x"), Texts{});

    ASSERT_NE(table->HeaderView(), nullptr);
    EXPECT_EQ(table->ColumnAt("last")->GetHeaderView(), table->HeaderView());
    const TableColumn loose("loose", "Loose", 50, 0, 10);
    EXPECT_EQ(loose.GetHeaderView(), nullptr);
}

// Three clicks on one label go from ascending to descending to unsorted. Both Marsh rows keep
// their order in either direction, Cleo before Bea, until Shift adds `first` as a second key and
// puts Bea ahead.
TEST_F(TableHeader, ClicksCycleTheSortAndShiftAddsAKey) {
    Show();
    Click(Header(250));
    EXPECT_EQ(Cells(), (Texts{"Cleo", "Bea", "Abe"}));
    Click(Header(250));
    EXPECT_EQ(Cells(), (Texts{"Abe", "Cleo", "Bea"}));
    Click(Header(250));
    EXPECT_EQ(SortKeys(), Texts{});

    Click(Header(250));
    Click(Header(50), B_PRIMARY_MOUSE_BUTTON, B_SHIFT_KEY);
    EXPECT_EQ(SortKeys(), (Texts{"+last", "+first"}));
    EXPECT_EQ(Cells(), (Texts{"Bea", "Cleo", "Abe"}));
    EXPECT_TRUE(Read([&] { return table->ColumnAt("last")->HasFocus(); }));

    // Removing the first key's column must leave the header usable: the next plain click makes
    // `middle` the only key.
    Change([&] { table->RemoveColumn("last"); });
    Click(Header(150));
    EXPECT_EQ(SortKeys(), Texts{"+middle"});
}

TEST_F(TableHeader, AnEdgeFollowsThePointerAndTheCellsAreCutToFit) {
    table->ItemAt(0)->SetString("first", "Bartholomew");
    Show();
    const auto width = [&] { return Read([&] { return table->ColumnAt(0)->Width(); }); };
    const auto shown = [&] {
        return Read([&] { return std::string(table->ItemAt(0)->CellAt(0).DisplayText()); });
    };
    // `first` ends at 100 and is gripped 2 to the right of that. The offset is kept, so 82 gives a
    // width of 80, and 5 stops at the column's minimum of 40.
    driver::PressMouse(Header(102));
    driver::MoveMouse(Header(82));
    EXPECT_EQ(width(), 80);
    driver::MoveMouse(Header(5));
    EXPECT_EQ(width(), 40);
    EXPECT_TRUE(shown().ends_with("...")) << shown();
    driver::MoveMouse(Header(152));
    driver::ReleaseMouse();
    EXPECT_EQ(shown(), "Bartholomew");
    // The release after a resize must not count as a click on a label.
    EXPECT_EQ(SortKeys(), Texts{});
    // The plus turns the enumerator into an integer, to match the pair in `changes`.
    EXPECT_EQ(Read([&] { return table->changes.back(); }), std::pair(0, +TABLE_CHANGE_HEADER));
}

TEST_F(TableHeader, LabelsAreDraggedInGroupsAndWithinTheirSide) {
    table->AddColumn(new TableColumn("a", "A", 30, TABLE_COLUMN_DRAGS_WITH_NEXT));
    table->AddColumn(new TableColumn("b", "B", 30));
    table->AddColumn(new TableColumn("pin", "P", 30, TABLE_COLUMN_FIXED_POSITION));
    table->AddColumn(new TableColumn("end", "E", 30, TABLE_COLUMN_KEPT_RIGHT));
    Show();
    // With the widths added up, 380 lies on `pin`, 410 on `end` and 350 on `b`. The first two
    // drags change nothing; the third takes `a` along with `b` and drops both before `middle`.
    Drag(Header(380), Header(20));
    Drag(Header(410), Header(20));
    Drag(Header(350), Header(120));
    EXPECT_EQ(ShownColumns(), (Texts{"first", "a", "b", "middle", "last", "pin", "end"}));
    // Even when dropped past everything, `first` may pass `pin` but stays left of `end`.
    Drag(Header(50), Header(480));
    EXPECT_EQ(ShownColumns(), (Texts{"a", "b", "middle", "last", "pin", "first", "end"}));
}

TEST_F(TableHeader, AColumnIsHiddenByDraggingItOutAndComesBackThroughTheMenu) {
    table->AddColumn(new TableColumn("kept", "Kept", 100, TABLE_COLUMN_NOT_HIDEABLE));
    Show();
    // `kept` cannot be hidden, so pulling it out of the header has no effect.
    Drag(Header(350), Header(370, 90));
    driver::PressMouse(Header(50));
    driver::MoveMouse(Header(60, 90));
    // Going back into the header before the release cancels the hiding of `first`.
    driver::MoveMouse(Header(60));
    driver::ReleaseMouse();
    Drag(Header(150), Header(170, 90));
    EXPECT_EQ(ShownColumns(), (Texts{"first", "last", "kept"}));
    EXPECT_FALSE(IsChecked("Middle"));

    Click(driver::Get(window.get(), "vert_addon"));
    EXPECT_EQ(driver::OpenMenuLabels(), (Texts{"First", "Middle", "Last", "(Kept)"}));
    driver::PickFromOpenMenu({"Middle"});
    // With `Middle` back in its old place, 250 is `last`. Once that is in front, 150 is `first`,
    // which is then hidden.
    driver::PickFromContextMenu(Header(250), {"Move To Front"});
    driver::PickFromContextMenu(Header(150), {"Hide"});
    EXPECT_EQ(ShownColumns(), (Texts{"last", "middle", "kept"}));
    EXPECT_FALSE(IsChecked("First"));
}

TEST_F(TableHeader, ScrollsWithTheCellsAndAllRowsStayInReach) {
    Show();
    Change([&] {
        // Makes the columns wider than the view, so that there is room to scroll to 150.
        table->ColumnAt("last")->SetWidth(600);
        for (int32 uid = 4; uid < 100; ++uid)
            table->AddItem(MakeRow(uid, "More"));
        window->ResizeBy(0, 30);
        table->ScrollTo(150, 1e6);
        EXPECT_EQ(table->HeaderView()->LeftTop(), BPoint(150, 0));
        // The 3 people and 96 more make 99 rows, so 98 is the last. The far too large scroll
        // target must stop exactly at its bottom.
        EXPECT_EQ(table->Bounds().bottom, table->ItemFrame(98).bottom);
    });
}
