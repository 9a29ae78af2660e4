#pragma once

#include "translators/text/PrefTransDelimView.h"

/// Lets the user tick, order and label the columns of an export. It keeps them for as long as it
/// lives, whatever the live translator holds.
class PrefTransDelimExportView : public PrefTransDelimView {
public:
    using PrefTransDelimView::Restore;
    using PrefTransDelimView::Save;

    void Save() override;
    void Save(pimTranslatorDelim* translator) override;
    void Restore(pimTranslatorDelim* translator) override;

protected:
    PrefTransDelimExportView(const FormatContext& context, const char* key, const char* label,
                             const char* templateFolder);

    /// The row is written until the user turns it off.
    TableListItem* AddItem(int32 code, const char* name, const char* label);
    static constexpr char kExportColumn[] = "export";
    virtual int32 CategoryOf(int32 code) const = 0;
};
