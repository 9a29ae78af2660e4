#pragma once

#include "foundation/system/LibThread.h"

// Each has "where" (in the view), "buttons" and "modifiers".
constexpr uint32 MSG_WATCH_MOUSE_DOWN = 'mwdn';
constexpr uint32 MSG_WATCH_MOUSE_MOVED = 'mwmv';
/// Also sent for a move while no button is held.
constexpr uint32 MSG_WATCH_MOUSE_UP = 'mwup';

/// Polls the mouse and reports its changes to a view, which can so follow a drag without holding
/// up its window. Start it with `Go` and a new messenger to the view, once for each watch.
class LibWatchMouse : public LibThread {
public:
    /// `B_MOUSE_UP` ends the watch once no button is held, and then always with one
    /// `MSG_WATCH_MOUSE_UP`; `B_MOUSE_DOWN` ends it once one is. Anything else never ends it.
    explicit LibWatchMouse(uint32 stopEvent) : m_stopEvent(stopEvent) {}
    ~LibWatchMouse() override;

    int32 Action() override;

private:
    const uint32 m_stopEvent;
};
