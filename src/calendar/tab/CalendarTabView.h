#pragma once

#include "calendar/tab/TabCommands.h"
#include "foundation/time/LibDate.h"
#include "model/context/WindowContext.h"
#include "toolkit/widgets/panes/LibTabChildView.h"

#include <array>
#include <set>

class CalendarView;
class DailyView;
class EventList;
class EventListView;
class EventMonthView;
class LibMenuButton;
class LibPictureButton;
class SharedDailyCalendarData;
class WeeklyView;
class pimEvent;

/// The Events tab: the event table or a calendar above, the to-do list below. It only borrows the
/// events of the master list. Callers hold the main window's lock, also while another tab shows,
/// and the window hands it the commands of TabCommands.h.
class CalendarTabView : public LibTabChildView {
public:
    /// Shows the events of `context`, in its formats and through its filters.
    CalendarTabView(const WindowContext& context, BRect frame, float forcedWidth,
                    float forcedHeight);

    // The upper view, known by the command that shows it: `MSG_SHOW_LIST_VIEW` and its kin.
    void ShowTaskView(uint32 view);
    /// 0 when no view's button is on.
    uint32 CurrentView() const;
    /// The same, but the list in place of 0.
    uint32 CurrentTaskView() const;
    /// Today while the list shows.
    LibDate CurrentViewDate() const;

    EventList* EventTable() const;
    EventList* TodoTable() const { return m_todoList; }

    // The selection is the to-do list's while that has the focus, else the upper view's.
    int32 CountCurrentSelection() const;
    /// These give a uid, or 0.
    uint32 GetSelectedAtOccurance(int32 nth) const;
    uint32 CurrentSelectionId() const { return GetSelectedAtOccurance(0); }
    bool IsAnEventSelected() const { return CurrentSelectionId() != 0; }
    void EditCurrentEvent() const;
    /// These enable the remove buttons.
    void EventItemSelected();
    void TodoItemSelected();

    /// Call it before the master list is emptied.
    void MakeEmpty();
    /// Call it when a data file has been read. It takes all of the file's settings and events, and
    /// fills each view once: no `AddEvent` and no change of settings need follow. Until then the
    /// tab stores nothing.
    void LoadEvents();
    /// The tables change at once; the calendars follow, once, after the messages that are queued.
    void AddEvent(pimEvent* event);
    void ModifyEvent(pimEvent* event);
    void RemoveEvent(uint32 uid);
    /// In whichever table lists the event. False locks its row.
    void SetEditLock(uint32 uid, bool editable);

    // Changes of settings.
    void DateFormatChange();
    void TimeFormatChange();
    void SetWeekStartingOn(LibWeekDay day);
    void SetDailyStyle(const SharedDailyCalendarData& style);
    void CategoriesChange();
    void PriorityChange();
    void EventDefaultsChange();
    /// Also makes the first filter the current one.
    void UpdateFilterMenu();
    /// The filters were saved, with the one that the user left chosen: that stays in force.
    void FiltersChange();

    void FilterSelected();
    /// Puts the range that the "Display" menu names into the two date fields.
    void DateChoices();
    void ApplyDateChange();

    void AttachedToWindow() override;
    void MessageReceived(BMessage* message) override;

private:
    struct UpperView {
        uint32 command;
        BView* view;
        LibPictureButton* button;
    };

    // CalendarTabViewLayout.cpp
    BView* CreateUpperPane();
    BView* CreateLowerPane();

    std::array<EventList*, 2> Tables() const { return {EventTable(), m_todoList}; }
    std::array<CalendarView*, 3> Calendars() const;
    /// The views within them that hold the events.
    std::array<CalendarView*, 3> Grids() const;
    /// Null when the list shows, or nothing.
    CalendarView* ShownCalendar() const;
    /// The table that answers for the selection, if any does.
    EventList* ActiveTable() const;
    /// The to-do list or the editor of one of its cells; else null.
    BView* FocusInTodoList() const;

    void BuildFilterMenu();
    /// Under the store lock. True when the current filter is now another one.
    bool UseMarkedFilter();
    void EditFilters();
    void Navigate(BMessage* command);
    void GoToDate(const LibDate& date);
    void RemoveSelection(bool todos);
    void UpdateCalendars();

    const WindowContext m_context;
    std::array<UpperView, 4> m_upperViews{};
    BView* m_currentView = nullptr;
    EventListView* m_taskPane = nullptr;
    EventMonthView* m_month = nullptr;
    WeeklyView* m_week = nullptr;
    DailyView* m_day = nullptr;
    EventList* m_todoList = nullptr;
    LibMenuButton* m_filterMenu = nullptr;
    LibPictureButton* m_removeEventButton = nullptr;
    LibPictureButton* m_removeTodoButton = nullptr;

    /// The events that the calendars have yet to place anew, one by one. Past a few of them they
    /// are not counted any more: the calendars are refilled as a whole then.
    std::set<uint32> m_changedUids;
    bool m_refillCalendars = false;
    bool m_attachedOnce = false;
    bool m_fileLoaded = false;
};
