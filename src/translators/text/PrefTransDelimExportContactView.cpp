/*
 * Fills the table of contact fields for a delimited export and checks restored rows against the
 * fields that exist now. Both AddFields and Restore look fields up by code in the export choices,
 * so a row's uid has to be such a code.
 */
#include "translators/text/PrefTransDelimExportContactView.h"

#include "toolkit/table/TableListView.h"
#include "translators/text/ContactFields.h"
#include "translators/text/ContactLabels.h"
#include "translators/text/pimTranslatorDelim.h"

#include <algorithm>

PrefTransDelimExportContactView::PrefTransDelimExportContactView(const FormatContext& context,
                                                                 const char* key, const char* label)
    : PrefTransDelimExportView(context, key, label, "Templates/Export/Contact") {
    BuildFields();
}

void PrefTransDelimExportContactView::Restore() {
    const auto fields = contact_field::Choices(Formats(), contact_field::Direction::kExport);
    // A code that is gone, or whose name has changed, discards the whole table for the defaults.
    // The loop must end there, as its rows are replaced.
    for (int32 index = 0; const TableListItem* row = Table()->ItemAt(index); ++index) {
        const auto field = std::ranges::find(fields, row->Uid(), &contact_field::Choice::code);
        if (field == fields.end() || field->name != row->CellAt(kFieldColumn).FindString()) {
            MarkNoTemplate();
            return BuildFields();
        }
    }
}

// The rows start as a new data file exports: its fields first, the others after them, left out.
void PrefTransDelimExportContactView::AddFields() {
    const auto fields = contact_field::Choices(Formats(), contact_field::Direction::kExport);
    pimTranslatorDelim defaults;
    // SetExportDefaults receives no context of its own, so the translator needs one first.
    defaults.Use(&Formats());
    contact_field::SetExportDefaults(defaults);
    for (const pimTranslateColumn* column : defaults.Columns()) {
        const auto field = std::ranges::find(fields, column->Code(), &contact_field::Choice::code);
        if (field == fields.end())
            continue;
        TableListItem* row = AddItem(field->code, field->name, column->label);
        // Location 0 marks a column that is left out; its row is still listed, unticked.
        row->SetBool(kExportColumn, column->location != 0);
    }
}

int32 PrefTransDelimExportContactView::CategoryOf(int32 code) const {
    // Unqualified, the name would find this method again and recurse without end.
    return contact_field::CategoryOf(code);
}
