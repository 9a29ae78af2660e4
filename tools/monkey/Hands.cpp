/*
 * Turns gestures into pointer and key events on the simulated desktop, with a Pause where the
 * program should catch up. The same file takes the place of snooze for calls that the linker
 * redirects, which shortens the waits inside the program.
 */
#include "Hands.h"

#include "platform/display/SimulatedDesktop.h"
#include "support/driver/Driver.h"

#include <algorithm>
#include <cmath>

// Most of an action's time would go to views that sleep between two looks at the mouse.
status_t RealSnooze(bigtime_t duration) asm("__real__Z6snoozel");
status_t ShortSnooze(bigtime_t duration) asm("__wrap__Z6snoozel");

status_t ShortSnooze(bigtime_t duration) {
    constexpr bigtime_t kShortest = 1'000;
    constexpr bigtime_t kSpeedUp = 20;
    // A sleep of 100'000 becomes 5'000 and one of 10'000 becomes 1'000, while one of 500 stays as
    // it is.
    return RealSnooze(std::min(duration, std::max(duration / kSpeedUp, kShortest)));
}

void Hands::Pause() const {
    if (!m_hasty)
        driver::WaitForQuiet();
}

void Hands::Click(BPoint where, uint32 buttons, int clicks) const {
    SimulatedDesktop::SetPointer(where, 0);
    SimulatedDesktop::PauseBetweenClicks();
    for (int click = 0; click < clicks; ++click) {
        SimulatedDesktop::SetPointer(where, buttons);
        // Several clicks follow each other without a wait, so that a slow program does not pull
        // them apart.
        if (clicks == 1)
            Pause();
        SimulatedDesktop::SetPointer(where, 0);
    }
}

void Hands::Drag(BPoint from, BPoint to) const {
    SimulatedDesktop::SetPointer(from, 0);
    SimulatedDesktop::PauseBetweenClicks();
    const BPoint halfway(std::floor((from.x + to.x) / 2), std::floor((from.y + to.y) / 2));
    for (const BPoint where : {from, halfway, to}) {
        SimulatedDesktop::SetPointer(where, B_PRIMARY_MOUSE_BUTTON);
        Pause();
    }
    SimulatedDesktop::SetPointer(to, 0);
}

void Hands::Type(const std::string& text) const {
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the two bytes of "ë" go out as
        // one key.
        do
            ++end;
        while (end < text.size() && (text[end] & 0xc0) == 0x80);
        for (const bool down : {true, false})
            SimulatedDesktop::SetKey(down, text.substr(start, end - start));
    }
}
