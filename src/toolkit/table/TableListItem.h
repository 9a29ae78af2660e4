#pragma once

#include "foundation/BlockPool.h"
#include "platform/interface/lists/BListItem.h"
#include "platform/support/Color.h"
#include "toolkit/table/TableCells.h"

class TableColumn;
class TableListView;

/// A row of a table, which that table alone may hold: its cells follow the table's columns. Its
/// setters do not redraw it, and ignore a name that no column has.
class TableListItem : public BListItem, public TableCells {
public:
    // A large file makes one or more of these for each contact, so they are cut side by side
    // from a pool of their own.
    static void* operator new(size_t size) { return BlockPoolOf<TableListItem>::Allocate(size); }
    static void operator delete(void* block, size_t size) {
        BlockPoolOf<TableListItem>::Release(block, size);
    }

    TableListItem(int32 uid, TableListView* owner, uint32 level = 0, bool superItem = false,
                  bool expanded = false, float minimumHeight = 0);
    TableListItem(const TableListItem&) = delete;
    ~TableListItem() override;

    using TableCells::SetBool;
    using TableCells::SetDate;
    using TableCells::SetFloat;
    using TableCells::SetInt32;
    using TableCells::SetString;
    void SetString(const char* column, const char* text);
    void SetInt32(const char* column, int32 value);
    /// Shown in the column's format.
    void SetFloat(const char* column, float value);
    void SetBool(const char* column, bool value);
    void SetDate(const char* column, const LibDate& date, const LibLocaleDate& format);
    /// The cells from `index` on are owed from now, until one of them is used: then the owner
    /// fills them, through `TableListView::FillOwedCells`.
    void OweFrom(int32 index) { TableCells::OweFrom(index); }
    /// Null when there is no such column, or the row is older than it and was never given a value.
    TableCell* FindCell(const char* column);
    using TableCells::CellAt;
    /// For reading: an empty cell where `FindCell` would give null.
    const TableCell& CellAt(const char* column) const;

    int32 Uid() const { return m_uid; }
    TableListView* Owner() const { return m_owner; }
    /// A super item has the triangle that expands and collapses it.
    bool IsSuperItem() const { return m_superItem; }
    void SetSuperItem(bool superItem) { m_superItem = superItem; }
    using BListItem::SetOutlineLevel;
    /// A row that is not selectable can be selected, but does not look it.
    bool IsSelectable() const { return m_selectable; }
    void SetSelectable(bool selectable) { m_selectable = selectable; }
    /// A locked row is grey, and is neither edited nor dragged.
    bool IsEditable() const { return m_editable; }
    void MakeEditable(bool editable);
    rgb_color FontColor() const { return m_fontColor; }
    void SetFontColor(rgb_color color) { m_fontColor = color; }
    void* UserData() const { return m_userData; }
    /// The record is always borrowed.
    void SetUserData(void* record) { m_userData = record; }

    /// All four sides are -1 when the cell is not shown.
    BRect ItemColumnFrame(int32 column, TableListView* table) const;
    float ExpanderShift(int32 column, TableListView* table) const;
    /// Cuts the cell's display text for a column of that width.
    void UpdateColumnWidth(int32 column, float width);

    void DrawItem(BView* owner, BRect frame, bool complete = false) override;
    void Update(BView* owner, const BFont* font) override;
    /// `width` is the room for the text. Answers as `TableCell::SetWidth` does.
    virtual float ColumnWidthChanged(int32 column, float width, const BFont& font);
    /// Called for the rows in view when the columns were reordered.
    virtual void FrameChanged(int32 column, BRect frame, TableListView* table) {}

    bool operator==(const TableListItem&) const { return false; }
    bool operator>(const TableListItem&) const { return false; }
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copies nothing, as an item's base does.
    TableListItem& operator=(const TableListItem&) { return *this; }

private:
    friend class TableListView;
    friend class TableCells;

    /// Whether the table may take the row: only its owner, and only while no table holds it.
    bool IsFreeFor(const TableListView& table) const { return !m_held && m_owner == &table; }
    BRect CellFrame(const TableColumn& column, const TableListView& table, BRect row) const;
    void DrawArrow(TableListView& table, const TableColumn& expander, BRect cell) const;

    /// The only table that may hold the row.
    TableListView* m_owner;
    void* m_userData = nullptr;
    int32 m_uid;
    float m_minimumHeight;
    rgb_color m_fontColor;
    bool m_superItem;
    bool m_editable = true;
    bool m_selectable = true;
    /// The owner holds the row now, shown or under a collapsed row.
    bool m_held = false;
};
