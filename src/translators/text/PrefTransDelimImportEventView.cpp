/*
 * Lists a fixed set of event fields for an import and saves each assigned row under its whole
 * code. It proposes no columns of its own, so after a file is chosen the rows start unassigned.
 */
#include "translators/text/PrefTransDelimImportEventView.h"

#include "translators/text/EventFields.h"
#include "translators/text/pimTranslatorDelim.h"

namespace {

using namespace event_field;

// An import sets the fields in this order.
constexpr Choice kFields[] = {
    {kTitle, "Title"},       {kStartTime, "Start Time"}, {kStartDate, "Start Date"},
    {kType, "Type"},         {kEndTime, "End Time"},     {kCategory, "Category"},
    {kLocation, "Location"}, {kAccess, "Access"},        {kNotes, "Notes"},
    {kPriority, "Priority"}, {kReminder, "Alert"},
};

} // namespace

PrefTransDelimImportEventView::PrefTransDelimImportEventView(const FormatContext& context,
                                                             const char* key, const char* label)
    : PrefTransDelimImportView(context, key, label, "Guides/Import/Event",
                               "Templates/Import/Event") {
    BuildFields();
}

void PrefTransDelimImportEventView::AddFields() {
    // The table's order matters beyond display, because `Save` walks the rows from the top and so
    // hands the columns to the translator in this order.
    for (const auto& [code, name] : kFields)
        AddField(code, name);
}

void PrefTransDelimImportEventView::SaveRow(pimTranslatorDelim& translator, int32 location,
                                            int32 code, const char*) const {
    // The code goes in undivided, with offset 0. No label is stored, so a row is found again by
    // its code.
    translator.SetColumn(location, code, 0, nullptr);
}
