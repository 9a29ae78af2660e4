#pragma once

#include "toolkit/table/TableToggleColumn.h"

/// Switching a row on in the editor switches the first shown row that was on off.
class TableRadioColumn : public TableToggleColumn {
public:
    TableRadioColumn(const char* name, const char* label, float width, uint32 flags = 0,
                     float minimumWidth = 0);

    void DrawCell(BView* view, const BRect& rect, TableListItem* row) override;
    static void DrawCell(BView* view, const BRect& rect, bool checked, bool inset);
    void SetEditValue(TableListItem* row, bool clicked) override;
    void EditViewMouseDown() override;

protected:
    std::unique_ptr<BView> CreateEditView(BRect frame, const BView& table) override;
};
