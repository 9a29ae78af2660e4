/*
 * Draws bool cells as round buttons and handles the row that was on when another is edited.
 * Starting an edit first sets the editor's state, then runs the mouse-down hook, which reads that
 * state, updates the first row found on and notifies the table. The edited row's own cell gets its
 * value when the edit ends.
 */
#include "toolkit/table/TableRadioColumn.h"

#include "platform/interface/Theme.h"
#include "toolkit/table/TableBoolView.h"
#include "toolkit/table/TableListView.h"

namespace {

constexpr rgb_color kOnColor = {0, 0, 200};
constexpr rgb_color kOffColor = {255, 255, 255};

} // namespace

TableRadioColumn::TableRadioColumn(const char* name, const char* label, float width, uint32 flags,
                                   float minimumWidth)
    : TableToggleColumn(name, label, width, flags, minimumWidth) {}

void TableRadioColumn::DrawCell(BView* view, const BRect& rect, TableListItem* row) {
    DrawCell(view, rect, row->CellAt(Index()).FindBool(), true);
}

void TableRadioColumn::DrawCell(BView* view, const BRect& rect, bool checked, bool inset) {
    const SavedGraphicsState saved(view);
    const BRect box = Box(rect, inset);
    view->SetHighColor(theme::kTextSecondary);
    view->StrokeArc(box, 0, 360);

    const BRect disc = box.InsetByCopy(2, 2);
    view->SetHighColor(checked ? kOnColor : kOffColor);
    view->FillEllipse(disc);
    if (checked) {
        view->AddLine({disc.left + 2, disc.top + disc.Height() / 2 - 1},
                      {disc.left + disc.Width() / 2 - 1, disc.top + 2}, kOffColor);
    }
}

void TableRadioColumn::SetEditValue(TableListItem* row, bool clicked) {
    TableToggleColumn::SetEditValue(row, clicked);
    // The base has already called the hook for a click, so calling it here only in the other case
    // makes it run once either way.
    if (!clicked)
        EditViewMouseDown();
}

void TableRadioColumn::EditViewMouseDown() {
    TableListView* table = Parent();
    for (int32 index = 0; TableListItem* row = table->ItemAt(index); ++index) {
        if (row->CellAt(Index()).FindBool()) {
            // With the editor on, the row found goes off; with the editor off, it is written as on
            // again and so keeps its value.
            row->SetBool(Index(), !BoolView()->State());
            table->InvalidateItem(index);
            break;
        }
    }
    table->NotifyInCellEdit();
}

std::unique_ptr<BView> TableRadioColumn::CreateEditView(BRect frame, const BView&) {
    return std::make_unique<TableBoolView>(frame, Label(), this, false);
}
