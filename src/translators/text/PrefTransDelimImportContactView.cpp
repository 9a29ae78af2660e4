/*
 * Connects the import table to the contact fields: it lists them, lets the heading line of a file
 * propose columns, and saves each row as a category and an offset. The base class decides when
 * each of these happens.
 */
#include "translators/text/PrefTransDelimImportContactView.h"

#include "translators/text/ContactFields.h"
#include "translators/text/ContactLabels.h"
#include "translators/text/pimTranslatorDelim.h"

PrefTransDelimImportContactView::PrefTransDelimImportContactView(const FormatContext& context,
                                                                 const char* key, const char* label)
    : PrefTransDelimImportView(context, key, label, "Guides/Import/Contact",
                               "Templates/Import/Contact") {
    // Calls the `AddFields` of this class, which the base constructors cannot reach.
    BuildFields();
}

void PrefTransDelimImportContactView::AddFields() {
    for (const auto& field : contact_field::Choices(Formats(), contact_field::Direction::kImport))
        AddField(field.code, field.name);
}

bool PrefTransDelimImportContactView::ProposeColumns(std::string_view text,
                                                     pimTranslatorDelim& translator) const {
    // Runs from `Validate` once the separator is guessed. When it returns true, the translator is
    // shown through `Restore`.
    return contact_field::ProposeColumns(Formats(), text, translator);
}

void PrefTransDelimImportContactView::SaveRow(pimTranslatorDelim& translator, int32 location,
                                              int32 code, const char* name) const {
    // The name finds the row again in a data file whose kinds have other uids.
    const int32 category = contact_field::CategoryOf(code);
    // The code is split so that category and offset add up to it again: category 300 and code 304
    // would give offset 4.
    translator.SetColumn(location, category, static_cast<uint32>(code - category), name);
}
