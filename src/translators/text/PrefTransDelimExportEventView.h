/*
 * An export panel for events that supplies its rows and splits field codes into categories.
 */
#pragma once

#include "translators/text/PrefTransDelimExportView.h"

class PrefTransDelimExportEventView : public PrefTransDelimExportView {
public:
    PrefTransDelimExportEventView(const FormatContext& context, const char* key, const char* label);

private:
    void AddFields() override;
    int32 CategoryOf(int32 code) const override;
};
