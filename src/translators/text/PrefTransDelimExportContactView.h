#pragma once

#include "translators/text/PrefTransDelimExportView.h"

class PrefTransDelimExportContactView : public PrefTransDelimExportView {
public:
    PrefTransDelimExportContactView(const char* key, const char* label);

private:
    void AddFields() override;
    int32 CategoryOf(int32 code) const override;
};
