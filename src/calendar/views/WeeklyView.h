#pragma once

#include "calendar/views/MultiMonthView.h"

class BStringView;

/// The week of the Events tab: the grid under a title, beside the small months.
class WeeklyView : public MultiMonthView {
public:
    WeeklyView(BRect frame, const char* name);

    void SetDate(const LibDate& date, bool notify) override;
    void SetDateFormat(const LibLocaleDate& format) override;

private:
    void UpdateTitle();

    BStringView* m_title;
};
