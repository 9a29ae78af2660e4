/*
 * Shows an export as a table whose row order is the column order, with a tick and a label on each
 * row. Saving writes the rows from top to bottom into a translator, and restoring rebuilds the
 * default rows and then moves the translator's columns to the front. A derived constructor must
 * call `BuildFields`, since no rows exist until then.
 */
#include "translators/text/PrefTransDelimExportView.h"

#include "toolkit/table/TableBoolColumn.h"
#include "toolkit/table/TableListView.h"
#include "translators/text/pimTranslatorDelim.h"

namespace {

constexpr char kLabelColumn[] = "label";

} // namespace

PrefTransDelimExportView::PrefTransDelimExportView(const FormatContext& context, const char* key,
                                                   const char* label, const char* templateFolder)
    : PrefTransDelimView(context, key, label, templateFolder) {
    AddTable("list", kFirstRow + kRowStep);
    Table()->SetDraggingFlag(TABLE_DRAG_REORDER);
    Table()->AddColumn(
        new TableBoolColumn(kExportColumn, "Export", 58, kFixedColumn, 0, TABLE_MARK_CROSS));
    Table()->AddColumn(
        new TableColumn(kFieldColumn, "Data Field", 104, kFixedColumn | TABLE_COLUMN_NOT_EDITABLE));
    Table()->AddColumn(new TableColumn(kLabelColumn, "Label", 105, kFixedColumn));
    AddFormatMenus("Include Data Field Label As First Record",
                   "Surround Each Data Field With Quotes");
    MarkFirstRecordOption();
}

TableListItem* PrefTransDelimExportView::AddItem(int32 code, const char* name, const char* label) {
    TableListItem* row = AddRow(code, name);
    row->SetBool(kExportColumn, true);
    row->SetString(kLabelColumn, label);
    return row;
}

void PrefTransDelimExportView::Save() {
    if (!SaveToLiveTranslator())
        std::fprintf(stderr, "Unable to locate translator (%s)\n", Name());
}

void PrefTransDelimExportView::Save(pimTranslatorDelim* translator) {
    PrefTransDelimView::Save(translator);
    // Rows that are not ticked are saved too, with location 0, so that their place and label
    // survive a restore.
    for (int32 index = 0; const TableListItem* row = Table()->ItemAt(index); ++index) {
        const int32 category = CategoryOf(row->Uid());
        translator->SetColumn(row->CellAt(kExportColumn).FindBool() ? 1 : 0, category,
                              static_cast<uint32>(row->Uid() - category),
                              row->CellAt(kLabelColumn).FindString());
    }
}

void PrefTransDelimExportView::Restore(pimTranslatorDelim* translator) {
    PrefTransDelimView::Restore(translator);
    int32 placed = 0;
    // The first `placed` rows are already in their final order. With rows A, B, C and columns C,
    // A, the table becomes C, A, B, and B keeps its default tick and label.
    for (const pimTranslateColumn* column : translator->Columns()) {
        const int32 index = Table()->IndexOfUid(column->Code());
        // Skips a code that has no row, where the index is negative, and a repeated code, whose
        // row already stands among the placed ones.
        if (index < placed)
            continue;
        TableListItem* row = Table()->ItemAt(index);
        row->SetBool(kExportColumn, column->location != 0);
        row->SetString(kLabelColumn, column->label);
        Table()->MoveItem(index, placed++);
    }
    Table()->Invalidate();
}
