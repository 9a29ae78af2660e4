#pragma once

#include "toolkit/shell/LibWindow.h"

class EventTipView;

/// Names the icon of an event on which the pointer rests.
class EventTipWindow : public LibWindow {
public:
    EventTipWindow();

    /// Leaves the window hidden, so that it does not copy itself from the screen. Move it first,
    /// and pop it afterwards. Any thread may call it.
    void Update(const char* text);

private:
    EventTipView* m_view;
};
