#pragma once

#include "calendar/views/MonthView.h"

/// The month of the Events tab, whose pop-up menu also creates, edits and deletes events.
class EventMonthView : public MonthView {
public:
    EventMonthView(BRect frame, const char* name, uint32 todayCommand, uint32 previousYearCommand,
                   uint32 previousMonthCommand, uint32 nextMonthCommand, uint32 nextYearCommand);

protected:
    void PrependCellMenu(BMenu* menu, BPoint where) override;
    void ProcessCellMenu(const char* label) override;

private:
    uint32 m_menuEventUid = 0;
};
