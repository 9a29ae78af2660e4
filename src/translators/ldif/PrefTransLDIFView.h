#pragma once

#include "translators/KindRowsPanel.h"
#include "translators/ldif/pimTranslatorLDIF.h"

/// The kinds that the LDIF attributes stand for.
class PrefTransLDIFView : public KindRowsPanel<pimTranslatorLDIF> {
public:
    PrefTransLDIFView(const FormatContext& context, const char* key, const char* label);

    bool Validate() override;
    void SetDefault() override {}
};
