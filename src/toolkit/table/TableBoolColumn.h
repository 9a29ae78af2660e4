#pragma once

#include "toolkit/table/TableToggleColumn.h"

constexpr uint32 TABLE_MARK_CROSS = 'xxxx';
constexpr uint32 TABLE_MARK_TICK = 'chck';

class TableBoolColumn : public TableToggleColumn {
public:
    /// Any mark but `TABLE_MARK_CROSS` is a tick.
    TableBoolColumn(const char* name, const char* label, float width, uint32 flags = 0,
                    float minimumWidth = 0, uint32 mark = TABLE_MARK_TICK);

    uint32 Mark() const { return m_mark; }
    void DrawCell(BView* view, const BRect& rect, TableListItem* row) override;
    /// The box is outlined in a lighter shade of the view's high colour.
    static void DrawCell(BView* view, const BRect& rect, bool checked, bool inset, uint32 mark);

protected:
    std::unique_ptr<BView> CreateEditView(BRect frame, const BView& table) override;

private:
    uint32 m_mark;
};
