/*
 * Lays out a page from top to bottom: the criteria table with its caption, the caption of the
 * results, and the space below it. It does no searching: the window fills the field column, adds
 * the table of results, and reads the rows through the accessors.
 */
#include "finding/FinderView.h"

#include "finding/CriteriaLabels.h"
#include "platform/app/BMessage.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BStringView.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/table/TableListColumn.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

constexpr uint32 kColumnFlags = TABLE_COLUMN_SORTABLE | TABLE_COLUMN_FIXED_POSITION |
                                TABLE_COLUMN_FIXED_WIDTH | TABLE_COLUMN_NOT_HIDEABLE;
constexpr float kCriteriaBottom = 120;

} // namespace

FinderView::FinderView(BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {
    SetViewColor(theme::kPanel);
    AddChild(new BStringView(LibRect(2, 0, 100, 14), "label_c", "Criteria"));

    m_criteria = new TableListView(BRect(2, 17, frame.Width() - 18, kCriteriaBottom), nullptr,
                                   "contacts", B_FOLLOW_ALL_SIDES);
    m_criteria->SetFontSize(10);
    m_criteria->SetNotify(true);
    m_criteria->AllowDeleteKey(true);
    // The window answers this by enabling or disabling its Remove button.
    m_criteria->SetSelectionMessage(new BMessage(MSG_FIND_CRITERIA_SELECTED));
    // Dragging a row also changes the order of the conditions in the query.
    m_criteria->SetDraggingFlag(TABLE_DRAG_REORDER);

    // The columns must be added in the order of the Column enum, by which the window reads and
    // writes the cells. Their widths add up to 60 + 90 + 95 + 123 = 368, within the table's 372 in
    // the find window.
    TableListColumn* actions = AddChoiceColumn("action", "Action", 60);
    actions->AddItem(criteria::kInclude);
    actions->AddItem(criteria::kExclude);
    // Left without choices here, because they depend on the kind of record.
    m_fieldColumn = AddChoiceColumn("field", "Field", 90);
    TableListColumn* comparisons = AddChoiceColumn("compare", "Comparison", 95);
    for (const criteria::Comparison& comparison : criteria::kComparisons)
        comparisons->AddItem(comparison.label);
    m_criteria->AddColumn(new TableColumn("value", "Value", 123, kColumnFlags, 50));
    AddChild(m_criteria->Container());

    // Wide enough for the counts of a very large file.
    const float labelTop = m_criteria->Container()->Frame().bottom + 2;
    m_resultsLabel = new BStringView(LibRect(2, labelTop, 250, 14), "label_r", "Results");
    AddChild(m_resultsLabel);
}

TableListColumn* FinderView::AddChoiceColumn(const char* name, const char* label, float width) {
    auto* column = new TableListColumn(name, label, width, kColumnFlags, 20);
    column->SetAutoPop(true);
    m_criteria->AddColumn(column);
    return column;
}

BRect FinderView::ResultsFrame() const {
    // The 35 leaves room for the caption between the tables. In the find window a page measures
    // 392 by 253, which gives a frame from (2, 155) to (374, 234).
    return {2, kCriteriaBottom + 35, Bounds().Width() - 18, Bounds().Height() - 19};
}
