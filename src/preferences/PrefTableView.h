#pragma once

#include "preferences/LibPreferenceView.h"
#include "toolkit/table/TableColumn.h"

class LibPictureButton;

/// A panel that edits a list in a table, with buttons to add, remove and perhaps move rows.
/// Subclasses add the columns, and pass every message on to this class.
class PrefTableView : public LibPreferenceView {
public:
    static constexpr uint32 kSelectionChanged = 'sitm';
    static constexpr uint32 kFixedColumn =
        TABLE_COLUMN_FIXED_POSITION | TABLE_COLUMN_FIXED_WIDTH | TABLE_COLUMN_NOT_HIDEABLE;

    /// An `ordered` table has Up and Down buttons, and its rows can be dragged.
    PrefTableView(const char* key, const char* label, bool atLeastOneRow, int tableBottom,
                  bool outline, bool ordered);

    void MessageReceived(BMessage* message) override;

    using LibPreferenceView::Restore;
    using LibPreferenceView::Save;
    using LibPreferenceView::Validate;
    bool Validate() override;
    /// The rows' "uid"s, and a field for each column under its name.
    void Save(BMessage& archive) override;
    void Restore(const BMessage& archive) override;
    void FinishEdit() override;
    bool HasPendingEdit() const override;

    /// False keeps the selected row from the Remove button. The Delete key does not ask.
    virtual bool AboutToRemoveItem() { return true; }
    /// Brings the buttons in step with the selection.
    virtual void SetSelection();

    /// Whether no cell of the column is blank. If one is, the user is told and left editing it.
    bool ValidateEntry(const char* column, const char* itemName);
    /// Further controls go below this.
    float ButtonBottomEdge() const;

    /// Whether a cell is being edited, and its editor holds another text than the cell.
    static bool IsBeingTypedIn(const TableListView& table);

protected:
    static constexpr uint32 kSortableColumn = kFixedColumn | TABLE_COLUMN_SORTABLE;
    static constexpr float kMinimumColumnWidth = 50;
    static constexpr float kRowHeight = 10;
    static constexpr int kFullTableBottom = 245;

    TableListView* Table() const { return m_table; }
    /// Destroys the rows. An edit in progress does not make the panel dirty.
    void EmptyTable();
    TableListItem* AppendRow(int32 uid);
    /// A row that is in no table yet.
    virtual TableListItem* NewRow(int32 uid);
    /// For rows that stand for records: a new row's uid is above this, and above all rows'.
    virtual uint32 LastIssuedUid() const { return 0; }

private:
    void AddRow();
    void RemoveRow();
    void MoveRow(int32 distance);
    int32 LargestUid() const;

    TableListView* m_table = nullptr;
    LibPictureButton* m_addButton = nullptr;
    LibPictureButton* m_removeButton = nullptr;
    LibPictureButton* m_upButton = nullptr;
    LibPictureButton* m_downButton = nullptr;
    const bool m_atLeastOneRow;
    const bool m_outline;
};
