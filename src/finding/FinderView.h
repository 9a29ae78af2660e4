#pragma once

#include "platform/interface/BView.h"

class BStringView;
class TableListColumn;
class TableListView;

constexpr uint32 MSG_FIND_CRITERIA_SELECTED = 'fisl';

/// One tab of the find window: a table with a row for each criterion, and the caption under which
/// the window puts the results.
class FinderView : public BView {
public:
    enum Column : int32 { kAction, kField, kComparison, kValue };

    FinderView(BRect frame, const char* name);

    TableListView* Criteria() const { return m_criteria; }
    TableListColumn* FieldColumn() const { return m_fieldColumn; }
    BStringView* ResultsLabel() const { return m_resultsLabel; }
    /// Where the table of results belongs.
    BRect ResultsFrame() const;

private:
    TableListColumn* AddChoiceColumn(const char* name, const char* label, float width);

    TableListColumn* m_fieldColumn;
    TableListView* m_criteria;
    BStringView* m_resultsLabel;
};
