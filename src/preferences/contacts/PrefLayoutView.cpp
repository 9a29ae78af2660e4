/*
 * Edits a list of layouts as a one-column table, with a row for each layout in m_layouts. A row
 * and its layout share a uid, which is how edits and removals in the table find their way to the
 * list. SetTo loads m_layouts and makes the rows, and SetFrom assigns the list back. In between,
 * changes go through UpdateLayout and LayoutRemoved, which also mark the panel as changed.
 */
#include "preferences/contacts/PrefLayoutView.h"

#include "platform/interface/controls/BButton.h"
#include "preferences/PrefTableView.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

constexpr uint32 kSelectionChanged = 'plsi';
constexpr uint32 kAdd = 'plai';
constexpr uint32 kDuplicate = 'pldi';
constexpr uint32 kRemove = 'plri';

constexpr char kNameColumn[] = "layouts";

const char* NameIn(const TableListItem& row) {
    return row.CellAt(kNameColumn).FindString();
}

} // namespace

PrefLayoutView::PrefLayoutView(const WindowContext& context, const char* key, const char* label)
    : SettingsPanel(context, context.layouts, key, label) {
    LibScrollView* container = nullptr;
    // The constructor hands back the scroll view through `container`. That view, not the table, is
    // added to the panel.
    m_table = new TableListView(BRect(10, 20, 120, 245), &container, "table", B_FOLLOW_ALL_SIDES,
                                B_WILL_DRAW | B_FRAME_EVENTS, B_SINGLE_SELECTION_LIST,
                                /*hierarchical=*/false, /*horizontal=*/false);
    AddChild(container);
    m_table->AddColumn(
        new TableColumn(kNameColumn, "Layouts", 110, PrefTableView::kFixedColumn, 50));
    m_table->SetSelectionMessage(new BMessage(kSelectionChanged));
    m_table->AllowDeleteKey(true);
    m_table->SetNotify(true);
    m_table->SetFontSize(10);

    // The lambda moves this down after each button, by the height the button really has, so the
    // calls below set the order on screen.
    BRect place = LibRect(container->Frame().right + 3, container->Frame().top, 70, 20);
    const auto addButton = [&](const char* name, const char* text, uint32 command) {
        BButton* button = Adopt(new BButton(place, name, text, new BMessage(command)));
        place.OffsetTo(place.left, button->Frame().bottom + 3);
        return button;
    };
    addButton("add_button", "Add", kAdd);
    m_duplicateButton = addButton("duplicate_button", "Duplicate", kDuplicate);
    m_removeButton = addButton("remove_button", "Remove", kRemove);
    // Nothing is selected yet, so this starts Duplicate and Remove disabled.
    ItemSelected();
}

void PrefLayoutView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case kAdd:
        return AddLayout("");
    case kDuplicate:
        return Duplicate();
    case kRemove:
        return RemoveSelected();
    case MSG_TABLE_CELL_EDITED:
        return UpdateLayout(message->FindInt32("uid"));
    case MSG_TABLE_ROW_REMOVED:
        return LayoutRemoved(message->FindInt32("uid"));
    case kSelectionChanged:
        return ItemSelected();
    }
}

bool PrefLayoutView::Validate() {
    // A name still being typed has to reach m_layouts before the panel is judged.
    FinishEdit();
    if (m_table->IsEmpty())
        LibError("At least one layout needs to be defined. Please enter one.");
    return !m_table->IsEmpty();
}

void PrefLayoutView::FinishEdit() {
    // The row is fetched before the edit is cleared, since afterwards the table no longer says
    // which one was being edited.
    if (const TableListItem* row = m_table->EditItem()) {
        m_table->ClearCurrentEdit(false);
        UpdateLayout(row->Uid());
    }
}

bool PrefLayoutView::HasPendingEdit() const {
    return PrefTableView::IsBeingTypedIn(*m_table);
}

void PrefLayoutView::SetTo(SharedLayoutData& settings) {
    m_layouts = settings.Layouts();
    Update();
}

void PrefLayoutView::Update() {
    // The edit ends while its row still exists. DeleteAllItems would take the row from under it.
    m_table->ClearCurrentEdit(false);
    m_table->DeleteAllItems();
    for (const TableLayout* layout : m_layouts)
        AppendRow(layout->Uid(), layout->Name());
    ItemSelected();
}

void PrefLayoutView::SetFrom(SharedLayoutData& settings) {
    settings.Layouts() = m_layouts;
}

TableListItem* PrefLayoutView::AppendRow(int32 uid, const char* name) {
    auto* row = new TableListItem(uid, m_table, 0, false, false, 10);
    row->SetString(kNameColumn, name);
    m_table->AddItem(row);
    return row;
}

void PrefLayoutView::AddLayout(const char* name) {
    FinishEdit();
    TableListItem* row = AppendRow(m_table->NextUid(), name);
    // Makes the layout at once, even with an empty name, so the row has its counterpart before the
    // user types anything. The edit that follows then only renames it.
    UpdateLayout(row->Uid());
    m_table->SelectByUid(row->Uid());
    m_table->ScrollToSelection();
    m_table->EditCell(kNameColumn, row);
}

void PrefLayoutView::Duplicate() {
    // Ends the edit first, so the copy is named after what was just typed: "Work" gives "Work
    // copy".
    FinishEdit();
    if (const TableListItem* row = m_table->GetSelectedAtOccurance(0))
        AddLayout(LibString().Formatted("%s copy", NameIn(*row)));
}

void PrefLayoutView::RemoveSelected() {
    // The uid is read before the row goes, because the selection cannot name it afterwards. A
    // negative uid means nothing is selected.
    const int32 uid = m_table->CurrentSelectionUid();
    if (uid < 0)
        return;
    m_table->RemoveCurrentSelection();
    LayoutRemoved(uid);
}

// Runs after the row has left the table, whether by the button or by the table's own message.
void PrefLayoutView::LayoutRemoved(int32 uid) {
    m_layouts.RemoveByUid(uid);
    ItemSelected();
    Dirty(true);
}

void PrefLayoutView::UpdateLayout(int32 uid) {
    // A click on another row ends the edit, so the selected row may be the wrong one.
    const TableListItem* row = m_table->ItemAtUid(uid);
    if (!row)
        return;
    TableLayout* layout = m_layouts.Find(uid);
    // An edit that leaves the name as it was does not mark the panel as changed. The view makes
    // this a comparison of text, not of pointers.
    if (layout && std::string_view(layout->Name()) == NameIn(*row))
        return;
    if (!layout) {
        // The new layout takes over the row's uid. Without it the next Find would miss, and each
        // rename would add another layout.
        layout = m_layouts.Add("");
        layout->SetUid(uid);
    }
    layout->SetName(NameIn(*row));
    Dirty(true);
}

void PrefLayoutView::ItemSelected() {
    // The selection is an index, negative when there is none, so row 0 counts as selected.
    const bool selected = m_table->CurrentSelection() >= 0;
    m_duplicateButton->SetEnabled(selected);
    m_removeButton->SetEnabled(selected);
}
