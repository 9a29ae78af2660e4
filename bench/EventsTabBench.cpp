/*
 * Compares changing every one of 10,000 events in a calendar tab with loading them once. BusyTab
 * fills the store and times work on the tab under the window's lock. The ratio stays low only
 * while a change costs far less than a load: reloading for each one would cost 10,000 loads.
 */
#include "Limit.h"
#include "calendar/tab/TabCommands.h"
#include "platform/support/BAutolock.h"
#include "support/EventsTabWindow.h"
#include "support/driver/Driver.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"

namespace {

constexpr int kEvents = 10'000;

/// Ten years of events, of which a tenth repeat, some of them daily since 2001.
class BusyTab {
public:
    BusyTab() {
        const LibDate today;
        for (int32 index = 0; index < kEvents; ++index) {
            const bool daily = index % 1000 == 0;
            // Hours and minutes as one number: event 5 runs from 1200 to 1245.
            const int32 start = 100 * (7 + index % 13);
            pimEvent* event =
                CreateEvent("Meeting", daily ? LibDate(1, 1, 2001) : today + 365 - index % 3650,
                            start, start + 45, index % 25 == 1 ? kEventToDo : kEventAppointment);
            if (index % 10 == 0)
                event->SetRepeatCycle(daily ? "D1 #0" : index % 100 == 0 ? "W1 #0" : "MP12 #0");
        }
    }

    double Time(const std::function<void(CalendarTabView&)>& work) const {
        const BAutolock lock(m_window.get());
        return ThreadSeconds([&] { work(*m_window->tab); });
    }

    double TimeLoading() const {
        return Time([](CalendarTabView& tab) { tab.LoadEvents(); });
    }

private:
    driver::RunningApplication m_application;
    RunningStore m_store;
    // Declared after the application and the store, so that it is made last and destroyed first.
    driver::OwnedWindow<EventsTabWindow> m_window = driver::Show(new EventsTabWindow);
};

} // namespace

LIMIT(events_tab_saving_all_against_loading, 2) {
    const BusyTab busy;
    const double loading = busy.TimeLoading();
    const auto changeAll = [](CalendarTabView& tab) {
        const ContactData lock;
        for (pimEvent* event : ContactData::data->events)
            tab.ModifyEvent(event);
        // One update follows all the changes, handled directly so that its work falls in the timed
        // span.
        BMessage update(MSG_UPDATE_CALENDARS);
        tab.MessageReceived(&update);
    };
    return busy.Time(changeAll) / loading;
}
