/*
 * Fills the export table with event fields, each named and labelled from the same list.
 */
#include "translators/text/PrefTransDelimExportEventView.h"

#include "translators/text/EventFields.h"

// The rows are built here because `AddFields` is pure virtual while the base constructor runs.
PrefTransDelimExportEventView::PrefTransDelimExportEventView(const FormatContext& context,
                                                             const char* key, const char* label)
    : PrefTransDelimExportView(context, key, label, "Templates/Export/Event") {
    BuildFields();
}

void PrefTransDelimExportEventView::AddFields() {
    for (const auto& [code, name] : event_field::kExportChoices)
        AddItem(code, name, name);
}

int32 PrefTransDelimExportEventView::CategoryOf(int32 code) const {
    return event_field::CategoryOf(code);
}
