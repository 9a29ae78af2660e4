/*
 * Adds two headings to the day cell it extends: the weekday at the right, and the month with the
 * year at the left. SetLabels fills in the texts, SetTo places them and Draw paints them over the
 * base cell.
 */
#include "calendar/views/WeeklyCellRect.h"

#include "calendar/views/WeeklyEvent.h"
#include "foundation/time/LibLocaleDate.h"

namespace {

constexpr float kHeadingSize = 9;
constexpr float kHeadingBaseline = 10;

} // namespace

WeeklyCellRect::WeeklyCellRect()
    : m_weekdayLabel({}, kHeadingSize), m_monthLabel({}, kHeadingSize) {
    m_weekdayLabel.SetAlignment(B_ALIGN_RIGHT);
}

void WeeklyCellRect::SetLabels(const LibDate& date, const LibLocaleDate& format) {
    Label().SetText(format.AddDay(date.GetDay()));
    m_weekdayLabel.SetText(format.AddWeekDay(date));
    LibString month = format.AddMonth(date.GetMonth());
    month += " ";
    month += format.AddYear(date.GetYear());
    m_monthLabel.SetText(month);
}

std::unique_ptr<CalendarEvent> WeeklyCellRect::Create() {
    return std::make_unique<WeeklyEvent>();
}

void WeeklyCellRect::SetTo(BRect frame, CellCorner corner, float labelSize, CalendarView* view) {
    CalendarDay::SetTo(frame, corner, labelSize, view);
    // Right-aligned text ends at its origin, so the weekday stops 3 short of the edge.
    m_weekdayLabel.SetOrigin({right - 3, top + kHeadingBaseline});
    // Leaves room for the label size plus 10, which makes 28 for a size of 18.
    m_monthLabel.SetOrigin({left + labelSize + 10, top + kHeadingBaseline});
}

void WeeklyCellRect::Draw(BView* view, BRect update, rgb_color selectionColor, float listOffset,
                          bool printing) {
    CalendarDay::Draw(view, update, selectionColor, listOffset, printing);
    m_weekdayLabel.Draw(view);
    m_monthLabel.Draw(view);
}
