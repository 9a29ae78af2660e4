/*
 * Puts the time grid under a date header and switches it between two layouts. When scrolling, the
 * grid sits inside a scroll view with rows of a fixed height, and otherwise it is a direct child
 * whose rows share the height. `AllowScroll` moves the grid between the two parents, after which
 * `PlaceHeader` and `FitGrid` bring the header and the laid-out area into line. A change of rows
 * needs `FitGrid` again, and a change of label width needs `PlaceHeader`.
 */
#include "calendar/day/DailyView.h"

#include "calendar/day/DailyHeaderView.h"
#include "calendar/day/DailyInsetView.h"
#include "model/settings/calendar/SharedDailyCalendarData.h"
#include "platform/interface/BWindow.h"
#include "platform/support/BAutolock.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

constexpr float kHeaderHeight = 20;
constexpr float kRoomBelowRows = 20;
constexpr float kScrollBorder = 2;

} // namespace

DailyView::DailyView(BRect frame, const char* name)
    : MultiMonthView(frame, name, kSelectCurrentDate) {
    m_inset = m_grid = new DailyInsetView(GridFrame(), "daily_inset");
    m_grid->SetFontSize(10);
    AddChild(m_grid);

    const BRect room = InsetRect();
    m_header = new DailyHeaderView(BRect(room.left + 1 + m_grid->TimeSeperation(), room.top,
                                         room.right, room.top + kHeaderHeight),
                                   "header", &m_dateFormat);
    AddChild(m_header);
    // Needs both the grid and the header, because it moves the one and places the other.
    AllowScroll(true);
    SetToday();
}

BRect DailyView::GridFrame() const {
    const BRect room = InsetRect();
    return {room.left + 1, room.top + kHeaderHeight + 2, room.right, room.bottom};
}

void DailyView::AllowScroll(bool allow) {
    const BAutolock lock(Window());
    if (allow == (m_scrollView != nullptr))
        return;
    // A view has one parent at a time. Taking the grid out first also keeps it from being deleted
    // along with the scroll view.
    m_grid->RemoveSelf();
    m_grid->SetShowBounds(!allow);
    m_grid->SetFixedSpacing(allow);

    BRect frame = GridFrame();
    if (allow) {
        frame.InsetBy(kScrollBorder, kScrollBorder);
        frame.right -= B_V_SCROLL_BAR_WIDTH;
    } else {
        m_scrollView->RemoveSelf();
        delete std::exchange(m_scrollView, nullptr);
        // The plain layout has no bar to scroll back with, so an offset left from scrolling would
        // hide the first rows for good.
        m_grid->ScrollTo(B_ORIGIN);
    }
    m_grid->MoveTo(frame.LeftTop());
    m_grid->ResizeTo(frame.Width(), frame.Height());

    if (allow) {
        m_scrollView = new LibScrollView("scroll_view", m_grid, B_FOLLOW_ALL_SIDES,
                                         B_WILL_DRAW | B_FRAME_EVENTS, false, true);
        AddChild(m_scrollView);
        SetScrollSteps();
    } else {
        AddChild(m_grid);
    }
    PlaceHeader();
    FitGrid();
}

void DailyView::SetStyle(const SharedDailyCalendarData& style) {
    const BAutolock lock(Window());
    AllowScroll(style.Scroll());
    m_grid->SetGridMode(style.Grid());
    m_grid->SetZones(style.Zones());
    // Needed although `AllowScroll` fits the grid as well: that call returns early when the mode
    // stays the same, and otherwise it counted the old rows.
    FitGrid();
}

void DailyView::FitGrid() {
    BRect bounds = m_grid->Bounds().OffsetToCopy(B_ORIGIN);
    if (m_scrollView) {
        // 48 rows of 14 make 672, and with the room below them the area is 692 high. Times after
        // the last row are placed in that room.
        bounds.bottom =
            static_cast<float>(m_grid->CountRows()) * m_grid->Spacing() + kRoomBelowRows;
        m_scrollView->SetDataRect(bounds, true);
    }
    m_grid->SetLocalBounds(bounds);
    m_grid->Invalidate();
}

void DailyView::SetScrollSteps() {
    constexpr auto kRow = static_cast<int32>(DailyInsetView::kFixedSpacing);
    if (m_scrollView)
        m_scrollView->AdjustScrollStep(B_VERTICAL, kRow, 2 * kRow);
}

void DailyView::AttachedToWindow() {
    MultiMonthView::AttachedToWindow();
    SetScrollSteps();
}

void DailyView::SetDate(const LibDate& date, bool) {
    m_grid->SetDate(date, true);
    // The date is read back from the grid, so the header and the base class show what the grid
    // settled on.
    m_firstDate = m_lastDate = m_grid->CurrentSelection();
    m_header->AddDate(m_firstDate);
    m_header->Invalidate();
    MultiMonthView::SetDate(m_grid->CurrentSelection(), false);
}

void DailyView::SetDateFormat(const LibLocaleDate& format) {
    MultiMonthView::SetDateFormat(format);
    m_header->Invalidate();
}

void DailyView::SetTimeFormat(const LibLocaleTime& format) {
    MultiMonthView::SetTimeFormat(format);
    // Comes after the format is passed on, because the width of the labels depends on it.
    PlaceHeader();
}

// The band starts where the column of labels ends, which the border of the scroll view moves.
void DailyView::PlaceHeader() {
    const float shift = GridFrame().left + m_grid->TimeSeperation() +
                        (m_scrollView ? kScrollBorder : 0) - m_header->Frame().left;
    // Moving and shrinking by the same amount keeps the right edge in place: labels wider by 10
    // shift the left edge by 10. Once the header is in place the shift is 0.
    m_header->MoveBy(shift, 0);
    m_header->ResizeBy(-shift, 0);
}
