/*
 * Edits a text cell through an entry with a list of choices. SetEditValue prepares the entry for a
 * row, and DescribeEdit reports afterwards whether the user took a choice from the list.
 */
#include "toolkit/table/TableListColumn.h"

#include "platform/app/BMessage.h"
#include "toolkit/entry/LibEditListEntry.h"
#include "toolkit/table/TableListItem.h"

// Borrowed choices must outlive the column, which keeps only the pointer.
TableListColumn::TableListColumn(const char* name, const char* label, float width, uint32 flags,
                                 float minimumWidth, LibStringList* choices, bool readOnly)
    : TableColumn(name, label, width, flags, minimumWidth),
      m_choices(choices ? choices : &m_ownChoices), m_readOnly(readOnly) {}

void TableListColumn::AddItem(const char* text) {
    LibEditListEntry::AddChoice(*m_choices, text);
}

void TableListColumn::SetEditValue(TableListItem* row, bool) {
    // Comes first so that the cell's own text is among the choices when it is shown. Borrowed
    // choices gain it too.
    AddItem(row->CellAt(Index()).FindString());
    ShowCellText(row);
    auto* entry = static_cast<LibEditListEntry*>(EditView());
    entry->SetPopOnFocus(m_autoPop);
    // Comes last, so that a choice from an earlier edit is not reported for this one.
    entry->ForgetChoice();
}

// Without a choice, or without an edit view, "chosen" is left out rather than set to false.
void TableListColumn::DescribeEdit(BMessage& edit) const {
    if (const auto* entry = static_cast<const LibEditListEntry*>(EditView());
        entry && entry->IsChosen())
        edit.AddBool("chosen", true);
}

std::unique_ptr<BView> TableListColumn::CreateEditView(BRect frame, const BView& table) {
    auto entry = std::make_unique<LibEditListEntry>(frame, Label(), B_FOLLOW_LEFT | B_FOLLOW_TOP);
    if (m_readOnly)
        entry->SetEditable(false);
    entry->SetItems(m_choices);
    return AdaptEntry(std::move(entry), table);
}
