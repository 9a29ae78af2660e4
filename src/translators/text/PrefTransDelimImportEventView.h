/*
 * An import panel for events that relies on the base class for everything except its rows and
 * their saving.
 */
#pragma once

#include "translators/text/PrefTransDelimImportView.h"

class PrefTransDelimImportEventView : public PrefTransDelimImportView {
public:
    PrefTransDelimImportEventView(const FormatContext& context, const char* key, const char* label);

private:
    void AddFields() override;
    void SaveRow(pimTranslatorDelim& translator, int32 location, int32 code,
                 const char* name) const override;
};
