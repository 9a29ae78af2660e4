#include "preferences/lists/PrefListView.h"

#include "foundation/text/LibStringList.h"
#include "platform/support/BList.h"
#include "toolkit/table/TableListView.h"

namespace {

constexpr int32 kTextColumn = 0;

} // namespace

PrefListView::PrefListView(const char* key, const char* label, bool atLeastOneRow, int tableBottom,
                           bool ordered)
    : PrefTableView(key, label, atLeastOneRow, tableBottom, /*outline=*/false, ordered) {
    Table()->AddColumn(new TableColumn(key, label, 239, kSortableColumn, kMinimumColumnWidth));
}

void PrefListView::SetTo(const LibStringList& strings) {
    EmptyTable();
    BList rows;
    int32 uid = 0;
    for (const LibString* text : strings) {
        TableListItem* row = NewRow(++uid);
        row->SetString(kTextColumn, *text);
        rows.AddItem(row);
    }
    Table()->AddList(&rows);
}

void PrefListView::SetFrom(LibStringList& strings) {
    FinishEdit();
    strings.Clear();
    for (int32 index = 0; const TableListItem* row = Table()->ItemAt(index); ++index)
        strings.Add(row->StringAt(kTextColumn).c_str());
}

TableListItem* PrefListView::AppendText(int32 uid, const char* text) {
    TableListItem* row = AppendRow(uid);
    row->SetString(kTextColumn, text);
    return row;
}

const char* PrefListView::TextOf(const TableListItem* row) {
    return row->CellAt(kTextColumn).FindString();
}
