#include "preferences/lists/PrefStringCodeView.h"

#include "foundation/text/LibStringList.h"
#include "model/settings/lists/StringCode.h"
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

void PrefStringCodeView::SetTo(const LibStringList& entries) {
    EmptyTable();
    BList rows;
    int32 uid = 0;
    for (const LibString* name : entries) {
        TableListItem* row = NewRow(++uid);
        row->SetString(kNameColumn, *name);
        if (const auto* entry = dynamic_cast<const StringCode*>(name))
            row->SetString(kCodeColumn, entry->Code());
        rows.AddItem(row);
    }
    Table()->AddList(&rows);
}

void PrefStringCodeView::SetFrom(LibStringList& entries) {
    FinishEdit();
    entries.Clear();
    for (int32 index = 0; const TableListItem* row = Table()->ItemAt(index); ++index)
        entries.Insert(new StringCode(EntryOf(*row)));
}
