/*
 * An import panel for contacts that, besides listing and saving its fields, can propose an
 * assignment from the text of the file itself.
 */
#pragma once

#include "translators/text/PrefTransDelimImportView.h"

class PrefTransDelimImportContactView : public PrefTransDelimImportView {
public:
    PrefTransDelimImportContactView(const FormatContext& context, const char* key,
                                    const char* label);

private:
    void AddFields() override;
    bool ProposeColumns(std::string_view text, pimTranslatorDelim& translator) const override;
    void SaveRow(pimTranslatorDelim& translator, int32 location, int32 code,
                 const char* name) const override;
};
