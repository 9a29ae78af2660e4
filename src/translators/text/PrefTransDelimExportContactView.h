#pragma once

#include "translators/text/PrefTransDelimExportView.h"

class PrefTransDelimExportContactView : public PrefTransDelimExportView {
public:
    PrefTransDelimExportContactView(const FormatContext& context, const char* key,
                                    const char* label);

    using PrefTransDelimExportView::Restore;
    /// Starts afresh when a row no longer stands for the kind that it names, as in another file.
    void Restore() override;

private:
    void AddFields() override;
    int32 CategoryOf(int32 code) const override;
};
