/*
 * Base for panels that edit a table of rows. The buttons and the table report to MessageReceived,
 * which changes rows, marks the panel dirty and brings the buttons in line with the selection. An
 * open cell editor holds text that its row lacks, so code that saves, validates, adds or moves
 * rows closes the editor first. An archive holds one array per column, under the column's name,
 * and one of uids; the index in these arrays ties the values of a row together.
 */
#include "preferences/PrefTableView.h"

#include "platform/interface/text/BTextView.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/lists/LibScrollView.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

constexpr uint32 kAddRow = 'adim';
constexpr uint32 kRemoveRow = 'rmim';
constexpr uint32 kMoveUp = 'ptmu';
constexpr uint32 kMoveDown = 'ptmd';

constexpr int32 kButtonSize = 24;
constexpr int32 kArrowSize = 16;

// The type of the cell wins, and that of the column serves when the cell holds no value. An empty
// cell in a bool column is thus still archived as a bool. Each row must add one value per column,
// or the values after it would move up an index and land in other rows on Restore.
void ArchiveCell(const TableCell& cell, const TableColumn& column, BMessage& archive) {
    const char* name = column.Name();
    // Relies on the value types lying side by side in the enumeration, from string to bool.
    const bool holdsValue = cell.Type() >= TABLE_CELL_STRING && cell.Type() <= TABLE_CELL_BOOL;
    switch (holdsValue ? cell.Type() : column.Type()) {
    // A plain column, which holds text, has no type of its own.
    case TABLE_CELL_NONE:
    case TABLE_CELL_STRING:
        archive.AddString(name, cell.FindString());
        break;
    case TABLE_CELL_FLOAT:
        archive.AddFloat(name, cell.FindFloat());
        break;
    case TABLE_CELL_INT32:
        archive.AddInt32(name, cell.FindInt32());
        break;
    case TABLE_CELL_BOOL:
        archive.AddBool(name, cell.FindBool());
        break;
    default:
        std::fprintf(stderr, "column %s not saved becuase not default provided\n", name);
    }
}

// The type is the one found in the archive, not the one of the table's column.
void RestoreCell(TableListItem& row, const BMessage& archive, const char* name, type_code type,
                 int32 index) {
    switch (type) {
    case B_STRING_TYPE:
        row.SetString(name, archive.FindString(name, index));
        break;
    case B_FLOAT_TYPE:
        row.SetFloat(name, archive.FindFloat(name, index));
        break;
    case B_INT32_TYPE:
        row.SetInt32(name, archive.FindInt32(name, index));
        break;
    case B_BOOL_TYPE:
        row.SetBool(name, archive.FindBool(name, index));
        break;
    default:
        std::fprintf(stderr, "%" PRId32 " type not added\n", static_cast<int32>(type));
    }
}

} // namespace

PrefTableView::PrefTableView(const char* key, const char* label, bool atLeastOneRow,
                             int tableBottom, bool outline, bool ordered)
    : LibPreferenceView(key, label), m_atLeastOneRow(atLeastOneRow), m_outline(outline) {
    // Set by the constructor of the table. The scroll view is what gets added to the panel, and
    // its frame places the buttons.
    LibScrollView* container = nullptr;
    m_table = new TableListView(BRect(10, 20, 250, static_cast<float>(tableBottom)), &container,
                                "table", B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS,
                                B_SINGLE_SELECTION_LIST, outline, /*horizontal=*/false);
    AddChild(container);
    m_table->SetFontSize(10);
    m_table->SetNotify(true);
    m_table->AllowDeleteKey(true);
    m_table->SetSelectionMessage(new BMessage(kSelectionChanged));

    const BRect frame = container->Frame();
    m_addButton = Adopt(new LibPictureButton({frame.right + 3, frame.top}, kButtonSize, kButtonSize,
                                             "add_button", "QF:ADD_IMAGE", kAddRow));
    m_addButton->AddTip(MSG_SHOW_TIP, "Add item");
    m_removeButton =
        Adopt(new LibPictureButton({frame.right + 3, m_addButton->Frame().bottom + 3}, kButtonSize,
                                   kButtonSize, "remove_button", "QF:REMOVE_IMAGE", kRemoveRow));
    m_removeButton->AddTip(MSG_SHOW_TIP, "Remove currently selected item");
    m_removeButton->SetEnabled(false);
    // An unordered table gets no arrows, and SetSelection tests m_upButton for that.
    if (!ordered)
        return;

    m_table->SetDraggingFlag(TABLE_DRAG_REORDER);
    // The arrows are 16 wide and the buttons above are 24, so 3 + (24 - 16) / 2 = 7 centres them.
    m_upButton = Adopt(new LibPictureButton({frame.right + 7, ButtonBottomEdge() + 5}, kArrowSize,
                                            kArrowSize, "up_arrow", "QF:UP_ARROW_IMAGE", kMoveUp));
    m_downButton =
        Adopt(new LibPictureButton({frame.right + 7, m_upButton->Frame().bottom + 1}, kArrowSize,
                                   kArrowSize, "down_arrow", "QF:DOWN_ARROW_IMAGE", kMoveDown));
    m_upButton->SetEnabled(false);
    m_downButton->SetEnabled(false);
}

float PrefTableView::ButtonBottomEdge() const {
    return m_removeButton->Frame().bottom;
}

void PrefTableView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case kAddRow:
        AddRow();
        break;
    case kRemoveRow:
        RemoveRow();
        break;
    case kMoveUp:
        MoveRow(-1);
        break;
    case kMoveDown:
        MoveRow(1);
        break;
    case kSelectionChanged:
        SetSelection();
        break;
    // Changes that the table reports itself, such as a drag that reorders rows.
    case MSG_TABLE_ROW_REMOVED:
    case MSG_TABLE_CELL_EDITED:
    case MSG_TABLE_REORDERED:
        Dirty(true);
        SetSelection();
        break;
    }
}

TableListItem* PrefTableView::NewRow(int32 uid) {
    return new TableListItem(uid, m_table, 0, false, false, kRowHeight);
}

TableListItem* PrefTableView::AppendRow(int32 uid) {
    TableListItem* row = NewRow(uid);
    m_table->AddItem(row);
    return row;
}

void PrefTableView::EmptyTable() {
    // The editor belongs to a row that is about to be deleted, so it is closed first.
    m_table->ClearCurrentEdit(false);
    m_table->DeleteAllItems();
    SetSelection();
}

// Looks at collapsed rows too, so that a new uid cannot repeat one that is out of view.
int32 PrefTableView::LargestUid() const {
    int32 largest = m_table->NextUid() - 1;
    for (int32 index = 0; index < m_table->FullListCountItems(); ++index)
        largest = std::max(largest, m_table->FullListItemAt(index)->Uid());
    return largest;
}

void PrefTableView::AddRow() {
    FinishEdit();
    // With a largest uid of 7 in the table and 9 as the last one issued, the new row gets 10.
    TableListItem* row = NewRow(std::max(LargestUid(), static_cast<int32>(LastIssuedUid())) + 1);
    if (TableListItem* selected = m_table->GetSelectedAtOccurance(0); selected && m_outline) {
        TableListItem* above = m_table->Superitem(selected);
        // In an outline the new row joins the siblings of a selected child, or goes under a
        // selected top row. The parent is expanded so that IndexOf below finds the row among the
        // visible ones.
        TableListItem* parent = above ? above : selected;
        m_table->Expand(parent);
        m_table->AddUnder(row, parent);
    } else {
        m_table->AddItem(row);
    }

    m_table->Select(m_table->IndexOf(row));
    m_table->ScrollToSelection();
    int32 position = -1;
    m_table->EditNextCell(position, row);
    Dirty(true);
}

void PrefTableView::RemoveRow() {
    const TableListItem* row = m_table->GetSelectedAtOccurance(0);
    // The hook comes last, so it is asked only about a row that can be removed. It may refuse.
    if (!row || !row->IsEditable() || !AboutToRemoveItem())
        return;
    m_table->RemoveCurrentSelection();
    Dirty(true);
}

void PrefTableView::MoveRow(int32 distance) {
    const int32 from = m_table->CurrentSelection();
    // Without a selection the index is negative. Moving the first row up asks for row -1 and
    // moving the last one down asks for a row past the end; both are null and end the move.
    if (from < 0 || !m_table->ItemAt(from + distance))
        return;
    FinishEdit();
    m_table->MoveItem(from, from + distance);
    m_table->ScrollToSelection();
    Dirty(true);
    SetSelection();
}

void PrefTableView::SetSelection() {
    const int32 index = m_table->CurrentSelection();
    const TableListItem* row = m_table->ItemAt(index);
    const bool selectable = row && row->IsSelectable();
    m_removeButton->SetEnabled(selectable && row->IsEditable());
    // In an outline a row is added relative to the selected one, so there has to be one.
    if (m_outline)
        m_addButton->SetEnabled(selectable);
    if (m_upButton) {
        m_upButton->SetEnabled(index > 0);
        // Of three rows, the one at index 2 cannot go down and the one at index 0 cannot go up.
        m_downButton->SetEnabled(index >= 0 && index < m_table->CountItems() - 1);
    }
}

void PrefTableView::FinishEdit() {
    const TableListItem* row = m_table->EditItem();
    if (!row)
        return;
    const int32 column = m_table->EditColumn()->Index();
    // A copy, because closing the editor writes to the cell. The two are compared so that opening
    // a cell and leaving it unchanged does not make the panel dirty.
    const TableCell before = row->CellAt(column);
    m_table->ClearCurrentEdit(false);
    const TableCell& after = row->CellAt(column);
    if (std::strcmp(before.FindString(), after.FindString()) != 0 ||
        before.FindBool() != after.FindBool())
        Dirty(true);
}

bool PrefTableView::HasPendingEdit() const {
    return IsBeingTypedIn(*m_table);
}

// Compares the text in the editor with the text of the cell and closes nothing, so it can run
// after every key. An editor that is not a text view never counts.
bool PrefTableView::IsBeingTypedIn(const TableListView& table) {
    const TableColumn* column = table.EditColumn();
    const auto* entry = column ? dynamic_cast<const BTextView*>(column->EditView()) : nullptr;
    return entry &&
           std::strcmp(entry->Text(), table.EditItem()->CellAt(column->Index()).Text()) != 0;
}

bool PrefTableView::Validate() {
    // The rows must hold what was typed before they are judged, here and in overrides that call
    // this first.
    FinishEdit();
    if (!m_atLeastOneRow || !m_table->IsEmpty())
        return true;
    LibInfo("At least one %s needs to be defined.", Label());
    return false;
}

bool PrefTableView::ValidateEntry(const char* column, const char* itemName) {
    // A table without that column has nothing to check.
    if (!m_table->ColumnAt(column))
        return true;
    for (int32 index = 0; TableListItem* row = m_table->ItemAt(index); ++index) {
        if (!LibString(row->CellAt(column).FindString()).IsBlank())
            continue;
        LibInfo("Each %s needs to have a value. Please enter a label for this item.", itemName);
        m_table->Select(index);
        m_table->ScrollToSelection();
        // Opens the first blank cell for typing, so the user lands on what has to be filled in.
        m_table->EditCell(column, row);
        return false;
    }
    return true;
}

void PrefTableView::Save(BMessage& archive) {
    // Closes the editor without touching the dirty flag, which the caller clears once the save
    // succeeds.
    m_table->ClearCurrentEdit(false);
    for (int32 position = 0; const TableColumn* column = m_table->ColumnAt(position); ++position) {
        for (int32 index = 0; const TableListItem* row = m_table->ItemAt(index); ++index) {
            // The uids are written once, during the pass over the first column. Two rows and two
            // columns give three arrays of two values.
            if (position == 0)
                archive.AddInt32("uid", row->Uid());
            ArchiveCell(row->CellAt(position), *column, archive);
        }
    }
}

void PrefTableView::Restore(const BMessage& archive) {
    EmptyTable();
    int32 largestUid = 0;
    for (int32 position = 0; const TableColumn* column = m_table->ColumnAt(position); ++position) {
        type_code type = 0;
        int32 count = 0;
        // A column that the archive lacks is skipped, and its cells stay as the new rows have
        // them.
        if (archive.GetInfo(column->Name(), &type, &count) != B_OK)
            continue;
        for (int32 index = 0; index < count; ++index) {
            TableListItem* row = m_table->ItemAt(index);
            if (!row) {
                // The first column found in the archive creates the rows, and later ones fill them
                // by index. A row without a stored uid gets one more than the largest so far:
                // after 5 and 2 comes 6.
                row = AppendRow(archive.HasInt32("uid", index) ? archive.FindInt32("uid", index)
                                                               : largestUid + 1);
                largestUid = std::max(largestUid, row->Uid());
            }
            RestoreCell(*row, archive, column->Name(), type, index);
        }
    }
}
