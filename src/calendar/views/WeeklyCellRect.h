#pragma once

#include "calendar/views/CalendarDay.h"

class LibDate;
class LibLocaleDate;

/// A day of the week view, which also names its weekday, month and year.
class WeeklyCellRect : public CalendarDay {
public:
    WeeklyCellRect();

    void SetLabels(const LibDate& date, const LibLocaleDate& format);

    std::unique_ptr<CalendarEvent> Create() override;
    void SetTo(BRect frame, CellCorner corner, float labelSize, CalendarView* view) override;
    void Draw(BView* view, BRect update, rgb_color selectionColor, float listOffset,
              bool printing) override;

private:
    GLabel m_weekdayLabel;
    GLabel m_monthLabel;
};
