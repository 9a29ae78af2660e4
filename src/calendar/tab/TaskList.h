#pragma once

#include "calendar/tab/DateRange.h"
#include "calendar/tab/EventList.h"

/// The events, to-dos apart, whose first occurrence lies wholly in a range: at first this year.
class TaskList : public EventList {
public:
    TaskList(const WindowContext& context, BRect frame, const char* name, LibScrollView** container,
             uint32 selectionCommand, uint32 invocationCommand, bool counter);

    const DateRange& Dates() const { return m_range; }
    /// Lists the master list anew.
    void SetDates(const LibDate& first, const LibDate& last);

    bool IsAllowed(const pimEvent* event) const override;

private:
    DateRange m_range;
};
