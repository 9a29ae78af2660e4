#pragma once

#include "calendar/views/CalendarView.h"

/// Monday to Sunday in two columns, as in a paper planner: the weekend shares the last place.
class WeeklyInsetView : public CalendarView {
public:
    WeeklyInsetView(BRect frame, const char* name, uint32 resizingMode, float labelSize);

    void SetCells();

    void SetDate(const LibDate& date, bool notify) override;
    void Update() override;

    void AttachedToWindow() override { UpdateCurrentSelection(false); }
    void Draw(BRect update) override;
    void FrameResized(float width, float height) override { SetCells(); }
    void KeyDown(const char* bytes, int32 numBytes) override;

protected:
    bool ProcessPopup(BPoint where) override { return ShowEventPopup(where); }

private:
    float m_half = 0;
    float m_third = 0;
    float m_twoThirds = 0;
    float m_weekendSplit = 0;
};
