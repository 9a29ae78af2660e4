#include "translators/text/PrefTransDelimExportContactView.h"

#include "toolkit/table/TableListView.h"
#include "translators/text/ContactFields.h"

#include <algorithm>

PrefTransDelimExportContactView::PrefTransDelimExportContactView(const char* key, const char* label)
    : PrefTransDelimExportView(key, label, "Templates/Export/Contact") {
    BuildFields();
}

void PrefTransDelimExportContactView::Restore() {
    const auto fields = contact_field::Choices(contact_field::Direction::kExport);
    for (int32 index = 0; const TableListItem* row = Table()->ItemAt(index); ++index) {
        const auto field = std::ranges::find(fields, row->Uid(), &contact_field::Choice::code);
        if (field == fields.end() || field->name != row->CellAt(kFieldColumn).FindString()) {
            MarkNoTemplate();
            return BuildFields();
        }
    }
}

void PrefTransDelimExportContactView::AddFields() {
    for (const auto& field : contact_field::Choices(contact_field::Direction::kExport))
        AddItem(field.code, field.name, field.label);
}

int32 PrefTransDelimExportContactView::CategoryOf(int32 code) const {
    return contact_field::CategoryOf(code);
}
