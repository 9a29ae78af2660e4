/*
 * Lays out a week as seven cells, Monday to Wednesday down the left column and Thursday to Sunday
 * down the right. SetCells derives the dividing lines from the bounds, and Draw strokes the same
 * lines. SetDate refills the cells through Update when the date leaves the week shown. A key
 * becomes a date that goes to the parent if that is a calendar view, and WeeklyView then calls
 * back into the SetDate here.
 */
#include "calendar/views/WeeklyInsetView.h"

#include "calendar/views/DateSteps.h"
#include "calendar/views/WeeklyCellRect.h"
#include "foundation/time/TimeUnits.h"
#include "toolkit/Colors.h"

#include <optional>

using namespace time_units;

namespace {

constexpr float kEventListOffset = 14;

// The days to the cell beside each weekday's, from Sunday on. Past the edge lies another week.
constexpr int32 kDaysToTheLeft[] = {-4, -7, -7, -7, -3, -3, -3};
// On a Friday, Left goes 3 days back to Tuesday in the same row, and Right 7 days on to the next
// Friday.
constexpr int32 kDaysToTheRight[] = {3, 3, 3, 3, 7, 7, 7};

std::optional<LibDate> DateAfterKey(const LibDate& date, char key) {
    switch (key) {
    case B_LEFT_ARROW:
        return date + kDaysToTheLeft[date.DayOfWeek()];
    case B_RIGHT_ARROW:
        return date + kDaysToTheRight[date.DayOfWeek()];
    case B_UP_ARROW:
        return date - 1;
    // From Wednesday this moves to Thursday, at the top of the other column.
    case B_DOWN_ARROW:
        return date + 1;
    case B_PAGE_UP:
    case '<':
        return date - kDaysPerWeek;
    case B_PAGE_DOWN:
    case '>':
        return date + kDaysPerWeek;
    case B_HOME:
        return FirstOfMonth(date);
    case B_END:
        return LastOfMonth(date);
    default:
        return std::nullopt;
    }
}

} // namespace

WeeklyInsetView::WeeklyInsetView(BRect frame, const char* name, uint32 resizingMode,
                                 float labelSize)
    : CalendarView(frame, name, resizingMode, true) {
    m_labelSize = labelSize;
    SetEventListOffset(kEventListOffset);
    // The cells must exist before SetCells places them.
    for (int32 day = 0; day < kDaysPerWeek; ++day)
        m_cells.push_back(std::make_unique<WeeklyCellRect>());
    // So that the first date is seen to lie in another week.
    m_firstDate.AddYears(-10);
    // The range is now empty, so the check in SetDate holds for whatever date comes first.
    m_lastDate = m_firstDate - 1;
    SetCells();
}

void WeeklyInsetView::SetCells() {
    const float right = Bounds().Width();
    const float bottom = Bounds().Height();
    m_half = right / 2;
    m_third = bottom / 3;
    m_twoThirds = 2 * m_third;
    // At a height of 240 the lines lie at 80 and 160, and the split at (160 + 240) / 2 = 200.
    m_weekendSplit = (m_twoThirds + bottom) / 2;

    const BRect places[] = {
        {0, 0, m_half, m_third},
        {0, m_third, m_half, m_twoThirds},
        {0, m_twoThirds, m_half, bottom},
        {m_half, 0, right, m_third},
        {m_half, m_third, right, m_twoThirds},
        {m_half, m_twoThirds, right, m_weekendSplit},
        {m_half, m_weekendSplit, right, bottom},
    };
    // The places run from Monday on, as Update labels the cells in that order. The inset keeps the
    // cells off the lines.
    for (int32 day = 0; day < kDaysPerWeek; ++day)
        SetCell(day, places[day].InsetByCopy(1, 1));
}

void WeeklyInsetView::SetDate(const LibDate& date, bool notify) {
    m_currentDate = date;
    if (m_currentDate < m_firstDate || m_currentDate > m_lastDate) {
        m_firstDate = m_currentDate;
        // A Monday already starts its week and must stay. If the 16th is a Thursday, the week runs
        // from the 13th to the 19th.
        if (m_firstDate.DayOfWeek() != kMonday)
            m_firstDate.SetToPrev(kMonday);
        m_lastDate = m_firstDate + (kDaysPerWeek - 1);
        Update();
    }
    CalendarView::SetDate(m_currentDate, notify);
}

void WeeklyInsetView::Update() {
    const LibDate today;
    LibDate date = m_firstDate;
    for (const auto& cell : m_cells) {
        // The cast holds because the constructor fills m_cells with WeeklyCellRect objects.
        static_cast<WeeklyCellRect&>(*cell).SetLabels(date, m_dateFormat);
        cell->Label().SetColor(date == today ? red_color : black_color);
        cell->SetBackground(date.IsWeekEnd() ? CalendarDay::kWeekendColor : ViewColor());
        ++date;
    }
    UpdateEvents(false);
    Invalidate();
}

void WeeklyInsetView::Draw(BRect update) {
    const SavedGraphicsState saved(this);
    const BRect bounds = Bounds();
    SetPenSize(0);
    SetHighColor(black_color);
    StrokeLine({m_half, 0}, {m_half, bounds.bottom});
    StrokeLine({0, m_third}, {bounds.right, m_third});
    StrokeLine({0, m_twoThirds}, {bounds.right, m_twoThirds});
    StrokeLine({m_half, m_weekendSplit}, {bounds.right, m_weekendSplit});
    CalendarView::Draw(update);
    DrawFrame();
}

void WeeklyInsetView::KeyDown(const char* bytes, int32 numBytes) {
    if (const auto date = DateAfterKey(m_currentDate, bytes[0])) {
        // The frame moves its title and its small months along.
        auto* frame = dynamic_cast<CalendarView*>(Parent());
        (frame ? frame : this)->SetDate(*date, true);
    }
    CalendarView::KeyDown(bytes, numBytes);
}
