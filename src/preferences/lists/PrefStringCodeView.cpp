#include "preferences/lists/PrefStringCodeView.h"

#include "model/settings/lists/SharedStringCodeData.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/support/BList.h"
#include "toolkit/table/TableListView.h"

namespace {

constexpr int32 kNameColumn = 0;
constexpr int32 kCodeColumn = 1;

StringCode EntryOf(const TableListItem& row) {
    return {row.CellAt(kNameColumn).FindString(), row.CellAt(kCodeColumn).FindString()};
}

} // namespace

PrefStringCodeView::PrefStringCodeView(const char* key, const char* label)
    : PrefTableView(key, label, /*atLeastOneRow=*/false, kFullTableBottom, /*outline=*/false,
                    /*ordered=*/false) {
    Table()->AddColumn(new TableColumn(key, label, 189, kSortableColumn, kMinimumColumnWidth));
    Table()->AddColumn(new TableColumn("abrv", "Abbrv.", 50, kSortableColumn, kMinimumColumnWidth));
}

bool PrefStringCodeView::Validate() {
    constexpr int32 kAccepted = 0;
    FinishEdit();
    for (int32 index = 0; const TableListItem* row = Table()->ItemAt(index); ++index) {
        const StringCode entry = EntryOf(*row);
        if (!entry.Code().IsBlank())
            continue;
        LibString warning;
        warning.Formatted("%s is missing an abbreviation.", entry.String());
        if ((new BAlert("", warning, "OK", "Cancel"))->Go() != kAccepted)
            return false;
    }
    return true;
}

void PrefStringCodeView::SetTo(const SharedStringCodeData& entries) {
    EmptyTable();
    BList rows;
    int32 uid = 0;
    for (const LibString* name : entries.Strings()) {
        TableListItem* row = NewRow(++uid);
        row->SetString(kNameColumn, *name);
        if (const LibString* code = entries.CodeOf(*name))
            row->SetString(kCodeColumn, *code);
        rows.AddItem(row);
    }
    Table()->AddList(&rows);
}

void PrefStringCodeView::SetFrom(SharedStringCodeData& entries) {
    FinishEdit();
    entries.Strings().Clear();
    for (int32 index = 0; const TableListItem* row = Table()->ItemAt(index); ++index) {
        const StringCode entry = EntryOf(*row);
        entries.Add(entry.String(), entry.Code().String());
    }
}
