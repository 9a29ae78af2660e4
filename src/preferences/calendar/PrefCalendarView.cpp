/*
 * Offers the weekdays in a menu and stores the chosen position as the first day of the week; a
 * choice marks the panel dirty and reaches the settings when SetFrom() runs.
 */
#include "preferences/calendar/PrefCalendarView.h"

#include "foundation/time/LibLocaleDate.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

namespace {

constexpr uint32 kWeekdayChosen = 'pcwd';

} // namespace

PrefCalendarView::PrefCalendarView(const WindowContext& context, const char* key, const char* label)
    : SettingsPanel(context, context.calendar, key, label),
      m_weekday(Adopt(new LibMenuButton({10, 15}, "weekday", "Start On", 75, 100))) {
    LibLocaleDate format;
    format.SetWeekdayFormat(LibLocaleDate::kLong);
    // SetFrom() casts the menu index straight to a LibWeekDay, so the items must stay in the order
    // of that enumeration, with nothing put in front of them.
    for (int32 day = kSunday; day <= kSaturday; ++day) {
        m_weekday->AddItem(format.AddWeekDay(static_cast<LibWeekDay>(day)),
                           new BMessage(kWeekdayChosen));
    }
}

void PrefCalendarView::MessageReceived(BMessage* message) {
    if (message->what == kWeekdayChosen)
        Dirty(true);
}

void PrefCalendarView::SetTo(SharedCalendarData& settings) {
    m_weekday->SetItem(settings.StartOn());
}

void PrefCalendarView::SetFrom(SharedCalendarData& settings) {
    settings.SetStartOn(static_cast<LibWeekDay>(m_weekday->CurrentSelection()));
}
