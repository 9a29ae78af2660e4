/*
 * Puts the three event items at the head of the month's cell menu and hands the choice back to the
 * shared event handling.
 */
#include "calendar/views/EventMonthView.h"

#include "platform/interface/menus/BMenu.h"

namespace {

constexpr int32 kBannerTextSize = 12;
constexpr int32 kWeekdayTextSize = 10;

} // namespace

EventMonthView::EventMonthView(BRect frame, const char* name, uint32 todayCommand,
                               uint32 previousYearCommand, uint32 previousMonthCommand,
                               uint32 nextMonthCommand, uint32 nextYearCommand)
    : MonthView(frame, name, todayCommand, previousYearCommand, previousMonthCommand,
                nextMonthCommand, nextYearCommand, B_FOLLOW_ALL_SIDES, kBannerTextSize,
                kWeekdayTextSize) {}

void EventMonthView::PrependCellMenu(BMenu* menu, BPoint where) {
    // Kept until `ProcessCellMenu` runs, which receives only the label of the choice and could not
    // tell which event it is about.
    m_menuEventUid = AddEventItems(menu, where);
    menu->AddSeparatorItem();
}

void EventMonthView::ProcessCellMenu(const char* label) {
    ProcessEventItem(label, m_menuEventUid);
}
