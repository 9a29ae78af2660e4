/*
 * Drives the table's cells with mouse and keyboard: editing, moving between cells, invoking,
 * deleting, dragging and the special column types. Most tests select a row, click a cell in it and
 * type, then check both the stored values and the messages the window received. Columns that use a
 * list or a drag handler on the test's stack need the window closed before the test returns,
 * because the fixture's table lives longer.
 */
#include "TableFixture.h"
#include "foundation/time/LibDate.h"
#include "platform/interface/controls/BButton.h"
#include "toolkit/table/TableBoolColumn.h"
#include "toolkit/table/TableDateColumn.h"
#include "toolkit/table/TableDragProxy.h"
#include "toolkit/table/TableDropHandler.h"
#include "toolkit/table/TableListColumn.h"
#include "toolkit/table/TableListItemList.h"
#include "toolkit/table/TableRadioColumn.h"

using driver::Click;
using driver::PressKey;
using driver::Type;

class TableInput : public TableFixture {
protected:
    TableInput() { AddPeople(); }

    // Selects the row first, because a click edits only a row that is already selected. The single
    // click then opens the editor, or toggles a check or radio cell.
    void Edit(int32 row, const char* column) {
        Change([&] { table->Select(row); });
        Click(Cell(row, column));
    }

    /// The column whose editor has the keyboard.
    std::string Edited() {
        return Read([&] {
            // A column may be set for editing while its view lacks the keyboard; that counts as no
            // edit here.
            const TableColumn* column = table->EditColumn();
            return std::string(column && column->EditView()->IsFocus() ? column->Name() : "");
        });
    }

    std::string Flags(const char* column) {
        return Read([&] {
            std::string flags;
            for (int32 index = 0; index < table->CountItems(); ++index)
                flags += table->ItemAt(index)->CellAt(column).FindBool() ? 'x' : '-';
            return flags;
        });
    }
};

TEST_F(TableInput, ASecondClickEditsAndTabAndEscapeKeepWhatWasTyped) {
    table->ColumnAt("first")->SetCase(kCaseCapitalizeWords);
    const std::string longName(70, 'y');
    table->ItemAt(1)->SetString("last", longName.c_str());
    Show();
    // This click only selects the row; the same click again opens the editor.
    Click(Cell(1, "first"));
    EXPECT_EQ(Edited(), "");
    Click(Cell(1, "first"));
    Type("mary ann\t");
    EXPECT_EQ(Cells()[1], "Mary Ann");
    EXPECT_EQ(Edited(), "middle");
    Type("Jo");
    // Escape closes the editor but stores `Jo`, so it is reported like the edit that Tab ended.
    PressKey(B_ESCAPE);
    EXPECT_EQ(Cells("middle")[1], "Jo");

    const std::vector<BMessage> reports = Received(MSG_TABLE_CELL_EDITED);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_STREQ(reports[1].FindString("name"), "people");
    EXPECT_STREQ(reports[1].FindString("column"), "middle");
    EXPECT_EQ(reports[1].FindInt32("uid"), 2);
    EXPECT_EQ(reports[1].FindInt32("item"), 1);

    Type("\t\t\t\t");
    EXPECT_EQ(Edited(), "first");
    // Tabbing across the row must not shorten a long text that nobody changed.
    EXPECT_EQ(Cells("last")[1], longName);

    // A click on another cell ends the edit as Tab does.
    Type("Al");
    Click(Cell(1, "middle"));
    EXPECT_EQ(Edited(), "middle");
    EXPECT_EQ(Cells()[1], "Al");
    EXPECT_STREQ(Received(MSG_TABLE_CELL_EDITED).back().FindString("column"), "first");
}

TEST_F(TableInput, EnterAndDoubleClickInvokeUnlessShiftIsHeld) {
    table->SetInvocationMessage(new BMessage(TableWindow::kInvoked));
    // Row 2 serves the last check: a click on a selected row would open an editor if the row
    // allowed it.
    table->ItemAt(2)->MakeEditable(false);
    Show();
    driver::DoubleClick(Cell(0, "last"));
    PressKey(B_ENTER);
    // One message comes from the double click and one from Enter, and neither opens an editor.
    EXPECT_EQ(Received(TableWindow::kInvoked).size(), 2u);
    EXPECT_EQ(Edited(), "");
    PressKey(B_ENTER, B_SHIFT_KEY);
    EXPECT_EQ(Edited(), "first");

    Click(Cell(2, "first"), B_SECONDARY_MOUSE_BUTTON);
    // The secondary button selects the row under it as well as asking for the menu, so the pair is
    // one popup and uid 3.
    EXPECT_EQ(Read([&] { return std::pair(table->popups, table->CurrentSelectionUid()); }),
              std::pair(1, 3));
    Click(Cell(2, "first"));
    EXPECT_EQ(Edited(), "");
}

TEST_F(TableInput, AnEditIsStoredAndReportedBeforeItsRowOrColumnGoesOrMoves) {
    Show();
    std::unique_ptr<TableListItem> removed;
    // Each entry disturbs an open edit in another way. They run in order on the same table, so the
    // sort of the first and the removals of the later ones stay in effect.
    const std::function<void()> interruptions[] = {
        [&] { table->SetSortKey(0); },
        [&] { table->DeselectAll(); },
        [&] { removed.reset(table->RemoveItem(2)); },
        [&] { table->RemoveColumn("first"); },
        [&] { table->DeleteAllItems(); },
    };
    size_t reports = 0;
    for (const auto& interrupt : interruptions) {
        // Looks up the front column each time, since the fourth interruption removes `first` and
        // the fifth has to edit `middle`.
        Edit(0, ShownColumns().front().c_str());
        // Read before the interruption, which may clear the selection or delete the row.
        const int32 uid = Read([&] { return table->CurrentSelectionUid(); });
        Type("Zed");
        Change(interrupt);
        // The editor is the table's only child view, so none left means that it was taken down.
        EXPECT_EQ(Read([&] { return table->CountChildren(); }), 0);
        // Exactly one report more per round: an edit must be neither lost nor reported twice.
        ASSERT_EQ(Received(MSG_TABLE_CELL_EDITED).size(), ++reports);
        EXPECT_EQ(Received(MSG_TABLE_CELL_EDITED).back().FindInt32("uid"), uid);
    }
    // `RemoveItem` hands the row over, so it outlives `DeleteAllItems` and can still be read.
    EXPECT_STREQ(removed->CellAt(0).Text(), "Zed");
}

TEST_F(TableInput, ChecksToggleAndOneRadioRowStaysOn) {
    table->AddColumn(new TableBoolColumn("check", "Check", 50));
    table->AddColumn(new TableRadioColumn("radio", "Radio", 50));
    table->ItemAt(0)->SetBool("radio", true);
    Show();
    // The click checks row 1, Tab goes on to its radio cell and the space turns that on, which
    // turns row 0 off.
    Edit(1, "check");
    Type("\t ");
    PressKey(B_ESCAPE);
    EXPECT_EQ(Flags("check"), "-x-");
    EXPECT_EQ(Flags("radio"), "-x-");
    // Here the click alone moves the radio mark to row 2; leaving the cell must not change it
    // again.
    Edit(2, "radio");
    Click(Cell(0, "first"));
    EXPECT_EQ(Flags("radio"), "--x");
}

TEST_F(TableInput, DatesStartFromTodayAndListsCompleteAndLearn) {
    LibStringList cities;
    cities.Add("Aspen");
    table->AddColumn(new TableDateColumn("due", "Due", 90));
    table->AddColumn(new TableListColumn("city", "City", 90, 0, 0, &cities));
    table->AddColumn(new TableListColumn("access", "Access", 90, 0, 0, nullptr, true));
    table->ItemAt(0)->SetString("access", "Public");
    table->ItemAt(1)->SetString("city", "Bath");
    Show();
    Edit(0, "due");
    // In the empty date cell `+` gives tomorrow, counted from today. `as` is completed to Aspen
    // from the list, and `junk` is refused by `access`, which keeps Public. The last Tab wraps
    // round to `first`.
    Type("+\tas\tjunk\t");
    EXPECT_EQ(Read([&] { return table->GetCell(0, "due")->FindDate(); }),
              LibDate().GetJulian() + 1);
    EXPECT_EQ(Cells("city")[0], "Aspen");
    EXPECT_EQ(Cells("access")[0], "Public");
    EXPECT_EQ(Edited(), "first");
    Edit(1, "city");
    // Bath was never added to the list; editing the cell that holds it is enough.
    EXPECT_TRUE(Read([&] { return cities.InList("Bath"); }));
    // The column points to `cities`, which is destroyed before the fixture's members, so the
    // window and its table go first.
    window.reset();
}

TEST_F(TableInput, DeleteRemovesARowOnlyWhenAllowedAndInsertIsAlwaysReported) {
    Show();
    Click(Cell(1, "first"));
    PressKey(B_DELETE);
    // Until the key is allowed, Delete leaves all three rows in place.
    EXPECT_EQ(Cells().size(), 3u);
    Change([&] { table->AllowDeleteKey(true); });
    PressKey(B_DELETE);
    PressKey(B_DELETE);
    PressKey(B_INSERT);
    // After each removal the selection moves to a neighbour: uid 2 goes, then uid 3, and uid 1 is
    // left. Insert only sends a message and adds no row.
    EXPECT_EQ(Read([&] { return table->CurrentSelectionUid(); }), 1);
    ASSERT_EQ(Received(MSG_TABLE_ROW_REMOVED).size(), 2u);
    EXPECT_EQ(Received(MSG_TABLE_ROW_REMOVED)[1].FindInt32("uid"), 3);
    EXPECT_EQ(Received(MSG_TABLE_INSERT).size(), 1u);
}

TEST_F(TableInput, RowsAreReorderedByDragging) {
    table->SetDraggingFlag(TABLE_DRAG_REORDER);
    Show();
    Click(Cell(1, "first"));
    // Drags Cleo, who is not selected, to the end. The selection stays with Abe, uid 2, although
    // the row's index changes from 1 to 0.
    driver::Drag(Cell(0, "first"), Cell(2, "first"));
    EXPECT_EQ(Cells(), (Texts{"Abe", "Bea", "Cleo"}));
    EXPECT_EQ(Received(MSG_TABLE_REORDERED).size(), 1u);
    EXPECT_EQ(Read([&] { return table->CurrentSelectionUid(); }), 2);
}

TEST_F(TableInput, DraggedRowsReachTheOwnerOfATableThatAllowsThem) {
    struct : TableDragProxy, TableDropHandler {
        BMessage* DragContents(TableListItemList& rows) override {
            auto* message = new BMessage('rows');
            for (const TableListItem* row : rows)
                message->AddInt32("uid", row->Uid());
            return message;
        }
        // Index 1 is the second uid, so only a drag of at least two rows is accepted.
        bool IsAllowed(const BMessage* message) override { return message->HasInt32("uid", 1); }
    } pairsOnly;
    table->SetDraggingFlag(TABLE_DRAG_OUT);
    table->SetDragProxy(&pairsOnly);
    table->SetDropHandler(&pairsOnly);
    Show();
    const driver::Spot below(table, BPoint(200, 150));
    // Carries one row and is refused. The next drag adds row 2 with Shift, so its message holds
    // uids 1 and 3.
    driver::Drag(Cell(0, "first"), below);
    driver::Drag(Cell(2, "first"), below, B_SHIFT_KEY);
    const std::vector<BMessage> drops = Received(MSG_TABLE_DROPPED);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].FindInt32("uid", 1), 3);
    // The table holds pointers to `pairsOnly`, a local that is gone before the fixture is.
    window.reset();
}

TEST_F(TableInput, AListThatDropsByItselfStoresItsChoiceAndLetsTabThrough) {
    auto* access = new TableListColumn("access", "Access", 90, 0, 0, nullptr, true);
    access->AddItem("Public");
    access->AddItem("Private");
    access->SetAutoPop(true);
    table->AddColumn(access);
    Show();
    Edit(1, "last");
    Type("\t");
    // Tab alone opens the list in a window of its own, without a click or a key for it.
    ASSERT_NE(driver::FindWindow("listentry"), nullptr);
    PressKey(B_DOWN_ARROW);
    PressKey(B_ENTER);
    // Enter took the choice and left the cell in edit, so a single Tab moves on and wraps round to
    // `first`.
    Type("\t");
    EXPECT_EQ(Cells("access")[1], "Private");
    EXPECT_EQ(Edited(), "first");
    EXPECT_EQ(driver::FindWindow("listentry"), nullptr);
}

TEST_F(TableInput, ResizingKeepsThePlaceAmongRowsThatWereAddedLater) {
    Show();
    Change([&] {
        for (int32 uid = 4; uid < 200; ++uid)
            table->AddItem(MakeRow(uid, "Someone"));
        table->ScrollTo(0, 1000);
        // The rows were added after the window was laid out, so the resize must work with the new
        // height and not scroll back to the top.
        window->ResizeBy(20, 20);
    });
    EXPECT_EQ(Read([&] { return table->Bounds().top; }), 1000);
}

TEST_F(TableInput, AListCellTakesAChoiceOfAnyLength) {
    const std::string company = "Q" + std::string(70, 'x');
    auto* column = new TableListColumn("company", "Company", 90);
    column->AddItem(company.c_str());
    table->AddColumn(column);
    Show();
    Edit(0, "company");
    // A lower-case `q` is completed to the whole item of 71 characters. Below, a text one longer
    // that is not in the list is stored in full too.
    Type("q\t");
    EXPECT_EQ(Cells("company")[0], company);
    Edit(1, "company");
    Type(company + "y\t");
    EXPECT_EQ(Cells("company")[1], company + "y");
}

TEST_F(TableInput, TypingInAFormBeginsAnEditAndControlTabLeavesIt) {
    table->SetListType(B_SINGLE_SELECTION_LIST);
    // With row 0 closed to editing, the typing has to find row 1, uid 2.
    table->ItemAt(0)->MakeEditable(false);
    Show();
    auto* after = new BButton(BRect(0, 0, 60, 20), "after", "After", new BMessage('aftr'));
    Change([&] {
        window->AddChild(after);
        window->SetEscapeMessage(new BMessage('escp'));
        table->MakeFocus();
    });
    // Nothing was selected: the first row that can be edited is.
    Type("Zoe");
    EXPECT_EQ(Edited(), "first");
    EXPECT_EQ(Read([&] { return table->CurrentSelectionUid(); }), 2);
    // A plain Tab would go to the next cell; with the command key the text is stored and the focus
    // passes to the button.
    PressKey(B_TAB, B_COMMAND_KEY);
    EXPECT_EQ(Cells()[1], "Zoe");
    EXPECT_EQ(Edited(), "");
    EXPECT_TRUE(Read([&] { return after->IsFocus(); }));

    // The first Escape ends the edit, and only the second leaves for the window.
    Change([&] { table->MakeFocus(); });
    Type("Al");
    PressKey(B_ESCAPE);
    EXPECT_EQ(Cells()[1], "Al");
    EXPECT_TRUE(Received('escp').empty());
    PressKey(B_ESCAPE);
    EXPECT_EQ(Received('escp').size(), 1u);

    // Among many selected records, a key changes none.
    Change([&] { table->SetListType(B_MULTIPLE_SELECTION_LIST); });
    // Several rows can now be selected, so typing must not start an edit as it did above.
    Type("x");
    EXPECT_EQ(Edited(), "");
    EXPECT_EQ(Cells()[1], "Al");
}
