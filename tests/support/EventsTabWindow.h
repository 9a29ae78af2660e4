/*
 * Hosts the Events tab in a window of its own and does for it what it expects of its window.
 * Commands go down to the tab, edits go out to the store as save requests, and the store's
 * NOTIFY_EVENTS comes back to refresh the changed event. The store's data is touched only under a
 * ContactData lock.
 */
#pragma once

#include "calendar/tab/CalendarTabView.h"
#include "calendar/tab/EventList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "platform/interface/BWindow.h"

/// The Events tab alone, served as the main window serves it. Needs a running store.
class EventsTabWindow : public BWindow {
public:
    explicit EventsTabWindow(float width = 542)
        : BWindow(BRect(100, 100, 100 + width, 660), "Events", B_TITLED_WINDOW, 0),
          tab(new CalendarTabView(WindowContext::Of(*ContactData::data), Bounds(), width,
                                  Bounds().Height())) {
        AddChild(tab);
        const ContactData lock;
        ContactData::data->events.Subscribe(this);
    }

    ~EventsTabWindow() override {
        const ContactData lock;
        // Done before the views are destroyed, so that no notice is sent to a window that is gone.
        ContactData::data->events.UnSubscribe(this);
    }

    void MessageReceived(BMessage* message) override {
        if (message->what >= kFirstEventsTabCommand && message->what <= kLastEventsTabCommand)
            tab->MessageReceived(message);
        else if (message->what == NOTIFY_EVENTS)
            ShowChange(message->FindInt32("uid"));
        else if (message->what == MSG_TABLE_CELL_EDITED)
            SaveEdit(message);
        else if (message->what == MSG_DELETE_ITEM)
            uidToDelete = tab->CurrentSelectionId();
        else
            BWindow::MessageReceived(message);
    }

    CalendarTabView* const tab;
    // Only noted for a test to read; nothing is deleted here.
    uint32 uidToDelete = 0;

private:
    void ShowChange(uint32 uid) {
        const ContactData lock;
        // An event that is no longer found leaves the tab unchanged. The lock is held until the
        // tab has finished with the pointer.
        if (pimEvent* event = ContactData::data->events.FindByUid(uid, false))
            tab->ModifyEvent(event);
    }

    void SaveEdit(const BMessage* edit) {
        auto* table = static_cast<EventList*>(FindView(edit->FindString("name")));
        // A uid of 0 means there is nothing to save, and no request is posted.
        if (const uint32 uid = table->IncellEdit(edit)) {
            BMessage request(MSG_SAVE_RECORDS);
            request.AddInt32("type", KIND_EVENT);
            request.AddInt32("uid", static_cast<int32>(uid));
            ContactData::data->PostMessage(&request);
        }
    }
};

/// Appends an event of one day to the master list; the times are written 930 for 9:30.
inline pimEvent* CreateEvent(const char* title, const LibDate& date, int32 start, int32 end,
                             pimEventType type = kEventAppointment) {
    const ContactData lock;
    pimEvent* event = ContactData::data->events.Create();
    event->SetType(type);
    event->SetTitle(title);
    event->SetDate(date, 0);
    event->SetRepeatStart(date);
    // Hundreds are hours and the rest minutes: 1745 gives 17 and 45.
    event->SetStartTime(start / 100, start % 100, 0);
    event->SetEndTime(end / 100, end % 100, 0);
    return event;
}
