#pragma once

#include "calendar/views/CalendarDay.h"
#include "foundation/time/LibLocaleDate.h"
#include "foundation/time/LibLocaleTime.h"
#include "platform/interface/BView.h"

class BMenu;
class qDoubleSelected;

/// The base of every calendar grid: cells for a run of days, filled with the events of the master
/// list, a current date, and the mouse and keys that work on events. Subclasses choose the days and
/// lay the cells out.
///
/// Labels borrow their events, so call `ClearEvents` before the master list is emptied. All of it
/// also works while the view is in no window.
class CalendarView : public BView {
public:
    /// Whether the current date's cell is highlighted and announced.
    enum Policy : int32 { kNoSelection, kSelectCurrentDate };

    static constexpr uint32 kDrawFocusFrame = 0x02;
    static constexpr uint32 kDrawGridLines = 0x04;
    static constexpr uint32 kDrawCells = 0x08;
    static constexpr uint32 kInsetCells = 0x10;

    CalendarView(BRect frame, const char* name, uint32 resizingMode, bool displayEvents);
    ~CalendarView() override;

    // Dates and cells.
    /// Subclasses store the date and move their range before they call this one.
    virtual void SetDate(const LibDate& date, bool notify);
    /// Rebuilds everything, even when today is shown already.
    void SetToday();
    /// The current date.
    virtual LibDate CurrentSelection() const { return m_currentDate; }
    const LibDate& FirstDate() const { return m_firstDate; }
    const LibDate& LastDate() const { return m_lastDate; }
    virtual LibDate CellDate(int32 index) const { return m_firstDate + index; }
    /// Null outside the list, as are all the searches that find nothing; indexes are then -1.
    virtual CalendarDay* GetCell(int32 index) const;
    bool FindCell(const CalendarDay* cell, LibDate& date) const;
    CalendarDay* FindDay(BPoint where, bool anyCell) const;
    /// Among the selectable cells, counting from 1.
    CalendarDay* FindDay(int32 number) const;
    CalendarDay* FindDay(const LibDate& date) const { return GetCell(date - m_firstDate); }
    int32 FindCellIndex(BPoint where) const;
    int32 FindSelectableIndex(BPoint where) const;
    void SetCell(CalendarDay* cell, BRect frame);
    void SetCell(int32 index, BRect frame) { SetCell(GetCell(index), frame); }
    virtual void SizeCells() {}
    /// Rebuilds the labels and the events.
    virtual void Update() {}
    /// The vertical position of a minute of the day.
    virtual float TimeLocale(int32 minutes) const;

    void UpdateCurrentSelection(bool notify);
    void SendSelectionNotification();

    // Events.
    /// Refills the cells from the master list: quicker than many single changes. Out of sight, the
    /// cells stay empty until the view is shown again.
    void UpdateEvents(bool redraw);
    /// Refills the cells that were left empty while the view was hidden.
    void CatchUpEvents();
    virtual void BeginUpdateEvents() {}
    virtual void EndUpdateEvents() {}
    virtual void ClearEvents();
    /// The caller holds the store lock.
    virtual void AddEvent(pimEvent* event, bool redraw);
    /// Appends the label to that cell as it is.
    void InsertEvent(int32 index, std::unique_ptr<CalendarEvent> label);
    /// Does nothing for an event that is not shown.
    virtual void ModifyEvent(uint32 uid);
    virtual void ModifyEvent(pimEvent* event);
    /// `notify` asks for `EventChange`.
    virtual void RemoveByUid(uint32 uid, bool notify);
    /// After an event was changed or removed.
    virtual void EventChange() {}
    /// Takes the colours of the event types again.
    virtual void UpdateDisplay();
    virtual bool IsIncluded(const pimEvent* event) const;
    pimEvent* FindEvent(uint32 uid) const;

    /// The uid, or 0.
    virtual uint32 CurrentSelectedEvent() const;
    virtual void ClearEventSelection();
    /// The event under the point, if its label is the selected one.
    pimEvent* FindSelectedEvent(BPoint where) const;

    /// These post `MSG_EVENT_SELECTION`, `MSG_NEW_EVENT_AT_DATE` and `MSG_EDIT_EVENT`.
    void Selected();
    void NewEvent();
    void Invocated(uint32 uid);

    // Settings.
    virtual void SetDateFormat(const LibLocaleDate& format);
    virtual void SetTimeFormat(const LibLocaleTime& format);
    const LibLocaleDate& DateFormat() const { return m_dateFormat; }
    const LibLocaleTime& TimeFormat() const { return m_timeFormat; }
    void SetShowEventBoundary(bool show);
    void SetDateCorner(CalendarDay::CellCorner corner);
    /// A target is called at once; without one the command is posted to the window.
    void SetSelectionCommand(uint32 command, BHandler* target);
    void SetDisplayEvents(bool display) { m_displayEvents = display; }
    void SetEventListOffset(float offset) { m_eventListOffset = offset; }
    void SetDrawFlags(uint32 flags) { m_drawFlags = flags; }
    void SetAcceptFocus(bool accept) { m_acceptFocus = accept; }
    void SetSelectionPolicy(Policy policy) { m_policy = policy; }

    void AllAttached() override;
    void Show() override;
    void Draw(BRect update) override;
    void FrameResized(float width, float height) override { SizeCells(); }
    void MakeFocus(bool focus = true) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

protected:
    // The hooks of a press; each tells whether it has dealt with it.
    virtual bool MouseDownNoSelection(BPoint where) { return false; }
    virtual bool DragEvent(BPoint where, CalendarDay* from, CalendarEvent* label,
                           CalendarEvent::HitPart part);
    virtual bool ProcessPopup(BPoint where) { return false; }
    bool ControlSelected(BPoint where, CalendarDay* cell);
    void ProcessMovedEvent(CalendarEvent* label, CalendarDay* from, CalendarDay* to);
    /// Raises the event's revision and has the store looper save it.
    static void SaveChangedEvent(pimEvent* event);

    /// Whether the press at hand is of the secondary or the tertiary button alone.
    bool IsPopupClick() const;
    /// A whole `ProcessPopup` for a grid whose menu has only "New…", "Edit…" and "Delete".
    bool ShowEventPopup(BPoint where);
    /// Adds those three, and returns the uid of the event that they are about, or 0.
    uint32 AddEventItems(BMenu* menu, BPoint where) const;
    void ProcessEventItem(const char* label, uint32 uid);

    /// Around the bounds, in the colour that tells whether the view has the focus.
    void DrawFrame();

    /// Cell i stands for the first date plus i days.
    std::vector<std::unique_ptr<CalendarDay>> m_cells;
    LibDate m_currentDate;
    LibDate m_firstDate;
    LibDate m_lastDate;
    LibLocaleDate m_dateFormat;
    LibLocaleTime m_timeFormat;
    rgb_color m_selectionColor{0, 200, 0};
    float m_labelSize = 0.2f;
    CalendarDay::CellCorner m_dateCorner = CalendarDay::kTopLeft;
    Policy m_policy = kSelectCurrentDate;
    uint32 m_drawFlags = kDrawFocusFrame | kDrawGridLines | kDrawCells | kInsetCells;

private:
    bool PressInCell(BPoint where, CalendarDay* cell);
    void SelectLabel(CalendarEvent* label);
    void OfferToEditSeries(uint32 uid, const char* title);
    void PostToWindow(uint32 command);

    uint32 m_selectionCommand = 0;
    BHandler* m_selectionTarget = nullptr;
    bool m_displayEvents;
    bool m_attached = false;
    bool m_eventsHeldBack = false;
    bool m_acceptFocus = true;
    float m_eventListOffset = 0;
    CalendarEvent* m_selectedEvent = nullptr;
    std::unique_ptr<qDoubleSelected> m_doubleClick;
};
