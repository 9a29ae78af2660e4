/*
 * Builds the event window and routes what reaches it: a command from a control, or a notice from
 * the shared settings, arrives in MessageReceived and leads to one method. Settings notices refill
 * the priority and category menus or change the date and time formats while the window lives,
 * which is why it subscribes on construction and unsubscribes on destruction. The type decides
 * which date and time fields show, the toggle whether the panes do. UpdateDateTime keeps start,
 * end and duration in agreement. Settings are read under the store lock, ContactData, taken inside
 * the window's own lock.
 */
#include "calendar/editor/EventWindow.h"

#include "calendar/editor/EventRemindView.h"
#include "calendar/editor/EventWindowCommands.h"
#include "codes/Codes.h"
#include "model/Commands.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactData.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "platform/support/BAutolock.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/entry/LibEditTime.h"
#include "toolkit/entry/LibEditTimer.h"
#include "toolkit/files/LibAttachmentList.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/labels/DateTimeView.h"
#include "toolkit/widgets/labels/LibStringView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

namespace {

constexpr float kWidth = 445;
// The user cannot resize the window, so ToggleWindow switches between these two heights.
constexpr float kCollapsedHeight = 160;
constexpr float kExpandedHeight = 325;

// The constructor and the destructor both walk this list, so a settings object added here is
// subscribed to and released alike.
std::array<SharedData*, 5> Subscriptions(const WindowContext& context) {
    return {&context.priorities, &context.categories, &context.date, &context.time,
            &context.contacts};
}

void SetShown(BView* view, bool shown) {
    if (shown)
        view->Show();
    else
        view->Hide();
}

// Reads the fields whether they show or not, so a hidden end time still counts in what it returns.
LibDateTime MomentIn(const LibEditDate* dateField, const LibEditTime* timeField) {
    LibTime time;
    timeField->GetTime(time);
    return {LibDate(dateField->GetDate()), time};
}

} // namespace

// The controls must exist before the subscriptions and the setters below, which use them without
// testing for null.
EventWindow::EventWindow(const WindowContext& context, BHandler* target)
    : LibWindow(BRect(0, 0, kWidth, kCollapsedHeight), "EventWin", B_TITLED_WINDOW_LOOK,
                B_NORMAL_WINDOW_FEEL, B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_RESIZABLE),
      m_context(context), m_target(target->Looper()) {
    const BAutolock windowLock(this);
    SetTitle("Edit Event");
    auto* form = new BView(Bounds(), "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    form->SetViewColor(theme::kPanel);
    AddChild(form);
    AddEntries(form);
    AddMenus(form);
    AddToggle(form);
    AddPanes(form);
    AddFooter(form);

    {
        // The block ends the store lock here; SetPriority, SetCategory and DateTimeFormatChange
        // take it again for themselves.
        const ContactData lock;
        for (SharedData* settings : Subscriptions(m_context))
            settings->Subscribe(this);
    }
    SetPriority();
    SetCategory();
    SetRepeats();
    DateTimeFormatChange();
    CycleSelected();
    // Brings the pane buttons, the open pane and the height into line with the toggle's value.
    ToggleWindow();
    m_title->MakeFocus();
}

// Takes back each subscription under the lock it was made with, so that the settings do not notify
// a window that is gone.
EventWindow::~EventWindow() {
    const ContactData lock;
    for (SharedData* settings : Subscriptions(m_context))
        settings->UnSubscribe(this);
}

void EventWindow::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_EVENT_PANE_NOTES:
    case MSG_EVENT_PANE_CONTACTS:
    case MSG_EVENT_PANE_REPEAT:
    case MSG_EVENT_PANE_REMINDER:
    case MSG_EVENT_PANE_FILES:
        // The pane commands need no case each, since PaneOf turns the command's number into an
        // index.
        return ShowPane(message->what);
    case MSG_EVENT_TOGGLE_PANES:
        return ToggleWindow();
    case MSG_EDIT_EVENT:
        return LoadRequest(*message);
    case MSG_EVENT_START_TIME:
    case MSG_EVENT_START_DATE:
    case MSG_EVENT_END_TIME:
    case MSG_EVENT_END_DATE:
    case MSG_EVENT_DURATION:
        // The command is passed on because it tells which field the user changed, and so which
        // ones must give way.
        return UpdateDateTime(message->what);
    case MSG_EVENT_TYPE:
        return TypeSelected();
    case MSG_REPEAT_PRESET:
        return PresetChosen();
    case MSG_REPEAT_END_KIND:
        return RepeatDurationSelection();
    case MSG_REPEAT_START:
    case MSG_REPEAT_REFRESH:
        return UpdateRepeatFields();
    case MSG_REMIND_ALERT:
        return m_remind->AlertWinSelected();
    case MSG_REMIND_AUDIO:
        return m_remind->PlayAudioSelected();
    case MSG_PLAY_SOUND:
        return m_remind->PlayAudioFile();
    case MSG_FILES_SELECTED:
    case MSG_FILES_ADD:
    case MSG_FILES_REMOVE:
    case MSG_FILES_OPEN:
        return m_files->MessageReceived(message);
    case MSG_ATTENDEE_SELECTED:
        return ContactSelected();
    case MSG_ATTENDEE_ADD:
        return AddContact();
    case MSG_ATTENDEE_REMOVE:
        return RemoveContact();
    case MSG_ATTENDEE_INFO:
        return InfoContact();
    case MSG_EVENT_NOTES_FOCUS:
        return NotesFocusChange(message->FindBool("focus"));
    case MSG_EVENT_OK:
        return Confirm();
    case MSG_EVENT_CANCEL:
        return Cancel(true);
    case MSG_EVENT_ESCAPE:
        return CancelAfterAsking();
    case NOTIFY_PRIORITY:
        return SetPriority();
    case NOTIFY_CATEGORY:
        return SetCategory();
    case NOTIFY_DATE:
    case NOTIFY_TIME:
        return DateTimeFormatChange();
    case NOTIFY_CONTACTS:
        return ContactsChanged(*message);
    case MSG_QUICK_FIND_APPLY:
        return AddContacts(*message);
    default:
        LibWindow::MessageReceived(message);
    }
}

// Copies the chosen name first, so that it outlasts the rebuilding of the menu and can be chosen
// again.
void EventWindow::SetCategory() {
    ShowCategory(LibString(m_category->Text()));
}

// Rebuilds the menu, then chooses `category`. A name the settings lack is added: an event filed
// under "Travel" still shows "Travel", and ApplyForm, which reads the button's text, writes it
// back.
void EventWindow::ShowCategory(const char* category) {
    {
        const ContactData lock;
        m_context.categories.Build(m_category, 0);
    }
    if (*category == '\0') {
        // An event without a category must not take on the entry that the button shows after the
        // rebuild.
        m_category->MenuField()->SetMarked(m_category->Text(), false);
        return;
    }
    if (!m_category->InMenu(category))
        m_category->AddItem(category);
    m_category->SetText(category);
}

void EventWindow::SetPriority() {
    // Read before Clear, which removes the item that the index refers to.
    const int32 marked = m_priority->CurrentSelection();
    m_priority->Clear();

    const ContactData lock;
    const SharedPriorityData& settings = m_context.priorities;
    // An item's position is what ApplyForm stores as the event's priority, so the items must stay
    // in the order of the settings.
    for (const Priority* priority : settings.Priorities())
        m_priority->AddItem(priority->Label());
    m_priority->SetItem(settings.DefaultIndex() >= 0 ? settings.DefaultIndex() : marked);
}

void EventWindow::DateTimeFormatChange() {
    const ContactData lock;
    const LibLocaleDate& dateFormat = m_context.date.Format();
    const LibLocaleTime& timeFormat = m_context.time.Format();

    // The entry fields get a changed copy; the two stamp lines below get the shared format as it
    // is.
    LibLocaleDate typedDate = dateFormat;
    typedDate.RemoveFormat('W');
    if (typedDate.KanjiLaunguage())
        typedDate.SetLanguage(LibLocaleDate::kEnglish);
    for (LibEditDate* field : {m_startDate, m_endDate, m_afterDate, m_untilDate}) {
        // The value is read under the old format and set again under the new one, so a change of
        // format leaves the date as it was.
        const int32 date = field->GetDate();
        field->SetDateLocale(typedDate);
        field->SetDate(date);
    }

    LibLocaleTime typedTime = timeFormat;
    typedTime.SetShowSeconds(false);
    for (LibEditTime* field : {m_startTime, m_endTime}) {
        LibTime time;
        field->GetTime(time);
        field->SetTimeLocale(typedTime);
        field->SetTime(time);
    }

    for (DateTimeView* line : {m_created, m_modified}) {
        line->SetDateFormat(dateFormat);
        line->SetTimeFormat(timeFormat);
        line->Update();
    }
}

// Relies on the pane commands being consecutive and in the order of m_panes: 5002 gives index 2. A
// command of 0 wraps round to a huge unsigned index and so gives null.
EventWindow::Pane* EventWindow::PaneOf(uint32 command) {
    const uint32 index = command - MSG_EVENT_PANE_NOTES;
    return index < m_panes.size() ? &m_panes[index] : nullptr;
}

// A command of 0 has no pane, so it just closes the open one. m_pane remembers the command for the
// next call.
void EventWindow::ShowPane(uint32 command) {
    Pane* shown = PaneOf(m_pane);
    Pane* wanted = PaneOf(command);
    if (shown && shown != wanted) {
        shown->button->SetValue(B_CONTROL_OFF);
        shown->box->Hide();
    }
    if (wanted) {
        wanted->button->SetValue(B_CONTROL_ON);
        wanted->box->Show();
    }
    m_pane = command;
}

void EventWindow::ToggleWindow() {
    const bool expanded = m_toggle->Value() == B_CONTROL_ON;
    for (const Pane& pane : m_panes) {
        // Asking the button about itself leaves out its parents and the window, which may be
        // hidden at the time. Buttons already in the wanted state are left alone.
        if (pane.button->IsHidden(pane.button) == expanded)
            SetShown(pane.button, expanded);
    }
    // Expanding starts at the notes, whichever pane was open before.
    ShowPane(expanded ? MSG_EVENT_PANE_NOTES : 0);
    ResizeTo(Bounds().Width(), expanded ? kExpandedHeight : kCollapsedHeight);
}

// Matches the menu's label against the type names. A holiday or special event shows two dates and
// no times; a to-do adds the start time; a launch shows just its start date and time; other types
// show every field.
void EventWindow::TypeSelected() {
    const std::string_view name = m_type->Text();
    const auto is = [&](pimEventType type) { return name == NameOfEventType(type); };
    const bool hasStartTime = !is(kEventHoliday) && !is(kEventSpecial);
    const bool hasEndTime = hasStartTime && !is(kEventToDo) && !is(kEventLaunch);

    SetShown(m_startAt, hasStartTime);
    SetShown(m_startTime, hasStartTime);
    SetShown(m_endDate, !is(kEventLaunch));
    SetShown(m_endAt, hasEndTime);
    SetShown(m_endTime, hasEndTime);
    SetShown(m_duration, hasEndTime);
}

EventWindow::TimeFields EventWindow::ShownTimes() const {
    return {m_type->Text(), MomentIn(m_startDate, m_startTime), MomentIn(m_endDate, m_endTime)};
}

// `command` names the field that changed. A new duration moves the end: 23:30 and 90 minutes give
// 01:00 on the next day. The other commands settle the order of start and end, then refresh the
// duration.
void EventWindow::UpdateDateTime(uint32 command) {
    auto [type, start, end] = ShownTimes();
    if (command == MSG_EVENT_DURATION) {
        m_duration->Validate();
        end = start;
        end.AddMinutes(m_duration->GetMinutes());
        m_endDate->SetDate(end.Date());
        m_endTime->SetTime(end.Time());
        return;
    }

    // The changed field wins, and its counterpart is moved to meet it.
    if (start > end) {
        switch (command) {
        case MSG_EVENT_START_DATE:
            m_endDate->SetDate(start.Date());
            end = start;
            break;
        case MSG_EVENT_END_DATE:
            m_startDate->SetDate(end.Date());
            start = end;
            break;
        case MSG_EVENT_START_TIME:
            m_endTime->SetTime(start.Time());
            end = start;
            break;
        case MSG_EVENT_END_TIME:
            // An end time earlier than the start time falls on the day after the start: a start at
            // 22:00 on the 5th with an end at 01:00 puts the end date on the 6th. Otherwise the
            // end date becomes the start's.
            end = start.Date() + (end.Time() < start.Time() ? 1 : 0);
            m_endDate->SetDate(end.Date());
            break;
        }
    }
    m_duration->SetTimer(0, end.MinutesSince(start));
}

// With no default button, Enter reaches the notes as a line break and does not press OK.
void EventWindow::NotesFocusChange(bool focused) {
    SetDefaultButton(focused ? nullptr : m_ok);
}
