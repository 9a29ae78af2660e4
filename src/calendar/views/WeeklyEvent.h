#pragma once

#include "calendar/views/CalendarEvent.h"

/// A row of the week view: the title between the start time and the end time.
class WeeklyEvent : public CalendarEvent {
public:
    void DrawInterior(BView* view, BRect frame) override;
};
