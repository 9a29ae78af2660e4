#pragma once

#include "calendar/views/CalendarEvent.h"

#include <memory>
#include <vector>

/// The labels of one day in the order of their start times, drawn as rows that can be scrolled.
class CalendarEventList {
public:
    /// Where the cell's date stands, which the rows keep clear of.
    enum class Placement { Left, Right, TopCenter, BottomCenter };

    /// Colours the label, like `colored` when there is one of the same event, and puts it behind
    /// those that start no later. The caller holds the store lock.
    CalendarEvent* Add(std::unique_ptr<CalendarEvent> label,
                       const CalendarEvent* colored = nullptr);
    /// Appends the label as it is.
    void Insert(std::unique_ptr<CalendarEvent> label);
    bool RemoveByUid(uint32 uid);
    void Clear();
    /// For when the start time of a listed event has changed.
    void SortAscend();

    int32 Size() const { return static_cast<int32>(m_labels.size()); }
    bool IsEmpty() const { return m_labels.empty(); }
    /// Null when the index is out of range.
    CalendarEvent* Get(int32 index) const;
    auto begin() const { return m_labels.begin(); }
    auto end() const { return m_labels.end(); }

    /// Null when no label has the uid.
    pimEvent* Find(uint32 uid) const;
    /// The label in sight under the point, or null.
    CalendarEvent* FindEvent(BPoint where, CalendarEvent::HitPart& part) const;

    /// These take the colours of the event types again, for one label or for all.
    bool Modify(uint32 uid);
    void UpdateDisplay();
    void SetEventBoundary(bool show);

    int32 FirstVisibleRow() const { return m_firstVisibleRow; }
    /// Scrolls by so many rows; false when that changes nothing.
    bool IncrementIndex(int32 step);
    void Draw(BView* view, BRect area, Placement placement, float dateSize);

private:
    using Labels = std::vector<std::unique_ptr<CalendarEvent>>;

    Labels::const_iterator WithUid(uint32 uid) const;

    Labels m_labels;
    int32 m_firstVisibleRow = 0;
};
