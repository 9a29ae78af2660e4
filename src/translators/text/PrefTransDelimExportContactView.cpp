#include "translators/text/PrefTransDelimExportContactView.h"

#include "translators/text/ContactFields.h"

PrefTransDelimExportContactView::PrefTransDelimExportContactView(const char* key, const char* label)
    : PrefTransDelimExportView(key, label, "Templates/Export/Contact") {
    BuildFields();
}

void PrefTransDelimExportContactView::AddFields() {
    for (const auto& field : contact_field::Choices(contact_field::Direction::kExport))
        AddItem(field.code, field.name, field.label);
}

int32 PrefTransDelimExportContactView::CategoryOf(int32 code) const {
    return contact_field::CategoryOf(code);
}
