#pragma once

#include <memory>
#include <string>

#include "foundation/text/LibString.h"
#include "platform/support/BRect.h"
#include "toolkit/entry/FormattedCase.h"
#include "toolkit/table/TableCell.h"
#include "toolkit/table/TableSortMode.h"

class BMessage;
class BView;
class LibEditEntry;
class TableColumnLabelView;
class TableColumnLayout;
class TableListItem;
class TableListView;

enum TableColumnFlag : uint32 {
    /// A click on its label sorts by it. Without the flag, the table's sort operations ignore it.
    TABLE_COLUMN_SORTABLE = 0x1,
    TABLE_COLUMN_FIXED_POSITION = 0x2,
    TABLE_COLUMN_FIXED_WIDTH = 0x4,
    /// In a drag, columns that are kept to a side only change places among themselves.
    TABLE_COLUMN_KEPT_LEFT = 0x8,
    TABLE_COLUMN_KEPT_RIGHT = 0x10,
    TABLE_COLUMN_HIDDEN = 0x20,
    /// The header draws no separator after it.
    TABLE_COLUMN_JOINED = 0x40,
    TABLE_COLUMN_DRAGS_WITH_NEXT = 0x80,
    /// Carries an outline's triangles. It is always 15 pixels wide, joined and not edited.
    TABLE_COLUMN_EXPANDER = 0x100,
    /// When the expander indents this column, it indents the next one too.
    TABLE_COLUMN_PASSES_INDENT = 0x200,
    TABLE_COLUMN_TRUNCATED_LABEL = 0x400,
    /// The user cannot hide it: "Hide" and its entry in the columns menu are disabled, and
    /// dragging its label out of the header leaves it shown. It starts shown like any other.
    TABLE_COLUMN_NOT_HIDEABLE = 0x800,
    TABLE_COLUMN_NOT_EDITABLE = 0x1000,
};

/// What a cell is sorted by: the number first, then the text in the user's collation.
struct TableSortValue {
    std::string text;
    int32 number = 0;

    /// -1, 0 or 1.
    int Compare(const TableSortValue& other) const;
};

/// Shortens a text with dots to fit `width` in the plain font. `result` holds the text's length
/// plus 3 bytes.
void GetTruncatedString(const char* text, char* result, float width);

/// A column of text, and the base of the other kinds.
class TableColumn {
public:
    static constexpr int32 kDefaultMaxChars = 50;

    /// `name` is the key that rows and layouts use. `maxChars` limits an edit, in bytes.
    TableColumn(const char* name, const char* label, float width, uint32 flags = 0,
                float minimumWidth = 0, int32 maxChars = kDefaultMaxChars);
    /// Leaves its table first.
    virtual ~TableColumn();

    const char* Name() const { return m_name; }
    const char* Label() const { return m_label; }
    /// The label as the header draws it.
    const char* ShownLabel() const;
    uint32 Flags() const { return m_flags; }
    bool HasFlag(uint32 anyOf) const { return (m_flags & anyOf) != 0; }
    virtual TableCellType Type() const { return TABLE_CELL_NONE; }
    /// The column's place in the order of adding, and so of its cell in every row.
    int32 Index() const { return m_index; }
    TableListView* Parent() const { return m_table; }
    TableColumnLabelView* GetHeaderView() const;

    float Width() const { return m_width; }
    float MinimumWidth() const { return m_minimumWidth; }
    virtual void SetWidth(float width);
    /// The first and last x of a shown column.
    float Begin() const { return m_begin; }
    float End() const { return m_end; }
    bool IsPushedByExpander() const { return m_pushedByExpander; }
    bool IsShown() const { return !HasFlag(TABLE_COLUMN_HIDDEN); }
    /// Leaves the columns menu alone, unlike `TableListView::ExtractColumn`.
    void SetShown(bool shown);
    bool HasFocus() const { return m_focus; }

    /// A column that is no longer a sort key keeps its mode for the next time.
    TableSortMode SortMode() const { return m_sortMode; }
    void SetSortMode(TableSortMode mode, bool throughTable = true);
    /// Text sorts as the user's language orders it, and cells that hold no string are all equal.
    /// Fills `value`, whose text keeps its room from row to row.
    virtual void SortValue(const TableListItem* row, TableSortValue& value) const;
    int Compare(const TableListItem* a, const TableListItem* b) const;

    /// The header shows the bitmap in place of the label. Only the first one given counts.
    const BBitmap* Bitmap() const { return m_bitmap.get(); }
    void SetBitmap(const char* resourceName);
    /// Rows of palette indexes, each padded to four bytes.
    void SetBitmap(const void* bits, int width, int height);

    const char* Format() const { return m_format; }
    void SetFormat(const char* format) { m_format = format; }
    /// Applies to what is typed, not to what is shown.
    void SetCase(FormattedCase letterCase) { m_case = letterCase; }
    void SetFloat(TableListItem* row, float value);
    void SetString(TableListItem* row, const char* text);

    virtual void Archive(TableColumnLayout& entry);
    /// For a column that is in a table.
    virtual void Restore(TableColumnLayout& entry);

    virtual void DrawCell(BView* view, const BRect& rect, TableListItem* row);
    virtual void DrawColumnHeader(BView* view, BRect rect, bool sorted, float baseline);
    /// Shortens the label anew. Returns where the header must redraw it, or -1 on all sides.
    BRect TruncateText(float width);

    /// The editor, which the column keeps and owns even while it is a child of the table.
    virtual BView* SetEditView(const BRect& frame, BView* table, rgb_color color, bool& existed);
    /// Null before the first edit.
    BView* EditView() const { return m_editView.get(); }
    virtual void SetEditValue(TableListItem* row, bool clicked);
    /// Stores the editor's value in the row. False when there is no editor.
    virtual bool GetEditValue(TableListItem* row);
    virtual void EditViewMouseDown() {}
    /// Adds to an edit's `MSG_TABLE_CELL_EDITED` what the cell's new value cannot tell.
    virtual void DescribeEdit(BMessage& edit) const {}

    bool operator==(const TableColumn& other) const { return m_name == other.m_name; }
    bool operator==(const char* name) const { return m_name == name; }
    bool operator>(const TableColumn& other) const { return m_name > other.m_name; }
    virtual void PrintToStream() const;

protected:
    virtual std::unique_ptr<BView> CreateEditView(BRect frame, const BView& table);
    /// Gives a new entry the table's font size and has it hand Tab to the table.
    static std::unique_ptr<BView> AdaptEntry(std::unique_ptr<LibEditEntry> entry,
                                             const BView& table);
    /// Puts the cell's text into an editor that is an entry.
    LibEditEntry* ShowCellText(TableListItem* row);

private:
    friend class TableListView;

    void SetParent(TableListView* table) { m_table = table; }
    void SetColumnBegin(float begin) { m_begin = begin; }
    void SetColumnEnd(float end) { m_end = end; }
    void SetPushedByExpander(bool pushed) { m_pushedByExpander = pushed; }
    void SetFocus(bool focus) { m_focus = focus; }
    void DrawSortMark(BView* view, BRect rect) const;

    LibString m_name;
    LibString m_label;
    LibString m_shownLabel;
    LibString m_format = "%s";
    std::unique_ptr<BBitmap> m_bitmap;
    std::unique_ptr<BView> m_editView;
    TableListView* m_table = nullptr;
    int32 m_index = -1;
    BRect m_labelRect{-1, -1, -1, -1};
    float m_width;
    float m_minimumWidth;
    float m_begin = 0;
    float m_end = 0;
    uint32 m_flags;
    TableSortMode m_sortMode = TABLE_SORT_NONE;
    int32 m_maxChars;
    FormattedCase m_case = kCaseAsTyped;
    bool m_focus = false;
    bool m_pushedByExpander = false;
};
