/*
 * Turns presses, keys and menu choices into a new current date, a selected label, a moved event or
 * a posted command. `MouseDown` sets the date first, then tries the cell's scroll controls and
 * then its labels or empty space; the pop-up hook runs after a scroll control or when
 * `PressInCell` reports the press as not handled. Dragging polls the mouse inside the call, so
 * `MouseDown` does not return until the drag ends.
 */
#include "calendar/views/CalendarCommands.h"
#include "calendar/views/CalendarView.h"
#include "model/events/pimEvent.h"
#include "model/store/ContactData.h"
#include "platform/app/BApplication.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "platform/support/Clock.h"
#include "platform/support/Threads.h"
#include "toolkit/widgets/lists/qDoubleSelected.h"

#include <cmath>

namespace {

// Times are in microseconds, so this is 20 ms between two looks at the mouse.
constexpr bigtime_t kPollInterval = 20'000;
constexpr bigtime_t kControlFlash = 50'000;
/// A press that has not moved this far within this time is no drag.
constexpr float kDragDistance = 4;
constexpr bigtime_t kDragPatience = 1'000'000;

// These texts also identify the choice in `ProcessEventItem`, so the menu and that test must share
// them.
constexpr std::string_view kNewLabel = "New…";
constexpr std::string_view kEditLabel = "Edit…";
constexpr std::string_view kDeleteLabel = "Delete";

} // namespace

void CalendarView::MouseDown(BPoint where) {
    if (m_acceptFocus)
        MakeFocus(true);
    const int32 index = FindSelectableIndex(where);
    if (index < 0)
        return;
    if (const LibDate date = CellDate(index); date != m_currentDate)
        SetDate(date, true);

    CalendarDay* cell = GetCell(index);
    // A hit on a scroll control skips `PressInCell`, so it neither changes the selected label nor
    // starts a drag.
    if (ControlSelected(where, cell) || !PressInCell(where, cell))
        ProcessPopup(where);
}

bool CalendarView::PressInCell(BPoint where, CalendarDay* cell) {
    const bool doubleClick = m_doubleClick->IsSelected(where);
    CalendarEvent::HitPart part;
    CalendarEvent* label = cell->Events().FindEvent(where, part);
    // Selected before the hooks run, because `AddEventItems` offers "Edit…" and "Delete" only when
    // the label under the point is the selected one. A press on empty space clears the selection.
    SelectLabel(label);

    bool handled = false;
    if (label && doubleClick) {
        Invocated(label->Uid());
    } else if (label) {
        handled = DragEvent(where, cell, label, part);
    } else if (doubleClick) {
        NewEvent();
        handled = true;
    } else {
        handled = MouseDownNoSelection(where);
    }
    Selected();
    return handled;
}

bool CalendarView::ControlSelected(BPoint where, CalendarDay* cell) {
    const bool up = cell->UpControl().Contains(where);
    const bool down = cell->DownControl().Contains(where);
    if (cell->Events().IsEmpty() || !(up || down))
        return false;

    // The pressed look is drawn directly and held for 50 ms; the invalidation below then has the
    // cell redrawn with the new index.
    cell->DrawControls(this, true, up, down);
    snooze(kControlFlash);
    cell->Events().IncrementIndex(up ? 1 : -1);
    Invalidate(cell->Frame());
    return true;
}

bool CalendarView::DragEvent(BPoint where, CalendarDay* from, CalendarEvent* label,
                             CalendarEvent::HitPart) {
    const bigtime_t deadline = system_time() + kDragPatience;
    bool tracking = false;
    BPoint pointer;
    uint32 buttons = 0;
    // Ends when the buttons are released, when a press has waited a second without becoming a
    // drag, or when a drag leaves the view. Each axis is tested alone: a move by (3, 4) is no drag
    // yet, one by (5, 0) is.
    do {
        snooze(kPollInterval);
        GetMouse(&pointer, &buttons, true);
        const BPoint moved = pointer - where;
        if (!tracking && (std::abs(moved.x) > kDragDistance || std::abs(moved.y) > kDragDistance)) {
            tracking = true;
            BeginRectTracking(label->Frame().OffsetByCopy(moved), B_TRACK_WHOLE_RECT);
        }
    } while (buttons != 0 && (tracking ? Bounds().Contains(pointer) : system_time() <= deadline));

    // Reported as not handled, so that `MouseDown` can still offer the pop-up menu.
    if (!tracking)
        return false;
    EndRectTracking();
    // Passing true also accepts cells that cannot be selected. A drop on the starting cell changes
    // nothing but still counts as handled.
    if (CalendarDay* to = FindDay(pointer, true); to && to != from)
        ProcessMovedEvent(label, from, to);
    return true;
}

// The label stays: it moves when the saved event comes back through `ModifyEvent`.
void CalendarView::ProcessMovedEvent(CalendarEvent* label, CalendarDay* from, CalendarDay* to) {
    LibDate fromDate;
    LibDate toDate;
    if (!FindCell(from, fromDate) || !FindCell(to, toDate))
        return;

    LibString title;
    {
        // Held only while the event is read or changed. The title is copied so that the lock is
        // released before the dialog waits for an answer.
        const ContactData lock;
        pimEvent* event = label->Event();
        if (!event->HasRepeat()) {
            // Shifts by the distance between the cells instead of setting the target's date: from
            // the 10th to the 7th is -3 days.
            event->ShiftStartDate(toDate - fromDate);
            SaveChangedEvent(event);
            return;
        }
        title = event->Title();
    }
    OfferToEditSeries(label->Uid(), title);
}

void CalendarView::OfferToEditSeries(uint32 uid, const char* title) {
    constexpr int32 kEditButton = 1;
    LibString text;
    text.Formatted("'%s' is a repeating event.  It can not be dragged to a new start date.\n"
                   "Do you wish to edit this event?",
                   title);
    // `Go` returns the index of the button, counted from 0, so 1 is "Edit...".
    if ((new BAlert("", text, "Cancel", "Edit..."))->Go() == kEditButton)
        Invocated(uid);
}

void CalendarView::KeyDown(const char* bytes, int32) {
    // Without a selected label only Insert has an effect; with one, Insert is ignored and the
    // navigation keys just drop the selection.
    if (!m_selectedEvent) {
        if (bytes[0] == B_INSERT)
            NewEvent();
        return;
    }

    switch (bytes[0]) {
    case B_ENTER:
        Invocated(m_selectedEvent->Uid());
        break;
    case B_DELETE:
        PostToWindow(MSG_DELETE_ITEM);
        break;
    case B_UP_ARROW:
    case B_DOWN_ARROW:
    case B_LEFT_ARROW:
    case B_RIGHT_ARROW:
    case B_PAGE_UP:
    case B_PAGE_DOWN:
    case B_HOME:
    case B_END:
        ClearEventSelection();
        Selected();
        break;
    }
}

bool CalendarView::IsPopupClick() const {
    const BMessage* press = Window() ? Window()->CurrentMessage() : nullptr;
    const uint32 buttons = press ? press->FindInt32("buttons") : 0;
    // Compared as a whole, not masked, so two buttons held together match neither. With no window
    // or no current message the value is 0 and the answer is false.
    return buttons == B_SECONDARY_MOUSE_BUTTON || buttons == B_TERTIARY_MOUSE_BUTTON;
}

bool CalendarView::ShowEventPopup(BPoint where) {
    if (!IsPopupClick())
        return false;
    BPopUpMenu menu("popup");
    // Taken before the menu opens, so the choice applies to the event that was under the press.
    const uint32 uid = AddEventItems(&menu, where);
    const BMenuItem* choice = menu.Go(ConvertToScreen(where));
    if (choice)
        ProcessEventItem(choice->Label(), uid);
    return choice != nullptr;
}

uint32 CalendarView::AddEventItems(BMenu* menu, BPoint where) const {
    const uint32 uid = FindSelectedEvent(where) ? CurrentSelectedEvent() : 0;
    for (const std::string_view label : {kNewLabel, kEditLabel, kDeleteLabel}) {
        auto* item = new BMenuItem(label.data(), nullptr);
        // A uid of 0 means that no selected event lies under the point, which leaves only "New…"
        // enabled.
        item->SetEnabled(label == kNewLabel || uid != 0);
        menu->AddItem(item);
    }
    return uid;
}

void CalendarView::ProcessEventItem(const char* label, uint32 uid) {
    // Compares the characters, not the pointers, as the constants are string views.
    if (label == kNewLabel) {
        NewEvent();
    } else if (label == kEditLabel) {
        BMessage request(MSG_EDIT_EVENT);
        request.AddInt32("uid", static_cast<int32>(uid));
        be_app->PostMessage(&request);
    } else if (label == kDeleteLabel) {
        PostToWindow(MSG_DELETE_ITEM);
    }
}
