/*
 * Implements a text column: its width and label, its sort values, the drawing of its header and
 * cells, and the editor for its cells. Values are read from and written to rows by `m_index`,
 * which is -1 until a table gives the column a place. Changes of width or visibility are stored
 * first, and then the table, if there is one, lays out the columns again. An edit goes through
 * `SetEditView`, `SetEditValue` and `GetEditValue` in that order, since the first makes the editor
 * that the others use.
 */
#include "toolkit/table/TableColumn.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/files/qResources.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/Theme.h"
#include "platform/interface/text/Collation.h"
#include "toolkit/Colors.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/table/TableColumnLabelView.h"
#include "toolkit/table/TableColumnLayout.h"
#include "toolkit/table/TableListView.h"

namespace {

constexpr float kSmallestWidth = 4;
/// Far wider than any screen; it keeps a damaged layout from upsetting the geometry.
constexpr float kLargestWidth = 32'000;
constexpr float kExpanderWidth = 15;
// An expander keeps only these of the flags it is given and then gains the ones below, so a
// sortable or truncated-label flag is dropped.
constexpr uint32 kExpanderKeeps = TABLE_COLUMN_FIXED_POSITION | TABLE_COLUMN_KEPT_LEFT |
                                  TABLE_COLUMN_HIDDEN | TABLE_COLUMN_DRAGS_WITH_NEXT;
constexpr uint32 kExpanderGains = TABLE_COLUMN_FIXED_WIDTH | TABLE_COLUMN_JOINED |
                                  TABLE_COLUMN_EXPANDER | TABLE_COLUMN_NOT_EDITABLE;
constexpr float kTextInset = 6;
constexpr float kFirstLabelMargins = 15;
constexpr float kLabelMargins = 18;

LibString Truncated(const LibString& text, float width) {
    // The longest result is the text less one byte, three dots and the terminator: 5 bytes need 4
    // + 3 + 1 = 8. A single character with two dots needs 1 + 2 + 1 = 4, which fits as well.
    std::string result(text.Length() + 3, '\0');
    GetTruncatedString(text, result.data(), width);
    // Going through `c_str` ends the string at the terminator and leaves out the unused bytes
    // behind it.
    return result.c_str();
}

// True for the second and later bytes of a UTF-8 character, which have the form 10xxxxxx: 0xA9
// gives 0x80, but 'a' (0x61) gives 0x40.
bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}
constexpr float kHeaderBevel = 2;

} // namespace

int TableSortValue::Compare(const TableSortValue& other) const {
    if (number != other.number)
        return number < other.number ? -1 : 1;
    return Collation::User().Compare(text, other.text);
}

void GetTruncatedString(const char* text, char* result, float width) {
    const std::string_view whole = text;
    std::string shown(whole);
    const auto tooWide = [&] { return be_plain_font->StringWidth(shown.c_str()) > width; };

    size_t kept = whole.size();
    while (kept > 0 && tooWide()) {
        --kept;
        // Moves back to the start of a character and over spaces, so that the dots follow a whole
        // character without a gap. "ab cd" becomes "ab c..." and then "ab...".
        while (kept > 0 && (ContinuesCharacter(whole[kept]) || whole[kept - 1] == ' '))
            --kept;
        shown.assign(whole, 0, kept).append("...");
    }
    // Nothing but dots would be left here. "abc" becomes "a..", then "a." and at last "a", which
    // stays even if it is still too wide.
    if (kept == 0 && !whole.empty()) {
        // The first character stays to the last; it is the dots that go.
        size_t first = 1;
        while (first < whole.size() && ContinuesCharacter(whole[first]))
            ++first;
        shown.assign(whole.front() == ' ' ? "." : whole.substr(0, first)).append("..");
        for (int dots = 2; dots > 0 && tooWide(); --dots)
            shown.pop_back();
    }
    std::memcpy(result, shown.c_str(), shown.size() + 1);
}

TableColumn::TableColumn(const char* name, const char* label, float width, uint32 flags,
                         float minimumWidth, int32 maxChars)
    : m_name(name), m_label(label), m_flags(flags), m_maxChars(maxChars) {
    if (HasFlag(TABLE_COLUMN_EXPANDER)) {
        m_flags = (flags & kExpanderKeeps) | kExpanderGains;
        width = minimumWidth = kExpanderWidth;
    }
    // The minimum is settled first, because the width is then raised to it.
    m_minimumWidth = std::max(minimumWidth, kSmallestWidth);
    m_width = std::max(width, m_minimumWidth);
    if (HasFlag(TABLE_COLUMN_TRUNCATED_LABEL))
        m_shownLabel = Truncated(m_label, m_width - kFirstLabelMargins);
}

TableColumn::~TableColumn() {
    if (m_table)
        m_table->ForgetDeletedColumn(this);
}

const char* TableColumn::ShownLabel() const {
    return HasFlag(TABLE_COLUMN_TRUNCATED_LABEL) ? m_shownLabel : m_label;
}

TableColumnLabelView* TableColumn::GetHeaderView() const {
    return m_table ? m_table->HeaderView() : nullptr;
}

void TableColumn::SetWidth(float width) {
    // The minimum is applied last, so it wins over the upper limit. A NaN passes through both
    // calls, since every comparison with it is false, and is caught by the test below.
    width = std::max(std::min(width, kLargestWidth), m_minimumWidth);
    if (width == m_width || std::isnan(width))
        return;
    m_width = width;
    TruncateText(width);
    if (!m_table)
        return;
    // Scrolling the columns back into view here would move the edge away from the pointer.
    if (IsShown())
        m_table->LayOutColumnsFrom(*this, false);
    // The table hears of the new width even when the column is hidden and nothing was laid out.
    m_table->ColumnWidthChanged(m_index, m_width);
}

void TableColumn::SetShown(bool shown) {
    if (shown == IsShown())
        return;
    // The test above has shown that the state differs, so flipping the bit sets the wanted one.
    m_flags ^= TABLE_COLUMN_HIDDEN;
    if (!m_table)
        return;
    m_table->LayOutColumnsFrom(*this, true);
    if (HasFlag(TABLE_COLUMN_EXPANDER))
        m_table->SetExpanderColumn(shown ? m_index : -1);
}

// With `throughTable` false, or without a table, only the column's own field changes and no table
// is called.
void TableColumn::SetSortMode(TableSortMode mode, bool throughTable) {
    if (m_table && throughTable)
        m_table->SetSortMode(m_index, mode);
    else
        m_sortMode = mode;
}

void TableColumn::SortValue(const TableListItem* row, TableSortValue& value) const {
    row->CopyStringAt(m_index, value.text);
    // Equal numbers make `Compare` go on to the text. The number must be set each time, because
    // the caller may reuse `value` from another row.
    value.number = 0;
}

int TableColumn::Compare(const TableListItem* a, const TableListItem* b) const {
    TableSortValue first;
    TableSortValue second;
    SortValue(a, first);
    SortValue(b, second);
    return first.Compare(second);
}

void TableColumn::SetBitmap(const char* resourceName) {
    if (!m_bitmap)
        m_bitmap.reset(qResources().GetBitmap(resourceName));
}

void TableColumn::SetBitmap(const void* bits, int width, int height) {
    if (m_bitmap)
        return;
    // A BRect includes its last pixel, hence the - 1: a width of 16 spans 0 to 15. `bits` must
    // hold as many bytes as the bitmap does, so 10 by 4 pixels take 12 * 4 = 48.
    m_bitmap = std::make_unique<BBitmap>(BRect(0, 0, width - 1, height - 1), B_CMAP8);
    m_bitmap->SetBits(bits, m_bitmap->BitsLength(), 0, B_CMAP8);
}

void TableColumn::SetFloat(TableListItem* row, float value) {
    if (m_table)
        row->SetFloat(m_index, value, m_format);
}

void TableColumn::SetString(TableListItem* row, const char* text) {
    if (m_table)
        row->SetString(m_index, text);
}

void TableColumn::Archive(TableColumnLayout& entry) {
    entry.SetName(m_name);
    entry.SetLabel(m_label);
    entry.SetFormat(m_format);
    entry.SetFocus(m_focus);
    entry.SetWidth(m_width);
    // Restoring makes a key of every column that has a mode, so a former key must not save its.
    entry.SetSort(!m_table || m_table->IsSortKey(this) ? m_sortMode : TABLE_SORT_NONE);
    entry.SetShown(IsShown());
}

void TableColumn::Restore(TableColumnLayout& entry) {
    // The label is cut here because `SetWidth` below returns early when the width stays the same.
    if (m_label != entry.Label()) {
        m_label = entry.Label();
        TruncateText(m_width);
    }
    m_format = entry.Format();
    m_focus = entry.HasFocus();
    SetWidth(entry.Width());
    const auto mode = static_cast<TableSortMode>(entry.Sort());
    // The stored number may be no known mode, so whatever is neither ascending nor descending
    // becomes none.
    SetSortMode(mode == TABLE_SORT_ASCENDING || mode == TABLE_SORT_DESCENDING ? mode
                                                                              : TABLE_SORT_NONE);
    m_table->ExtractColumn(this, !entry.IsShown());
}

void TableColumn::DrawCell(BView* view, const BRect& rect, TableListItem* row) {
    // `DisplayText` gives the text as it was last cut, so the width has to be passed on before it
    // is read.
    row->UpdateColumnWidth(m_index, rect.Width());
    if (const char* text = row->CellAt(m_index).DisplayText(); *text)
        view->DrawString(text, BPoint(rect.left + kTextInset, rect.bottom - 3));
}

void TableColumn::DrawColumnHeader(BView* view, BRect rect, bool sorted, float baseline) {
    if (HasFlag(TABLE_COLUMN_TRUNCATED_LABEL) && m_label.IsEmpty())
        return;
    view->SetHighColor(m_focus ? keyboard_navigation_color() : Q_BLACK_COLOR);
    view->SetDrawingMode(B_OP_OVER);
    if (m_bitmap) {
        const float top = std::floor((view->Bounds().Height() - m_bitmap->Bounds().Height()) / 2);
        view->DrawBitmap(m_bitmap.get(), BPoint(rect.left + 1, top));
    } else {
        // Flush with the texts below it, whose cells have no bevel to keep clear of.
        const float left = rect.left - kHeaderBevel + kTextInset;
        // For a column that begins at 100 the header passes a rect from 102, so the label starts
        // at 102 - 2 + 6 = 106.
        view->DrawString(ShownLabel(), BPoint(left, rect.top + baseline));
    }
    view->SetDrawingMode(B_OP_COPY);
    if (sorted)
        DrawSortMark(view, rect);
    // Remembered for `TruncateText`, which takes -1 on all sides to mean that the label was never
    // drawn.
    m_labelRect = rect;
}

void TableColumn::DrawSortMark(BView* view, BRect rect) const {
    constexpr int32 kBars = 3;
    view->BeginLineArray(kBars);
    for (int32 bar = 1; bar <= kBars; ++bar) {
        // Bar 1 is the rightmost and a smaller drop makes a taller bar. Ascending gives it drop 1,
        // so the bars rise to the right; otherwise it gets drop 3 and they fall.
        const int32 drop = m_sortMode == TABLE_SORT_ASCENDING ? bar : kBars + 1 - bar;
        const float x = rect.right - 3 * bar;
        view->AddLine({x, rect.top + 2 * drop}, {x, rect.bottom - 2}, Q_BLACK_COLOR);
    }
    view->EndLineArray();
}

BRect TableColumn::TruncateText(float width) {
    BRect stale(-1, -1, -1, -1);
    if (!HasFlag(TABLE_COLUMN_TRUNCATED_LABEL))
        return stale;
    LibString shown = Truncated(m_label, width - kLabelMargins);
    // There is something to redraw only if the visible text changes and the label has been drawn
    // before. `stale` still holds -1 on all sides in this comparison.
    if (shown != m_shownLabel && m_labelRect != stale) {
        stale = m_labelRect;
        stale.left += kTextInset;
    }
    m_shownLabel = std::move(shown);
    return stale;
}

// The frame matters only when the editor is made. A later call returns the same view, and
// `existed` tells the caller that its frame was not applied.
BView* TableColumn::SetEditView(const BRect& frame, BView* table, rgb_color, bool& existed) {
    existed = m_editView != nullptr;
    if (!existed)
        m_editView = CreateEditView(frame, *table);
    return m_editView.get();
}

void TableColumn::SetEditValue(TableListItem* row, bool) {
    // A longer text that came from elsewhere must survive being tabbed through.
    const auto length = static_cast<int32>(std::strlen(row->CellAt(m_index).FindString()));
    // With a limit of 50, a text of 80 bytes raises the limit to 80. The cast needs an editor that
    // is an entry, so a column with another kind must override this method.
    static_cast<LibEditEntry*>(EditView())->SetMaxChars(std::max(m_maxChars, length), 'W');
    ShowCellText(row)->SelectAll();
}

bool TableColumn::GetEditValue(TableListItem* row) {
    if (m_editView)
        SetString(row, static_cast<LibEditEntry*>(EditView())->Text());
    return m_editView != nullptr;
}

std::unique_ptr<BView> TableColumn::CreateEditView(BRect frame, const BView& table) {
    constexpr float kEntryInset = 2;
    return AdaptEntry(
        std::make_unique<LibEditEntry>(frame, Label(), B_FOLLOW_LEFT | B_FOLLOW_TOP, kEntryInset),
        table);
}

std::unique_ptr<BView> TableColumn::AdaptEntry(std::unique_ptr<LibEditEntry> entry,
                                               const BView& table) {
    entry->SetFontSize(table.Font().Size());
    entry->SetTabToParent(true);
    return entry;
}

LibEditEntry* TableColumn::ShowCellText(TableListItem* row) {
    auto* entry = static_cast<LibEditEntry*>(EditView());
    // Set at each showing, so a case chosen after the editor was made still takes effect.
    entry->SetCase(m_case);
    entry->SetText(row->CellAt(m_index).FindString());
    return entry;
}

void TableColumn::PrintToStream() const {
    std::fprintf(stderr, "TableColumn: %" PRId32 ", name (%s), label (%s)\n", m_index, Name(),
                 Label());
}
