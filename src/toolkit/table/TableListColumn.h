#pragma once

#include "foundation/text/LibStringList.h"
#include "toolkit/table/TableColumn.h"

/// Text that is chosen from a list. A cell's text joins the choices when the cell is edited.
class TableListColumn : public TableColumn {
public:
    /// The choices are borrowed; with null the column keeps its own. `readOnly` allows no typing.
    TableListColumn(const char* name, const char* label, float width, uint32 flags = 0,
                    float minimumWidth = 0, LibStringList* choices = nullptr,
                    bool readOnly = false);

    /// Ignores the empty text and one that is there already.
    void AddItem(const char* text);
    /// Leaves borrowed choices alone.
    void MakeEmpty() { m_ownChoices.Clear(); }
    const LibStringList& Choices() const { return *m_choices; }
    /// The list drops as soon as an edit starts.
    void SetAutoPop(bool autoPop) { m_autoPop = autoPop; }

    TableCellType Type() const override { return TABLE_CELL_STRING; }
    void SetEditValue(TableListItem* row, bool clicked) override;
    /// "chosen" is true when a choice was taken from the list, even the one that the cell showed.
    void DescribeEdit(BMessage& edit) const override;

protected:
    std::unique_ptr<BView> CreateEditView(BRect frame, const BView& table) override;

private:
    LibStringList m_ownChoices;
    LibStringList* m_choices;
    bool m_readOnly;
    bool m_autoPop = false;
};
