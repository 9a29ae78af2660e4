#pragma once

#include <memory>
#include <vector>

#include "platform/interface/lists/BListView.h"
#include "toolkit/table/RowsByUid.h"
#include "toolkit/table/TableColumnList.h"
#include "toolkit/table/TableListItem.h"
#include "toolkit/table/TableMessages.h"

class AddOnMenuProxy;
class LibScrollView;
class LibStringList;
class TableDragProxy;
class TableDropHandler;
class TableLayout;

/// The second argument of `TableListView::ColumnChanged`.
enum TableColumnChange : int32 {
    TABLE_CHANGE_SHOWN = 1,
    /// A click, drag or resize in the header ended.
    TABLE_CHANGE_HEADER = 2,
    TABLE_CHANGE_SORTING = 3,
    TABLE_CHANGE_ORDER = 4,
};

enum TableDraggingFlag : uint32 {
    TABLE_DRAG_REORDER = 0x2,
    /// The selected rows are dragged out, as the message that the drag proxy builds.
    TABLE_DRAG_OUT = 0x4,
};

/// Losing the keyboard focus ends an edit and clears the selection.
constexpr int32 TABLE_DESELECT_WITHOUT_FOCUS = 0x2;

/// Rows of typed cells under a header, flat or as an outline, that the user can sort, rearrange and
/// edit in place.
///
/// The table destroys the columns and rows that it holds when it goes. `RemoveItem` and `MakeEmpty`
/// hand rows back to the caller; to be rid of them, use `DeleteItem` and `DeleteAllItems`.
///
/// The list view's indexes count the shown rows. An outline also has the full list, which includes
/// the rows under collapsed ones, and which the indexes given for adding and removing refer to.
/// A flat table's full list is empty.
class TableListView : public BListView {
public:
    using SortFunction = int (*)(const TableListItem* a, const TableListItem* b, int32 column);

    /// Add `*container` to the window, not the table. It owns the table, and its border and scroll
    /// bars lie outside `frame`.
    TableListView(BRect frame, LibScrollView** container, const char* name,
                  uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                  uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE,
                  list_view_type type = B_SINGLE_SELECTION_LIST, bool hierarchical = false,
                  bool horizontal = true, bool vertical = true, bool corner = false,
                  border_style border = B_FANCY_BORDER, int horizontalStrip = 0,
                  int verticalStrip = 0, bool columnsMenu = false, int32 options = 0);
    ~TableListView() override;

    LibScrollView* Container() const { return m_container; }
    TableColumnLabelView* HeaderView() const { return m_header; }
    /// Null unless the constructor was asked for it.
    AddOnMenuProxy* ColumnsMenu() const { return m_columnsMenu; }

    // Behaviour and look.
    /// See TableMessages.h.
    void SetNotify(bool notify) { m_notify = notify; }
    void AllowDeleteKey(bool allow) { m_allowDeleteKey = allow; }
    void SetDraggingFlag(uint32 flags) { m_draggingFlags = flags; }
    /// Both are borrowed.
    void SetDragProxy(TableDragProxy* proxy) { m_dragProxy = proxy; }
    void SetDropHandler(TableDropHandler* handler) { m_dropHandler = handler; }
    /// The indent of each outline level.
    void SetStagger(int32 pixels) { m_stagger = pixels; }
    rgb_color SelectColor() const { return m_selectColor; }
    rgb_color HorzGridColor() const { return m_horzGridColor; }
    bool HasHorzGrid() const { return m_horzGrid; }
    void SetHorzGrid(bool grid) { m_horzGrid = grid; }

    // Columns. An index counts them in the order of adding, whatever order they are shown in.
    /// Takes the column over, unless the answer is false.
    virtual bool AddColumn(TableColumn* column);
    /// These destroy the columns.
    virtual bool RemoveColumn(TableColumn* column);
    bool RemoveColumn(const char* name);
    virtual bool RemoveColumns(TableColumn* first, int32 count);
    int32 CountColumns() const { return m_columns.Size(); }
    int32 CountShownColumns() const;
    TableColumn* ColumnAt(int32 index) const { return m_columns.Get(index); }
    TableColumn* ColumnAt(const char* name) const { return m_columns.Find(name); }
    TableColumn* ColumnLabelAt(const char* label) const;
    int32 IndexOfColumn(const char* name) const;
    int32 IndexOfColumn(const TableColumn* column) const { return m_columns.IndexOf(column); }
    /// Appends the names that begin with the prefix.
    void GetColumnNames(const char* prefix, LibStringList& names) const;
    /// From left to right, the hidden ones included.
    const std::vector<TableColumn*>& DisplayColumns() const { return m_displayOrder; }
    /// The same as indexes.
    std::vector<int32> DisplayOrder() const;
    /// One index for each column. A bad or repeated one ends the order there.
    virtual bool SetDisplayOrder(const int32* order);
    /// Hides or shows a column as the columns menu does.
    void ExtractColumn(const char* label, bool hide);
    void ExtractColumn(TableColumn* column, bool hide);
    /// The focus column's label is coloured. -1 is none.
    virtual void SetColumnFocus(int32 index);
    int32 ExpanderColumn() const { return m_expanderColumn; }
    void SetExpanderColumn(int32 index) { m_expanderColumn = index; }
    void ScrollToColumn(const TableColumn* column);
    /// Empties the column's cell in every shown row.
    void ClearColumn(int32 index, bool redraw = true);
    void ClearColumn(const char* name, bool redraw = true);
    /// Null when there is no such shown row, column or cell.
    TableCell* GetCell(int32 row, const char* column) const;
    void ColumnsChanged();
    /// With `fit`, the table scrolls back when it shows more than there is.
    void UpdateColumnSizesDataRectSizeScrollBars(bool fit = true);

    void PrintToStream() const { m_columns.PrintToStream(); }

    void Archive(TableLayout& layout);
    /// Sort keys come back in the layout's order of columns.
    void Restore(TableLayout& layout);

    // Rows. The list view's forms that take a `BListItem` accept only a `TableListItem`, and each
    // form refuses a row made for another table.
    virtual bool AddItem(TableListItem* row);
    virtual bool AddItem(TableListItem* row, int32 index);
    bool AddItem(BListItem* item) final;
    bool AddItem(BListItem* item, int32 index) final;
    /// As the last child of `parent`, in an outline.
    virtual bool AddUnder(TableListItem* row, TableListItem* parent);
    bool AddList(BList* rows) override;
    bool AddList(BList* rows, int32 index) override;
    /// Descendants are removed along with their row.
    virtual bool RemoveItem(TableListItem* row);
    bool RemoveItem(BListItem* item) final;
    TableListItem* RemoveItem(int32 index) override;
    bool RemoveItems(int32 index, int32 count) override;
    void MakeEmpty() override { MakeEmptyPrivate(); }
    void MakeEmptyPrivate();
    /// Removes the row through `RemoveItem`, and destroys it and its descendants.
    bool DeleteItem(TableListItem* row);
    /// `DeleteItem` for the first selected row.
    void RemoveCurrentSelection();
    /// Empties the table and destroys its rows. An override of `MakeEmpty` may call it.
    void DeleteAllItems();

    TableListItem* ItemAt(int32 index) const;
    // These see the shown rows only, and find the first one with the uid.
    TableListItem* ItemAtUid(int32 uid) const;
    TableListItem* FindByUniqueId(int32 uid) const { return ItemAtUid(uid); }
    int32 IndexOfUid(int32 uid) const { return IndexOf(ItemAtUid(uid)); }
    int32 NextUid() const;

    void SelectByUid(int32 uid);
    void SelectAll();
    /// -1 without a selection.
    int32 CurrentSelectionUid() const;
    int32 CountCurrentSelection() const { return CountSelected(); }
    TableListItem* GetSelectedAtOccurance(int32 nth) const { return ItemAt(CurrentSelection(nth)); }

    // The outline.
    virtual void Expand(TableListItem* row);
    virtual void Collapse(TableListItem* row);
    bool IsExpanded(int32 fullListIndex) const;
    TableListItem* Superitem(const TableListItem* row) const;
    /// All descendants, not only the children.
    int32 FullListNumberOfSubitems(const TableListItem* row) const;
    int32 FullListCountItems() const { return static_cast<int32>(m_fullList.size()); }
    bool FullListIsEmpty() const { return m_fullList.empty(); }
    TableListItem* FullListItemAt(int32 index) const;
    TableListItem* FullListFirstItem() const { return FullListItemAt(0); }
    TableListItem* FullListLastItem() const { return FullListItemAt(FullListCountItems() - 1); }
    bool FullListHasItem(const TableListItem* row) const { return FullListIndexOf(row) >= 0; }
    int32 FullListIndexOf(const TableListItem* row) const;
    int32 FullListIndexOf(BPoint point) const { return FullListIndexOf(ItemAt(IndexOf(point))); }
    int32 FullListCurrentSelection(int32 nth = 0) const;
    /// Stops at the first row for which the function answers true.
    bool FullListDoForEach(bool (*function)(TableListItem*));
    bool FullListDoForEach(bool (*function)(TableListItem*, void*), void* argument);

    // Sorting. Columns that are not sortable are ignored, and adding a row does not sort.
    /// -1 leaves no key.
    virtual void SetSortKey(int32 index);
    virtual void AddSortKey(int32 index);
    virtual void SetSortMode(int32 index, TableSortMode mode);
    /// Ascending, descending, none, and round again.
    void ReverseSortMode(int32 index);
    void SetSorting(int32 count, const int32* keys, const TableSortMode* modes);
    /// Fills the arrays, which hold an entry for each column, and returns the number of keys.
    int32 Sorting(int32* keys, TableSortMode* modes) const;
    bool IsSortKey(const TableColumn* column) const;
    TableColumn* FirstSortKey() const { return m_sortKeys.empty() ? nullptr : m_sortKeys.front(); }
    /// Orders the siblings of an outline, which stay as they are without it.
    void SetSortFunction(SortFunction function) { m_sortFunction = function; }
    /// Equal rows keep their order. Of the selected rows only the first stays selected.
    void SortItems();
    /// Where the sort keys put a row that is not yet shown: after the rows that equal it. The end
    /// when there are no keys, and in an outline.
    int32 SortedIndexOf(const TableListItem* row) const;

    // Editing in place. Only a selected, editable row can be edited.
    /// `toggle` inverts a check box at once.
    bool EditCell(TableColumn* column, TableListItem* row, bool toggle = false);
    bool EditCell(const char* column, TableListItem* row);
    /// Edits the next cell that allows it after a display position, and leaves `position` there.
    void EditNextCell(int32& position, TableListItem* row);
    /// Ends an edit and stores its value. Returns the column's index, or -1.
    int32 ClearCurrentEdit(bool notify = true);
    void NotifyInCellEdit();
    /// Both are null between edits.
    TableColumn* EditColumn() const { return m_editColumn; }
    TableListItem* EditItem() const { return m_editRow; }

    // Hooks.
    /// `change` is a `TableColumnChange`; `index` is -1 when it concerns no single column.
    virtual void ColumnChanged(int32 index, int32 change) {}
    virtual void ColumnWidthChanged(int32 index, float width);
    virtual void DisplayOrderChanged(const int32* order);
    virtual void SortingChanged() {}
    virtual void BeginSortItems() {}
    virtual void EndSortItems() {}
    /// Fills the cells that a row of this table owes (`TableCells::OweFrom`), at their first use.
    /// Runs under the lock of the row's window.
    virtual void FillOwedCells(TableListItem& row) {}
    /// A click with another button than the first, after the row under it was selected.
    virtual void ProcessPopupMenu(const BPoint& where) {}

    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void FrameResized(float width, float height) override;
    using BListView::ScrollTo;
    void ScrollTo(BPoint where) override;
    void MakeFocus(bool focus = true) override;
    void SelectionChanged() override;

private:
    friend class TableColumn;
    friend class TableColumnLabelView;
    friend class TableListItem;

    using Rows = std::vector<TableListItem*>;

    /// The columns menu sends this with "item" and "marked".
    static constexpr uint32 kColumnsMenuChoice = 1000;

    void CreateContainer(uint32 resizingMode, uint32 flags, bool horizontal, bool vertical,
                         bool corner, border_style border, int horizontalStrip, int verticalStrip);
    void CreateColumnsMenu(border_style border);
    void Post(const BMessage& message) const;
    void AcceptDrop(BMessage* message);
    void ShowDropTarget(bool show);

    // TableListViewColumns.cpp
    TableColumn* DetachColumn(TableColumn* column);
    void ForgetDeletedColumn(TableColumn* column);
    void AddToColumnsMenu(const TableColumn& column);
    int32 DisplayPosition(const TableColumn* column) const;
    void MoveColumn(TableColumn* column, int32 position);
    void LayOutColumnsFrom(const TableColumn& column, bool fit);
    void InvalidateSpan(float left, float right);

    // TableListViewRows.cpp and TableListViewOutline.cpp
    bool AddItemPrivate(TableListItem* row, int32 index);
    bool AddListPrivate(BList* rows, int32 index);
    bool InsertIntoOutline(TableListItem* row, int32 index);
    void RemoveFromOutline(int32 index, int32 count);
    /// The full list of an outline, or else the shown rows.
    int32 CountHeldRows() const { return m_hierarchical ? FullListCountItems() : CountItems(); }
    TableListItem* HeldRowAt(int32 index) const;
    void Release(TableListItem* row);
    void ForgetDeletedRow(TableListItem* row);
    /// Indexes of the full list: the first after `index` of at most that level, and the last
    /// before it of a lower one, or -1.
    int32 NextUpToLevel(int32 index, uint32 level) const;
    int32 PreviousBelowLevel(int32 index, uint32 level) const;
    int32 EndOfSubtree(int32 index) const;
    bool SetRowExpanded(TableListItem* row, bool expanded);
    bool MoveRow(int32 from, int32 to);
    float Indent(const TableListItem& row) const;
    /// The x beyond which no indented cell reaches.
    float IndentLimit() const { return m_indentLimit; }
    const BBitmap* Arrow(bool expanded) const { return m_arrows[expanded].get(); }

    // TableListViewSorting.cpp
    TableColumn* SortableColumn(int32 index) const;
    void ClearSortKeys();
    void AppendSortKey(TableColumn* column);
    /// Sorts once, after the changes, in place of every sort that they ask for.
    void SortAfter(const std::function<void()>& changes);
    /// Both sort one cell at a time, without the keys that a whole sort makes once per cell.
    static int PlainBListSortFunc(BListItem** a, BListItem** b);
    int CompareRows(const TableListItem* a, const TableListItem* b) const;
    void SortPlainRows();
    void SortOutline();
    void SortFullListSegment(int32 start, int32 end, Rows& sorted) const;
    std::vector<int32> SortItemsInThisLevel(int32 start, int32 end) const;

    // TableListViewEditing.cpp and TableListViewInput.cpp
    BRect EditFrame(const TableColumn& column, const TableListItem& row);
    void PlaceEditView();
    void CloseEditView();
    void RevealEdit();
    bool EnterTakenByRow();
    bool EditFirstCell();
    void TabToNextCell();
    void LeaveByTab();
    bool EditByTyping(const char* bytes, int32 numBytes);
    void DeleteSelectedRow();
    void Click(BPoint where, TableListItem* row);
    bool TrackDrag(BPoint start, int32 index);
    bool WaitForDrag(BPoint start, const TableListItem& row);
    void DragRowsOut(BRect outline);
    void TrackReordering(int32 index);

    TableColumnLabelView* m_header = nullptr;
    LibScrollView* m_container = nullptr;
    AddOnMenuProxy* m_columnsMenu = nullptr;
    TableDropHandler* m_dropHandler = nullptr;
    TableDragProxy* m_dragProxy = nullptr;

    TableColumnList m_columns;
    std::vector<TableColumn*> m_displayOrder;
    int32 m_expanderColumn = -1;
    float m_indentLimit = 0;

    const bool m_hierarchical;
    Rows m_fullList;
    /// Every row that the table holds.
    RowsByUid m_rowsByUid;

    std::vector<TableColumn*> m_sortKeys;
    SortFunction m_sortFunction = nullptr;
    bool m_sortDeferred = false;
    bool m_sortOwed = false;

    TableListItem* m_editRow = nullptr;
    TableColumn* m_editColumn = nullptr;
    bool m_startingEdit = false;

    std::unique_ptr<BBitmap> m_arrows[2];
    int32 m_stagger = 10;
    rgb_color m_selectColor;
    rgb_color m_horzGridColor;
    bool m_horzGrid = true;
    bool m_dropTarget = false;

    int32 m_options;
    uint32 m_draggingFlags = 0;
    bool m_notify = false;
    bool m_allowDeleteKey = false;
};
