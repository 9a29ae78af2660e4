#pragma once

#include "calendar/views/MultiMonthView.h"

class DailyHeaderView;
class DailyInsetView;
class LibScrollView;
class SharedDailyCalendarData;

/// The day of the Events tab: the time grid under its date, beside the small months.
class DailyView : public MultiMonthView {
public:
    DailyView(BRect frame, const char* name);

    void SetStyle(const SharedDailyCalendarData& style);
    /// Rows of a fixed height that scroll, or else rows that share the view's height.
    void AllowScroll(bool allow);

    void SetDate(const LibDate& date, bool notify) override;
    void SetDateFormat(const LibLocaleDate& format) override;
    void SetTimeFormat(const LibLocaleTime& format) override;
    void AttachedToWindow() override;

private:
    BRect GridFrame() const;
    void PlaceHeader();
    void FitGrid();
    void SetScrollSteps();

    DailyInsetView* m_grid;
    DailyHeaderView* m_header;
    LibScrollView* m_scrollView = nullptr;
};
