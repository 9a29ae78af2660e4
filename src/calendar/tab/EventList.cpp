/*
 * Shows events as table rows and keeps those rows in line with the store, the filter and the
 * settings. SetItem is the one place that turns a whole event into cells; adding, changing and
 * refreshing rows all pass through it, and IsAllowed decides which events get a row. Rows point at
 * events owned by the store, so code that reads them needs the store lock. The public methods take
 * it, while the variants ending in Held expect the caller to have it. Single additions go to their
 * sorted place, whereas a full listing is sorted once at the end.
 */
#include "calendar/tab/EventList.h"

#include "calendar/tab/EventColumn.h"
#include "model/events/pimEvent.h"
#include "model/settings/calendar/SharedEventFilterData.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/calendar/SharedRepeatData.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactData.h"
#include "platform/app/BMessenger.h"
#include "platform/support/BList.h"
#include "toolkit/table/TableDateColumn.h"
#include "toolkit/table/TableListColumn.h"
#include "toolkit/table/TableListItemList.h"
#include "toolkit/table/TablePromptBoolColumn.h"
#include "toolkit/widgets/lists/ItemsCounterProxy.h"
#include "toolkit/widgets/lists/LibScrollView.h"
#include "toolkit/widgets/menus/CommandMessage.h"

namespace {

// Width kept free for the counter, whose frame ends at 56 and so fits inside.
constexpr int kCounterWidth = 60;
constexpr float kMinimumRowHeight = 10;

} // namespace

EventList::EventList(const WindowContext& context, BRect frame, const char* name,
                     LibScrollView** container, uint32 resizingMode, uint32 selectionCommand,
                     uint32 invocationCommand, bool counter)
    : TableListView(frame, container, name, resizingMode,
                    B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE, B_MULTIPLE_SELECTION_LIST, false,
                    true, true, false, B_FANCY_BORDER, counter ? kCounterWidth : 0, 0, true),
      m_context(context) {
    for (const pimEventType type : kAllEventTypes)
        m_typeNames.Add(NameOfEventType(type));
    for (const char* access : {"Private", "Protected", "Public"})
        m_accessNames.Add(access);
    for (const pimStatus status : kAllStatuses)
        m_statusNames.Add(NameOfStatus(status));

    SetFontSize(10);
    SetNotify(true);
    SetInvocationMessage(NewCommandMessage(invocationCommand));
    SetSelectionMessage(NewCommandMessage(selectionCommand));
    SetDraggingFlag(TABLE_DRAG_OUT);
    SetDragProxy(this);
    // Without a counter m_counter stays null, and UpdateCounter then returns at once.
    if (counter) {
        m_counter = new ItemsCounterProxy(BRect(3, 3, 56, 11));
        Container()->AddOnProxy(m_counter, LibScrollView::kHorizontalStrip);
        UpdateCounter();
    }
    BuildPriorityList();
    BuildRepeatList();
}

void EventList::AttachedToWindow() {
    TableListView::AttachedToWindow();
    Container()->AdjustScrollStep(B_HORIZONTAL, 30, 60);
    Container()->AdjustScrollStep(B_VERTICAL, 15, 45);
}

// Columns are created from their descriptions in the given order. An image, where there is one, is
// set before the column joins the table.
void EventList::AddColumns(std::span<const EventColumn> columns) {
    for (const EventColumn& description : columns) {
        TableColumn* column = NewColumn(description);
        if (description.image)
            column->SetBitmap(description.image);
        AddColumn(column);
    }
}

TableColumn* EventList::NewColumn(const EventColumn& column) {
    // The names bind by position to the fields of EventColumn, not by their spelling.
    const auto& [key, label, kind, width, flags, minimum, image] = column;
    switch (kind) {
    case EventColumn::kDate:
        return new TableDateColumn(key, label, width, flags, minimum);
    case EventColumn::kChoice:
        return new TableListColumn(key, label, width, flags, minimum, ChoicesFor(key), true);
    case EventColumn::kTick:
        return new TablePromptBoolColumn(key, label, width, flags, minimum, TABLE_MARK_TICK);
    case EventColumn::kCross:
        return new TablePromptBoolColumn(key, label, width, flags, minimum, TABLE_MARK_CROSS);
    case EventColumn::kText:
        break;
    }
    return new TableColumn(key, label, width, flags, minimum);
}

// Hands out pointers to lists that this table or the store owns. The lists are cleared and
// refilled in place, so these pointers stay valid when priorities or repeat presets change. An
// unknown key gives null.
LibStringList* EventList::ChoicesFor(const char* key) {
    const ContactData lock;
    const std::pair<std::string_view, LibStringList*> lists[] = {
        {"type", &m_typeNames},     {"access", &m_accessNames},
        {"status", &m_statusNames}, {"priority", &m_priorityNames},
        {"repeat", &m_repeatNames}, {"category", &m_context.categories.Strings()},
    };
    for (const auto& [name, list] : lists) {
        // Compares the text, as one side is a string_view; two equal keys at different addresses
        // match.
        if (name == key)
            return list;
    }
    return nullptr;
}

void EventList::BuildPriorityList() {
    const ContactData lock;
    m_priorityNames.Clear();
    for (const Priority* priority : m_context.priorities.Priorities())
        m_priorityNames.Add(priority->Label());
}

void EventList::BuildRepeatList() {
    const ContactData lock;
    m_repeatNames.Clear();
    for (const pimRepeatContext* preset : m_context.repeatPresets.Presets())
        m_repeatNames.Add(preset->Name());
}

void EventList::PriorityChange() {
    BuildPriorityList();
    // Rows hold the priority's label as text, so they are made anew once the names have changed.
    Update();
}

// The deleted mark is tested first, so no filter can bring such an event back. Without a current
// filter everything else passes.
bool EventList::IsAllowed(const pimEvent* event) const {
    if (event->IsDeleted())
        return false;
    const pimEventFilter* filter = m_context.eventFilters.Current();
    return !filter || !filter->IsFiltered(event);
}

void EventList::SetItem(TableListItem* row, pimEvent* event) {
    row->SetUserData(event);
    row->SetString("name", event->Title());
    row->SetString("type", event->TypeName());
    // Derived from the status, so "complete" and "status" are two views of one value in the event.
    row->SetBool("complete", event->Status() == kStatusCompleted);
    row->SetString("status", event->StatusName());
    row->SetString("priority", m_context.priorities.LabelAt(event->Priority()));
    SetDateCells(row, *event);
    row->SetString("access", event->AccessName());
    row->SetBool("forward", event->Reminder().Forward());
    row->SetString("category", event->Category());
    row->SetBool("unavail", event->IsUnavailable());
    row->SetString("repeat", RepeatName(*event));
    row->SetBool("alertwindow", event->Reminder().Alert().IsActive());
    row->SetBool("alertaudio", event->Reminder().Sound().IsActive());
}

// Kept apart from SetItem so that IncellEdit can renew both dates without overwriting other cells.
// The "end_time" cell holds the end date.
void EventList::SetDateCells(TableListItem* row, const pimEvent& event) const {
    const LibLocaleDate& format = m_context.date.Format();
    row->SetDate("start_date", event.StartDate(), format);
    row->SetDate("end_time", event.EndDate(), format);
}

// A cycle that matches no preset also reads "None", so this text does not prove that the event is
// not repeated. RepeatStays deals with that.
const char* EventList::RepeatName(const pimEvent& event) const {
    const pimRepeatContext* preset =
        m_context.repeatPresets.Presets().FindByCycle(event.RepeatCyclePart());
    return preset ? preset->Name().String() : "None";
}

TableListItem* EventList::NewRow(pimEvent* event) {
    // The table counts uids as signed numbers. A uid of 4000000000 is kept as -294967296, and
    // casting it back gives the same uid, so RowOf finds the row again.
    auto* row = new TableListItem(static_cast<int32>(event->Uid()), this, 0, false, false,
                                  kMinimumRowHeight);
    SetItem(row, event);
    return row;
}

void EventList::Add(pimEvent* event) {
    const ContactData lock;
    AddHeld(event);
}

void EventList::AddHeld(pimEvent* event) {
    if (!IsAllowed(event))
        return;
    TableListItem* row = NewRow(event);
    AddItem(row, SortedIndexOf(row));
    UpdateCounter();
}

void EventList::AddAll(const pimEventList& events) {
    const ContactData lock;
    // Holds the new rows only until AddList; a BList does not own its items, so its end leaves the
    // rows alone.
    BList rows;
    for (pimEvent* event : events) {
        if (IsAllowed(event))
            rows.AddItem(NewRow(event));
    }
    AddList(&rows);
    SortItems();
    UpdateCounter();
}

void EventList::Modify(pimEvent* event) {
    const ContactData lock;
    ModifyHeld(event);
}

// The filter is asked again on each change, because an edit can move an event into or out of it. A
// missing row is added if allowed, an allowed one is refilled in place, and one no longer allowed
// is removed.
void EventList::ModifyHeld(pimEvent* event) {
    TableListItem* row = RowOf(event->Uid());
    if (!row) {
        AddHeld(event);
    } else if (IsAllowed(event)) {
        SetItem(row, event);
        InvalidateItem(IndexOf(row));
    } else {
        RemoveByUid(event->Uid());
    }
}

void EventList::RemoveByUid(uint32 uid) {
    if (DeleteItem(RowOf(uid)))
        UpdateCounter();
}

void EventList::Remove(pimStatus status) {
    const ContactData lock;
    // Runs backwards because a deletion shifts the rows behind it. Going forwards, deleting row 1
    // would move row 2 into its place and the next step would skip it. The events must still exist
    // here, as their status is read through the rows.
    for (int32 index = CountItems() - 1; index >= 0; --index) {
        if (EventOf(ItemAt(index))->Status() == status)
            DeleteItem(ItemAt(index));
    }
    UpdateCounter();
}

void EventList::Update() {
    // Emptying the table destroys the rows, so the locks are remembered by uid and not by row. An
    // event that no longer passes the filter has no new row, and SetEditLock then does nothing.
    std::vector<uint32> locked;
    for (int32 index = 0; index < CountItems(); ++index) {
        if (const TableListItem* row = ItemAt(index); !row->IsEditable())
            locked.push_back(static_cast<uint32>(row->Uid()));
    }
    MakeEmpty();

    AddAll(m_context.events);
    for (const uint32 uid : locked)
        SetEditLock(uid, false);
}

// Rewrites cells without asking the filter, so no row comes or goes. This suits a new date format,
// which alters only how a value reads.
void EventList::Refresh() {
    const ContactData lock;
    for (int32 index = 0; index < CountItems(); ++index) {
        TableListItem* row = ItemAt(index);
        SetItem(row, EventOf(row));
    }
    Invalidate();
}

void EventList::MakeEmpty() {
    DeleteAllItems();
    UpdateCounter();
}

void EventList::UpdateCounter() {
    if (!m_counter)
        return;
    m_counter->SetNumberOfItems(CountItems());
    Container()->InvalidateAddOn(LibScrollView::kHorizontalStrip);
}

void EventList::SetEditLock(uint32 uid, bool editable) {
    if (TableListItem* row = RowOf(uid)) {
        row->MakeEditable(editable);
        InvalidateItem(IndexOf(row));
    }
}

BMessage* EventList::DragContents(TableListItemList& rows) {
    auto* message = new BMessage(KIND_EVENT);
    // Adding under the same name appends to the field, so one message carries the uids of all
    // dragged rows.
    for (const TableListItem* row : rows)
        message->AddInt32("uid", row->Uid());
    return message;
}
