#include "preferences/lists/PrefDetailListView.h"

#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/controls/BStringView.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/entries/LibTextView.h"

PrefDetailListView::PrefDetailListView(const char* key, const char* label, bool atLeastOneRow,
                                       int tableBottom, const Editor& editor)
    : PrefListView(key, label, atLeastOneRow, tableBottom, /*ordered=*/false),
      m_modifiedCommand(editor.modifiedCommand) {
    Table()->AllowDeleteKey(false);

    const float top = static_cast<float>(tableBottom) + 5;
    Adopt(new BStringView(BRect(10, top, 110, top + 15), editor.labelName, editor.label))
        ->SetFontSize(10);
    m_textView = new LibTextView(BRect(10, top + 17, 264, top + 17 + editor.height), editor.name,
                                 editor.modifiedCommand);
    m_textView->SetFontSize(editor.fontSize);
    AddChild(new BScrollView("desc_scroll_view", m_textView, B_FOLLOW_ALL_SIDES));
}

void PrefDetailListView::MessageReceived(BMessage* message) {
    if (message->what == kSelectionChanged)
        Selected();
    else if (message->what == m_modifiedCommand)
        Dirty(true);
    PrefListView::MessageReceived(message);
}

void PrefDetailListView::FinishEdit() {
    PrefListView::FinishEdit();
    if (m_shownRow)
        ReadEditor(*m_shownRow);
}

bool PrefDetailListView::AboutToRemoveItem() {
    Selected();
    m_shownRow = nullptr;
    return true;
}

void PrefDetailListView::Selected() {
    if (m_shownRow)
        ReadEditor(*m_shownRow);
    m_shownRow = RowAt(Table()->CurrentSelection());
    ShowInEditor(m_shownRow);
}

void PrefDetailListView::ReadEditor(Row& row) const {
    row.text = m_textView->Text();
}

void PrefDetailListView::ShowInEditor(const Row* row) {
    m_textView->SetText(row ? row->text.String() : "");
    m_textView->MakeEditable(row != nullptr);
    m_textView->MakeSelectable(row != nullptr);
}

void PrefDetailListView::RemoveAllRows() {
    m_shownRow = nullptr;
    EmptyTable();
    Selected();
}

TableListItem* PrefDetailListView::NewRow(int32 uid) {
    return new Row(uid, Table(), 0, false, false, kRowHeight);
}

PrefDetailListView::Row* PrefDetailListView::AppendDetails(int32 uid, const char* name,
                                                           const char* text) {
    auto* row = static_cast<Row*>(AppendText(uid, name));
    row->text = text;
    return row;
}

PrefDetailListView::Row* PrefDetailListView::RowAt(int32 index) const {
    return static_cast<Row*>(Table()->ItemAt(index));
}
