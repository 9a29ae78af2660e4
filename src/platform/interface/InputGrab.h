#pragma once

#include "platform/app/BMessage.h"

#include <memory>

class InputQueue;

/// While it lives, every mouse and key message of the program comes here instead of to a window,
/// also clicks outside the program's windows. A menu is tracked with one. Grabs nest.
class InputGrab {
public:
    InputGrab();
    ~InputGrab();
    InputGrab(const InputGrab&) = delete;
    InputGrab& operator=(const InputGrab&) = delete;

    /// Waits for the next input message, whose point is "screen_where". Its command is 0 when the
    /// time ran out, and `kCancelled` when the user turned to another program or another thread
    /// began to quit the window whose thread reads the grab.
    BMessage Next(bigtime_t timeout = B_INFINITE_TIMEOUT);

    /// The buttons that were held when the grab began; their release will arrive.
    uint32 InitialButtons() const { return m_initialButtons; }
    /// Where the pointer was then, on the screen.
    BPoint InitialPointer() const { return m_initialPointer; }

    static constexpr uint32 kCancelled = '_GRC';

private:
    std::unique_ptr<InputQueue> m_queue;
    uint32 m_initialButtons = 0;
    BPoint m_initialPointer;
};
