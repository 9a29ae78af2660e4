/*
 * Draws check box cells and supplies their editor. The static drawing function serves both the
 * column, which takes the state from the row's cell, and the editor view, which passes its own
 * state, so the two look alike.
 */
#include "toolkit/table/TableBoolColumn.h"

#include <cmath>

#include "platform/interface/Theme.h"
#include "toolkit/table/TableBoolView.h"
#include "toolkit/table/TableListItem.h"

namespace {

constexpr rgb_color kBoxColor = {255, 255, 255};
constexpr rgb_color kMarkColor = {200, 0, 0};
constexpr float kOutlineFade = 0.45f;

void DrawMark(BView* view, BRect box, uint32 mark) {
    // Restores the colour and pen size on return. Otherwise the outline drawn next would be mixed
    // from the mark's red.
    const SavedGraphicsState saved(view);
    view->SetHighColor(kMarkColor);
    if (mark == TABLE_MARK_CROSS) {
        view->StrokeLine(box.LeftTop(), box.RightBottom());
        view->StrokeLine(box.LeftBottom(), box.RightTop());
        return;
    }
    // Where the tick's short stroke starts: a box 10 high gives 5, so the stroke runs from top + 4
    // to top + 8.
    const float half = std::floor(std::ceil(box.Height()) / 2);
    view->SetPenSize(2);
    view->StrokeLine({box.left + 2, box.top + half - 1}, {box.left + 2, box.bottom - 2});
    // With one point given, the line goes on from where the last one ended, so the short stroke
    // must be drawn first.
    view->StrokeLine(BPoint(box.right - 2, box.top + 2));
}

} // namespace

TableBoolColumn::TableBoolColumn(const char* name, const char* label, float width, uint32 flags,
                                 float minimumWidth, uint32 mark)
    : TableToggleColumn(name, label, width, flags, minimumWidth), m_mark(mark) {}

void TableBoolColumn::DrawCell(BView* view, const BRect& rect, TableListItem* row) {
    DrawCell(view, rect, row->CellAt(Index()).FindBool(), true, m_mark);
}

void TableBoolColumn::DrawCell(BView* view, const BRect& rect, bool checked, bool inset,
                               uint32 mark) {
    const BRect box = Box(rect, inset);
    view->EraseRect(box, kBoxColor);
    if (checked)
        DrawMark(view, box, mark);
    // The outline comes after the mark, so it covers the ends of a cross, which reach the corners
    // of the box.
    const SavedGraphicsState saved(view);
    view->SetHighColor(theme::Mix(view->HighColor(), kBoxColor, kOutlineFade));
    view->StrokeRect(box);
}

std::unique_ptr<BView> TableBoolColumn::CreateEditView(BRect frame, const BView&) {
    // The last argument promises the view a TableBoolColumn, which it relies on when it casts the
    // column to ask for the mark.
    return std::make_unique<TableBoolView>(frame, Label(), this, true);
}
