#pragma once

#include "platform/app/BMessenger.h"
#include "toolkit/table/TableBoolColumn.h"
#include "toolkit/table/TableListView.h"

/// Its boxes count as soon as they are toggled, not only when the edit ends.
class TablePromptBoolColumn : public TableBoolColumn {
public:
    using TableBoolColumn::TableBoolColumn;

    // Posted, since the click that starts an edit toggles before the table knows of the edit.
    void EditViewMouseDown() override { BMessenger(Parent()).SendMessage(kToggled); }

    /// What it sends to its table.
    static constexpr uint32 kToggled = 'tbox';
};
