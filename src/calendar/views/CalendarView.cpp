/*
 * Provides what calendar views built from day cells share: finding cells, keeping the selection on
 * the current date, and drawing. SetDate() leads to UpdateCurrentSelection(), which marks the
 * cells in m_cells and, if asked, announces a new selection to the target or the window. Selection
 * is not updated while the view is in no window, so AllAttached() catches up on it.
 */
#include "calendar/views/CalendarView.h"

#include "foundation/time/TimeUnits.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "toolkit/Colors.h"
#include "toolkit/widgets/lists/qDoubleSelected.h"

#include <algorithm>

namespace {

// Gives -1 when nothing matches, which GetCell() turns into null, so callers can pass the result
// on unchecked.
template <typename Predicate>
int32 IndexWhere(const std::vector<std::unique_ptr<CalendarDay>>& cells, Predicate matches) {
    const auto found =
        std::ranges::find_if(cells, [&](const auto& cell) { return matches(*cell); });
    return found == cells.end() ? -1 : static_cast<int32>(found - cells.begin());
}

} // namespace

CalendarView::CalendarView(BRect frame, const char* name, uint32 resizingMode, bool displayEvents)
    : BView(frame, name, resizingMode,
            B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE | B_FRAME_EVENTS | B_NAVIGABLE),
      m_displayEvents(displayEvents), m_doubleClick(std::make_unique<qDoubleSelected>()) {}

CalendarView::~CalendarView() = default;

// The date is not stored here. UpdateCurrentSelection() reads m_currentDate, so an override has to
// set that before it calls this.
void CalendarView::SetDate(const LibDate&, bool notify) {
    UpdateCurrentSelection(notify);
}

void CalendarView::SetToday() {
    // From so far away, every subclass sees a change of its month or week.
    m_currentDate = LibDate(1, 1, 1000);
    m_firstDate = m_lastDate = LibDate(1, 1, 999);
    SetDate(LibDate(), false);
}

CalendarDay* CalendarView::GetCell(int32 index) const {
    return index >= 0 && index < std::ssize(m_cells) ? m_cells[index].get() : nullptr;
}

// Cells are compared by address, and `date` stays untouched when the cell is not one of this
// view's.
bool CalendarView::FindCell(const CalendarDay* wanted, LibDate& date) const {
    const int32 index =
        IndexWhere(m_cells, [&](const CalendarDay& cell) { return &cell == wanted; });
    if (index >= 0)
        date = CellDate(index);
    return index >= 0;
}

CalendarDay* CalendarView::FindDay(BPoint where, bool anyCell) const {
    return GetCell(anyCell ? FindCellIndex(where) : FindSelectableIndex(where));
}

// Numbers count from 1 over the selectable cells. The selectable test must come first, because the
// decrement would otherwise count the other cells too. A number of 0, or one above their count,
// gives null.
CalendarDay* CalendarView::FindDay(int32 number) const {
    return GetCell(IndexWhere(
        m_cells, [&](const CalendarDay& cell) { return cell.IsSelectable() && --number == 0; }));
}

int32 CalendarView::FindCellIndex(BPoint where) const {
    return IndexWhere(m_cells, [&](const CalendarDay& cell) { return cell.Contains(where); });
}

int32 CalendarView::FindSelectableIndex(BPoint where) const {
    return IndexWhere(m_cells, [&](const CalendarDay& cell) {
        return cell.IsSelectable() && cell.Contains(where);
    });
}

void CalendarView::SetCell(CalendarDay* cell, BRect frame) {
    if (cell)
        cell->SetTo(frame, m_dateCorner, m_labelSize, this);
}

// Maps a minute of the day to a height in the view: in a view 480 high, minute 720 lies at 240.
float CalendarView::TimeLocale(int32 minutes) const {
    return Bounds().Height() / time_units::kMinutesPerDay * static_cast<float>(minutes);
}

void CalendarView::UpdateCurrentSelection(bool notify) {
    if (!Window() || m_policy != kSelectCurrentDate)
        return;

    // If no cell shows the current date, this is null; the loop then clears the old selection and
    // nothing is announced.
    const CalendarDay* current = FindDay(m_currentDate);
    bool newlySelected = false;
    for (const auto& cell : m_cells) {
        const bool selected = cell.get() == current;
        if (!cell->IsSelectable() || cell->IsSelected() == selected)
            continue;
        cell->SetSelected(selected);
        // The selection is stroked along the cell's edge, so the area to redraw extends one pixel
        // beyond it.
        Invalidate(cell->Frame().InsetByCopy(-1, -1));
        newlySelected |= selected;
    }
    if (newlySelected && notify)
        SendSelectionNotification();
}

void CalendarView::SendSelectionNotification() {
    // A command of 0 turns announcements off. A target is called directly and has handled the
    // message before this returns, whereas the window gets a posted one.
    if (m_selectionCommand == 0)
        return;
    BMessage announcement(m_selectionCommand);
    if (m_selectionTarget)
        m_selectionTarget->MessageReceived(&announcement);
    else
        PostToWindow(m_selectionCommand);
}

void CalendarView::PostToWindow(uint32 command) {
    if (Window())
        Window()->PostMessage(command);
}

void CalendarView::SetDateFormat(const LibLocaleDate& format) {
    m_dateFormat = format;
    Update();
}

void CalendarView::SetTimeFormat(const LibLocaleTime& format) {
    m_timeFormat = format;
    Update();
}

void CalendarView::SetDateCorner(CalendarDay::CellCorner corner) {
    // SetCell() hands this corner to the cells, so it is stored before they are sized again.
    m_dateCorner = corner;
    SizeCells();
}

void CalendarView::SetSelectionCommand(uint32 command, BHandler* target) {
    m_selectionCommand = command;
    m_selectionTarget = target;
}

void CalendarView::AllAttached() {
    // Only the first attachment calls Update(); each one refreshes the selection, without
    // announcing it, and the events.
    if (!m_attached)
        Update();
    m_attached = true;
    // The date or the cells may have changed while the view was in no window.
    UpdateCurrentSelection(false);
    CatchUpEvents();
}

void CalendarView::Show() {
    // The base call comes first, so that the view already counts as shown when CatchUpEvents()
    // runs.
    BView::Show();
    CatchUpEvents();
}

void CalendarView::Draw(BRect update) {
    const SavedGraphicsState saved(this);
    for (const auto& cell : m_cells)
        cell->Draw(this, update, m_selectionColor, m_eventListOffset, IsRedirected());
}

void CalendarView::DrawFrame() {
    const SavedGraphicsState saved(this);
    SetPenSize(1);
    // The focus colour appears only on the screen; redirected drawing gets a black frame.
    SetHighColor(IsFocus() && !IsRedirected() ? keyboard_navigation_color() : black_color);
    StrokeRect(Bounds());
}

void CalendarView::MakeFocus(bool focus) {
    // The base call must come first, since DrawFrame() picks its colour by IsFocus(). The frame is
    // redrawn on losing the focus as well, which turns it black again.
    BView::MakeFocus(focus);
    if (m_drawFlags & kDrawFocusFrame)
        DrawFrame();
}
